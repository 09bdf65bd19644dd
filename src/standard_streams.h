// Standard input and output as the program uses them: as bytes on every
// system, and output that is known to have arrived.
#pragma once

#include <string>

// Puts standard input (0) or output (1) in byte mode, where Windows would
// translate line ends and take a 0x1A for the end of the input. Standard
// input from a Windows console stays in text mode, where Ctrl-Z and Enter
// end it, as Windows users type it. Elsewhere there is nothing to do.
void jakoBajty(int deskryptor);

// Writes all of `tekst` to standard output and makes sure it got there;
// throws std::runtime_error with the message "write error: " and the
// system's reason when it did not.
void wypisz(const std::string& tekst);
