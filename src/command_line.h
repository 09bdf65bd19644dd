// The command line: its options and its operands.
#pragma once

#include "errors.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The file read when no FILE is given.
inline const std::string domyslnyPlik = "liczby.txt";

// The count that --integers=all gives: more integers than any input holds.
inline constexpr std::uint64_t wszystkie = std::numeric_limits<std::uint64_t>::max();

// What the command line asks for.
struct Polecenie {
    enum class Co { klasyfikuj, pomoc, wersja };
    Co co = Co::klasyfikuj;
    bool lista = false;                 // --list: the table in place of the trace
    bool liczniki = false;              // --counts: the counts alone
    std::optional<std::uint64_t> ile;   // --integers: how many, written as they are read
    std::optional<unsigned> watki;      // --jobs: on how many threads, with --integers
    std::vector<std::string> pliki{domyslnyPlik}; // the inputs, in order; "-" for standard input
    std::optional<std::string> listaPlikow;       // --files0-from: the file that names the inputs
};

// The most threads that --jobs takes.
inline constexpr unsigned najwiecejWatkow = 256;

// An option: its long name, after "--"; its short letter, after "-", or
// '\0' for none; whether it takes an argument; what it asks for, set in
// the command by `ustaw`, with its argument where it takes one (an
// action, such as --help, sets what the command does, and ends the
// command line); and its lines in --help, in English.
struct Opcja {
    std::string_view nazwa;
    char litera;
    bool argument;
    void (*ustaw)(Polecenie& polecenie, std::string_view wartosc);
    const char* pomoc;
};

// The program's options, in the order --help lists them.
std::span<const Opcja> opcjeProgramu();

// Reads the arguments that follow the program's name, as GNU programs
// read theirs: options and the operands in any order, "--" ending the
// options, "-" an operand, short letters together ("-l"), long options
// whole or by a prefix that only one of them starts with; an option's
// argument after "=" or as the next argument, and a short one's also
// right after its letter ("-n5"); on Windows, "/?" and "-?" for --help, as Windows
// tools take it. The first --help or --version wins over what follows it.
// --integers takes a count from 1 to 2^63 - 1, or "all"; --jobs a count
// from 1 to najwiecejWatkow. "-" stands for
// standard input once; --files0-from takes the place of the operands.
// Throws a Blad of kind uzycie, whose text names the option or operand at
// fault.
// `opcje` are the program's options but in the tests.
Polecenie rozbierz(std::span<const char* const> argumenty);
Polecenie rozbierz(std::span<const char* const> argumenty, std::span<const Opcja> opcje);
