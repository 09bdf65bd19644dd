// What a run writes for the integers it classifies.
#include "run_output.h"

#include "number_tests.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

namespace {

// The end of a row after its integer, "\tSTEPS\tHAPPY\tPRIME\n", made
// for every number of steps and every two answers before the run: a row
// copies all 16 bytes at once, of which `dlugosc` are its own.
struct KoniecWiersza {
    std::array<char, 16> bajty;
    std::uint8_t dlugosc;
};

constexpr KoniecWiersza zrobKoniec(std::uint32_t kroki, bool wesola, bool pierwsza)
{
    KoniecWiersza koniec{};
    const auto dopisz = [&koniec](std::string_view tekst) {
        for (const char znak : tekst) {
            koniec.bajty[koniec.dlugosc++] = znak;
        }
    };
    dopisz("\t");
    if (kroki >= 10) {
        koniec.bajty[koniec.dlugosc++] = static_cast<char>('0' + kroki / 10);
    }
    koniec.bajty[koniec.dlugosc++] = static_cast<char>('0' + kroki % 10);
    dopisz(wesola ? "\tyes" : "\tno");
    dopisz(pierwsza ? "\tyes\n" : "\tno\n");
    return koniec;
}

static_assert(najwiecejKrokow < 100, "the steps of a row in two digits");
constexpr auto konceWierszy = [] {
    std::array<std::array<KoniecWiersza, 4>, najwiecejKrokow + 1> konce{};
    for (std::uint32_t kroki = 0; kroki <= najwiecejKrokow; ++kroki) {
        for (unsigned odpowiedzi = 0; odpowiedzi < 4; ++odpowiedzi) {
            konce[kroki][odpowiedzi] = zrobKoniec(kroki, (odpowiedzi & 2) != 0, (odpowiedzi & 1) != 0);
        }
    }
    return konce;
}();

// The most bytes a row of the table takes, and the room its end is
// copied to: the line and the integer in decimal, their tabs, and the
// end's 16.
constexpr std::size_t najdluzszyWiersz = 20 + 1 + 20 + 16;

// Writes `liczba` in decimal from `w` on, and gives the end: in 32 bits
// where it fits, which std::to_chars writes faster.
char* wpiszLiczbe(char* w, std::uint64_t liczba)
{
    if (liczba <= UINT32_MAX) {
        return std::to_chars(w, w + 10, static_cast<std::uint32_t>(liczba)).ptr;
    }
    return std::to_chars(w, w + 20, liczba).ptr;
}

// The two counts as every form writes them: B, a tab and D.
std::string oba(const Liczniki& liczniki)
{
    return std::to_string(liczniki.pdpnktB) + '\t' + std::to_string(liczniki.pdpnktD);
}

} // namespace

Liczniki& Liczniki::operator+=(const Liczniki& inne)
{
    pdpnktB += inne.pdpnktB;
    pdpnktD += inne.pdpnktD;
    return *this;
}

std::string wierszLicznikow(const Liczniki& liczniki, std::string_view nazwa)
{
    return oba(liczniki) + '\t' + std::string(nazwa) + '\n';
}

Wyniki::Wyniki(Forma jaka, Miejsce gdzie) : forma(jaka), miejsce(std::move(gdzie)) {}

void Wyniki::zacznij()
{
    if (forma == Forma::slad && miejsce.nazwa) {
        dopisz(miejsce.pierwsze ? "==> " : "\n==> ");
        dopisz(*miejsce.nazwa);
        dopisz(" <==\n");
    }
    if (forma == Forma::tabela && miejsce.pierwsze) {
        dopisz(miejsce.nazwa ? "file\tline\tinteger\tsteps\thappy\tprime\n" : "line\tinteger\tsteps\thappy\tprime\n");
    }
}

char* Wyniki::rezerwuj(std::size_t ile)
{
    if (bufor.size() - zajete < ile) {
        bufor.resize(std::max(zajete + ile, 2 * bufor.size()));
    }
    return bufor.data() + zajete;
}

void Wyniki::dopisz(std::string_view tekst)
{
    std::copy(tekst.begin(), tekst.end(), rezerwuj(tekst.size()));
    zajete += tekst.size();
}

char* Wyniki::wpiszWiersz(char* w, std::uint64_t jaki)
{
    if (jaki == wiersz + 1 && cyfryWiersza[cyfrWiersza - 1] != '9') {
        ++cyfryWiersza[cyfrWiersza - 1]; // nine lines in ten
    } else if (jaki != wiersz) {
        cyfrWiersza = static_cast<std::size_t>(wpiszLiczbe(cyfryWiersza.data(), jaki) - cyfryWiersza.data());
    }
    wiersz = jaki;
    std::memcpy(w, cyfryWiersza.data(), cyfryWiersza.size());
    return w + cyfrWiersza;
}

void Wyniki::klasyfikuj(const Partia& partia)
{
    const std::span<const std::uint64_t> liczby = partia.liczby;
    if (forma == Forma::tabela) {
        // every integer's row tells whether it is prime, happy or not
        const std::vector<bool> czyPierwsze = ktorePierwsze(liczby);
        const std::string_view nazwa = miejsce.nazwa ? std::string_view(*miejsce.nazwa) : std::string_view();
        const std::size_t przedWierszem = miejsce.nazwa ? nazwa.size() + 1 : 0;
        char* w = rezerwuj(liczby.size() * (przedWierszem + najdluzszyWiersz));
        for (std::size_t i = 0; i < liczby.size(); ++i) {
            const Spacer droga = spacer(liczby[i], partia.kroki[i]);
            if (miejsce.nazwa) {
                w = std::copy(nazwa.begin(), nazwa.end(), w);
                *w++ = '\t';
            }
            w = wpiszWiersz(w, partia.wiersze[i]);
            *w++ = '\t';
            w = wpiszLiczbe(w, liczby[i]);
            const KoniecWiersza& koniec = konceWierszy[droga.kroki][2U * droga.wesola + czyPierwsze[i]];
            std::memcpy(w, koniec.bajty.data(), koniec.bajty.size());
            w += koniec.dlugosc;
        }
        zajete = static_cast<std::size_t>(w - bufor.data());
        return;
    }
    // The prime test only for the happy ones, which the counts count.
    wesole.resize(std::max(wesole.size(), liczby.size()));
    std::size_t ileWesolych = 0;
    if (forma == Forma::slad) {
        char* w = rezerwuj(liczby.size() * najdluzszySlad);
        for (std::size_t i = 0; i < liczby.size(); ++i) {
            const std::uint64_t kursStatku = liczby[i];
            const ZapisanySlad slad = wpiszSlad(kursStatku, partia.kroki[i], w);
            w = slad.koniec;
            // kept where it is happy, with no branch on that
            wesole[ileWesolych] = kursStatku;
            ileWesolych += slad.wesola;
        }
        zajete = static_cast<std::size_t>(w - bufor.data());
    } else {
        ileWesolych = wybierzWesole(partia, wesole);
    }
    suma.pdpnktB += ileWesolych;
    suma.pdpnktD += ilePierwszych(std::span(wesole).first(ileWesolych));
}

void Wyniki::zakoncz()
{
    // The trace ends in its counts, with no line feed; --counts is a line,
    // which names one of many.
    if (forma == Forma::slad) {
        dopisz(oba(suma));
    } else if (forma == Forma::liczniki) {
        dopisz(miejsce.nazwa ? wierszLicznikow(suma, *miejsce.nazwa) : oba(suma) + '\n');
    }
}
