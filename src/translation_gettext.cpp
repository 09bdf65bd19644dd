// The program's texts in the user's language, from gettext and the
// catalogues that the build or the install put beside the program.
//
// The language is set up only when the first text is translated, so a run
// that writes no message costs nothing for it. Only LC_MESSAGES and
// LC_CTYPE follow the environment: numbers are read and written the same
// in every locale.
#include "translation.h"
#include "translation_gettext.h"

#include "quoting.h"

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>
#include <system_error>
#include <vector>

#include <langinfo.h>
#include <strings.h>
#include <libintl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Whether `o` is owned by root or the user running the program and
// writable by no one else. Where an ACL names other users or groups, the
// group bits are its mask, which then keeps them from writing too.
bool tylkoSwoj(const struct stat& o)
{
    return (o.st_uid == 0 || o.st_uid == geteuid()) && (o.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// The folder `sciezka` without its symlinks, where no one but root and
// the user running the program can change what it holds, or put another
// in its place: it is tylkoSwoj, and so is every folder above it, where
// one that others may write to counts only with the sticky bit (as /tmp
// has), which keeps them from renaming or removing what is not theirs.
// The rule OpenSSH applies to a user's files, with that one allowance
// above the folder itself. The path is the one to use: a symlink on the
// way could be turned elsewhere once it has been judged.
std::optional<fs::path> zaufany(const fs::path& sciezka)
{
    std::error_code blad;
    const fs::path folder = fs::canonical(sciezka, blad);
    if (blad) {
        return std::nullopt;
    }
    for (fs::path p = folder;; p = p.parent_path()) {
        struct stat o {};
        if (lstat(p.c_str(), &o) != 0 || !S_ISDIR(o.st_mode)) {
            return std::nullopt;
        }
        if (!tylkoSwoj(o) && (p == folder || (o.st_mode & S_ISVTX) == 0 || (o.st_uid != 0 && o.st_uid != geteuid()))) {
            return std::nullopt;
        }
        if (p == p.root_path()) {
            return folder;
        }
    }
}

// The languages `jezyki` and what the system's locale.alias, which gettext
// reads, makes of each that it names, as it does: polish is
// pl_PL.ISO-8859-2 there, for which gettext opens pl_PL.ISO-8859-2, pl_PL,
// pl.ISO-8859-2 and pl.
std::vector<std::string> zAliasami(std::vector<std::string> jezyki)
{
    std::ifstream aliasy("/usr/share/locale/locale.alias");
    for (std::string wiersz; std::getline(aliasy, wiersz);) {
        std::istringstream slowa(wiersz);
        std::string alias;
        std::string jezyk;
        const auto ten = [&alias](const std::string& j) { return strcasecmp(j.c_str(), alias.c_str()) == 0; };
        if (slowa >> alias >> jezyk && std::any_of(jezyki.begin(), jezyki.end(), ten)) {
            jezyki.push_back(jezyk);
        }
    }
    return jezyki;
}

// Whether what gettext may read below the trusted folder `katalogi` for
// the languages `jezyki` is trusted too: each folder of a language's name
// (pl, pl_PL, pl_PL.UTF-8, ...), its LC_MESSAGES and the wesole.mo there,
// where they are, none of them a symlink, so that what gettext opens is
// what was judged.
bool zaufanePodfoldery(const fs::path& katalogi, const std::vector<std::string>& jezyki)
{
    const std::vector<std::string> kody = zAliasami(jezyki);
    std::error_code blad;
    for (fs::directory_iterator wpis(katalogi, blad), koniec; !blad && wpis != koniec; wpis.increment(blad)) {
        // a folder of the language, its territory, character set or modifier
        const std::string nazwa = wpis->path().filename().string();
        const bool jezyka = std::any_of(kody.begin(), kody.end(), [&nazwa](const std::string& jezyk) {
            const std::string kod = jezyk.substr(0, jezyk.find_first_of("_.@"));
            const std::string_view reszta = std::string_view(nazwa).substr(std::min(kod.size(), nazwa.size()));
            return nazwa.starts_with(kod) && (reszta.empty() || std::string_view("_.@").find(reszta[0]) != std::string_view::npos);
        });
        std::error_code bladWpisu;
        const fs::file_status rodzaj = wpis->symlink_status(bladWpisu);
        if (!jezyka || (!fs::is_directory(rodzaj) && !fs::is_symlink(rodzaj))) {
            continue;
        }
        struct stat o {};
        const fs::path wiadomosci = wpis->path() / "LC_MESSAGES";
        const bool saWiadomosci = lstat(wiadomosci.c_str(), &o) == 0;
        if (fs::is_symlink(rodzaj) || !zaufany(wpis->path()) || (saWiadomosci && (!S_ISDIR(o.st_mode) || !tylkoSwoj(o)))) {
            return false;
        }
        const fs::path plik = wiadomosci / "wesole.mo";
        if (lstat(plik.c_str(), &o) == 0 && (!S_ISREG(o.st_mode) || !tylkoSwoj(o))) {
            return false;
        }
    }
    return !blad;
}

// The folder of the catalogues, found from the program's own place so
// that any prefix works: locale/ beside the program, where a build puts
// them, or the install's share/locale, the first that is there and that no
// one else controls (see zaufany); otherwise, as without /proc, where the
// program cannot tell its place, the folder of the prefix it was built for.
std::string folderKatalogow()
{
    std::error_code blad;
    const fs::path program = fs::read_symlink("/proc/self/exe", blad);
    if (!blad) {
        const fs::path folder = program.parent_path();
        const std::vector<std::string> jezyki = jezykiKomunikatow(zmiennaSrodowiska, "");
        for (const fs::path& katalogi : {folder / "locale", (folder / WESOLE_LOCALEDIR_FROM_BINDIR).lexically_normal()}) {
            const auto sprawdzony = fs::is_directory(katalogi, blad) ? zaufany(katalogi) : std::nullopt;
            if (sprawdzony && zaufanePodfoldery(*sprawdzony, jezyki)) {
                return sprawdzony->string();
            }
        }
    }
    return WESOLE_LOCALEDIR;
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
    // gettext gives the original itself where it has no translation
    if (tlumaczenie == oryginal) {
        return oryginal;
    }
    const bool zgodne = zgodneDyrektywy(oryginal, tlumaczenie) && bezpieczneTlumaczenie(oryginal, tlumaczenie);
    return zgodne ? tlumaczenie : oryginal;
}

} // namespace

bool zgodneDyrektywy(const char* oryginal, const char* tlumaczenie)
{
    const auto doTlumaczenia = dyrektywy(tlumaczenie);
    return doTlumaczenia && doTlumaczenia == dyrektywy(oryginal);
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

WyborJezyka wyborJezyka()
{
    return WyborJezyka::zeZmiennych;
}
