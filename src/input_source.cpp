// Where the integers come from: a file named on the command line, or
// liczby.txt, or standard input, opened and read as bytes.
//
// Reading goes through the system's read(), not a stream: a stream buffer
// waits to fill its buffer, and each library fills it differently, where
// read() gives a pipe's bytes as they come, the same way everywhere.
#include "input_source.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <filesystem>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#ifndef O_BINARY
#define O_BINARY 0
#endif

namespace {

[[noreturn]] void bladSystemu(int kod)
{
    throw std::system_error(kod, std::generic_category());
}

char malaAscii(char znak)
{
    return znak >= 'A' && znak <= 'Z' ? static_cast<char>(znak - 'A' + 'a') : znak;
}

bool takieSameProczWielkosci(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return malaAscii(x) == malaAscii(y); });
}

// Whether `reszta` is one extension: a dot, then a name with no dot.
bool jednoRozszerzenie(std::string_view reszta)
{
    return reszta.size() > 1 && reszta.front() == '.' && reszta.find('.', 1) == std::string_view::npos;
}

// Whether `kandydat` is a name that a user who typed `nazwa`, whose stem
// (the name without its extension) is `rdzen`, may have meant.
bool podobna(std::string_view kandydat, std::string_view nazwa, std::string_view rdzen)
{
    if (kandydat == nazwa) {
        return false;
    }
    const bool wielkosc = takieSameProczWielkosci(kandydat, nazwa);
    const bool dodane = kandydat.starts_with(nazwa) && jednoRozszerzenie(kandydat.substr(nazwa.size()));
    const bool inne = kandydat.starts_with(rdzen) &&
                      (kandydat.size() == rdzen.size() || jednoRozszerzenie(kandydat.substr(rdzen.size())));
    return wielkosc || dodane || inne;
}

} // namespace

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
    deskryptor = open(sciezka.c_str(), O_RDONLY | O_BINARY);
    if (deskryptor < 0) {
        int kod = errno;
        // Windows will not open a directory as a file, and says only that
        // access is denied.
        std::error_code blad;
        if (std::filesystem::is_directory(sciezka, blad)) {
            kod = EISDIR;
        }
        bladSystemu(kod);
    }
    wlasny = true;
}

void Wejscie::otworzStandardowe()
{
    deskryptor = 0;
#ifdef _WIN32
    // A file or a pipe is read as bytes, as a named file is. A console
    // stays in text mode, where Ctrl-Z and Enter end the input, as Windows
    // users type it.
    if (!_isatty(deskryptor)) {
        _setmode(deskryptor, _O_BINARY);
    }
#endif
}

std::size_t Wejscie::czytaj(std::span<char> dokad)
{
    // read() takes an unsigned count on Windows; a block is far smaller.
    const auto ile = static_cast<unsigned>(std::min<std::size_t>(dokad.size(), INT_MAX));
    while (true) {
        const auto wczytane = read(deskryptor, dokad.data(), ile);
        if (wczytane >= 0) {
            return static_cast<std::size_t>(wczytane);
        }
        if (errno != EINTR) {
            bladSystemu(errno);
        }
    }
}

std::optional<std::string> podobnyPlik(const std::string& sciezka)
{
    namespace fs = std::filesystem;
    std::error_code blad;
    const fs::path sama(sciezka);
    const std::string nazwa = sama.filename().string();
    const std::string rdzen = sama.stem().string();
    if (nazwa.empty()) {
        return std::nullopt;
    }
    // The folder as the user wrote it, so that the hint is a path to type.
    const std::string folder = sciezka.substr(0, sciezka.size() - nazwa.size());
    std::optional<std::string> najlepszy;
    for (fs::directory_iterator wpis(folder.empty() ? "." : folder, blad), koniec; !blad && wpis != koniec;
         wpis.increment(blad)) {
        std::string kandydat;
        try {
            kandydat = wpis->path().filename().string();
        } catch (const std::system_error&) {
            continue; // a name that Windows cannot put in its code page
        }
        std::error_code bladWpisu;
        if (podobna(kandydat, nazwa, rdzen) && wpis->is_regular_file(bladWpisu) &&
            (!najlepszy || kandydat < *najlepszy)) {
            najlepszy = kandydat;
        }
    }
    if (!najlepszy) {
        return std::nullopt;
    }
    return folder + *najlepszy;
}
