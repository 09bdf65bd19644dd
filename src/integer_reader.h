// Reading the integers that the batch classifies out of its input.
#pragma once

#include "input_text.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

// How many integers a run classifies when it is not told how many.
inline constexpr std::uint64_t iteracje = 2001;

// Takes the integers read so far, in order, and for each the line it
// stood on, as the reader hands them over.
using Odbiorca = std::function<void(std::span<const std::int32_t> liczby, std::span<const std::uint64_t> wiersze)>;

// Reads the first `ile` integers from `zrodlo`, or all of them when there
// are fewer, and hands them to `odbiorca` as it goes: at most some
// thousands at a time, and all that it has before each next read of the
// source; says how many there were. The reader stops once it has the last
// integer wanted and has seen, from the byte after it, that it ends: no
// read starts later than that byte, so a long tail is never read, and a
// pipe gives its answer as soon as that integer and the byte after it have
// come.
//
// The input's format is the manual page's INPUT (doc/wesole.1.in); the
// text's encodings are Tekst's. The first item that is not an integer in
// range throws a Blad of kind dane, once every integer before it has been
// handed over, worded as
//   liczby.txt:3: "12abc" is not an integer
// where liczby.txt is the input `plik` as messages name it (pokazWejscie)
// and 3 the line, 1 more than the line feeds before the item; a failed
// read passes its Blad up.
std::uint64_t czytajLiczby(const Zrodlo& zrodlo, const std::string& plik, std::uint64_t ile,
                           const Odbiorca& odbiorca);
