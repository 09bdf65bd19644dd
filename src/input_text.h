// The input's text as the reader takes it: the source's bytes as they are
// or, after a UTF-16 byte-order mark, the UTF-8 bytes of the text they
// hold; without the byte-order mark at the start, and without one 0x1A
// (Ctrl-Z) at the very end, the old end-of-file mark of Windows tools: the
// final byte of a file of bytes, the final character U+001A of UTF-16 text
// (or a lone byte 0x1A after its last code unit).

#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <span>

// The eight bytes at `p` as a number, p[0] its lowest byte, on every
// processor, and such a number put back as bytes: one load or store, and
// on a processor that keeps the highest byte first, its bytes turned round.
inline std::uint64_t zMalymNaPoczatku(std::uint64_t bajty)
{
    if constexpr (std::endian::native == std::endian::big) {
        std::uint64_t odwrocone = 0;
        for (int k = 0; k < 8; ++k, bajty >>= 8) {
            odwrocone = odwrocone << 8 | (bajty & 0xFF);
        }
        return odwrocone;
    }
    return bajty;
}
inline std::uint64_t osmiuBajtow(const char* p)
{
    std::uint64_t bajty = 0;
    std::memcpy(&bajty, p, sizeof bajty);
    return zMalymNaPoczatku(bajty);
}
inline void zapiszOsmiuBajtow(char* p, std::uint64_t bajty)
{
    bajty = zMalymNaPoczatku(bajty);
    std::memcpy(p, &bajty, sizeof bajty);
}

// The UTF-16 code units from `jednostki`, `ile` bytes whose low byte of
// each unit comes first where `najpierwNiski`, as UTF-8 into `dokad`, of
// `ile` / 2 bytes, in groups of eight from the first, up to the first
// group that holds a unit of 0x80 or more: says how many units it took. A text of integers is
// all such units. asciiUtf16 takes them on this processor's vectors where
// it has them (SSE2), asciiUtf16Przenosnie on 64-bit words on every one,
// with the same answers.
std::size_t asciiUtf16(const char* jednostki, std::size_t ile, bool najpierwNiski, char* dokad);
std::size_t asciiUtf16Przenosnie(const char* jednostki, std::size_t ile, bool najpierwNiski, char* dokad);

// The most bytes the reader asks its source for at a time.
inline constexpr std::size_t rozmiarBloku = std::size_t{1} << 16;

// Where the input's bytes come from: puts at the start of the span as
// many bytes as it has at hand, at least one unless the input has ended,
// and says how many; 0 means the end of the input. A failed read throws
// a Blad of kind wejscie with the system's error code.
using Zrodlo = std::function<std::size_t(std::span<char>)>;

// The text of one input, a read of the source at a time. A failed read
// of the source passes its Blad up.
class Tekst {
public:
    explicit Tekst(const Zrodlo& skad);

    // The start of the text: the source is read until there are enough
    // bytes to tell whether a byte-order mark is there, and which. Empty
    // only when the text is.
    std::span<const char> pierwszy();

    // The next of the text; empty only at its end.
    std::span<const char> nastepny();

    // The same, read straight into `dokad`, of at least two bytes, with
    // no copy: a text of bytes, and UTF-16 decoded where `dokad` holds
    // rozmiarBloku bytes; a shorter one gets UTF-16 in the text's own
    // buffer, as nastepny() gives it.
    std::span<const char> nastepny(std::span<char> dokad);

private:
    enum class Kodowanie { bajty, utf16le, utf16be };

    std::size_t pobierz(std::span<char> dokad);
    std::span<const char> dekoduj(std::size_t ile, bool ostatni, std::span<char> dokad);

    const Zrodlo& zrodlo;
    Kodowanie kodowanie = Kodowanie::bajty;
    bool wstrzymany = false;     // a byte 0x1A held back
    bool wstrzymanyZnak = false; // a decoded U+001A held back
    bool koniec = false;     // the source has said that the input has ended
    // One allocation for both buffers, 96 KiB, which would be too much for
    // a small stack: the text handed out, and after it the UTF-16 as read,
    // half as much, whose every two bytes make at most three of the text.
    std::unique_ptr<char[]> bufory;
    std::span<char> pamiec;
    std::span<char> surowe;
    std::size_t przeniesione = 0; // bytes of `surowe` carried over to the next read
};
