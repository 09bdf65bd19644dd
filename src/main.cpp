// wesole: reads the first 2001 integers of liczby.txt in the current folder,
// tells for each whether it is happy and for each happy one whether it is
// prime, and writes the trace of every happy-number test and then the two
// counts.
#include "input_file.h"
#include "number_tests.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

std::fstream kilof;

namespace {

const std::string plikLiczb = "liczby.txt";

// Writes all of `tekst` to standard output and makes sure it got there.
void wypisz(const std::string& tekst)
{
    std::fwrite(tekst.data(), 1, tekst.size(), stdout);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        throw std::runtime_error(std::string("write error: ") + std::strerror(errno));
    }
}

} // namespace

int main()
{
    try {
#ifdef _WIN32
        // The trace leaves as it stands, with nothing translated.
        _setmode(_fileno(stdout), _O_BINARY);
#endif
        // The file is read as bytes on every system: a Windows text stream
        // would end it at the first byte 0x1A.
        kilof.open(plikLiczb, std::ios::in | std::ios::binary);
        if (!kilof.is_open()) {
            // Windows will not open a directory as a file, and says only
            // that access is denied.
            int powod = errno;
            std::error_code blad;
            if (std::filesystem::is_directory(plikLiczb, blad)) {
                powod = EISDIR;
            }
            throw std::runtime_error(plikLiczb + ": " + std::strerror(powod));
        }
        // All the input is read and checked before anything is written, so
        // bad input never leaves half a trace behind.
        const std::vector<std::int32_t> liczby = wczytajLiczby(kilof, plikLiczb);
        if (liczby.size() < iteracje) {
            std::fprintf(stderr, "wesole: %s: warning: only %zu of %zu integers found\n",
                         plikLiczb.c_str(), liczby.size(), iteracje);
        }

        std::string wyjscie;
        std::int32_t pdpnktB = 0; // happy integers
        std::int32_t pdpnktD = 0; // happy primes
        // The prime test takes four integers at a time, so the happy ones
        // are gathered first and tested after the walks.
        std::vector<std::int32_t> wesole;
        for (std::size_t i = 0; i < liczby.size(); ++i) {
            const std::int32_t kursStatku = liczby[i];
            if (czyWesola(kursStatku, wyjscie)) {
                ++pdpnktB;
                wesole.push_back(kursStatku);
            }
        }
        for (std::size_t k = 0; k < wesole.size(); k += 4) {
            std::array<std::int32_t, 4> czworka{}; // 0 pads the last four, and is no prime
            std::copy_n(wesole.begin() + static_cast<std::ptrdiff_t>(k), std::min<std::size_t>(4, wesole.size() - k),
                        czworka.begin());
            const std::array<bool, 4> pierwszaCzworka = pierwsze(czworka);
            pdpnktD += static_cast<std::int32_t>(std::count(pierwszaCzworka.begin(), pierwszaCzworka.end(), true));
        }
        wyjscie += std::to_string(pdpnktB) + '\t' + std::to_string(pdpnktD);
        wypisz(wyjscie);
        return 0;
    } catch (const std::exception& blad) {
        std::fprintf(stderr, "wesole: %s\n", blad.what());
        return 1;
    }
}
