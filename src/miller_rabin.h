// One round of the Miller–Rabin test, for odd moduli below 2^31, in
// Montgomery arithmetic. The prime test runs it, and so does the program
// that chose the prime test's bases (tools/make_prime_bases.cpp), so the
// bases were chosen for exactly the round that uses them.
#pragma once

#include <bit>
#include <cstdint>

// Arithmetic modulo an odd n below 2^31 in Montgomery form, where x stands
// for x * 2^32 mod n: a product is reduced with two multiplications and a
// shift instead of a division.
struct Montgomery {
    std::uint32_t n;
    std::uint32_t minusOdwrotnosc; // -1/n mod 2^32
    std::uint32_t jeden;           // 1 in Montgomery form: 2^32 mod n

    explicit Montgomery(std::uint32_t nieparzysta) : n(nieparzysta)
    {
        // Newton's iteration doubles the correct low bits of the inverse;
        // n is its own inverse to 3 bits, so four steps give 48 >= 32.
        std::uint32_t odwrotnosc = n;
        for (int krok = 0; krok < 4; ++krok) {
            odwrotnosc *= 2 - n * odwrotnosc;
        }
        minusOdwrotnosc = -odwrotnosc;
        jeden = -n % n;
    }

    // t * 2^-32 mod n, for t below n * 2^32. The sum below stays under
    // 2 * n * 2^32 <= 2^64 because n < 2^31.
    std::uint32_t zredukuj(std::uint64_t t) const
    {
        const std::uint32_t q = static_cast<std::uint32_t>(t) * minusOdwrotnosc;
        const auto r = static_cast<std::uint32_t>((t + std::uint64_t{q} * n) >> 32);
        return r >= n ? r - n : r;
    }

    std::uint32_t pomnoz(std::uint32_t x, std::uint32_t y) const
    {
        return zredukuj(std::uint64_t{x} * y);
    }

    // x in Montgomery form: x * 2^32 mod n.
    std::uint32_t wPostaci(std::uint32_t x) const
    {
        return static_cast<std::uint32_t>((std::uint64_t{x} << 32) % n);
    }
};

// Whether the odd n, 3 <= n < 2^31, is a strong probable prime to the base:
// whether base^d is 1, or -1 comes up among its next s - 1 squares, where
// n - 1 = d * 2^s with d odd. Every prime is; a base that n divides says
// nothing, so n passes.
inline bool przechodziRunde(std::uint32_t n, std::uint32_t podstawa)
{
    const Montgomery m(n);
    const std::uint32_t minusJeden = n - m.jeden;
    const int s = std::countr_zero(n - 1);
    std::uint32_t d = (n - 1) >> s;

    // base^d, from the lowest bit of d up: the squares do not wait on the
    // products, so the processor overlaps the two.
    std::uint32_t kwadrat = m.wPostaci(podstawa);
    if (kwadrat == 0) {
        return true;
    }
    std::uint32_t x = kwadrat;
    for (d >>= 1; d != 0; d >>= 1) {
        kwadrat = m.pomnoz(kwadrat, kwadrat);
        if (d & 1) {
            x = m.pomnoz(x, kwadrat);
        }
    }
    if (x == m.jeden || x == minusJeden) {
        return true;
    }
    for (int r = 1; r < s; ++r) {
        x = m.pomnoz(x, x);
        if (x == minusJeden) {
            return true;
        }
    }
    return false;
}

// The prime test first divides by these small primes, and then runs one
// round, to a base that depends on n: the bucket of n below picks it.
inline constexpr std::uint32_t malePierwsze[] = {3, 5, 7};

inline constexpr int bityKubelka = 9;
inline constexpr std::uint32_t liczbaKubelkow = std::uint32_t{1} << bityKubelka;

// Fibonacci hashing: the top bits of n times 2^32 divided by the golden ratio.
constexpr std::uint32_t kubelek(std::uint32_t n)
{
    return (n * 0x9E3779B1U) >> (32 - bityKubelka);
}
