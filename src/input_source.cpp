// Where the integers come from: a file named on the command line, or
// liczby.txt, or standard input, opened and read as bytes.
//
// Reading goes through the system's read(), not a stream: a stream buffer
// waits to fill its buffer, and each library fills it differently, where
// read() gives a pipe's bytes as they come, the same way everywhere.
#include "input_source.h"

#include "file_names.h"
#include "standard_streams.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#ifndef O_BINARY
#define O_BINARY 0
#endif

Wejscie::~Wejscie()
{
    if (wlasny) {
        close(deskryptor);
    }
}

void Wejscie::otworz(const std::string& sciezka)
{
    // As bytes on every system: a Windows text-mode read would end the
    // file at its first byte 0x1A and change its line ends.
#ifdef _WIN32
    // by its UTF-16 name, which the ANSI open() would change
    deskryptor = _wopen(sciezkaSystemu(sciezka).c_str(), O_RDONLY | O_BINARY);
#else
    deskryptor = open(sciezka.c_str(), O_RDONLY | O_BINARY);
#endif
    if (deskryptor < 0) {
        int kod = errno;
        // Windows will not open a directory as a file, and says only that
        // access is denied.
        std::error_code blad;
        if (std::filesystem::is_directory(sciezkaSystemu(sciezka), blad)) {
            kod = EISDIR;
        }
        throw std::system_error(kod, std::generic_category());
    }
    wlasny = true;
}

void Wejscie::otworzStandardowe()
{
    deskryptor = 0;
    jakoBajty(deskryptor);
}

std::size_t Wejscie::czytaj(std::span<char> dokad)
{
    return czytajRaz(deskryptor, dokad);
}

bool Wejscie::terminal() const
{
    return ::terminal(deskryptor);
}

std::optional<std::uint64_t> Wejscie::rozmiar() const
{
#ifdef _WIN32
    struct _stat64 o; // of 64 bits, as stat's are not there
    if (_fstat64(deskryptor, &o) != 0 || (o.st_mode & _S_IFMT) != _S_IFREG) {
        return std::nullopt;
    }
#else
    struct stat o;
    if (fstat(deskryptor, &o) != 0 || !S_ISREG(o.st_mode)) {
        return std::nullopt;
    }
#endif
    return static_cast<std::uint64_t>(o.st_size);
}
