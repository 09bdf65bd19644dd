// The program's messages: how one is put together, in the user's language,
// how it shows the names and items it quotes, and how it reaches standard
// error.
//
// The language is set up only when the first message is made, so a run
// that writes none costs nothing for it. Only LC_MESSAGES and LC_CTYPE
// follow the environment: numbers are read and written the same in every
// locale.
#include "messages.h"

#include <array>
#include <cstdarg>
#include <cstring>

#if WESOLE_NLS
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <libintl.h>
#include <system_error>
#endif

namespace {

#if WESOLE_NLS
// The folder of the catalogues: locale/ beside the program in a build
// folder, or the install's share/locale, found from the program's own
// place, so that any prefix works.
std::string folderKatalogow()
{
    std::error_code blad;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", blad);
    if (blad) {
        return WESOLE_LOCALEDIR;
    }
    const std::filesystem::path obok = program.parent_path() / "locale";
    if (std::filesystem::is_directory(obok, blad)) {
        return obok.string();
    }
    return (program.parent_path() / WESOLE_LOCALEDIR_FROM_BINDIR).lexically_normal().string();
}

// Whether the environment asks for messages in anything but the C
// locale's English: setting up a locale costs as much as the rest of a
// short run, and in the C locale gettext answers English anyway.
bool innyJezyk()
{
    const auto zmienna = [](const char* nazwa) {
        const char* const wartosc = std::getenv(nazwa);
        return std::string_view(wartosc != nullptr ? wartosc : "");
    };
    if (!zmienna("LANGUAGE").empty()) {
        return true;
    }
    std::string_view jezyk = zmienna("LC_ALL");
    for (const char* const nastepna : {"LC_MESSAGES", "LANG"}) {
        if (jezyk.empty()) {
            jezyk = zmienna(nastepna);
        }
    }
    return !(jezyk.empty() || jezyk == "C" || jezyk == "POSIX" || jezyk.starts_with("C."));
}

void przygotujJezyk()
{
    static const bool gotowe = [] {
        if (innyJezyk()) {
            std::setlocale(LC_MESSAGES, "");
            std::setlocale(LC_CTYPE, "");
            bindtextdomain("wesole", folderKatalogow().c_str());
            textdomain("wesole");
        }
        return true;
    }();
    (void)gotowe;
}
#endif

} // namespace

std::string sformatuj(const char* wzor, ...)
{
    // Most messages fit the first try, so the format is run once.
    std::array<char, 256> krotki;
    std::va_list argumenty;
    va_start(argumenty, wzor);
    std::va_list kopia;
    va_copy(kopia, argumenty);
    const int dlugosc = std::vsnprintf(krotki.data(), krotki.size(), wzor, argumenty);
    va_end(argumenty);
    std::string tekst;
    if (dlugosc >= 0 && static_cast<std::size_t>(dlugosc) < krotki.size()) {
        tekst.assign(krotki.data(), static_cast<std::size_t>(dlugosc));
    } else if (dlugosc > 0) {
        tekst.resize(static_cast<std::size_t>(dlugosc));
        std::vsnprintf(tekst.data(), tekst.size() + 1, wzor, kopia);
    }
    va_end(kopia);
    return tekst;
}

#if WESOLE_NLS
const char* przetlumacz(const char* tekst)
{
    przygotujJezyk();
    return gettext(tekst);
}

const char* przetlumacz(const char* jeden, const char* wiele, std::size_t n)
{
    przygotujJezyk();
    return ngettext(jeden, wiele, static_cast<unsigned long>(n));
}

std::string powod(int kod)
{
    przygotujJezyk();
    return std::strerror(kod);
}
#else
const char* przetlumacz(const char* tekst)
{
    return tekst;
}

const char* przetlumacz(const char* jeden, const char* wiele, std::size_t n)
{
    return n == 1 ? jeden : wiele;
}

std::string powod(int kod)
{
    return std::strerror(kod);
}
#endif

namespace {

// `bajty` with printable ASCII as itself, but for the bytes of `teZKodem`,
// and every other byte as \xHH.
std::string pokazBajty(std::string_view bajty, std::string_view teZKodem)
{
    static constexpr char hex[] = "0123456789abcdef";
    std::string tekst;
    for (const char znak : bajty) {
        const auto bajt = static_cast<unsigned char>(znak);
        if (bajt >= 0x20 && bajt <= 0x7e && teZKodem.find(znak) == std::string_view::npos) {
            tekst += znak;
        } else {
            tekst += "\\x";
            tekst += hex[bajt >> 4];
            tekst += hex[bajt & 0xf];
        }
    }
    return tekst;
}

} // namespace

std::string pokazNazwe(std::string_view nazwa)
{
    return pokazBajty(nazwa, {});
}

std::string pokazElement(std::string_view element)
{
    return pokazBajty(element, "\"\\");
}

void zglos(const std::string& tekst)
{
    std::fprintf(stderr, "wesole: %s\n", tekst.c_str());
}
