// One round of the Miller–Rabin test, for odd moduli below 2^31, in
// Montgomery arithmetic. The prime test runs it, and so does the program
// that chose the prime test's bases (tools/make_prime_bases.cpp), so the
// bases were chosen for exactly the round that uses them.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

// Arithmetic modulo an odd n below 2^31 in Montgomery form, where x stands
// for x * 2^32 mod n: a product is reduced with two multiplications and a
// shift instead of a division.
struct Montgomery {
    std::uint32_t n = 1;
    std::uint32_t minusOdwrotnosc = 0; // -1/n mod 2^32
    std::uint32_t jeden = 0;           // 1 in Montgomery form: 2^32 mod n

    Montgomery() = default;
    explicit Montgomery(std::uint32_t nieparzysta) : n(nieparzysta)
    {
        // Newton's iteration doubles the correct low bits of the inverse;
        // 3n xor 2 is right to 5 bits, so three steps give 40 >= 32.
        std::uint32_t odwrotnosc = (3 * n) ^ 2;
        for (int krok = 0; krok < 3; ++krok) {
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

// Whether each odd n[k], 3 <= n[k] < 2^31, is a strong probable prime to
// podstawa[k]: whether b^d is 1, or -1 comes up among its next s - 1
// squares, where n - 1 = d * 2^s with d odd. Every prime is; a base that n
// divides says nothing, so n passes.
//
// The lanes run side by side. One round is a chain of multiplications,
// each waiting for the last, so one alone leaves the processor mostly
// idle; several chains fill it. No step branches on the bits of d, which
// differ from lane to lane: b^d goes from the top two bits of d down,
// squaring twice and then multiplying by b^0 to b^3, as those two bits say.
template <std::size_t L>
std::array<bool, L> przechodzaRundy(const std::array<std::uint32_t, L>& n,
                                    const std::array<std::uint32_t, L>& podstawa)
{
    std::array<Montgomery, L> m{};
    std::array<int, L> s{};
    std::array<std::uint32_t, L> d{};
    std::array<std::array<std::uint32_t, 4>, L> potegi{}; // b^0 to b^3
    int bity = 0;
    for (std::size_t k = 0; k < L; ++k) {
        m[k] = Montgomery(n[k]);
        s[k] = std::countr_zero(n[k] - 1);
        d[k] = (n[k] - 1) >> s[k];
        const std::uint32_t b = m[k].wPostaci(podstawa[k]);
        const std::uint32_t b2 = m[k].pomnoz(b, b);
        potegi[k] = {m[k].jeden, b, b2, m[k].pomnoz(b2, b)};
        bity = std::max(bity, static_cast<int>(std::bit_width(d[k])));
    }
    // Whole pairs of bits, from the top pair down.
    const int gorna = (bity - 1) & ~1;
    std::array<std::uint32_t, L> x{};
    for (std::size_t k = 0; k < L; ++k) {
        x[k] = potegi[k][d[k] >> gorna];
    }
    for (int bit = gorna - 2; bit >= 0; bit -= 2) {
        for (std::size_t k = 0; k < L; ++k) {
            x[k] = m[k].pomnoz(x[k], x[k]);
            x[k] = m[k].pomnoz(x[k], x[k]);
            x[k] = m[k].pomnoz(x[k], potegi[k][(d[k] >> bit) & 3]);
        }
    }

    std::array<bool, L> przechodzi{};
    for (std::size_t k = 0; k < L; ++k) {
        const std::uint32_t minusJeden = n[k] - m[k].jeden;
        przechodzi[k] = potegi[k][1] == 0 || x[k] == m[k].jeden || x[k] == minusJeden;
        for (int r = 1; r < s[k] && !przechodzi[k]; ++r) {
            x[k] = m[k].pomnoz(x[k], x[k]);
            przechodzi[k] = x[k] == minusJeden;
        }
    }
    return przechodzi;
}

inline bool przechodziRunde(std::uint32_t n, std::uint32_t podstawa)
{
    return przechodzaRundy<1>({n}, {podstawa})[0];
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
