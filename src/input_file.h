// Reading the integers that the batch classifies out of its input file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

// How many integers one run classifies.
inline constexpr std::size_t iteracje = 2001;

// How many bytes the reader takes from the file at a time.
inline constexpr std::size_t rozmiarBloku = std::size_t{1} << 16;

// Reads the first `iteracje` integers of `plik`, or all of them when there
// are fewer. The file is read in blocks of `blok` bytes, and no further than
// the block that holds the last integer taken, so a long tail is never
// read. The answer is the same for every `blok` from 3 (room for a
// byte-order mark) to rozmiarBloku; the small ones are for tests.
//
// Items are maximal runs of bytes other than space, \t, \n, \v, \f and \r.
// Each must be an optional "+" or "-" and one or more digits 0 to 9, with a
// value from 1 to 2147483647; leading zeros are allowed. A UTF-8 byte-order
// mark at the very start is skipped. The first item that is not an integer
// throws std::runtime_error with a message such as
//   liczby.txt:3: "12abc" is not an integer
// where `nazwa` is the file's name and 3 its line; a failed read throws
// "liczby.txt: " and the system's reason.
std::vector<std::int32_t> wczytajLiczby(std::istream& plik, const std::string& nazwa,
                                       std::size_t blok = rozmiarBloku);
