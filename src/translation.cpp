// The program's texts in the user's language.
//
// The language is set up only when the first text is translated, so a run
// that writes no message costs nothing for it. Only LC_MESSAGES and
// LC_CTYPE follow the environment: numbers are read and written the same
// in every locale.
#include "translation.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include <clocale>

#if !WESOLE_NLS
#include "message_catalogue.h"
#endif
#ifdef _WIN32
#include <windows.h>
#endif

#if WESOLE_NLS
#include <filesystem>
#include <langinfo.h>
#include <libintl.h>
#include <system_error>
#endif

// Marks a text for the catalogues that is translated where it is used.
#define N_(tekst) tekst

namespace {

// The reasons, as glibc words them in English; a catalogue gives them as
// glibc's catalogue of that language does.
constexpr PowodBledu powody[] = {
    /* TRANSLATORS: the reasons for errors, each as glibc's catalogue of
       your language words it (msgunfmt /usr/share/locale/LANGUAGE/LC_MESSAGES/libc.mo),
       so that every build of the program gives the same reason. */
    {ENOENT, N_("No such file or directory")},
    {EACCES, N_("Permission denied")},
    {EISDIR, N_("Is a directory")},
    {EIO, N_("Input/output error")},
    {ENOSPC, N_("No space left on device")},
    {EINVAL, N_("Invalid argument")},
    {EBADF, N_("Bad file descriptor")},
    {EPIPE, N_("Broken pipe")},
    {EILSEQ, N_("Invalid or incomplete multibyte or wide character")},
    {ENAMETOOLONG, N_("File name too long")},
    {EMFILE, N_("Too many open files")},
    {ENOMEM, N_("Cannot allocate memory")},
    {EFBIG, N_("File too large")},
};

// The process's environment, as jezykiKomunikatow reads it.
[[maybe_unused]] const char* zmiennaSrodowiska(const char* nazwa)
{
    return std::getenv(nazwa);
}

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

#if WESOLE_NLS
namespace fs = std::filesystem;

// Whether `folder` holds a catalogue of this program in one of its
// languages.
bool maKatalog(const fs::path& folder)
{
    std::error_code blad;
    std::string_view jezyki = WESOLE_LANGUAGES; // "pl", or "de pl": those of po/LINGUAS
    while (!jezyki.empty()) {
        const std::string_view jezyk = jezyki.substr(0, jezyki.find(' '));
        if (fs::is_regular_file(folder / jezyk / "LC_MESSAGES" / "wesole.mo", blad)) {
            return true;
        }
        jezyki.remove_prefix(std::min(jezyki.size(), jezyk.size() + 1));
    }
    return false;
}

// The folder of the catalogues, only ever one that this program's build
// or install put there: locale/ beside the program when it is the one in
// its build folder; otherwise the install's share/locale, found from the
// program's own place, so that any prefix works. Without /proc the program
// cannot tell its place: then the install's folder, or the Debian
// package's when only that holds the catalogues.
std::string folderKatalogow()
{
    std::error_code blad;
    const fs::path program = fs::read_symlink("/proc/self/exe", blad);
    if (blad) {
        return maKatalog(WESOLE_LOCALEDIR) || !maKatalog(WESOLE_PACKAGE_LOCALEDIR) ? WESOLE_LOCALEDIR
                                                                                 : WESOLE_PACKAGE_LOCALEDIR;
    }
    const fs::path folder = program.parent_path();
    if (folder == fs::weakly_canonical(WESOLE_BUILD_DIR, blad)) {
        return (folder / "locale").string();
    }
    return (folder / WESOLE_LOCALEDIR_FROM_BINDIR).lexically_normal().string();
}

void przygotujJezyk()
{
    static const bool gotowe = [] {
        // Setting up a locale costs as much as the rest of a short run,
        // and where no language is asked for gettext answers English.
        if (!jezykiKomunikatow(zmiennaSrodowiska, "").empty()) {
            std::setlocale(LC_MESSAGES, "");
            przygotujZnaki();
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

#endif

#if WESOLE_EMBEDDED_CATALOGUES
// The user's display language, as a catalogue's is named ("pl_PL"); none
// but on Windows.
std::string jezykWindows()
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

// The catalogue of the first language asked for that the program holds
// one of; none when it holds none of them.
const Katalog* katalog()
{
    static const std::optional<Katalog> wybrany = []() -> std::optional<Katalog> {
        for (const std::string& jezyk : jezykiKomunikatow(zmiennaSrodowiska, jezykWindows())) {
            for (const WbudowanyKatalog& wbudowany : wbudowaneKatalogi) {
                if (jezyk == wbudowany.jezyk) {
                    return Katalog(wbudowany.obraz);
                }
            }
        }
        return std::nullopt;
    }();
    return wybrany ? &*wybrany : nullptr;
}
#elif !WESOLE_NLS
const Katalog* katalog()
{
    return nullptr; // a build with no catalogues
}
#endif

// The translation when there is one and it may stand for the original,
// else the original.
[[maybe_unused]] const char* sprawdzone(const char* oryginal, const char* tlumaczenie)
{
    return tlumaczenie != nullptr && (tlumaczenie == oryginal || zgodneDyrektywy(oryginal, tlumaczenie))
               ? tlumaczenie
               : oryginal;
}

} // namespace

void przygotujZnaki()
{
    static const bool gotowe = std::setlocale(LC_CTYPE, "") != nullptr;
    (void)gotowe;
}

bool zgodneDyrektywy(const char* oryginal, const char* tlumaczenie)
{
    const auto doTlumaczenia = dyrektywy(tlumaczenie);
    return doTlumaczenia && doTlumaczenia == dyrektywy(oryginal);
}

std::span<const PowodBledu> powodyBledow()
{
    return powody;
}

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
    std::string_view lista = wartosc("LANGUAGE");
    if (lista.empty()) {
        lista = lokalizacja;
    }
    std::vector<std::string> jezyki;
    while (!lista.empty()) {
        const std::string_view pozycja = lista.substr(0, lista.find(':'));
        lista.remove_prefix(std::min(lista.size(), pozycja.size() + 1));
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

#if WESOLE_NLS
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
#else
const char* przetlumacz(const char* tekst)
{
    const Katalog* const k = katalog();
    return k != nullptr ? sprawdzone(tekst, k->znajdz(tekst)) : tekst;
}

const char* przetlumacz(const char* jeden, const char* wiele, std::size_t n)
{
    const Katalog* const k = katalog();
    return sprawdzone(n == 1 ? jeden : wiele, k != nullptr ? k->znajdz(jeden, n) : nullptr);
}

std::string powod(int kod)
{
    for (const PowodBledu& p : powody) {
        if (p.kod == kod) {
            return przetlumacz(p.tekst);
        }
    }
    return std::strerror(kod);
}
#endif
