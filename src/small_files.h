// The small files of a run of many, each read and classified whole by one
// of a few threads, side by side, and handed back in the order they were
// given, so that the run writes them as its own thread alone would.
#pragma once

#include "job_threads.h"
#include "parallel_reader.h"
#include "run_output.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

// A small file given to the threads, and what one of them made of it.
struct MalyPlik {
    std::string plik;
    Miejsce miejsce; // the place of its rows, for the table's column of names
    // Its output and counts, with neither the start nor the end of its
    // output, where it was read and classified whole: opened, at most
    // malyPlik bytes, every item an integer, every read done. Where it was
    // not, the run reads it again on its own thread, which words what
    // went wrong, as no other thread does.
    Kawalek kawalek;
    bool caly = false;
};

class MalePliki {
public:
    // Classifies the first `ile` integers of each file given (wszystkie
    // for all) in `forma`, on `watki` threads.
    MalePliki(unsigned watki, Forma forma, std::uint64_t ile);

    // Whether `plik` is one for the threads, as the system tells of it
    // now: a regular file of at most malyPlik bytes.
    static bool maly(const std::string& plik);

    // Gives `plik` to the threads, whose rows go in `miejsce`.
    void dodaj(const std::string& plik, Miejsce miejsce);

    // Whether files given wait to be taken, and whether as many do as it
    // is worth reading ahead.
    bool puste() const { return wToku.empty(); }
    bool pelne() const { return wToku.size() >= glebokosc; }

    // The first file given and not yet taken, once a thread is done with
    // it, and its taking, after which it is not valid.
    MalyPlik& pierwszy();
    void zdejmij();

private:
    // A file's job (see Robotnicy): the caller writes `plik.plik` and
    // `plik.miejsce`, and the worker the rest of `plik`.
    struct Zlecenie {
        MalyPlik plik;
        bool gotowe = false; // the worker is done with it
    };

    void praca();
    void klasyfikuj(MalyPlik& plik) const;

    Forma forma;
    std::uint64_t ile;
    std::size_t glebokosc = 1; // the most files given ahead
    std::deque<std::unique_ptr<Zlecenie>> wToku; // in the order given
    // last, so that its threads start once all the rest is there, and
    // are stopped before any of it goes
    Robotnicy<Zlecenie> robotnicy;
};
