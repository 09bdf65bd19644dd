// The progress line of a long run.
#include "progress_line.h"

#include "messages.h"
#include "quoting.h"
#include "standard_streams.h"

#include <algorithm>
#include <climits>
#include <vector>

std::string pogrupowana(std::uint64_t liczba, const Grupowanie& grupowanie)
{
    const std::string cyfry = std::to_string(liczba);
    const std::string& separator = grupowanie.separator;
    if (separator.empty() || separator.find('\n') != std::string::npos || !pokazywalnyTekst(separator, false)) {
        return cyfry;
    }
    std::vector<std::string_view> grupy; // from the right
    std::size_t zostalo = cyfry.size();
    for (std::size_t k = 0; k < grupowanie.grupy.size();) {
        const auto ile = static_cast<unsigned char>(grupowanie.grupy[k]);
        if (ile == 0 || ile >= CHAR_MAX || ile >= zostalo) {
            break;
        }
        zostalo -= ile;
        grupy.push_back(std::string_view(cyfry).substr(zostalo, ile));
        if (k + 1 < grupowanie.grupy.size()) {
            ++k; // and the last size stays for the groups after it
        }
    }
    std::string wynik = cyfry.substr(0, zostalo);
    for (auto grupa = grupy.rbegin(); grupa != grupy.rend(); ++grupa) {
        wynik.append(grupowanie.separator).append(*grupa);
    }
    return wynik;
}

std::string czasPozostaly(unsigned long long sekundy)
{
    if (sekundy < 3600) {
        /* TRANSLATORS: the time left, in minutes and seconds: "about %s
           left" of the progress line holds it. */
        return sformatuj(_("%llu:%02llu"), sekundy / 60, sekundy % 60);
    }
    /* TRANSLATORS: the time left, in hours, minutes and seconds. */
    return sformatuj(_("%llu:%02llu:%02llu"), sekundy / 3600, sekundy / 60 % 60, sekundy % 60);
}

std::string liniaPostepu(std::uint64_t liczby, std::uint64_t bajty, std::optional<std::uint64_t> rozmiar,
                         double sekundy, const Grupowanie& grupowanie)
{
    const std::string ile = pogrupowana(liczby, grupowanie);
    if (!rozmiar || *rozmiar == 0 || bajty == 0 || bajty > *rozmiar) {
        /* TRANSLATORS: the progress line of a pipe or a terminal. */
        return sformatuj(przetlumacz("%s integer read", "%s integers read", liczby), ile.c_str());
    }
    const double przeczytane = static_cast<double>(bajty) / static_cast<double>(*rozmiar);
    const auto zostalo = static_cast<unsigned long long>(sekundy * (1 - przeczytane) / przeczytane + 0.5);
    /* TRANSLATORS: the progress line of a file: the integers read so far,
       their thousands grouped as the locale groups them; how much of the
       file that is; and the time left. A form that reads the same for
       every count suits a line that changes as it counts. */
    return sformatuj(przetlumacz("%s integer read, %u%% of the file, about %s left",
                                 "%s integers read, %u%% of the file, about %s left", liczby),
                     ile.c_str(), static_cast<unsigned>(przeczytane * 100), czasPozostaly(zostalo).c_str());
}

Postep::Postep(bool czyWidoczny, const Wejscie& wejscie) : widoczny(czyWidoczny)
{
    if (widoczny) {
        rozmiar = wejscie.rozmiar();
        grupowanie = grupowanieLiczb();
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
    nastepny = teraz + std::chrono::milliseconds(250);
    const double sekundy = std::chrono::duration<double>(teraz - poczatek).count();
    const std::string linia = liniaPostepu(liczby, bajty, rozmiar, sekundy, grupowanie);
    // A background job draws nothing, and a line as wide as the terminal
    // would wrap, and leave a row behind when it is erased: it is cut short
    // of the last column, which the terminal may have changed since.
    if (!naPierwszymPlanie(2)) {
        return;
    }
    const Wycinek wycinek = wKolumnach(linia, najszerzej());
    // Over the line before it, blanks where that was longer, as far as the
    // terminal is wide now: a terminal made narrower cut that line short.
    std::string tekst(1, '\r');
    tekst.append(linia, 0, wycinek.bajty);
    const std::size_t dawna = std::min(szerokosc, najszerzej());
    if (wycinek.kolumny < dawna) {
        tekst.append(dawna - wycinek.kolumny, ' ');
    }
    wypiszBledy(tekst);
    szerokosc = wycinek.kolumny;
}

void Postep::wymaz()
{
    if (szerokosc > 0 && naPierwszymPlanie(2)) {
        std::string tekst(std::min(szerokosc, najszerzej()) + 2, ' ');
        tekst.front() = tekst.back() = '\r';
        wypiszBledy(tekst);
        szerokosc = 0;
    }
}

std::size_t Postep::najszerzej()
{
    const std::size_t kolumn = kolumnyTerminala(2).value_or(80);
    return kolumn > 1 ? kolumn - 1 : 1;
}
