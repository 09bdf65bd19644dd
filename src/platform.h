// What differs between the systems the program runs on: one header, and a
// file for each system, which CMake compiles (platform_posix.cpp,
// platform_windows.cpp). No other file has an #if on the system: where
// what the user is told or may type differs, it asks naWindows.
//
// On Windows the program keeps names and arguments, which the system has
// in UTF-16, as their UTF-8 (see utf8.h), so that every name it is given
// or finds opens and is shown by one rule; elsewhere as the bytes they
// came in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// MinGW's printf is GNU's, not Microsoft's, which lacks %zu.
#ifdef __MINGW_PRINTF_FORMAT
#define WESOLE_PRINTF __MINGW_PRINTF_FORMAT
#else
#define WESOLE_PRINTF printf
#endif

// Whether this is the Windows build: for what the user is told and may
// type (/? for --help, the help's words, the manual's name, the display
// language).
extern const bool naWindows;

// The arguments that follow the program's name, as main() has them, for
// the whole run: on Windows in UTF-8 from the command line in UTF-16, as
// wmain() would have them, where main()'s ANSI code page would change the
// characters it cannot hold into others.
std::span<const char* const> argumentyProgramu(int argc, char** argv);

// Puts standard input (0) or output (1) in byte mode, where Windows would
// translate line ends and take a 0x1A for the end of the input. Standard
// input from a Windows console stays in text mode, where Ctrl-Z and Enter
// end it, as Windows users type it. Elsewhere there is nothing to do.
void jakoBajty(int deskryptor);

// Asks for a pipe of 1 MiB where `deskryptor` is a pipe that holds less,
// so that a writer of many blocks and its reader wake each other a
// sixteenth as often as with Linux's 64 KiB. Where the system refuses, or
// has no such request, the pipe stays as it is.
void wiekszyPotok(int deskryptor);

// Whether `deskryptor` is a terminal (a console on Windows); how many
// columns wide it is, where it says; and whether this process may write
// to it: not when it is the process's controlling terminal and the
// process is a background job, which a write would stop (stty tostop) or
// which would draw over the foreground's screen.
bool terminal(int deskryptor);
std::optional<std::size_t> kolumnyTerminala(int deskryptor);
bool naPierwszymPlanie(int deskryptor);

// How many columns of a terminal the character `znak` takes, in the
// locale's LC_CTYPE: 0 for a combining one, 2 for a wide one.
std::size_t kolumnyZnaku(char32_t znak);

// The file `sciezka` opened for reading as bytes, or -1 with errno set,
// EISDIR for a directory, which Unix would open and fail only at its
// first read, and Windows refuse as a denied access; and its closing.
int otworzDoCzytania(const std::string& sciezka);
void zamknij(int deskryptor);

// Whether `deskryptor` is a directory, and the size in bytes of what it
// reads, when it is a regular file.
bool katalog(int deskryptor);
std::optional<std::uint64_t> rozmiarPliku(int deskryptor);

// The system's read() and write() of at most `ile` bytes: what they moved,
// or -1 with errno set.
std::ptrdiff_t czytajSystemowo(int deskryptor, char* dokad, unsigned ile);
std::ptrdiff_t zapiszSystemowo(int deskryptor, const char* dane, unsigned ile);

// Whether a read of `deskryptor` would return at once: a file, or a pipe
// that has bytes at hand or has ended. Where the system cannot tell
// (a console on Windows), false.
bool maDane(int deskryptor);

// How many cores the process may run on (its affinity mask), at least 1.
unsigned rdzenie();

// Waits until `deskryptor`, which said it would block (EAGAIN), can be
// read from, or written to when `doZapisu`.
void poczekaj(int deskryptor, bool doZapisu);

// Writes `tekst` as UTF-16 when `deskryptor` is a Windows console, which
// then shows every character whatever its code page, where the bytes of
// UTF-8 would come out garbled; says whether it is one. Throws a Blad of
// kind wyjscie (EIO) when the console takes none of it. Elsewhere there
// is no console to write to.
bool doKonsoli(int deskryptor, std::string_view tekst);

// A name as the system takes it, and one the system gives as the program
// keeps it.
std::filesystem::path sciezkaSystemu(const std::string& nazwa);
std::string nazwaPliku(const std::filesystem::path& sciezka);

// The name as the near-miss rules of the file hint compare it: on
// Windows, whose names ignore case, in lower case, by the system's rule;
// elsewhere as it stands.
std::string doPorownaniaNazw(const std::string& nazwa);

// Whether the character `znak` prints as itself, by the system's Unicode
// data: the C library's on Unix, in the locale's LC_CTYPE; on Windows,
// the system's own (its C library counts even U+FFFD as unprintable).
bool drukowany(char32_t znak);

// Whether names and items are shown in UTF-8: when the character set of
// the locale as it stands (LC_CTYPE) is UTF-8, and always on Windows,
// whose console takes UTF-16.
bool znakiUtf8();

// Whether the catalogues' texts, which are UTF-8, can be shown: on Unix
// only when the locale that the environment names for messages is
// installed, as gettext needs too, and its character set is UTF-8; the
// Windows console takes every text.
bool tekstyUtf8();

// How the environment's locale (LC_NUMERIC) groups the digits of a
// number for a person to read: the separator, and the sizes of the groups
// from the right, the last of them repeated ("\3" for thousands); none
// where it groups none. The program's own locale stays as it is.
struct Grupowanie {
    std::string separator;
    std::string grupy;
};
Grupowanie grupowanieLiczb();

// The system's English words for the error `kod`, whatever the locale.
std::string powodPoAngielsku(int kod);

// The user's display language, as a catalogue's is named ("pl_PL"); none
// but on Windows.
std::string jezykSystemu();
