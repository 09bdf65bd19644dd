// What a run writes for the integers it classifies, made as they come: the
// trace of every walk, or a row of the table for each, or only the counts.
#pragma once

#include "number_tests.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Bytes whose room is not zeroed as it grows, as a read or the output
// written into it fills it.
template <class T>
struct BezZerowania : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = BezZerowania<U>;
    };
    template <class U>
    void construct(U* gdzie) noexcept
    {
        ::new (static_cast<void*>(gdzie)) U;
    }
    template <class U, class... A>
    void construct(U* gdzie, A&&... argumenty)
    {
        ::new (static_cast<void*>(gdzie)) U(std::forward<A>(argumenty)...);
    }
};
using Bajty = std::vector<char, BezZerowania<char>>;

// The forms the output takes.
enum class Forma {
    slad,     // the trace: a walk's dots, its end and a tab for each integer, then the counts
    tabela,   // a header row, then a row for each integer
    liczniki, // the counts alone, and a line feed
};

// The two counts of one input or of many.
struct Liczniki {
    std::uint64_t pdpnktB = 0; // happy integers
    std::uint64_t pdpnktD = 0; // happy primes

    Liczniki& operator+=(const Liczniki& inne);
};

// The line that --counts writes for an input of many, or for their sums:
// the counts, a tab, `nazwa` and a line feed, as wc writes its lines.
std::string wierszLicznikow(const Liczniki& liczniki, std::string_view nazwa);

// Where the output of one input stands in the run's: alone, named by
// nothing, or as one of many, under `nazwa`, first or after another's.
struct Miejsce {
    std::optional<std::string> nazwa;
    bool pierwsze = true;
};

class Wyniki {
public:
    // The output of one input, or of a piece of it, in its place.
    explicit Wyniki(Forma jaka, Miejsce gdzie = {});

    // Puts the start of an input's output before what is ready, as its
    // place asks: for one of many, the trace's header, "==> NAME <==" as
    // head writes it, after a line feed that ends the last one's output;
    // the table's header, in the first output only, with its column of
    // names.
    void zacznij();

    // Classifies the integers of `partia`, after those before them.
    void klasyfikuj(const Partia& partia);

    // Puts the end of the output after what is ready: the counts, where
    // the form has them, and the input's name after those of --counts for
    // one of many.
    void zakoncz();

    // The counts of the integers classified so far, and those of a piece
    // of the input classified apart, whose output came in its place; or
    // its output and its counts, after what is ready.
    const Liczniki& liczniki() const { return suma; }
    void dolicz(const Liczniki& kawalka) { suma += kawalka; }
    void dolicz(const Wyniki& kawalek)
    {
        dopisz(kawalek.gotowe());
        suma += kawalek.suma;
    }

    // The output made so far and not yet taken, and its taking: the
    // caller writes it, then forgets it.
    std::string_view gotowe() const { return {bufor.data(), zajete}; }
    void zapomnij() { zajete = 0; }

    // Forgets the output and the counts, to classify another piece.
    void wyczysc()
    {
        zajete = 0;
        suma = {};
    }

private:
    // Room for `ile` more bytes after what is ready, and where it starts.
    char* rezerwuj(std::size_t ile);
    void dopisz(std::string_view tekst);
    // Writes the line `jaki` of a row in decimal from `w` on, with room
    // for twenty digits, and gives the end.
    char* wpiszWiersz(char* w, std::uint64_t jaki);

    Forma forma;
    Miejsce miejsce;
    Bajty bufor; // the output ready, then room
    std::size_t zajete = 0;
    std::vector<std::uint64_t> wesole; // of the integers being classified
    Liczniki suma;
    // The line of the table's last row, and its digits, which the next
    // row's line, most often the same or the next, is made from.
    std::uint64_t wiersz = 0;
    std::array<char, 20> cyfryWiersza{'0'};
    std::size_t cyfrWiersza = 1;
};
