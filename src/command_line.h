// The command line: its options and its operand, and what --help and
// --version say.
#pragma once

#include <span>
#include <stdexcept>
#include <string>

// The file read when no FILE is given.
inline const std::string domyslnyPlik = "liczby.txt";

// What the command line asks for.
struct Polecenie {
    enum class Co { klasyfikuj, pomoc, wersja };
    Co co = Co::klasyfikuj;
    bool lista = false;           // --list: the table in place of the trace
    std::string plik = domyslnyPlik; // "-" for standard input
};

// A command line that asks for nothing the program does; what() names the
// option or operand at fault.
struct BladUzycia : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads the arguments that follow the program's name, as GNU programs
// read theirs: options and the operand in any order, "--" ending the
// options, "-" an operand, long options by any unique prefix. The first
// --help or --version wins over what follows it. Throws BladUzycia.
Polecenie rozbierz(std::span<const char* const> argumenty);

// The text of --help and of --version, each ending in a line feed.
std::string pomoc();
std::string wersja();
