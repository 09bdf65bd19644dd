// What a run writes for the integers it classifies.
#include "run_output.h"

#include "number_tests.h"

#include <algorithm>
#include <charconv>
#include <string>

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

Wyniki::Wyniki(Forma jaka) : forma(jaka)
{
    if (forma == Forma::tabela) {
        dopisz("line\tinteger\tsteps\thappy\tprime\n");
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

void Wyniki::klasyfikuj(std::span<const std::int32_t> liczby, std::span<const std::uint64_t> wiersze)
{
    if (forma == Forma::tabela) {
        // every integer's row tells whether it is prime, happy or not
        const std::vector<bool> czyPierwsze = ktorePierwsze(liczby);
        char* w = miejsce(liczby.size() * najdluzszyWiersz);
        for (std::size_t i = 0; i < liczby.size(); ++i) {
            const Spacer droga = spacer(liczby[i]);
            w = wpiszLiczbe(w, wiersze[i]);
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
    wesole.clear();
    if (forma == Forma::slad) {
        char* w = miejsce(liczby.size() * miejsceNaSlad);
        for (const std::int32_t kursStatku : liczby) {
            const ZapisanySlad slad = wpiszSlad(kursStatku, w);
            w = slad.koniec;
            if (slad.wesola) {
                wesole.push_back(kursStatku);
            }
        }
        zajete = static_cast<std::size_t>(w - bufor.data());
    } else {
        std::copy_if(liczby.begin(), liczby.end(), std::back_inserter(wesole),
                     [](std::int32_t kursStatku) { return spacer(kursStatku).wesola; });
    }
    pdpnktB += wesole.size();
    pdpnktD += ilePierwszych(wesole);
}

void Wyniki::zakoncz()
{
    if (forma == Forma::tabela) {
        return;
    }
    std::string counts = std::to_string(pdpnktB) + '\t' + std::to_string(pdpnktD);
    if (forma == Forma::liczniki) {
        counts += '\n';
    }
    dopisz(counts);
}
