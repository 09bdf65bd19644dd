// The system, on Windows: the C runtime's calls in byte mode, and names,
// arguments and the console in UTF-16.
#include "platform.h"

#include "errors.h"
#include "utf8.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cerrno>
#include <climits>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

const bool naWindows = true;

namespace {

// The C runtime's own reading of the command line in UTF-16, which it
// hands wmain(); `_dowildcard` says, as for wmain(), whether it expands
// wildcards.
struct StartupInfo {
    int newmode;
};
extern "C" int __wgetmainargs(int* argc, wchar_t*** argv, wchar_t*** env, int wildcard, StartupInfo* info);
extern "C" int _dowildcard;

} // namespace

std::span<const char* const> argumentyProgramu(int, char**)
{
    static std::vector<std::string> slowa;
    static std::vector<const char*> argumenty;
    int argc = 0;
    wchar_t** argv = nullptr;
    wchar_t** env = nullptr;
    StartupInfo info{0};
    if (__wgetmainargs(&argc, &argv, &env, _dowildcard, &info) == 0) {
        for (int i = 1; i < argc; ++i) {
            slowa.push_back(doUtf8(argv[i]));
        }
    }
    for (const std::string& slowo : slowa) {
        argumenty.push_back(slowo.c_str());
    }
    return argumenty;
}

void jakoBajty(int deskryptor)
{
    if (deskryptor == 0 && _isatty(deskryptor)) {
        return;
    }
    _setmode(deskryptor, _O_BINARY);
}

void wiekszyPotok(int)
{
}

bool terminal(int deskryptor)
{
    return _isatty(deskryptor) != 0;
}

std::optional<std::size_t> kolumnyTerminala(int deskryptor)
{
    CONSOLE_SCREEN_BUFFER_INFO okno{};
    const auto uchwyt = reinterpret_cast<HANDLE>(_get_osfhandle(deskryptor));
    if (uchwyt == INVALID_HANDLE_VALUE || GetConsoleScreenBufferInfo(uchwyt, &okno) == 0) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(okno.srWindow.Right - okno.srWindow.Left + 1);
}

bool naPierwszymPlanie(int)
{
    return true; // a console has no background jobs
}

std::size_t kolumnyZnaku(char32_t)
{
    return 1; // the console's cells, one to a character of the messages' languages
}

int otworzDoCzytania(const std::string& sciezka)
{
    // by its UTF-16 name, which the ANSI open() would change
    const int deskryptor = _wopen(sciezkaSystemu(sciezka).c_str(), _O_RDONLY | _O_BINARY);
    if (deskryptor < 0) {
        const int kod = errno; // which the check below may change
        std::error_code blad;
        errno = std::filesystem::is_directory(sciezkaSystemu(sciezka), blad) ? EISDIR : kod;
    }
    return deskryptor;
}

void zamknij(int deskryptor)
{
    _close(deskryptor);
}

bool katalog(int deskryptor)
{
    struct _stat64 o;
    return _fstat64(deskryptor, &o) == 0 && (o.st_mode & _S_IFMT) == _S_IFDIR;
}

std::optional<std::uint64_t> rozmiarPliku(int deskryptor)
{
    struct _stat64 o; // of 64 bits, as stat's are not there
    if (_fstat64(deskryptor, &o) != 0 || (o.st_mode & _S_IFMT) != _S_IFREG) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(o.st_size);
}

std::ptrdiff_t czytajSystemowo(int deskryptor, char* dokad, unsigned ile)
{
    return _read(deskryptor, dokad, ile);
}

std::ptrdiff_t zapiszSystemowo(int deskryptor, const char* dane, unsigned ile)
{
    return _write(deskryptor, dane, ile);
}

void poczekaj(int, bool)
{
    // Windows' descriptors do not say EAGAIN.
}

bool maDane(int deskryptor)
{
    const auto uchwyt = reinterpret_cast<HANDLE>(_get_osfhandle(deskryptor));
    switch (GetFileType(uchwyt)) {
    case FILE_TYPE_DISK:
        return true;
    case FILE_TYPE_PIPE: {
        DWORD dostepne = 0;
        if (PeekNamedPipe(uchwyt, nullptr, 0, nullptr, &dostepne, nullptr) != 0) {
            return dostepne > 0;
        }
        // a broken pipe, ended, is read at once too; a pipe that cannot
        // be asked (Wine's of a Unix pipe) may wait
        return GetLastError() == ERROR_BROKEN_PIPE;
    }
    default:
        return false;
    }
}

bool doKonsoli(int deskryptor, std::string_view tekst)
{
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
            throw Blad(RodzajBledu::wyjscie, EIO); // the console gives no reason
        }
        k += zapisane;
    }
    return true;
}

std::filesystem::path sciezkaSystemu(const std::string& nazwa)
{
    return zUtf8(nazwa);
}

std::string nazwaPliku(const std::filesystem::path& sciezka)
{
    return doUtf8(sciezka.native());
}

std::string doPorownaniaNazw(const std::string& nazwa)
{
    std::wstring jednostki = zUtf8(nazwa);
    if (!jednostki.empty()) {
        LCMapStringW(LOCALE_INVARIANT, LCMAP_LOWERCASE, jednostki.data(), static_cast<int>(jednostki.size()),
                     jednostki.data(), static_cast<int>(jednostki.size()));
    }
    return doUtf8(jednostki);
}

bool drukowany(char32_t znak)
{
    // The system knows no character past U+FFFF: those of planes 1 to 13
    // print (plane 14 holds tags and selectors, which print as nothing,
    // and 15 and 16 are for private use).
    if (znak > 0xFFFF) {
        return znak < 0xE0000;
    }
    const auto jednostka = static_cast<wchar_t>(znak);
    WORD rodzaj = 0;
    return GetStringTypeW(CT_CTYPE1, &jednostka, 1, &rodzaj) != 0 && (rodzaj & C1_DEFINED) != 0 &&
           (rodzaj & C1_CNTRL) == 0;
}

bool znakiUtf8()
{
    return true;
}

bool tekstyUtf8()
{
    return true;
}

Grupowanie grupowanieLiczb()
{
    // The user's format, as "," and "3;0" (3, repeated), in UTF-16.
    wchar_t separator[8] = {};
    wchar_t grupy[16] = {};
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_STHOUSAND, separator, 8) == 0 ||
        GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SGROUPING, grupy, 16) == 0) {
        return {};
    }
    Grupowanie grupowanie{doUtf8(separator), {}};
    for (const wchar_t* z = grupy; *z != 0; ++z) {
        if (*z >= L'1' && *z <= L'9') {
            grupowanie.grupy += static_cast<char>(*z - L'0');
        }
    }
    // Windows repeats the last group only where ";0" ends the list; C's
    // CHAR_MAX says that no group follows.
    if (!std::wstring_view(grupy).ends_with(L";0")) {
        grupowanie.grupy += static_cast<char>(CHAR_MAX);
    }
    return grupowanie;
}

std::string powodPoAngielsku(int kod)
{
    return std::strerror(kod); // the C runtime's, which are English alone
}

std::string jezykSystemu()
{
    wchar_t nazwa[LOCALE_NAME_MAX_LENGTH] = {};
    const LCID jezyk = MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT);
    std::string wynik;
    if (LCIDToLocaleName(jezyk, nazwa, LOCALE_NAME_MAX_LENGTH, 0) > 0) {
        for (const wchar_t* z = nazwa; *z != 0 && *z < 0x80; ++z) {
            wynik += *z == L'-' ? '_' : static_cast<char>(*z);
        }
    }
    return wynik;
}

unsigned rdzenie()
{
    DWORD_PTR procesu = 0;
    DWORD_PTR systemu = 0;
    if (GetProcessAffinityMask(GetCurrentProcess(), &procesu, &systemu) && procesu != 0) {
        return static_cast<unsigned>(std::popcount(static_cast<std::uint64_t>(procesu)));
    }
    return 1;
}
