// Standard input and output as bytes, waited for when they are
// non-blocking, and output that is known to have arrived.
#include "standard_streams.h"

#include "errors.h"
#include "platform.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>

namespace {

// Makes the system call `wywolanie` for at most INT_MAX bytes of `bajty`
// (read() and write() take an unsigned count on Windows) until it moves
// some or fails, as czytajRaz and zapiszRaz say.
template <typename Bajty, typename Wywolanie>
std::size_t ponawiaj(int deskryptor, bool doZapisu, Bajty bajty, Wywolanie wywolanie)
{
    const auto ile = static_cast<unsigned>(std::min<std::size_t>(bajty.size(), INT_MAX));
    while (true) {
        const std::ptrdiff_t przeniesione = wywolanie(deskryptor, bajty.data(), ile);
        if (przeniesione >= 0) {
            return static_cast<std::size_t>(przeniesione);
        }
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            poczekaj(deskryptor, doZapisu);
        } else if (errno != EINTR) {
            throw Blad(doZapisu ? RodzajBledu::wyjscie : RodzajBledu::wejscie, errno);
        }
    }
}

} // namespace

void wypiszBledy(const std::string& tekst)
{
    try {
        if (doKonsoli(2, tekst)) {
            return;
        }
    } catch (const Blad&) {
        return; // nowhere left to say so
    }
    std::fputs(tekst.c_str(), stderr);
}

std::size_t czytajRaz(int deskryptor, std::span<char> dokad)
{
    return ponawiaj(deskryptor, false, dokad, czytajSystemowo);
}

std::size_t zapiszRaz(int deskryptor, std::span<const char> dane)
{
    return ponawiaj(deskryptor, true, dane, zapiszSystemowo);
}

void wypisz(std::string_view tekst)
{
    if (doKonsoli(1, tekst)) {
        return;
    }
    for (std::span<const char> zostalo = tekst; !zostalo.empty();) {
        zostalo = zostalo.subspan(zapiszRaz(1, zostalo));
    }
}
