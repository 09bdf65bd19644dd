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
#include <limits>

static_assert(podstawyKubelkow.size() == liczbaKubelkow,
              "src/prime_bases.h does not fit the buckets of miller_rabin.h: "
              "remake it with cmake --build build --target prime_bases");

namespace {

// A step: a look-up for each four digits.
constexpr std::uint32_t sumaKwadratow(std::uint64_t a)
{
    std::uint32_t suma = 0;
    do {
        suma += sumyCzterechCyfr[a % czteryCyfry];
        a /= czteryCyfry;
    } while (a != 0);
    return suma;
}

// More than a step can give: an integer below 2^64 has at most 20 digits.
constexpr std::uint32_t najwiekszaSuma = 20 * 81;

// The walk from each value a step can give, up to 1620, so that a walk is
// one step and a look-up: whether it reaches 1, and in how many steps.
// Every sequence that misses 1 falls into the cycle 4, 16, 37, 58, 89,
// 145, 42, 20, so stopping at the first 4 ends every walk.
constexpr std::array<Spacer, najwiekszaSuma + 1> drogi = [] {
    std::array<Spacer, najwiekszaSuma + 1> wynik{};
    for (std::uint32_t a = 1; a <= najwiekszaSuma; ++a) {
        std::uint32_t b = a;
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
const Spacer& drogaOd(std::uint64_t b)
{
    return drogi[b];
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

// The trace of every walk whose first step gives b, up to 1620, that step's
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

std::uint32_t sumaKwadratowBezKropki(std::uint64_t a)
{
    assert(a > 0);
    return sumaKwadratow(a);
}

std::uint32_t sumacjaKwadratowa(std::uint64_t a, std::string& slad)
{
    assert(a > 0);
    const std::uint32_t b = sumaKwadratow(a);
    slad += '.';
    return b;
}

bool czyWesola(std::uint64_t a, std::string& slad)
{
    // 1 and 4 take no step; from any other a, the first step writes its
    // dot, and from where it lands the rest of the walk is known.
    const Spacer& reszta = a == 1 || a == 4 ? drogaOd(a) : drogaOd(sumacjaKwadratowa(a, slad));
    slad.append(reszta.kroki, '.');
    slad += reszta.wesola ? '1' : '4';
    slad += '\t';
    return reszta.wesola;
}

ZapisanySlad wpiszSlad(std::uint64_t a, std::uint32_t krok, char* dokad)
{
    assert(a > 0 && krok == sumaKwadratow(a));
    const GotowySlad& slad = a == 1   ? sladJedynki
                             : a == 4 ? sladCzworki
                                      : slady[krok];
    std::memcpy(dokad, slad.bajty.data(), najdluzszySlad);
    return {dokad + slad.dlugosc, slad.wesola};
}

Spacer spacer(std::uint64_t a, std::uint32_t krok)
{
    assert(a > 0 && krok == sumaKwadratow(a));
    if (a == 1 || a == 4) {
        return drogaOd(a);
    }
    const Spacer& reszta = drogaOd(krok);
    return {reszta.wesola, reszta.kroki + 1};
}

std::size_t wybierzWesole(const Partia& partia, std::span<std::uint64_t> dokad)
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

// Below 2^31 the prime test is a division by 3, 5 and 7 and one round to
// the base of n's bucket, which no odd composite below 2^31 clear of those
// primes passes: tests/prime_exhaustive.cpp tries them all.
constexpr std::uint64_t duze = std::uint64_t{1} << 31;

// What the small primes tell of a below 2^31: whether it is prime, where
// they decide, or that a round must. No branch: each small prime's test is
// a product and a comparison (n is a multiple of p when n times the inverse
// of p modulo 2^32 is at most (2^32 - 1) / p).
struct Wstepnie {
    bool pierwsza;
    bool runda;
};
Wstepnie wstepnie(std::uint32_t n)
{
    static_assert(std::size(malePierwsze) == 3 && malePierwsze[0] == 3 && malePierwsze[1] == 5 && malePierwsze[2] == 7,
                  "the inverses below are those of 3, 5 and 7");
    const bool male = n < 2 || n % 2 == 0 || n * 0xAAAAAAABu <= 0x55555555u || n * 0xCCCCCCCDu <= 0x33333333u ||
                      n * 0xB6DB6DB7u <= 0x24924924u;
    return {n == 2 || n == 3 || n == 5 || n == 7, !male};
}

// From 2^31 the test is a division by the odd primes to 53, in the same
// way modulo 2^64, then strong rounds to the bases 2, 325, 9375, 28178,
// 450775, 9780504 and 1795265022: Jim Sinclair's set, which no composite
// below 2^64 passes, as checked against Jan Feitsma's list of every base-2
// strong pseudoprime below 2^64. Base 2 first, as nearly every composite
// fails it; what passes it is nearly always prime, and goes on to the
// other six.
struct Dzielnik {
    std::uint64_t odwrotnosc; // 1/p modulo 2^64
    std::uint64_t granica;    // (2^64 - 1) / p
};
constexpr std::uint64_t dzielnikiDuzych[] = {3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53};
constexpr auto dzielniki = [] {
    std::array<Dzielnik, std::size(dzielnikiDuzych)> wynik{};
    for (std::size_t k = 0; k < wynik.size(); ++k) {
        wynik[k] = {Montgomery<std::uint64_t>(dzielnikiDuzych[k]).odwrotnosc,
                    std::numeric_limits<std::uint64_t>::max() / dzielnikiDuzych[k]};
    }
    return wynik;
}();
constexpr std::uint64_t podstawyDuzych[] = {325, 9375, 28178, 450775, 9780504, 1795265022};

// Whether n, from 2^31, has none of those primes for a divisor; no branch.
bool bezMalychDzielnikow(std::uint64_t n)
{
    bool dzieli = n % 2 == 0;
    for (const Dzielnik& p : dzielniki) {
        dzieli |= n * p.odwrotnosc <= p.granica;
    }
    return !dzieli;
}

// Up to four integers that wait for the rounds, with their indices: a
// round takes four lanes side by side, and only the last group of a batch
// has idle lanes, on 3, which takes no step.
template <class U>
struct Grupa {
    static constexpr std::size_t pasy = 4;
    std::array<U, pasy> n{};
    std::array<std::size_t, pasy> ktore{};
    std::size_t ile = 0;

    // Says whether the group is full.
    bool dodaj(U liczba, std::size_t ktora)
    {
        n[ile] = liczba;
        ktore[ile] = ktora;
        return ++ile == pasy;
    }
    std::array<U, pasy> liczby()
    {
        std::fill(n.begin() + static_cast<std::ptrdiff_t>(ile), n.end(), U{3});
        return n;
    }
    static std::array<U, pasy> wszedzie(U podstawa)
    {
        std::array<U, pasy> wynik{};
        wynik.fill(podstawa);
        return wynik;
    }
};

// Decides integers and hands `kazda` each one's index and answer, not
// always in order. The small primes decide most; those left wait in
// groups for their rounds.
template <class Kazda>
class Rozstrzygniecia {
public:
    explicit Rozstrzygniecia(Kazda& odbiorca) : kazda(odbiorca) {}

    void dodaj(std::uint64_t a, std::size_t ktora)
    {
        if (a >= duze) {
            if (!bezMalychDzielnikow(a)) {
                kazda(ktora, false);
            } else if (wielkie.dodaj(a, ktora)) {
                zWielkich();
            }
            return;
        }
        const auto liczba = static_cast<std::uint32_t>(a);
        const Wstepnie w = wstepnie(liczba);
        if (!w.runda) {
            kazda(ktora, w.pierwsza);
        } else if (male.dodaj(liczba, ktora)) {
            zMalych();
        }
    }

    // Decides those still waiting: base 2 may send more to the others.
    void dokoncz()
    {
        zMalych();
        zWielkich();
        zPrawie();
    }

private:
    void zMalych()
    {
        if (male.ile == 0) {
            return;
        }
        const auto n = male.liczby();
        std::array<std::uint32_t, Grupa<std::uint32_t>::pasy> podstawa{};
        for (std::size_t k = 0; k < n.size(); ++k) {
            podstawa[k] = podstawyKubelkow[kubelek(n[k])];
        }
        const auto przechodzi = przechodzaRundy(n, podstawa);
        for (std::size_t k = 0; k < male.ile; ++k) {
            kazda(male.ktore[k], przechodzi[k]);
        }
        male.ile = 0;
    }

    void zWielkich()
    {
        if (wielkie.ile == 0) {
            return;
        }
        const auto przechodzi = przechodzaRundy(wielkie.liczby(), Grupa<std::uint64_t>::wszedzie(2));
        for (std::size_t k = 0; k < wielkie.ile; ++k) {
            if (!przechodzi[k]) {
                kazda(wielkie.ktore[k], false);
            } else if (prawie.dodaj(wielkie.n[k], wielkie.ktore[k])) {
                zPrawie();
            }
        }
        wielkie.ile = 0;
    }

    void zPrawie()
    {
        if (prawie.ile == 0) {
            return;
        }
        const auto n = prawie.liczby();
        std::array<bool, Grupa<std::uint64_t>::pasy> wszystkie{};
        wszystkie.fill(true);
        for (const std::uint64_t podstawa : podstawyDuzych) {
            const auto przechodzi = przechodzaRundy(n, Grupa<std::uint64_t>::wszedzie(podstawa));
            for (std::size_t k = 0; k < n.size(); ++k) {
                wszystkie[k] = wszystkie[k] && przechodzi[k];
            }
        }
        for (std::size_t k = 0; k < prawie.ile; ++k) {
            kazda(prawie.ktore[k], wszystkie[k]);
        }
        prawie.ile = 0;
    }

    Kazda& kazda;
    Grupa<std::uint32_t> male;    // below 2^31
    Grupa<std::uint64_t> wielkie; // from 2^31, for base 2
    Grupa<std::uint64_t> prawie;  // those that passed it, for the other six
};

template <class Kazda>
void poGrupach(std::span<const std::uint64_t> a, Kazda&& kazda)
{
    Rozstrzygniecia<Kazda> rozstrzygniecia(kazda);
    for (std::size_t i = 0; i < a.size(); ++i) {
        rozstrzygniecia.dodaj(a[i], i);
    }
    rozstrzygniecia.dokoncz();
}

} // namespace

bool pierwsza(std::uint64_t a)
{
    bool wynik = false;
    poGrupach(std::span(&a, 1), [&wynik](std::size_t, bool odpowiedz) { wynik = odpowiedz; });
    return wynik;
}

std::vector<bool> ktorePierwsze(std::span<const std::uint64_t> a)
{
    std::vector<bool> wynik(a.size());
    poGrupach(a, [&wynik](std::size_t k, bool odpowiedz) { wynik[k] = odpowiedz; });
    return wynik;
}

std::size_t ilePierwszych(std::span<const std::uint64_t> a)
{
    std::size_t ile = 0;
    poGrupach(a, [&ile](std::size_t, bool odpowiedz) { ile += odpowiedz; });
    return ile;
}
