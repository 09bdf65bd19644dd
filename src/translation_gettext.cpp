// The program's texts in the user's language, from gettext and the
// catalogues that the build or the install put beside the program.
//
// The language is set up only when the first text is translated, so a run
// that writes no message costs nothing for it. Only LC_MESSAGES and
// LC_CTYPE follow the environment: numbers are read and written the same
// in every locale.
#include "translation.h"
#include "translation_gettext.h"

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include <langinfo.h>
#include <libintl.h>

namespace {

namespace fs = std::filesystem;

// The conversion directives of the format `wzor`, each from its "%" to its
// conversion, "%%" left out; none when a directive is one that no text of
// this program holds: %n, "*" or a positional "N$".
std::optional<std::vector<std::string_view>> dyrektywy(std::string_view wzor)
{
    std::vector<std::string_view> wynik;
    for (std::size_t k = wzor.find('%'); k != std::string_view::npos; k = wzor.find('%', k)) {
        // flags, width, precision and length, then the conversion
        const std::size_t konwersja = wzor.find_first_not_of("-+ #'0123456789.hlLjzt", k + 1);
        if (konwersja == std::string_view::npos) {
            return std::nullopt; // a "%" with nothing after it
        }
        const char znak = wzor[konwersja];
        if (znak == 'n' || znak == '*' || znak == '$') {
            return std::nullopt;
        }
        if (!(znak == '%' && konwersja == k + 1)) {
            wynik.push_back(wzor.substr(k, konwersja + 1 - k));
        }
        k = konwersja + 1;
    }
    return wynik;
}

// The folder of the catalogues, only ever one that this program's build
// or install put there: locale/ beside the program when it is the one in
// its build folder; otherwise the install's share/locale, found from the
// program's own place, so that any prefix works. Without /proc the program
// cannot tell its place: then the folder of the prefix it was built for.
std::string folderKatalogow()
{
    std::error_code blad;
    const fs::path program = fs::read_symlink("/proc/self/exe", blad);
    if (blad) {
        return WESOLE_LOCALEDIR;
    }
    const fs::path folder = program.parent_path();
    if (folder == fs::weakly_canonical(WESOLE_BUILD_DIR, blad)) {
        return (folder / "locale").string();
    }
    return (folder / WESOLE_LOCALEDIR_FROM_BINDIR).lexically_normal().string();
}

// gettext reads LANGUAGE itself: an entry that no language is named like
// goes before it does.
void bezObcychSciezek()
{
    const char* const language = std::getenv("LANGUAGE");
    if (language != nullptr) {
        const std::string lista = bezpiecznaListaJezykow(language);
        if (lista != language) {
            setenv("LANGUAGE", lista.c_str(), 1);
        }
    }
}

void przygotujJezyk()
{
    static const bool gotowe = [] {
        // Setting up a locale costs as much as the rest of a short run,
        // and where no language is asked for gettext answers English.
        if (!jezykiKomunikatow(zmiennaSrodowiska, "").empty()) {
            std::setlocale(LC_MESSAGES, "");
            przygotujZnaki();
            bezObcychSciezek();
            bindtextdomain("wesole", folderKatalogow().c_str());
            // The texts in the locale's own character set, whatever
            // OUTPUT_CHARSET says.
            bind_textdomain_codeset("wesole", nl_langinfo(CODESET));
            textdomain("wesole");
        }
        return true;
    }();
    (void)gotowe;
}

// The translation when it may stand for the original, else the original.
const char* sprawdzone(const char* oryginal, const char* tlumaczenie)
{
    const bool zgodne = zgodneDyrektywy(oryginal, tlumaczenie) && zgodneZnakiSterujace(oryginal, tlumaczenie);
    return tlumaczenie == oryginal || zgodne ? tlumaczenie : oryginal;
}

} // namespace

bool zgodneDyrektywy(const char* oryginal, const char* tlumaczenie)
{
    const auto doTlumaczenia = dyrektywy(tlumaczenie);
    return doTlumaczenia && doTlumaczenia == dyrektywy(oryginal);
}

bool zgodneZnakiSterujace(std::string_view oryginal, std::string_view tlumaczenie)
{
    for (std::size_t k = 0; k < tlumaczenie.size(); ++k) {
        const auto bajt = static_cast<unsigned char>(tlumaczenie[k]);
        const auto nastepny = static_cast<unsigned char>(k + 1 < tlumaczenie.size() ? tlumaczenie[k + 1] : 0);
        if ((bajt < 0x20 && bajt != '\n') || bajt == 0x7F || (bajt == 0xC2 && nastepny >= 0x80 && nastepny <= 0x9F)) {
            return false;
        }
    }
    return std::count(oryginal.begin(), oryginal.end(), '\n') == std::count(tlumaczenie.begin(), tlumaczenie.end(), '\n');
}

const char* przetlumacz(const char* tekst)
{
    przygotujJezyk();
    return sprawdzone(tekst, gettext(tekst));
}

const char* przetlumacz(const char* jeden, const char* wiele, std::size_t n)
{
    przygotujJezyk();
    return sprawdzone(n == 1 ? jeden : wiele, ngettext(jeden, wiele, static_cast<unsigned long>(n)));
}

std::string powod(int kod)
{
    przygotujJezyk();
    return std::strerror(kod);
}

WyborJezyka wyborJezyka()
{
    return WyborJezyka::zeZmiennych;
}
