// Standard input and output as the program uses them: as bytes on every
// system, waited for when a parent left them non-blocking, and output that
// is known to have arrived.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// One system read into `dokad`, or write of `dane`, on `deskryptor`: as
// many bytes as the system moves at once, and says how many (0 from a
// read: the end of the input). A call that a signal cuts short is made
// again; so is one that would block, after waiting until the descriptor
// is ready: standard input and output may come non-blocking from the
// parent, and their flags are not the program's to change, as the parent
// and its other children share them. Throws a Blad with the system's
// error code, of kind wejscie for a read and wyjscie for a write, when the
// call fails.
std::size_t czytajRaz(int deskryptor, std::span<char> dokad);
std::size_t zapiszRaz(int deskryptor, std::span<const char> dane);

// Writes all of `tekst` to standard output, with the system's write(), and
// makes sure it got there; throws a Blad of kind wyjscie with the
// system's error code when it did not (EIO when the system gives none). To a
// Windows console, as UTF-16 (WriteConsoleW), so that it shows every
// character.
void wypisz(std::string_view tekst);

// Writes `tekst` to standard error, to a Windows console as wypisz does;
// a failure goes unreported, as there is nowhere left to report it.
void wypiszBledy(const std::string& tekst);
