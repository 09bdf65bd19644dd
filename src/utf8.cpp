// UTF-8 bytes of a character, and the character of some bytes or code
// units.
#include "utf8.h"

#include <algorithm>
#include <iterator>

namespace {

// The character of a sequence that would be a surrogate, which strict
// UTF-8 refuses and zUtf8 takes back: 0xED and a second byte 0xA0-0xBF.
Znak surogatWtf8(std::string_view bajty)
{
    if (bajty.size() >= 3 && static_cast<unsigned char>(bajty[0]) == 0xED) {
        const auto b1 = static_cast<unsigned char>(bajty[1]);
        const auto b2 = static_cast<unsigned char>(bajty[2]);
        // The second-byte range keeps the result within U+D800 to U+DFFF: 0xED 0xA0 0x80 gives
        // 0xD000 | 0x20 << 6 = 0xD800. A second byte below 0xA0 makes an ordinary character, which
        // znakUtf8 has taken already.
        if (b1 >= 0xA0 && b1 <= 0xBF && (b2 & 0xC0) == 0x80) {
            return {0xD000 | char32_t{b1 & 0x3Fu} << 6 | (b2 & 0x3Fu), 3, false};
        }
    }
    return {zastepczy, 0, false};
}

} // namespace

bool wZakresach(std::span<const ZakresZnakow> zakresy, char32_t znak)
{
    // The first range that starts past `znak`; as the ranges are in order and apart, only the one
    // before it can hold `znak`. With no ranges, or `znak` below them all, there is none before.
    const auto za = std::upper_bound(zakresy.begin(), zakresy.end(), znak,
                                     [](char32_t z, const ZakresZnakow& zakres) { return z < zakres.od; });
    return za != zakresy.begin() && znak <= std::prev(za)->az;
}

// Needs room for up to 4 bytes at `w` and writes no terminating zero. Surrogates are not refused:
// they take the 3-byte branch, which doUtf8 relies on.
char* wUtf8(char32_t znak, char* w)
{
    const auto bajt = [](char32_t b) { return static_cast<char>(b); };
    if (znak < 0x80) {
        *w++ = bajt(znak);
    } else if (znak < 0x800) {
        *w++ = bajt(0xC0 | znak >> 6);
        *w++ = bajt(0x80 | (znak & 0x3F));
    } else if (znak < 0x10000) {
        *w++ = bajt(0xE0 | znak >> 12);
        *w++ = bajt(0x80 | (znak >> 6 & 0x3F));
        *w++ = bajt(0x80 | (znak & 0x3F));
    } else {
        *w++ = bajt(0xF0 | znak >> 18);
        *w++ = bajt(0x80 | (znak >> 12 & 0x3F));
        *w++ = bajt(0x80 | (znak >> 6 & 0x3F));
        *w++ = bajt(0x80 | (znak & 0x3F));
    }
    return w;
}

Znak znakUtf8(std::string_view bajty)
{
    // Empty input is read as 0xFF, which begins no character, so it ends in the last branch with
    // length 0.
    const auto pierwszy = static_cast<unsigned char>(bajty.empty() ? 0xFF : bajty[0]);
    // the length that the first byte gives, and the least character of it
    std::size_t dlugosc = 0;
    char32_t najmniejszy = 0;
    if (pierwszy < 0x80) {
        return {pierwszy, 1, false};
    } else if (pierwszy >= 0xC2 && pierwszy <= 0xDF) {
        dlugosc = 2;
        najmniejszy = 0x80;
    } else if (pierwszy >= 0xE0 && pierwszy <= 0xEF) {
        dlugosc = 3;
        najmniejszy = 0x800;
    } else if (pierwszy >= 0xF0 && pierwszy <= 0xF4) {
        dlugosc = 4;
        najmniejszy = 0x10000;
    } else {
        return {zastepczy, 0, false};
    }
    // The mask keeps the first byte's payload: 0x1F, 0x0F or 0x07 for 2, 3 or 4 bytes.
    char32_t znak = pierwszy & (0x7Fu >> dlugosc);
    for (std::size_t k = 1; k < dlugosc; ++k) {
        if (k == bajty.size()) {
            return {zastepczy, 0, true};
        }
        const auto bajt = static_cast<unsigned char>(bajty[k]);
        if ((bajt & 0xC0) != 0x80) {
            return {zastepczy, 0, false};
        }
        znak = znak << 6 | (bajt & 0x3Fu);
        // A too-long form, a surrogate or a character past U+10FFFF shows
        // by the second byte already, so a cut sequence is one that
        // could still be a character.
        const std::size_t zostalo = 6 * (dlugosc - 1 - k);
        // The bytes still to come can reach at most ((znak + 1) << zostalo) - 1. After 0xE0 0x9F
        // that is 0x7FF, below 0x800, so the form is too long; 0xED 0xA0 starts at 0xD800, and
        // 0xF4 0x90 at 0x110000.
        if ((znak + 1) << zostalo <= najmniejszy || surogat(znak << zostalo) || znak << zostalo > 0x10FFFF) {
            return {zastepczy, 0, false};
        }
    }
    return {znak, dlugosc, false};
}

Znak znakUtf16(char16_t jednostka, std::optional<char16_t> nastepna)
{
    const bool wysoki = jednostka >= 0xD800 && jednostka < 0xDC00;
    if (wysoki && !nastepna) {
        return {jednostka, 1, true};
    }
    if (wysoki && *nastepna >= 0xDC00 && *nastepna < 0xE000) {
        // 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
        return {0x10000 + ((char32_t{jednostka} - 0xD800u) << 10) + (char32_t{*nastepna} - 0xDC00u), 2, false};
    }
    return {jednostka, 1, false};
}

std::string doUtf8(std::wstring_view jednostki)
{
    // Where wchar_t is wider than 16 bits, only the low 16 count.
    const auto jednostka = [jednostki](std::size_t k) { return static_cast<char16_t>(jednostki[k] & 0xFFFF); };
    std::string tekst;
    char bajty[4];
    for (std::size_t k = 0; k < jednostki.size();) {
        const Znak znak = znakUtf16(jednostka(k), k + 1 < jednostki.size() ? std::optional(jednostka(k + 1))
                                                                             : std::nullopt);
        tekst.append(bajty, wUtf8(znak.znak, bajty)); // a lone surrogate too, as WTF-8 keeps it
        // At least 1 for any unit, so the loop always moves on.
        k += znak.dlugosc;
    }
    return tekst;
}

std::wstring zUtf8(std::string_view bajty)
{
    std::wstring jednostki;
    while (!bajty.empty()) {
        Znak znak = znakUtf8(bajty);
        if (znak.dlugosc == 0) {
            znak = surogatWtf8(bajty);
        }
        // Only one byte is dropped, so reading resumes at the very next one: a cut 0xE2 0x82 at
        // the end gives two U+FFFD.
        if (znak.dlugosc == 0) {
            jednostki += static_cast<wchar_t>(zastepczy);
            bajty.remove_prefix(1);
            continue;
        }
        // Split into a pair even where wchar_t could hold the character whole, the reverse of
        // znakUtf16: 0x1F600 gives 0xD83D, 0xDE00.
        if (znak.znak >= 0x10000) {
            jednostki += static_cast<wchar_t>(0xD800 + ((znak.znak - 0x10000) >> 10));
            jednostki += static_cast<wchar_t>(0xDC00 + ((znak.znak - 0x10000) & 0x3FF));
        } else {
            jednostki += static_cast<wchar_t>(znak.znak);
        }
        bajty.remove_prefix(znak.dlugosc);
    }
    return jednostki;
}
