// Reading the integers that the batch classifies out of its input file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

// How many integers one run classifies.
inline constexpr std::size_t iteracje = 2001;

// Reads the first `iteracje` integers of `plik`, or all of them when there
// are fewer, and stops there: the rest of the file is never read.
//
// Items are maximal runs of bytes other than space, \t, \n, \v, \f and \r.
// Each must be an optional "+" or "-" and one or more digits 0 to 9, with a
// value from 1 to 2147483647; leading zeros are allowed. The first item that
// is not throws std::runtime_error with a message such as
//   liczby.txt:3: "12abc" is not an integer
// where `nazwa` is the file's name and 3 its line; a failed read throws
// "liczby.txt: " and the system's reason.
std::vector<std::int32_t> wczytajLiczby(std::istream& plik, const std::string& nazwa);
