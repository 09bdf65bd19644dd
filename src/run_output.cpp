// What a run writes for the integers it classifies.
#include "run_output.h"

#include "number_tests.h"

#include <vector>

Wyniki::Wyniki(Forma jaka) : forma(jaka)
{
    if (forma == Forma::tabela) {
        wyjscie = "line\tinteger\tsteps\thappy\tprime\n";
    }
}

void Wyniki::dodaj(std::span<const std::int32_t> liczby, std::span<const std::uint64_t> wiersze)
{
    if (forma == Forma::tabela) {
        // every integer's row tells whether it is prime, happy or not
        const std::vector<bool> czyPierwsze = ktorePierwsze(liczby);
        const auto takNie = [](bool odpowiedz) { return odpowiedz ? "yes" : "no"; };
        for (std::size_t i = 0; i < liczby.size(); ++i) {
            const Spacer droga = spacer(liczby[i]);
            wyjscie += std::to_string(wiersze[i]) + '\t' + std::to_string(liczby[i]) + '\t' +
                       std::to_string(droga.kroki) + '\t' + takNie(droga.wesola) + '\t' + takNie(czyPierwsze[i]) +
                       '\n';
        }
        return;
    }
    // The prime test only for the happy ones, which the counts count.
    std::vector<std::int32_t> wesole;
    for (const std::int32_t kursStatku : liczby) {
        const bool wesola = forma == Forma::slad ? czyWesola(kursStatku, wyjscie) : spacer(kursStatku).wesola;
        if (wesola) {
            wesole.push_back(kursStatku);
        }
    }
    pdpnktB += wesole.size();
    pdpnktD += ilePierwszych(wesole);
}

void Wyniki::zakoncz()
{
    if (forma != Forma::tabela) {
        wyjscie += std::to_string(pdpnktB) + '\t' + std::to_string(pdpnktD);
    }
    if (forma == Forma::liczniki) {
        wyjscie += '\n';
    }
}
