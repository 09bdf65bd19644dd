// The happy-number test and the prime test.
#include "number_tests.h"

#include "miller_rabin.h"
#include "prime_bases.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <iterator>

static_assert(podstawyKubelkow.size() == liczbaKubelkow,
              "src/prime_bases.h does not fit the buckets of miller_rabin.h: "
              "remake it with cmake --build build --target prime_bases");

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

// The sum of the squares of a's decimal digits, as sumacjaKwadratowa
// gives it but writing no dot; a is positive.
std::int32_t sumaKwadratowBezKropki(std::int32_t a)
{
    // Every step after the first starts below 1000, so it is one look-up.
    std::int32_t b = 0;
    for (; a >= 1000; a /= 1000) {
        b += sumyTrzechCyfr[static_cast<std::size_t>(a % 1000)];
    }
    return b + sumyTrzechCyfr[static_cast<std::size_t>(a)];
}

// Walks from a, taking each step with `krok`, to the value it stops at.
template <class Krok>
std::int32_t dojdz(std::int32_t a, Krok krok)
{
    assert(a > 0);
    // Every sequence that misses 1 falls into the cycle 4, 16, 37, 58, 89,
    // 145, 42, 20, so stopping at the first 4 ends every walk.
    while (a != 1 && a != 4) {
        a = krok(a);
    }
    return a;
}

} // namespace

std::int32_t sumacjaKwadratowa(std::int32_t a, std::string& slad)
{
    assert(a > 0);
    const std::int32_t b = sumaKwadratowBezKropki(a);
    slad += '.';
    return b;
}

bool czyWesola(std::int32_t a, std::string& slad)
{
    const std::int32_t koniec = dojdz(a, [&slad](std::int32_t b) { return sumacjaKwadratowa(b, slad); });
    slad += koniec == 1 ? '1' : '4';
    slad += '\t';
    return koniec == 1;
}

Spacer spacer(std::int32_t a)
{
    std::uint32_t kroki = 0;
    const std::int32_t koniec = dojdz(a, [&kroki](std::int32_t b) {
        ++kroki;
        return sumaKwadratowBezKropki(b);
    });
    return {koniec == 1, kroki};
}

std::array<bool, 4> pierwsze(const std::array<std::int32_t, 4>& a)
{
    std::array<bool, 4> wynik{};
    std::array<bool, 4> runda{};
    // A lane that needs no round runs one on 3, which takes no step.
    std::array<std::uint32_t, 4> n{3, 3, 3, 3};
    std::array<std::uint32_t, 4> podstawa{2, 2, 2, 2};
    for (std::size_t k = 0; k < a.size(); ++k) {
        if (a[k] < 2) {
            continue;
        }
        const auto liczba = static_cast<std::uint32_t>(a[k]);
        if (liczba % 2 == 0) {
            wynik[k] = liczba == 2;
            continue;
        }
        const auto dzielnik = std::find_if(std::begin(malePierwsze), std::end(malePierwsze),
                                           [liczba](std::uint32_t p) { return liczba % p == 0; });
        if (dzielnik != std::end(malePierwsze)) {
            wynik[k] = liczba == *dzielnik;
            continue;
        }
        // One round decides: no odd composite below 2^31 that the small
        // primes let through passes the round to the base of its bucket.
        runda[k] = true;
        n[k] = liczba;
        podstawa[k] = podstawyKubelkow[kubelek(liczba)];
    }
    const std::array<bool, 4> przechodzi = przechodzaRundy(n, podstawa);
    for (std::size_t k = 0; k < a.size(); ++k) {
        if (runda[k]) {
            wynik[k] = przechodzi[k];
        }
    }
    return wynik;
}

bool pierwsza(std::int32_t a)
{
    return pierwsze({a, 0, 0, 0})[0];
}

namespace {

// Runs pierwsze over `a` four at a time, 0 padding the last four (0 is no
// prime), and hands `kazda` each four's answers and how many of them are
// for integers of `a`.
template <class Kazda>
void poCzworkach(std::span<const std::int32_t> a, Kazda&& kazda)
{
    for (std::size_t k = 0; k < a.size(); k += 4) {
        std::array<std::int32_t, 4> czworka{};
        const std::size_t ile = std::min<std::size_t>(4, a.size() - k);
        std::copy_n(a.begin() + static_cast<std::ptrdiff_t>(k), ile, czworka.begin());
        kazda(pierwsze(czworka), ile);
    }
}

} // namespace

std::vector<bool> ktorePierwsze(std::span<const std::int32_t> a)
{
    std::vector<bool> wynik;
    wynik.reserve(a.size());
    poCzworkach(a, [&wynik](const std::array<bool, 4>& odpowiedzi, std::size_t ile) {
        wynik.insert(wynik.end(), odpowiedzi.begin(), odpowiedzi.begin() + static_cast<std::ptrdiff_t>(ile));
    });
    return wynik;
}

std::size_t ilePierwszych(std::span<const std::int32_t> a)
{
    std::size_t ile = 0;
    poCzworkach(a, [&ile](const std::array<bool, 4>& odpowiedzi, std::size_t wCzworce) {
        ile += static_cast<std::size_t>(
            std::count(odpowiedzi.begin(), odpowiedzi.begin() + static_cast<std::ptrdiff_t>(wCzworce), true));
    });
    return ile;
}
