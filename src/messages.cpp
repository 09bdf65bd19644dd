// The program's messages: how one is put together, and how it reaches
// standard error.
#include "messages.h"

#include "errors.h"
#include "quoting.h"
#include "standard_streams.h"

#include <array>
#include <cerrno>
#include <cstdarg>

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
        throw Blad(RodzajBledu::dane, std::string(_("cannot format a message")) + ": " + powod(kod));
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

std::string pokazWejscie(std::string_view plik)
{
    return plik == "-" ? _("standard input") : pokazNazwe(plik);
}

void zglos(const std::string& tekst)
{
    wypiszBledy("wesole: " + tekst + "\n");
}
