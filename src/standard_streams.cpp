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

void poczekaj([[maybe_unused]] int deskryptor, [[maybe_unused]] bool doZapisu)
{
#ifndef _WIN32
    pollfd czekany{deskryptor, static_cast<short>(doZapisu ? POLLOUT : POLLIN), 0};
    // An error or a hang-up shows at the next read or write, which reports it.
    while (poll(&czekany, 1, -1) < 0 && errno == EINTR) {
    }
#endif
}

namespace {

// Writes `tekst` as UTF-16 when `deskryptor` is a Windows console, which
// then shows every character whatever its code page, where the bytes of
// UTF-8 would come out garbled; says whether it is one. Elsewhere there is
// no console to write to.
bool doKonsoli([[maybe_unused]] int deskryptor, [[maybe_unused]] const std::string& tekst)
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

void wypisz(const std::string& tekst)
{
    if (doKonsoli(1, tekst)) {
        return;
    }
    const char* p = tekst.data();
    std::size_t zostalo = tekst.size();
    while (zostalo > 0) {
        // write() takes an unsigned count on Windows.
        const auto zapisane = write(1, p, static_cast<unsigned>(std::min<std::size_t>(zostalo, INT_MAX)));
        if (zapisane >= 0) {
            p += zapisane;
            zostalo -= static_cast<std::size_t>(zapisane);
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            poczekaj(1, true);
        } else if (errno != EINTR) {
            throw std::system_error(errno, std::generic_category());
        }
    }
}
