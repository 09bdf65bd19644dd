// Standard input and output as bytes, waited for when they are
// non-blocking, and output that is known to have arrived.
#include "standard_streams.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <system_error>

#ifdef _WIN32
#include "utf8.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <poll.h>
#include <unistd.h>
#endif

void jakoBajty([[maybe_unused]] int deskryptor)
{
#ifdef _WIN32
    if (deskryptor == 0 && _isatty(deskryptor)) {
        return;
    }
    _setmode(deskryptor, _O_BINARY);
#endif
}

namespace {

// Waits until `deskryptor`, which said it would block (EAGAIN), can be read
// from, or written to when `doZapisu`.
void poczekaj([[maybe_unused]] int deskryptor, [[maybe_unused]] bool doZapisu)
{
#ifndef _WIN32
    pollfd czekany{deskryptor, static_cast<short>(doZapisu ? POLLOUT : POLLIN), 0};
    // An error or a hang-up shows at the next read or write, which reports it.
    while (poll(&czekany, 1, -1) < 0 && errno == EINTR) {
    }
#endif
}

// Makes the system call `wywolanie` for at most INT_MAX bytes of `bajty`
// (read() and write() take an unsigned count on Windows) until it moves
// some or fails, as czytajRaz and zapiszRaz say.
template <typename Bajty, typename Wywolanie>
std::size_t ponawiaj(int deskryptor, bool doZapisu, Bajty bajty, Wywolanie wywolanie)
{
    const auto ile = static_cast<unsigned>(std::min<std::size_t>(bajty.size(), INT_MAX));
    while (true) {
        const auto przeniesione = wywolanie(deskryptor, bajty.data(), ile);
        if (przeniesione >= 0) {
            return static_cast<std::size_t>(przeniesione);
        }
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            poczekaj(deskryptor, doZapisu);
        } else if (errno != EINTR) {
            throw std::system_error(errno, std::generic_category());
        }
    }
}

// Writes `tekst` as UTF-16 when `deskryptor` is a Windows console, which
// then shows every character whatever its code page, where the bytes of
// UTF-8 would come out garbled; says whether it is one. Elsewhere there is
// no console to write to.
bool doKonsoli([[maybe_unused]] int deskryptor, [[maybe_unused]] std::string_view tekst)
{
#ifdef _WIN32
    const auto uchwyt = reinterpret_cast<HANDLE>(_get_osfhandle(deskryptor));
    DWORD tryb = 0;
    if (uchwyt == INVALID_HANDLE_VALUE || GetConsoleMode(uchwyt, &tryb) == 0) {
        return false;
    }
    const std::wstring jednostki = zUtf8(tekst);
    for (std::size_t k = 0; k < jednostki.size();) {
        DWORD zapisane = 0;
        const auto ile = static_cast<DWORD>(std::min<std::size_t>(jednostki.size() - k, 1 << 14));
        if (WriteConsoleW(uchwyt, jednostki.data() + k, ile, &zapisane, nullptr) == 0 || zapisane == 0) {
            throw std::system_error(EIO, std::generic_category()); // the console gives no reason
        }
        k += zapisane;
    }
    return true;
#else
    return false;
#endif
}

} // namespace

void wypiszBledy(const std::string& tekst)
{
    try {
        if (doKonsoli(2, tekst)) {
            return;
        }
    } catch (const std::system_error&) {
        return; // nowhere left to say so
    }
    std::fputs(tekst.c_str(), stderr);
}

bool terminal(int deskryptor)
{
#ifdef _WIN32
    return _isatty(deskryptor) != 0;
#else
    return isatty(deskryptor) != 0;
#endif
}

std::size_t czytajRaz(int deskryptor, std::span<char> dokad)
{
    return ponawiaj(deskryptor, false, dokad, [](int d, char* b, unsigned ile) { return read(d, b, ile); });
}

std::size_t zapiszRaz(int deskryptor, std::span<const char> dane)
{
    return ponawiaj(deskryptor, true, dane, [](int d, const char* b, unsigned ile) { return write(d, b, ile); });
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
