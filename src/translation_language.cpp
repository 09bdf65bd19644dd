// Which language the user asks messages in, for every back-end, and the
// character set they are shown in.
#include "translation.h"

#include "platform.h"
#include "quoting.h"

#include <algorithm>
#include <cstdlib>

const char* zmiennaSrodowiska(const char* nazwa)
{
    return std::getenv(nazwa);
}

bool bezpieczneTlumaczenie(std::string_view oryginal, std::string_view tlumaczenie)
{
    if (!pokazywalnyTekst(tlumaczenie, true)) {
        return false;
    }
    // the lines before the last line feed, if any
    const auto wiersze = [](std::string_view tekst) { return tekst.substr(0, tekst.size() - tekst.ends_with('\n')); };
    const bool jedenWiersz = wiersze(oryginal).find('\n') == std::string_view::npos;
    return oryginal.ends_with('\n') == tlumaczenie.ends_with('\n') &&
           (!jedenWiersz || wiersze(tlumaczenie).find('\n') == std::string_view::npos);
}

std::string powod(int kod)
{
    for (const PowodBledu& p : powodyBledow) {
        if (p.kod == kod) {
            return przetlumacz(p.tekst);
        }
    }
    return powodPoAngielsku(kod);
}

std::string bezpiecznaListaJezykow(std::string_view lista)
{
    std::string wynik;
    while (!lista.empty()) {
        const std::string_view pozycja = lista.substr(0, lista.find(':'));
        lista.remove_prefix(std::min(lista.size(), pozycja.size() + 1));
        if (!pozycja.empty() && pozycja.front() != '.' && pozycja.find('/') == std::string_view::npos) {
            wynik.append(wynik.empty() ? "" : ":").append(pozycja);
        }
    }
    return wynik;
}

// The precedence of glibc 2.36's gettext: guess_category_value() in its
// intl/dcigettext.c, which ignores LANGUAGE in the C locale, and
// DCIGETTEXT's loop over the list there, which stops at an entry C or
// POSIX; "C.UTF-8" it passes over, as no catalogue has that language.
std::vector<std::string> jezykiKomunikatow(Zmienna zmienna, std::string_view systemowy)
{
    const auto wartosc = [zmienna](const char* nazwa) {
        const char* const w = zmienna(nazwa);
        return std::string_view(w != nullptr ? w : "");
    };
    std::string_view lokalizacja = systemowy;
    for (const char* const nazwa : {"LANG", "LC_MESSAGES", "LC_ALL"}) {
        if (!wartosc(nazwa).empty()) {
            lokalizacja = wartosc(nazwa);
        }
    }
    if (lokalizacja.empty() || lokalizacja == "C" || lokalizacja == "POSIX") {
        return {};
    }
    const std::string language = bezpiecznaListaJezykow(wartosc("LANGUAGE"));
    std::string_view lista = language.empty() ? lokalizacja : language;
    std::vector<std::string> jezyki;
    while (!lista.empty()) {
        const std::string_view pozycja = lista.substr(0, lista.find(':'));
        lista.remove_prefix(std::min(lista.size(), pozycja.size() + 1));
        if (pozycja == "C" || pozycja == "POSIX") {
            break;
        }
        // without the character set and the modifier: "pl_PL", then "pl"
        const std::string_view jezyk = pozycja.substr(0, pozycja.find_first_of(".@"));
        for (const std::string_view wersja : {jezyk, jezyk.substr(0, jezyk.find('_'))}) {
            if (!wersja.empty() && wersja != "C" && wersja != "POSIX" && (jezyki.empty() || jezyki.back() != wersja)) {
                jezyki.emplace_back(wersja);
            }
        }
    }
    return jezyki;
}
