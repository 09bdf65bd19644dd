// The command line: its options and its operand.
#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

// The file read when no FILE is given.
inline const std::string domyslnyPlik = "liczby.txt";

// What the command line asks for.
struct Polecenie {
    enum class Co { klasyfikuj, pomoc, wersja };
    Co co = Co::klasyfikuj;
    bool lista = false;              // --list: the table in place of the trace
    std::string plik = domyslnyPlik; // "-" for standard input
};

// An option: its long name, after "--"; its short letter, after "-", or
// '\0' for none; and what it asks for: an action that ends the command
// line (pomoc, wersja), or klasyfikuj with the setting it turns on.
struct Opcja {
    std::string_view nazwa;
    char litera;
    Polecenie::Co co;
    bool lista;
};

// A command line that asks for nothing the program does; what() names the
// option or operand at fault.
struct BladUzycia : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads the arguments that follow the program's name, as GNU programs
// read theirs: options and the operand in any order, "--" ending the
// options, "-" an operand, short letters together ("-l"), long options
// whole or by a prefix that only one of them starts with; on Windows, "/?"
// for --help, as Windows tools take it. The first --help or --version
// wins over what follows it. Throws BladUzycia.
// `opcje` are the program's options but in the tests.
Polecenie rozbierz(std::span<const char* const> argumenty);
Polecenie rozbierz(std::span<const char* const> argumenty, std::span<const Opcja> opcje);
