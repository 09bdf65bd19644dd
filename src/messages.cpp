// The program's messages: how one is put together, how it shows the names
// and items it quotes, and how it reaches standard error.
#include "messages.h"

#include <array>
#include <cerrno>
#include <cstdarg>
#include <stdexcept>

std::string sformatuj(const char* wzor, ...)
{
    // Most messages fit the first try, so the format is run once.
    std::array<char, 256> krotki;
    std::va_list argumenty;
    va_start(argumenty, wzor);
    std::va_list kopia;
    va_copy(kopia, argumenty);
    const int dlugosc = std::vsnprintf(krotki.data(), krotki.size(), wzor, argumenty);
    const int kod = errno;
    va_end(argumenty);
    if (dlugosc < 0) {
        va_end(kopia);
        // Never an empty message in its place.
        throw std::runtime_error(std::string(_("cannot format a message")) + ": " + powod(kod));
    }
    std::string tekst;
    if (static_cast<std::size_t>(dlugosc) < krotki.size()) {
        tekst.assign(krotki.data(), static_cast<std::size_t>(dlugosc));
    } else {
        tekst.resize(static_cast<std::size_t>(dlugosc));
        std::vsnprintf(tekst.data(), tekst.size() + 1, wzor, kopia);
    }
    va_end(kopia);
    return tekst;
}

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

std::string pokazWejscie(std::string_view plik)
{
    return plik == "-" ? _("standard input") : pokazNazwe(plik);
}

std::string pokazElement(std::string_view element)
{
    return pokazBajty(element, "\"\\");
}

void zglos(const std::string& tekst)
{
    std::fprintf(stderr, "wesole: %s\n", tekst.c_str());
}
