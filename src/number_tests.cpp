// The happy-number test and the prime test.
#include "number_tests.h"

#include <array>
#include <bit>
#include <cassert>

std::int32_t sumacjaKwadratowa(std::int32_t a, std::string& slad)
{
    assert(a > 0);
    std::int32_t b = 0;
    for (; a > 0; a /= 10) {
        const std::int32_t cyfra = a % 10;
        b += cyfra * cyfra;
    }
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
    slad += a == 1 ? "1\t" : "4\t";
    return a == 1;
}

namespace {

// Arithmetic modulo an odd n below 2^31 in Montgomery form, where x stands
// for x * 2^32 mod n: a product is reduced with two multiplications and a
// shift instead of a division.
struct Montgomery {
    std::uint32_t n;
    std::uint32_t minusInverse; // -1/n mod 2^32
    std::uint32_t one;          // 1 in Montgomery form: 2^32 mod n
    std::uint32_t r2;           // 2^64 mod n, to bring a value into the form

    explicit Montgomery(std::uint32_t odd) : n(odd)
    {
        // Newton's iteration doubles the correct low bits of the inverse;
        // n is its own inverse to 3 bits, so four steps give 48 >= 32.
        std::uint32_t inverse = n;
        for (int step = 0; step < 4; ++step) {
            inverse *= 2 - n * inverse;
        }
        minusInverse = -inverse;
        one = -n % n;
        r2 = static_cast<std::uint32_t>(std::uint64_t{one} * one % n);
    }

    // t * 2^-32 mod n, for t below n * 2^32. The sum below stays under
    // 2 * n * 2^32 <= 2^64 because n < 2^31.
    std::uint32_t reduce(std::uint64_t t) const
    {
        const std::uint32_t q = static_cast<std::uint32_t>(t) * minusInverse;
        const auto r = static_cast<std::uint32_t>((t + std::uint64_t{q} * n) >> 32);
        return r >= n ? r - n : r;
    }

    std::uint32_t multiply(std::uint32_t x, std::uint32_t y) const
    {
        return reduce(std::uint64_t{x} * y);
    }

    std::uint32_t toForm(std::uint32_t x) const { return multiply(x % n, r2); }
};

// Jaeschke (1993): no composite below 4,759,123,141 is a strong probable
// prime to all three of these bases, so for 32-bit integers the three rounds
// of Miller and Rabin decide exactly.
constexpr std::array<std::uint32_t, 3> zasady = {2, 7, 61};

} // namespace

bool pierwsza(std::int32_t a)
{
    if (a < 2) {
        return false;
    }
    if (a % 2 == 0) {
        return a == 2;
    }
    const Montgomery m(static_cast<std::uint32_t>(a));
    const std::uint32_t minusOne = m.n - m.one;
    const int s = std::countr_zero(m.n - 1);
    const std::uint32_t d = (m.n - 1) >> s;

    // x = base^d for every base at once. The rounds share their exponent,
    // and stepping them side by side lets the processor overlap their
    // multiplications, which would otherwise wait on each other.
    std::array<std::uint32_t, zasady.size()> x0{};
    for (std::size_t k = 0; k < zasady.size(); ++k) {
        x0[k] = m.toForm(zasady[k]);
    }
    std::array<std::uint32_t, zasady.size()> x = x0;
    for (int bit = static_cast<int>(std::bit_width(d)) - 2; bit >= 0; --bit) {
        const bool set = (d >> bit) & 1;
        for (std::size_t k = 0; k < zasady.size(); ++k) {
            x[k] = m.multiply(x[k], x[k]);
            if (set) {
                x[k] = m.multiply(x[k], x0[k]);
            }
        }
    }

    // a passes a round when base^d is 1, or when -1 comes up among its
    // next s - 1 squares; a base that a divides says nothing.
    for (std::size_t k = 0; k < zasady.size(); ++k) {
        bool passes = x0[k] == 0 || x[k] == m.one || x[k] == minusOne;
        for (int r = 1; r < s && !passes; ++r) {
            x[k] = m.multiply(x[k], x[k]);
            passes = x[k] == minusOne;
        }
        if (!passes) {
            return false;
        }
    }
    return true;
}
