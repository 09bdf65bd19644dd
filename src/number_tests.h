// The happy-number test, with the trace of its digit-square steps, and the
// prime test: the two tests the batch applies to each integer it reads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// One digit-square step: the sum of the squares of a's decimal digits,
// at most 20 * 81. Appends one "." to `slad`. a must be positive.
std::uint32_t sumacjaKwadratowa(std::uint64_t a, std::string& slad);

// Whether a is happy: whether repeated digit-square steps from a reach 1
// rather than the cycle through 4. Appends a's trace to `slad`: a "." for each
// step, then the value it stopped at ("1" or "4"), then a tab. a must be
// positive: from 0 the steps never reach 1 or 4.
bool czyWesola(std::uint64_t a, std::string& slad);

// The sum of the squares of a's decimal digits, as sumacjaKwadratowa gives
// it but writing no dot; a is positive.
std::uint32_t sumaKwadratowBezKropki(std::uint64_t a);

// A batch of integers to classify, in order: each one's value, the line
// it stood on, and its first digit-square step, sumaKwadratowBezKropki of
// it, which the reader works out as it reads the digits.
struct Partia {
    std::span<const std::uint64_t> liczby;
    std::span<const std::uint64_t> wiersze;
    std::span<const std::uint16_t> kroki;
};

// The most digit-square steps that the walk from a 64-bit integer takes.
inline constexpr std::uint32_t najwiecejKrokow = 16;

// The most bytes that the trace of one integer takes (a dot for each
// step, its end and a tab), and more: the room that wpiszSlad needs where
// it writes.
inline constexpr std::size_t najdluzszySlad = 24;

// Writes a's trace, as czyWesola appends it, from `dokad` on, where there
// must be room for najdluzszySlad bytes, from the same walks but from a
// table of the traces after a's first step `krok`, sumaKwadratowBezKropki
// of it; says where it ends and whether a is happy. a must be positive.
struct ZapisanySlad {
    char* koniec;
    bool wesola;
};
ZapisanySlad wpiszSlad(std::uint64_t a, std::uint32_t krok, char* dokad);

// The walk from a, as czyWesola takes it, after its first step `krok`:
// whether it reached 1, and in how many digit-square steps. a must be
// positive.
struct Spacer {
    bool wesola;
    std::uint32_t kroki;
};
Spacer spacer(std::uint64_t a, std::uint32_t krok);

// Puts the happy integers of `partia`, in order, at the start of
// `dokad`, which has room for all of its integers, and says how many
// there are: from each one's first step a look-up, and no branch.
std::size_t wybierzWesole(const Partia& partia, std::span<std::uint64_t> dokad);

// Whether a is prime. False for 0 and 1.
bool pierwsza(std::uint64_t a);

// Whether each of the integers is prime, and how many of them are: the
// same answers as pierwsza's, the small primes first, and then rounds only
// on full groups of four of those they leave, side by side, which a
// processor runs nearly twice as fast as one after another.
std::vector<bool> ktorePierwsze(std::span<const std::uint64_t> a);
std::size_t ilePierwszych(std::span<const std::uint64_t> a);
