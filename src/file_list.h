// The names of the files a run reads when --files0-from gives them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The names that the file `lista` holds ("-" for standard input), each
// ended by a NUL byte, the last by the file's end too, as find -print0
// writes them. Throws a Blad of kind wejscie when it cannot be read.
std::vector<std::string> nazwyZListy(const std::string& lista);

// Checks `nazwa`, the `numer`th name of the list `lista`: throws a Blad of
// kind dane, worded, when it is empty, or when it is "-" and the list is
// standard input itself, which it has been read to its end for.
void sprawdzNazwe(const std::string& lista, std::uint64_t numer, const std::string& nazwa);
