// Unicode text: a character's UTF-8 bytes, the character that UTF-8 bytes
// or UTF-16 code units begin with, and text to and from the UTF-16 of
// Windows' names, command line and console.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// What stands for a character that the input cannot give.
inline constexpr char32_t zastepczy = 0xFFFD;

// Whether `znak` is a code point of the surrogates, which UTF-16 pairs and
// which are no character on their own.
constexpr bool surogat(char32_t znak)
{
    return znak >= 0xD800 && znak < 0xE000;
}

// The character that some bytes or code units begin with.
struct Znak {
    char32_t znak;
    std::size_t dlugosc; // its bytes or code units; 0 when they are no character
    bool uciety;         // they end where the character could go on
};

// The characters from `od` to `az`, both in.
struct ZakresZnakow {
    char32_t od;
    char32_t az;
};

// Whether `znak` is in one of the `zakresy`, which are in order and apart.
bool wZakresach(std::span<const ZakresZnakow> zakresy, char32_t znak);

// Writes the UTF-8 bytes of `znak` from `w` on, and gives the end.
char* wUtf8(char32_t znak, char* w);

// The character that `bajty` begin with, when they begin with one in
// strict UTF-8 (shortest form, no surrogate, at most U+10FFFF).
Znak znakUtf8(std::string_view bajty);

// The character that the UTF-16 code unit `jednostka` begins, when
// `nastepna` is the unit after it (none when it is the last at hand): a
// pair of surrogates, 2 units long, or the unit itself, 1 long, even a
// lone surrogate, whose reader decides what it stands for; `uciety` when
// that is a high surrogate with nothing after it.
Znak znakUtf16(char16_t jednostka, std::optional<char16_t> nastepna);

// UTF-16 (a std::wstring of 16-bit units, as Windows has it) into UTF-8
// and back. A lone surrogate, which a Windows name may hold, becomes the
// three bytes that would encode it (as WTF-8 does), and comes back from
// them, so every name survives the round trip; a byte that is no
// character comes back as U+FFFD.
std::string doUtf8(std::wstring_view jednostki);
std::wstring zUtf8(std::string_view bajty);
