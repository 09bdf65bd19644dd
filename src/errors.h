// The program's one error: what went wrong, told by its kind, which says
// who words it and which exit status the run ends with (main.cpp).
#pragma once

#include <string>
#include <system_error>
#include <utility>

enum class RodzajBledu {
    uzycie,  // the command line asks for nothing the program does: worded where it was found; exit 2
    wejscie, // the input could not be opened or read: the system's code, worded with the input's name
    wyjscie, // the output did not reach standard output: the system's code, worded as a write error
    dane,    // an item that is no integer in range, or a message that could not be made: worded where found
};

class Blad {
public:
    // An error that the layer that found it has worded.
    Blad(RodzajBledu jakiRodzaj, std::string jakiTekst) : rodzaj_(jakiRodzaj), tekst_(std::move(jakiTekst)) {}
    // A failed call of the system, with the errno value it gave.
    Blad(RodzajBledu jakiRodzaj, int errnoSystemu)
        : rodzaj_(jakiRodzaj), kod_(errnoSystemu, std::generic_category())
    {
    }

    RodzajBledu rodzaj() const { return rodzaj_; }
    const std::string& tekst() const { return tekst_; } // empty for the system's error
    std::error_code kod() const { return kod_; }        // none for a worded one

private:
    RodzajBledu rodzaj_;
    std::string tekst_;
    std::error_code kod_;
};
