// One round of the Miller–Rabin test, for odd moduli, in Montgomery
// arithmetic on words of 32 or 64 bits. The prime test runs it, and so does
// the program that chose the prime test's bases for the integers below 2^31
// (tools/make_prime_bases.cpp), so those bases were chosen for exactly the
// round that uses them.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>

// The product of two 64-bit words, which GCC, Clang and MinGW all hold in
// a type of their own.
__extension__ using Uint128 = unsigned __int128;

template <class U>
using Podwojne = std::conditional_t<sizeof(U) == 4, std::uint64_t, Uint128>;

// Arithmetic modulo an odd n in Montgomery form, where x stands for x * R
// mod n, R = 2^32 or 2^64 as the word is: a product is reduced with two
// multiplications and an addition or a subtraction instead of a division.
template <class U>
struct Montgomery {
    using W = Podwojne<U>;
    static constexpr int bity = std::numeric_limits<U>::digits;

    U n = 1;
    // 1/n mod R, as zredukuj wants it: on 32-bit words its negation
    U odwrotnosc = 1;
    U jeden = 0; // 1 in Montgomery form: R mod n

    Montgomery() = default;
    constexpr explicit Montgomery(U nieparzysta) : n(nieparzysta)
    {
        // Newton's iteration doubles the correct low bits of the inverse;
        // 3n xor 2 is right to 5 bits, so three steps give 40 >= 32, and
        // four 80 >= 64.
        odwrotnosc = (3 * n) ^ 2;
        for (int krok = 0; krok < (bity == 32 ? 3 : 4); ++krok) {
            odwrotnosc *= 2 - n * odwrotnosc;
        }
        if constexpr (bity == 32) {
            odwrotnosc = -odwrotnosc;
        }
        jeden = static_cast<U>(-n) % n;
    }

    // t / R mod n, for t below n * R.
    U zredukuj(W t) const
    {
        if constexpr (bity == 32) {
            // t + q * n, with q = -t / n mod R, has no low word; the sum
            // stays below 2 * n * R <= 2^64 as the 32-bit moduli are below
            // 2^31.
            const U q = static_cast<U>(t) * odwrotnosc;
            const auto r = static_cast<U>((t + W{q} * n) >> bity);
            return r >= n ? r - n : r;
        } else {
            // t - q * n, with q = t / n mod R, has no low word, and its
            // high word is above -n and below n: no sum to overflow.
            const U q = static_cast<U>(t) * odwrotnosc;
            const auto wysokie = static_cast<U>(t >> bity);
            const auto odjete = static_cast<U>((W{q} * n) >> bity);
            const U r = wysokie - odjete;
            return wysokie < odjete ? r + n : r;
        }
    }

    U pomnoz(U x, U y) const { return zredukuj(W{x} * y); }

    // x in Montgomery form: x * R mod n.
    U wPostaci(U x) const { return static_cast<U>((W{x} << bity) % n); }
};

// Whether each odd n[k] >= 3, below 2^31 for 32-bit words, is a strong
// probable prime to podstawa[k]:
// whether b^d is 1, or -1 comes up among its next s - 1 squares, where
// n - 1 = d * 2^s with d odd. Every prime is; a base that n divides says
// nothing, so n passes.
//
// The lanes run side by side. One round is a chain of multiplications,
// each waiting for the last, so one alone leaves the processor mostly
// idle; several chains fill it. No step branches on the bits of d, which
// differ from lane to lane: b^d goes from the top two bits of d down,
// squaring twice and then multiplying by b^0 to b^3, as those two bits say.
template <class U, std::size_t L>
std::array<bool, L> przechodzaRundy(const std::array<U, L>& n, const std::array<U, L>& podstawa)
{
    std::array<Montgomery<U>, L> m{};
    std::array<int, L> s{};
    std::array<U, L> d{};
    std::array<std::array<U, 4>, L> potegi{}; // b^0 to b^3
    int bity = 0;
    for (std::size_t k = 0; k < L; ++k) {
        m[k] = Montgomery<U>(n[k]);
        s[k] = std::countr_zero(static_cast<U>(n[k] - 1));
        d[k] = (n[k] - 1) >> s[k];
        const U b = m[k].wPostaci(podstawa[k]);
        const U b2 = m[k].pomnoz(b, b);
        potegi[k] = {m[k].jeden, b, b2, m[k].pomnoz(b2, b)};
        bity = std::max(bity, static_cast<int>(std::bit_width(d[k])));
    }
    // Whole pairs of bits, from the top pair down.
    const int gorna = (bity - 1) & ~1;
    std::array<U, L> x{};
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
        const U minusJeden = n[k] - m[k].jeden;
        przechodzi[k] = potegi[k][1] == 0 || x[k] == m[k].jeden || x[k] == minusJeden;
        for (int r = 1; r < s[k] && !przechodzi[k]; ++r) {
            x[k] = m[k].pomnoz(x[k], x[k]);
            przechodzi[k] = x[k] == minusJeden;
        }
    }
    return przechodzi;
}

template <class U>
bool przechodziRunde(U n, U podstawa)
{
    return przechodzaRundy<U, 1>({n}, {podstawa})[0];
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
