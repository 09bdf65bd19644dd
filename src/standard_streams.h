// Standard input and output as the program uses them: as bytes on every
// system, waited for when a parent left them non-blocking, and output that
// is known to have arrived.
#pragma once

#include <string>

// Puts standard input (0) or output (1) in byte mode, where Windows would
// translate line ends and take a 0x1A for the end of the input. Standard
// input from a Windows console stays in text mode, where Ctrl-Z and Enter
// end it, as Windows users type it. Elsewhere there is nothing to do.
void jakoBajty(int deskryptor);

// Waits until `deskryptor`, which said it would block (EAGAIN), can be read
// from, or written to when `doZapisu`. Standard input and output may come
// non-blocking from the parent, and their flags are not the program's to
// change: the parent and its other children share them.
void poczekaj(int deskryptor, bool doZapisu);

// Writes all of `tekst` to standard output, with the system's write(), and
// makes sure it got there; throws std::system_error with the system's
// error code when it did not (EIO when the system gives none). To a
// Windows console, as UTF-16 (WriteConsoleW), so that it shows every
// character.
void wypisz(const std::string& tekst);

// Writes `tekst` to standard error, to a Windows console as wypisz does;
// a failure goes unreported, as there is nowhere left to report it.
void wypiszBledy(const std::string& tekst);
