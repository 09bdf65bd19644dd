// Reading and classifying one input in pieces, handed back in the input's
// order: on the caller's thread as it is read, or on many, its text cut at
// whitespace into pieces, each classified by whichever thread is free, and
// each what the caller's thread alone would have made of it.
#pragma once

#include "input_text.h"
#include "integer_reader.h"
#include "job_threads.h"
#include "run_output.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// A piece of the input, classified: its output and counts, with neither
// the start nor the end of the input's output; how many integers it held;
// and what ends the input there, once its output is written: a bad item,
// as a Blad of kind dane, or a failed read.
struct Kawalek {
    Wyniki wyniki;
    std::uint64_t ile = 0;
    std::exception_ptr blad;
};

// A file that one thread reads in about the time it takes to start the
// others, which is read on one whatever --jobs says.
inline constexpr std::uint64_t malyPlik = std::uint64_t{1} << 20;

// How much text a piece holds: 128 KiB, and 64 KiB for the table, whose
// rows take three times the room of their text, so that the pieces out
// keep to a few MiB a thread.
constexpr std::size_t rozmiarKawalka(Forma forma)
{
    return forma == Forma::tabela ? std::size_t{1} << 16 : std::size_t{1} << 17;
}

class Kawalki {
public:
    // Reads `zrodlo`, the input `plik`, for its first `ile` integers
    // (wszystkie for all), classified in `forma` in the place `miejsce`,
    // on `watki` threads beside the caller's, which reads, or, for 0, on
    // the caller's alone, as it reads. A piece holds
    // `rozmiar` bytes of text or so; where the next read would wait (as
    // `czeka` says), a pipe's or a terminal's, what has come is handed on
    // at once, and the read waits for the pieces out, so that what has
    // come is answered before more is asked for. Without `zWiadomoscia`
    // a bad item is a ZlyElement, as it is to a Czytnik, worded by no one.
    Kawalki(const Zrodlo& zrodlo, std::function<bool()> czeka, const std::string& plik, std::uint64_t ile,
            Forma forma, Miejsce miejsce, unsigned watki, std::size_t rozmiar, bool zWiadomoscia = true);
    Kawalki(const Kawalki&) = delete;
    Kawalki& operator=(const Kawalki&) = delete;
    ~Kawalki();

    // The next piece, in the input's order, or nullptr after the last. A
    // piece stays valid until the next call. A failed read after the last
    // piece is thrown.
    Kawalek* nastepny();

private:
    // A piece's job (see Robotnicy): the caller writes `tekst` and
    // `wiersz`, and the worker the rest.
    struct Zlecenie {
        Bajty tekst{};               // the piece's text
        std::uint64_t wiersz = 1;    // its first line: for the table, set before it is queued
        Kawalek kawalek;             // its classification
        std::uint64_t wierszy = 0;   // the line feeds in it
        bool zly = false;            // the worker met a bad item, which it does not word
        std::exception_ptr awaria{}; // another failure of the worker's (out of memory)
        bool gotowe = false;         // the worker is done with it

        // Empty, for another piece, with the room it has.
        void odNowa()
        {
            tekst.clear();
            wiersz = 1;
            kawalek.wyniki.wyczysc();
            kawalek.ile = 0;
            kawalek.blad = nullptr;
            wierszy = 0;
            zly = false;
            awaria = nullptr;
            gotowe = false;
        }
    };

    void praca();
    bool czytajDalej();
    std::unique_ptr<Zlecenie> wolneZlecenie();
    void zlec(std::size_t ile);
    Kawalek* przyjmij();
    Kawalek* szeregowo();

    const Zrodlo& zrodlo;
    const std::function<bool()> czeka;
    const std::string plik;
    std::uint64_t zostalo; // integers wanted after the pieces handed back
    Forma forma;
    Miejsce miejsce;
    std::size_t rozmiar;
    std::size_t glebokosc; // the most pieces read ahead
    bool wiadomosc;

    Tekst tekst;
    bool poczatek = true;
    bool koniecTekstu = false;
    bool koniec = false; // the last integer wanted, or a bad item, handed back
    std::exception_ptr bladOdczytu;
    std::unique_ptr<Zlecenie> zbierane; // the text read, not yet handed on
    std::uint64_t wierszZleconych = 1;  // the line it begins on, for the table
    std::uint64_t wierszOddanych = 1;   // the line the next piece handed back begins on

    std::deque<std::unique_ptr<Zlecenie>> wToku; // in the input's order
    std::vector<std::unique_ptr<Zlecenie>> wolne;
    std::unique_ptr<Zlecenie> oddany; // the piece handed back last

    // With no thread, or after an item too long for a piece, the rest is
    // read on this thread.
    bool poKolei;
    std::unique_ptr<Czytnik> czytnik;
    Kawalek biezacy;

    // last, so that its threads start once all the rest is there, and
    // are stopped before any of it goes
    Robotnicy<Zlecenie> robotnicy;
};
