// The progress line of a long run.
#include "progress_line.h"

#include "messages.h"
#include "standard_streams.h"

#include <string>

// Keeps one line on standard error current by redrawing it in place after a carriage return. The
// constructor starts the clock, pokaz redraws once nastepny has come, and wymaz blanks the line.
// The last two share szerokosc, which tells how much old text to cover.
Postep::Postep(bool czyWidoczny, const Wejscie& wejscie) : widoczny(czyWidoczny)
{
    if (widoczny) {
        rozmiar = wejscie.rozmiar();
        poczatek = Zegar::now();
        nastepny = poczatek + std::chrono::seconds(1);
    }
}

Postep::~Postep()
{
    wymaz();
}

void Postep::pokaz(std::uint64_t liczby, std::uint64_t bajty)
{
    if (!widoczny) {
        return;
    }
    const Zegar::time_point teraz = Zegar::now();
    if (teraz < nastepny) {
        return;
    }
    // Counted from now, not from the old deadline, so a late call brings no burst of redraws.
    nastepny = teraz + std::chrono::milliseconds(250);
    const auto ile = static_cast<unsigned long long>(liczby);
    std::string linia;
    // bajty > 0 keeps the estimate from dividing by zero.
    if (rozmiar && *rozmiar > 0 && bajty > 0 && bajty <= *rozmiar) {
        const double przeczytane = static_cast<double>(bajty) / static_cast<double>(*rozmiar);
        const double sekundy = std::chrono::duration<double>(teraz - poczatek).count();
        // Assumes the pace so far holds: 10 s for a quarter gives 10 * 0.75 / 0.25 = 30, shown as
        // 0:30.
        const auto zostalo = static_cast<unsigned long long>(sekundy * (1 - przeczytane) / przeczytane + 0.5);
        const std::string czas = sformatuj("%llu:%02llu", zostalo / 60, zostalo % 60);
        linia = sformatuj(przetlumacz("%llu integer read, %u%% of the input, %s left",
                                      "%llu integers read, %u%% of the input, %s left", liczby),
                          ile, static_cast<unsigned>(przeczytane * 100), czas.c_str());
    } else {
        linia = sformatuj(przetlumacz("%llu integer read", "%llu integers read", liczby), ile);
    }
    // Over the line before it, blanks where that was longer.
    std::string tekst(1, '\r');
    tekst += linia;
    if (linia.size() < szerokosc) {
        tekst.append(szerokosc - linia.size(), ' ');
    }
    wypiszBledy(tekst);
    szerokosc = linia.size();
}

void Postep::wymaz()
{
    if (szerokosc > 0) {
        // Blanks between two carriage returns, so the cursor ends at the line's start.
        std::string tekst(szerokosc + 2, ' ');
        tekst.front() = tekst.back() = '\r';
        wypiszBledy(tekst);
        szerokosc = 0;
    }
}
