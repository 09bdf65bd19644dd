// Standard input and output as bytes, waited for when they are
// non-blocking, and output that is known to have arrived.
#include "standard_streams.h"

#include "messages.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <stdexcept>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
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

void wypisz(const std::string& tekst)
{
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
            const int kod = errno; // before setting up the language, which may change it
            throw std::runtime_error(sformatuj(_("write error: %s"), powod(kod).c_str()));
        }
    }
}
