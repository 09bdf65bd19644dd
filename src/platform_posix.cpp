// The system, on Unix: POSIX calls, and names as the bytes they are.
#include "platform.h"

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cwctype>
#include <thread>

#include <string.h>

#include <fcntl.h>
#include <langinfo.h>
#include <locale.h>
#include <poll.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wchar.h>

// Answers the program's questions about descriptors, terminals, names, locales and processors with
// thin wrappers over system calls. No state is kept here beyond what the process itself has:
// errno, which the opening, reading and writing calls leave for their caller, and the current
// locale. The character functions go by LC_CTYPE as it stands, so it has to be set from the
// environment before them, while digit grouping and English error words use temporary locale
// objects of their own.
const bool naWindows = false;

std::span<const char* const> argumentyProgramu(int argc, char** argv)
{
    // With argc 3 this spans two arguments from argv[1]; with argc 0 it is empty, and the
    // subtraction that would wrap round is never reached.
    return {argv + (argc > 0), argc > 0 ? static_cast<std::size_t>(argc) - 1 : 0};
}

void jakoBajty(int)
{
}

void wiekszyPotok(int deskryptor)
{
#ifdef F_SETPIPE_SZ
    constexpr int megabajt = 1 << 20;
    struct stat o {};
    if (fstat(deskryptor, &o) == 0 && S_ISFIFO(o.st_mode) && fcntl(deskryptor, F_GETPIPE_SZ) < megabajt) {
        fcntl(deskryptor, F_SETPIPE_SZ, megabajt); // a refusal (EPERM, EBUSY) leaves it as it was
    }
#else
    (void)deskryptor;
#endif
}

bool terminal(int deskryptor)
{
    return isatty(deskryptor) != 0;
}

std::optional<std::size_t> kolumnyTerminala(int deskryptor)
{
    winsize okno{};
    if (ioctl(deskryptor, TIOCGWINSZ, &okno) != 0 || okno.ws_col == 0) {
        return std::nullopt;
    }
    return okno.ws_col;
}

bool naPierwszymPlanie(int deskryptor)
{
    // A terminal that is not the controlling one has no foreground job.
    const pid_t pierwszyPlan = tcgetpgrp(deskryptor);
    return pierwszyPlan < 0 || pierwszyPlan == getpgrp();
}

std::size_t kolumnyZnaku(char32_t znak)
{
    const int kolumny = wcwidth(static_cast<wchar_t>(znak));
    // wcwidth() gives -1 for an unprintable character; counting it as one column keeps the sum in
    // wKolumnach from shrinking.
    return kolumny < 0 ? 1 : static_cast<std::size_t>(kolumny);
}

int otworzDoCzytania(const std::string& sciezka)
{
    const int deskryptor = open(sciezka.c_str(), O_RDONLY);
    if (deskryptor >= 0 && katalog(deskryptor)) {
        close(deskryptor);
        // Set after close(), which may change errno itself.
        errno = EISDIR;
        return -1;
    }
    return deskryptor;
}

void zamknij(int deskryptor)
{
    close(deskryptor);
}

bool katalog(int deskryptor)
{
    struct stat o;
    return fstat(deskryptor, &o) == 0 && S_ISDIR(o.st_mode);
}

std::optional<std::uint64_t> rozmiarPliku(int deskryptor)
{
    struct stat o;
    if (fstat(deskryptor, &o) != 0 || !S_ISREG(o.st_mode)) {
        return std::nullopt;
    }
    // Only a regular file gets here, as st_size says nothing useful of a pipe or a terminal.
    return static_cast<std::uint64_t>(o.st_size);
}

std::ptrdiff_t czytajSystemowo(int deskryptor, char* dokad, unsigned ile)
{
    return read(deskryptor, dokad, ile);
}

std::ptrdiff_t zapiszSystemowo(int deskryptor, const char* dane, unsigned ile)
{
    return write(deskryptor, dane, ile);
}

void poczekaj(int deskryptor, bool doZapisu)
{
    pollfd czekany{deskryptor, static_cast<short>(doZapisu ? POLLOUT : POLLIN), 0};
    // An error or a hang-up shows at the next read or write, which reports it.
    while (poll(&czekany, 1, -1) < 0 && errno == EINTR) {
    }
}

bool maDane(int deskryptor)
{
    pollfd czekany{deskryptor, POLLIN, 0};
    int gotowe = 0;
    // The zero timeout makes this a question, not a wait; only an interrupted call is repeated.
    while ((gotowe = poll(&czekany, 1, 0)) < 0 && errno == EINTR) {
    }
    // an error or a hang-up too: the read reports it at once
    return gotowe != 0;
}

bool doKonsoli(int, std::string_view)
{
    return false;
}

std::filesystem::path sciezkaSystemu(const std::string& nazwa)
{
    return nazwa;
}

std::string nazwaPliku(const std::filesystem::path& sciezka)
{
    return sciezka.native();
}

std::string doPorownaniaNazw(const std::string& nazwa)
{
    return nazwa;
}

bool drukowany(char32_t znak)
{
    return std::iswprint(static_cast<std::wint_t>(znak)) != 0;
}

bool znakiUtf8()
{
    return std::string_view(nl_langinfo(CODESET)) == "UTF-8";
}

bool tekstyUtf8()
{
    // CODESET follows LC_CTYPE, not the LC_MESSAGES set here, so both categories have a say in the
    // answer.
    return std::setlocale(LC_MESSAGES, "") != nullptr && std::string_view(nl_langinfo(CODESET)) == "UTF-8";
}

Grupowanie grupowanieLiczb()
{
    const locale_t lokalizacja = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
    if (lokalizacja == static_cast<locale_t>(0)) {
        return {};
    }
    // Both strings belong to the locale object, so they are copied before it is freed. With ","
    // and "\3", pogrupowana turns 1234567 into 1,234,567.
    Grupowanie grupowanie{nl_langinfo_l(THOUSEP, lokalizacja), nl_langinfo_l(GROUPING, lokalizacja)};
    freelocale(lokalizacja);
    return grupowanie;
}

std::string powodPoAngielsku(int kod)
{
    const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    if (c == static_cast<locale_t>(0)) {
        return "Unknown error " + std::to_string(kod);
    }
    // Copied while the locale still exists, since the text may live in it.
    std::string slowa = strerror_l(kod, c);
    freelocale(c);
    return slowa;
}

std::string jezykSystemu()
{
    return {};
}

unsigned rdzenie()
{
#ifdef __linux__
    cpu_set_t zbior;
    CPU_ZERO(&zbior);
    if (sched_getaffinity(0, sizeof zbior, &zbior) == 0 && CPU_COUNT(&zbior) > 0) {
        return static_cast<unsigned>(CPU_COUNT(&zbior));
    }
#endif
    // Also reached on Linux when the mask does not fit cpu_set_t; hardware_concurrency() may
    // return 0 for unknown, hence the floor of 1.
    return std::max(1U, std::thread::hardware_concurrency());
}
