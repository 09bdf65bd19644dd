// The happy-number test and the prime test.
#include "number_tests.h"

#include "digit_squares.h"
#include "miller_rabin.h"
#include "prime_bases.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstring>
#include <iterator>

static_assert(podstawyKubelkow.size() == liczbaKubelkow,
              "src/prime_bases.h does not fit the buckets of miller_rabin.h: "
              "remake it with cmake --build build --target prime_bases");

namespace {

// A step, on an integer of up to ten digits: three look-ups.
constexpr std::int32_t sumaKwadratow(std::int32_t a)
{
    const auto b = static_cast<std::uint32_t>(a);
    return sumyCzterechCyfr[b % czteryCyfry] + sumyCzterechCyfr[b / czteryCyfry % czteryCyfry] +
           sumyCzterechCyfr[b / (czteryCyfry * czteryCyfry)];
}

// The most a step can give: the sum for 1,999,999,999, of all the 32-bit
// integers the one with the most nines.
constexpr std::int32_t najwiekszaSuma = 1 + 9 * 81;

// The walk from each value a step can give, 1 to 730, so that a walk is
// one step and a look-up: whether it reaches 1, and in how many steps.
// Every sequence that misses 1 falls into the cycle 4, 16, 37, 58, 89,
// 145, 42, 20, so stopping at the first 4 ends every walk.
constexpr std::array<Spacer, najwiekszaSuma + 1> drogi = [] {
    std::array<Spacer, najwiekszaSuma + 1> wynik{};
    for (std::int32_t a = 1; a <= najwiekszaSuma; ++a) {
        std::int32_t b = a;
        std::uint32_t kroki = 0;
        for (; b != 1 && b != 4; ++kroki) {
            b = sumaKwadratow(b);
        }
        wynik[static_cast<std::size_t>(a)] = {b == 1, kroki};
    }
    return wynik;
}();

static_assert(std::all_of(drogi.begin(), drogi.end(), [](const Spacer& s) { return s.kroki + 1 <= najwiecejKrokow; }),
              "a walk longer than najwiecejKrokow");

// The walk from b, a value that a step can give.
const Spacer& drogaOd(std::int32_t b)
{
    return drogi[static_cast<std::size_t>(b)];
}

// A trace as wpiszSlad copies it: all najdluzszySlad bytes at once, of
// which `dlugosc` are the trace.
struct GotowySlad {
    std::array<char, najdluzszySlad> bajty;
    std::uint8_t dlugosc;
    bool wesola;
};

constexpr GotowySlad zrobSlad(std::uint32_t kropki, bool wesola)
{
    GotowySlad slad{};
    for (std::uint32_t k = 0; k < kropki; ++k) {
        slad.bajty[slad.dlugosc++] = '.';
    }
    slad.bajty[slad.dlugosc++] = wesola ? '1' : '4';
    slad.bajty[slad.dlugosc++] = '\t';
    slad.wesola = wesola;
    return slad;
}

// The trace of every walk whose first step gives b, 1 to 730, that step's
// dot first; and of the walks from 1 and 4, which take no step.
constexpr std::array<GotowySlad, najwiekszaSuma + 1> slady = [] {
    std::array<GotowySlad, najwiekszaSuma + 1> wynik{};
    for (std::size_t b = 1; b < wynik.size(); ++b) {
        wynik[b] = zrobSlad(drogi[b].kroki + 1, drogi[b].wesola);
    }
    return wynik;
}();
constexpr GotowySlad sladJedynki = zrobSlad(0, true), sladCzworki = zrobSlad(0, false);
static_assert(std::all_of(slady.begin(), slady.end(), [](const GotowySlad& s) { return s.dlugosc <= najdluzszySlad; }),
              "a trace longer than najdluzszySlad");

} // namespace

std::int32_t sumaKwadratowBezKropki(std::int32_t a)
{
    assert(a > 0);
    return sumaKwadratow(a);
}

std::int32_t sumacjaKwadratowa(std::int32_t a, std::string& slad)
{
    assert(a > 0);
    const std::int32_t b = sumaKwadratow(a);
    slad += '.';
    return b;
}

bool czyWesola(std::int32_t a, std::string& slad)
{
    // 1 and 4 take no step; from any other a, the first step writes its
    // dot, and from where it lands the rest of the walk is known.
    const Spacer& reszta = a == 1 || a == 4 ? drogaOd(a) : drogaOd(sumacjaKwadratowa(a, slad));
    slad.append(reszta.kroki, '.');
    slad += reszta.wesola ? '1' : '4';
    slad += '\t';
    return reszta.wesola;
}

ZapisanySlad wpiszSlad(std::int32_t a, std::int32_t krok, char* dokad)
{
    assert(a > 0 && krok == sumaKwadratow(a));
    const GotowySlad& slad = a == 1   ? sladJedynki
                             : a == 4 ? sladCzworki
                                      : slady[static_cast<std::size_t>(krok)];
    std::memcpy(dokad, slad.bajty.data(), najdluzszySlad);
    return {dokad + slad.dlugosc, slad.wesola};
}

Spacer spacer(std::int32_t a, std::int32_t krok)
{
    assert(a > 0 && krok == sumaKwadratow(a));
    if (a == 1 || a == 4) {
        return drogaOd(a);
    }
    const Spacer& reszta = drogaOd(krok);
    return {reszta.wesola, reszta.kroki + 1};
}

std::size_t wybierzWesole(const Partia& partia, std::span<std::int32_t> dokad)
{
    assert(dokad.size() >= partia.liczby.size());
    // 1 and 4 end where their first steps' walks end, at 1 and at 4.
    std::size_t ile = 0;
    for (std::size_t i = 0; i < partia.liczby.size(); ++i) {
        dokad[ile] = partia.liczby[i];
        ile += drogaOd(partia.kroki[i]).wesola;
    }
    return ile;
}

namespace {

// What the small primes tell of a: whether it is prime, where they decide,
// or that a round must. No branch: each small prime's test is a product
// and a comparison (n is a multiple of p when n times the inverse of p
// modulo 2^32 is at most (2^32 - 1) / p).
struct Wstepnie {
    bool pierwsza;
    bool runda;
};
Wstepnie wstepnie(std::int32_t a)
{
    static_assert(std::size(malePierwsze) == 3 && malePierwsze[0] == 3 && malePierwsze[1] == 5 && malePierwsze[2] == 7,
                  "the inverses below are those of 3, 5 and 7");
    const auto n = static_cast<std::uint32_t>(a);
    const bool male = a < 2 || n % 2 == 0 || n * 0xAAAAAAABu <= 0x55555555u || n * 0xCCCCCCCDu <= 0x33333333u ||
                      n * 0xB6DB6DB7u <= 0x24924924u;
    return {n == 2 || n == 3 || n == 5 || n == 7, !male};
}

// Decides each integer of `a` and hands `kazda` its index and its answer.
// The small primes decide most; those left wait for a full group, and
// one round decides the group's lanes side by side: no odd composite below
// 2^31 that the small primes let through passes the round to the base of
// its bucket. Only the last group has idle lanes, on 3, which takes no
// step.
template <class Kazda>
void poGrupach(std::span<const std::int32_t> a, Kazda&& kazda)
{
    constexpr std::size_t pasy = 4;
    std::array<std::uint32_t, pasy> n{};
    std::array<std::uint32_t, pasy> podstawa{};
    std::array<std::size_t, pasy> ktore{};
    std::size_t wGrupie = 0;
    const auto rozstrzygnij = [&] {
        std::fill(n.begin() + static_cast<std::ptrdiff_t>(wGrupie), n.end(), 3);
        std::fill(podstawa.begin() + static_cast<std::ptrdiff_t>(wGrupie), podstawa.end(), 2);
        const std::array<bool, pasy> przechodzi = przechodzaRundy(n, podstawa);
        for (std::size_t k = 0; k < wGrupie; ++k) {
            kazda(ktore[k], przechodzi[k]);
        }
        wGrupie = 0;
    };
    for (std::size_t i = 0; i < a.size(); ++i) {
        const Wstepnie w = wstepnie(a[i]);
        if (!w.runda) {
            kazda(i, w.pierwsza);
            continue;
        }
        const auto liczba = static_cast<std::uint32_t>(a[i]);
        n[wGrupie] = liczba;
        podstawa[wGrupie] = podstawyKubelkow[kubelek(liczba)];
        ktore[wGrupie] = i;
        if (++wGrupie == pasy) {
            rozstrzygnij();
        }
    }
    if (wGrupie > 0) {
        rozstrzygnij();
    }
}

} // namespace

bool pierwsza(std::int32_t a)
{
    bool wynik = false;
    poGrupach(std::span(&a, 1), [&wynik](std::size_t, bool odpowiedz) { wynik = odpowiedz; });
    return wynik;
}

std::vector<bool> ktorePierwsze(std::span<const std::int32_t> a)
{
    std::vector<bool> wynik(a.size());
    poGrupach(a, [&wynik](std::size_t k, bool odpowiedz) { wynik[k] = odpowiedz; });
    return wynik;
}

std::size_t ilePierwszych(std::span<const std::int32_t> a)
{
    std::size_t ile = 0;
    poGrupach(a, [&ile](std::size_t, bool odpowiedz) { ile += odpowiedz; });
    return ile;
}
