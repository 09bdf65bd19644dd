// What a run writes for the integers it classifies, made as they come: the
// trace of every walk, or a row of the table for each, or only the counts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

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
    void klasyfikuj(std::span<const std::int32_t> liczby, std::span<const std::uint64_t> wiersze);

    // Puts the end of the output after what is ready: the counts, where
    // the form has them.
    void zakoncz();

    // The output made so far and not yet taken, and its taking: the
    // caller writes it, then forgets it.
    std::string_view gotowe() const { return {bufor.data(), zajete}; }
    void zapomnij() { zajete = 0; }

private:
    // Room for `ile` more bytes after what is ready, and where it starts.
    char* miejsce(std::size_t ile);
    void dopisz(std::string_view tekst);

    Forma forma;
    std::vector<char> bufor; // the output ready, then room
    std::size_t zajete = 0;
    std::vector<std::int32_t> wesole; // of the integers being classified
    std::uint64_t pdpnktB = 0;         // happy integers
    std::uint64_t pdpnktD = 0;         // happy primes
};
