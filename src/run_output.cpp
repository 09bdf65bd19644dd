// What a run writes for the integers it classifies.
#include "run_output.h"

#include "number_tests.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <utility>

namespace {

// The most bytes a row of the table takes: the line and the integer in
// decimal, the steps, "yes" or "no" twice, five separators.
constexpr std::size_t najdluzszyWiersz = 20 + 10 + 2 + 3 + 3 + 5;

// Writes `liczba` in decimal from `w` on, and gives the end.
template <class Liczba>
char* wpiszLiczbe(char* w, Liczba liczba)
{
    return std::to_chars(w, w + 20, liczba).ptr;
}

char* wpiszTakNie(char* w, bool odpowiedz)
{
    const std::string_view tekst = odpowiedz ? "yes" : "no";
    return std::copy(tekst.begin(), tekst.end(), w);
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
    return std::to_string(liczniki.pdpnktB) + '\t' + std::to_string(liczniki.pdpnktD) + '\t' + std::string(nazwa) + '\n';
}

Wyniki::Wyniki(Forma jaka, Miejsce gdzie) : forma(jaka), miejsce_(std::move(gdzie)) {}

void Wyniki::zacznij()
{
    if (forma == Forma::slad && miejsce_.nazwa) {
        dopisz(miejsce_.pierwsze ? "==> " : "\n==> ");
        dopisz(*miejsce_.nazwa);
        dopisz(" <==\n");
    }
    if (forma == Forma::tabela && miejsce_.pierwsze) {
        dopisz(miejsce_.nazwa ? "file\tline\tinteger\tsteps\thappy\tprime\n" : "line\tinteger\tsteps\thappy\tprime\n");
    }
}

char* Wyniki::miejsce(std::size_t ile)
{
    if (bufor.size() - zajete < ile) {
        bufor.resize(std::max(zajete + ile, 2 * bufor.size()));
    }
    return bufor.data() + zajete;
}

void Wyniki::dopisz(std::string_view tekst)
{
    std::copy(tekst.begin(), tekst.end(), miejsce(tekst.size()));
    zajete += tekst.size();
}

void Wyniki::klasyfikuj(const Partia& partia)
{
    const std::span<const std::int32_t> liczby = partia.liczby;
    if (forma == Forma::tabela) {
        // every integer's row tells whether it is prime, happy or not
        const std::vector<bool> czyPierwsze = ktorePierwsze(liczby);
        const std::string_view nazwa = miejsce_.nazwa ? std::string_view(*miejsce_.nazwa) : std::string_view();
        const std::size_t przedWierszem = miejsce_.nazwa ? nazwa.size() + 1 : 0;
        char* w = miejsce(liczby.size() * (przedWierszem + najdluzszyWiersz));
        for (std::size_t i = 0; i < liczby.size(); ++i) {
            const Spacer droga = spacer(liczby[i], partia.kroki[i]);
            if (miejsce_.nazwa) {
                w = std::copy(nazwa.begin(), nazwa.end(), w);
                *w++ = '\t';
            }
            w = wpiszLiczbe(w, partia.wiersze[i]);
            *w++ = '\t';
            w = wpiszLiczbe(w, liczby[i]);
            *w++ = '\t';
            w = wpiszLiczbe(w, droga.kroki);
            *w++ = '\t';
            w = wpiszTakNie(w, droga.wesola);
            *w++ = '\t';
            w = wpiszTakNie(w, czyPierwsze[i]);
            *w++ = '\n';
        }
        zajete = static_cast<std::size_t>(w - bufor.data());
        return;
    }
    // The prime test only for the happy ones, which the counts count.
    wesole.resize(std::max(wesole.size(), liczby.size()));
    std::size_t ileWesolych = 0;
    if (forma == Forma::slad) {
        char* w = miejsce(liczby.size() * miejsceNaSlad);
        for (std::size_t i = 0; i < liczby.size(); ++i) {
            const std::int32_t kursStatku = liczby[i];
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
    if (forma == Forma::liczniki && miejsce_.nazwa) {
        dopisz(wierszLicznikow(suma, *miejsce_.nazwa));
        return;
    }
    if (forma == Forma::tabela) {
        return;
    }
    std::string counts = std::to_string(suma.pdpnktB) + '\t' + std::to_string(suma.pdpnktD);
    if (forma == Forma::liczniki) {
        counts += '\n';
    }
    dopisz(counts);
}
