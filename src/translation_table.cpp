// The program's texts in the user's language, from the catalogues made
// into the program (message_table.h), for a build without gettext: on
// Windows, or in English alone where the build has no catalogues.
#include "message_table.h"
#include "translation.h"

#include <clocale>
#include <cstring>
#include <string_view>

#ifdef _WIN32
#include <windows.h>
#else
#include <langinfo.h>
#endif

namespace {

// The user's display language, as a catalogue's is named ("pl_PL"); none
// but on Windows.
std::string jezykSystemu()
{
#ifndef _WIN32
    return {};
#else
    wchar_t nazwa[LOCALE_NAME_MAX_LENGTH] = {};
    const LCID jezyk = MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT);
    std::string wynik;
    if (LCIDToLocaleName(jezyk, nazwa, LOCALE_NAME_MAX_LENGTH, 0) > 0) {
        for (const wchar_t* z = nazwa; *z != 0 && *z < 0x80; ++z) {
            wynik += *z == L'-' ? '_' : static_cast<char>(*z);
        }
    }
    return wynik;
#endif
}

// Whether the locale can show the catalogues' texts, which are UTF-8. On
// Unix only when the locale that the environment names for messages is
// installed, as gettext needs too, and its character set is UTF-8; the
// Windows console takes every text in UTF-16.
bool wyswietliTeksty()
{
#ifdef _WIN32
    return true;
#else
    przygotujZnaki();
    return std::setlocale(LC_MESSAGES, "") != nullptr && std::string_view(nl_langinfo(CODESET)) == "UTF-8";
#endif
}

// The catalogue of the first language asked for that the program holds
// one of, where the locale can show it; else none.
const Katalog* katalog()
{
    static const Katalog* const wybrany = []() -> const Katalog* {
        if (katalogiProgramu.empty() || !wyswietliTeksty()) {
            return nullptr;
        }
        for (const std::string& jezyk : jezykiKomunikatow(zmiennaSrodowiska, jezykSystemu())) {
            for (const Katalog& k : katalogiProgramu) {
                if (jezyk == k.jezyk) {
                    return &k;
                }
            }
        }
        return nullptr;
    }();
    return wybrany;
}

} // namespace

const char* przetlumacz(const char* tekst)
{
    const char* const tlumaczenie = katalog() != nullptr ? przetlumaczone(*katalog(), tekst) : nullptr;
    return tlumaczenie != nullptr ? tlumaczenie : tekst;
}

const char* przetlumacz(const char* jeden, const char* wiele, std::size_t n)
{
    const char* const tlumaczenie = katalog() != nullptr ? przetlumaczone(*katalog(), jeden, n) : nullptr;
    if (tlumaczenie != nullptr) {
        return tlumaczenie;
    }
    return n == 1 ? jeden : wiele;
}

std::string powod(int kod)
{
    for (const PowodBledu& p : powodyBledow) {
        if (p.kod == kod) {
            return przetlumacz(p.tekst);
        }
    }
    return std::strerror(kod);
}

WyborJezyka wyborJezyka()
{
    if (katalogiProgramu.empty()) {
        return WyborJezyka::tylkoAngielski;
    }
#ifdef _WIN32
    return WyborJezyka::zeZmiennychIWindows;
#else
    return WyborJezyka::zeZmiennych;
#endif
}
