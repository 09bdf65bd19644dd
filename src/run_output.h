// What a run writes for the integers it classifies, made as they come: the
// trace of every walk, or a row of the table for each, or only the counts.
#pragma once

#include <cstdint>
#include <span>
#include <string>

// The forms the output takes.
enum class Forma {
    slad,     // the trace: a walk's dots, its end and a tab for each integer, then the counts
    tabela,   // a header row, then a row for each integer
    liczniki, // the counts alone, and a line feed
};

class Wyniki {
public:
    explicit Wyniki(Forma jaka);

    // Classifies `liczby`, which stood on the lines `wiersze`, after those
    // before them.
    void dodaj(std::span<const std::int32_t> liczby, std::span<const std::uint64_t> wiersze);

    // Puts the end of the output after what is ready: the counts, where
    // the form has them.
    void zakoncz();

    // The output made so far and not yet taken; the caller may write it
    // and clear it.
    std::string& gotowe() { return wyjscie; }

private:
    Forma forma;
    std::string wyjscie;
    std::uint64_t pdpnktB = 0; // happy integers
    std::uint64_t pdpnktD = 0; // happy primes
};
