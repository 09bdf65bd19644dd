// The program's texts in the user's language, from the catalogues made
// into the program (translation_table.h), for a build without gettext: on
// Windows, or in English alone where the build has no catalogues.
#include "translation_table.h"

#include "platform.h"
#include "quoting.h"
#include "translation.h"

#include <string_view>

namespace {

// Whether the locale can show the catalogues' texts, which are UTF-8.
bool wyswietliTeksty()
{
    przygotujZnaki();
    return tekstyUtf8();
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

// The translation when there is one that may stand for the original, else
// the original.
const char* sprawdzone(const char* oryginal, const char* tlumaczenie)
{
    return tlumaczenie != nullptr && bezpieczneTlumaczenie(oryginal, tlumaczenie) ? tlumaczenie : oryginal;
}

} // namespace

const char* przetlumacz(const char* tekst)
{
    return sprawdzone(tekst, katalog() != nullptr ? przetlumaczone(*katalog(), tekst) : nullptr);
}

const char* przetlumacz(const char* jeden, const char* wiele, std::size_t n)
{
    return sprawdzone(n == 1 ? jeden : wiele, katalog() != nullptr ? przetlumaczone(*katalog(), jeden, n) : nullptr);
}

WyborJezyka wyborJezyka()
{
    if (katalogiProgramu.empty()) {
        return WyborJezyka::tylkoAngielski;
    }
    return naWindows ? WyborJezyka::zeZmiennychIWindows : WyborJezyka::zeZmiennych;
}
