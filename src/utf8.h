// UTF-8: a character's bytes, the character that bytes begin with, and
// text to and from the UTF-16 of Windows' names, command line and console.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Writes the UTF-8 bytes of `znak` from `w` on, and gives the end.
char* wUtf8(char32_t znak, char* w);

// The character that `bajty` begin with, when they begin with one in
// strict UTF-8 (shortest form, no surrogate, at most U+10FFFF).
struct ZnakUtf8 {
    char32_t znak;
    std::size_t dlugosc; // its bytes; 0 when they are no character
    bool uciety;         // they end where the character could go on
};
ZnakUtf8 znakUtf8(std::string_view bajty);

// UTF-16 (a std::wstring of 16-bit units, as Windows has it) into UTF-8
// and back. A lone surrogate, which a Windows name may hold, becomes the
// three bytes that would encode it (as WTF-8 does), and comes back from
// them, so every name survives the round trip; a byte that is no
// character comes back as U+FFFD.
std::string doUtf8(std::wstring_view jednostki);
std::wstring zUtf8(std::string_view bajty);
