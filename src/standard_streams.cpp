// Standard input and output as bytes, and output that is known to have
// arrived.
#include "standard_streams.h"

#include "messages.h"

#include <cerrno>
#include <cstdio>
#include <stdexcept>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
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

void wypisz(const std::string& tekst)
{
    std::fwrite(tekst.data(), 1, tekst.size(), stdout);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        const int kod = errno; // before setting up the language, which may change it
        throw std::runtime_error(sformatuj(_("write error: %s"), powod(kod).c_str()));
    }
}
