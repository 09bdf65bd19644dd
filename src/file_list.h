// The names of the files a run reads when --files0-from gives them.
#pragma once

#include "input_source.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// The names that the file `lista` holds ("-" for standard input), each
// ended by a NUL byte, the last by the file's end too, as find -print0
// writes them: read as they come, a name at a time, as wc reads its list,
// so that a list from a pipe is classified while its writer still writes.
class ListaNazw {
public:
    // Opens `lista`; throws a Blad of kind wejscie when it cannot.
    explicit ListaNazw(const std::string& lista);

    // The next name, or nothing after the last. Throws a Blad of kind
    // wejscie when the list cannot be read.
    std::optional<std::string> nastepna();

    // Whether nastepna() may wait for its writer: no whole name is at
    // hand, and a read of the list would not return at once.
    bool czeka() const;

private:
    Wejscie wejscie;
    // on the heap, as the program runs in a small stack
    static constexpr std::size_t rozmiar = std::size_t{1} << 16;
    std::unique_ptr<char[]> bufor{new char[rozmiar]};
    std::size_t od = 0;  // the first byte of the buffer not yet taken
    std::size_t ile = 0; // the bytes the last read gave
    bool koniec = false;
};

// Checks `nazwa`, the `numer`th name of the list `lista`: throws a Blad of
// kind dane, worded, when it is empty, or when it is "-" and the list is
// standard input itself.
void sprawdzNazwe(const std::string& lista, std::uint64_t numer, const std::string& nazwa);
