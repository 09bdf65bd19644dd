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
    std::uint32_t minusOdwrotnosc; // -1/n mod 2^32
    std::uint32_t jeden;           // 1 in Montgomery form: 2^32 mod n
    std::uint32_t r2;              // 2^64 mod n, to bring a value into the form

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
        r2 = static_cast<std::uint32_t>(std::uint64_t{jeden} * jeden % n);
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

    std::uint32_t wPostaci(std::uint32_t x) const { return pomnoz(x % n, r2); }
};

// Jaeschke (1993): no composite below 4,759,123,141 is a strong probable
// prime to all three of these bases, so for 32-bit integers the three rounds
// of Miller and Rabin decide exactly.
constexpr std::array<std::uint32_t, 3> podstawy = {2, 7, 61};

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
    const std::uint32_t minusJeden = m.n - m.jeden;
    const int s = std::countr_zero(m.n - 1);
    const std::uint32_t d = (m.n - 1) >> s;

    // x = base^d for every base at once. The rounds share their exponent,
    // and stepping them side by side lets the processor overlap their
    // multiplications, which would otherwise wait on each other.
    std::array<std::uint32_t, podstawy.size()> x0{};
    for (std::size_t k = 0; k < podstawy.size(); ++k) {
        x0[k] = m.wPostaci(podstawy[k]);
    }
    std::array<std::uint32_t, podstawy.size()> x = x0;
    for (int bit = static_cast<int>(std::bit_width(d)) - 2; bit >= 0; --bit) {
        const bool ustawiony = (d >> bit) & 1;
        for (std::size_t k = 0; k < podstawy.size(); ++k) {
            x[k] = m.pomnoz(x[k], x[k]);
            if (ustawiony) {
                x[k] = m.pomnoz(x[k], x0[k]);
            }
        }
    }

    // a passes a round when base^d is 1, or when -1 comes up among its
    // next s - 1 squares; a base that a divides says nothing.
    for (std::size_t k = 0; k < podstawy.size(); ++k) {
        bool zdaje = x0[k] == 0 || x[k] == m.jeden || x[k] == minusJeden;
        for (int r = 1; r < s && !zdaje; ++r) {
            x[k] = m.pomnoz(x[k], x[k]);
            zdaje = x[k] == minusJeden;
        }
        if (!zdaje) {
            return false;
        }
    }
    return true;
}
