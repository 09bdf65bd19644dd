// The happy-number test and the prime test.
#include "number_tests.h"

#include "miller_rabin.h"
#include "prime_bases.h"

#include <array>
#include <cassert>

namespace {

// The sums of the squares of the digits of 0 to 999, so that a step takes
// a number three digits at a time.
constexpr std::array<std::uint8_t, 1000> sumyTrzechCyfr = [] {
    std::array<std::uint8_t, 1000> sumy{};
    for (int k = 0; k < 1000; ++k) {
        const int s = k / 100, d = k / 10 % 10, j = k % 10;
        sumy[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(s * s + d * d + j * j);
    }
    return sumy;
}();

} // namespace

std::int32_t sumacjaKwadratowa(std::int32_t a, std::string& slad)
{
    assert(a > 0);
    // Every step after the first starts below 1000, so it is one look-up.
    std::int32_t b = 0;
    for (; a >= 1000; a /= 1000) {
        b += sumyTrzechCyfr[static_cast<std::size_t>(a % 1000)];
    }
    b += sumyTrzechCyfr[static_cast<std::size_t>(a)];
    slad += '.';
    return b;
}

bool czyWesola(std::int32_t a, std::string& slad)
{
    assert(a > 0);
    // Every sequence that misses 1 falls into the cycle 4, 16, 37, 58, 89,
    // 145, 42, 20, so stopping at the first 4 ends every walk.
    while (a != 1 && a != 4) {
        a = sumacjaKwadratowa(a, slad);
    }
    slad += a == 1 ? '1' : '4';
    slad += '\t';
    return a == 1;
}

bool pierwsza(std::int32_t a)
{
    if (a < 2) {
        return false;
    }
    const auto n = static_cast<std::uint32_t>(a);
    if (n % 2 == 0) {
        return n == 2;
    }
    for (const std::uint32_t p : malePierwsze) {
        if (n % p == 0) {
            return n == p;
        }
    }
    // One round decides: no odd composite below 2^31 that the small primes
    // let through passes the round to the base of its bucket.
    return przechodziRunde(n, podstawyKubelkow[kubelek(n)]);
}
