// The input's text: byte-order marks, UTF-16 into UTF-8, and the final
// 0x1A, one read of the source at a time.
#include "input_text.h"

#include "utf8.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

constexpr std::string_view znacznikUtf8 = "\xEF\xBB\xBF";

// Whether `poczatek`, the first bytes of the input, may be the start of a
// byte-order mark that more bytes would complete.
bool mozeBycZnacznikiem(std::string_view poczatek)
{
    return poczatek.size() < znacznikUtf8.size() &&
           (znacznikUtf8.starts_with(poczatek) || poczatek == "\xFF" || poczatek == "\xFE");
}

// Eight UTF-16 code units at `p`, as asciiUtf16 takes them, as UTF-8
// into the eight bytes at `dokad`, right where all eight are below 0x80,
// and says whether they are. No branch: the units' high bytes are shifted
// out of the way and the low bytes pushed together, halves, then
// quarters.
bool osiemAscii(const char* p, bool najpierwNiski, char* dokad)
{
    // the bits that must be 0, those of the high bytes and the top bit of
    // the low ones
    const std::uint64_t maska = najpierwNiski ? 0xFF80FF80FF80FF80u : 0x80FF80FF80FF80FFu;
    const std::uint64_t pierwsze = osmiuBajtow(p);
    const std::uint64_t drugie = osmiuBajtow(p + 8);
    const auto razem = [najpierwNiski](std::uint64_t jednostki) {
        std::uint64_t x = najpierwNiski ? jednostki : jednostki >> 8; // each character in its unit's low byte
        x = (x | x >> 8) & 0x0000FFFF0000FFFFu;
        return (x | x >> 16) & 0xFFFFFFFFu;
    };
    zapiszOsmiuBajtow(dokad, razem(pierwsze) | razem(drugie) << 32);
    return ((pierwsze | drugie) & maska) == 0;
}

} // namespace

std::size_t asciiUtf16Przenosnie(const char* jednostki, std::size_t ile, bool najpierwNiski, char* dokad)
{
    std::size_t k = 0;
    for (; ile - k >= 16 && osiemAscii(jednostki + k, najpierwNiski, dokad + k / 2); k += 16) {
    }
    return k / 2;
}

std::size_t asciiUtf16(const char* jednostki, std::size_t ile, bool najpierwNiski, char* dokad)
{
    std::size_t k = 0;
#ifdef __SSE2__
    // sixteen units at once, in two vectors: each unit's bytes in the
    // order of a lane's, checked to be below 0x80, and packed into bytes
    const __m128i wysokie = _mm_set1_epi16(static_cast<short>(0xFF80));
    for (; ile - k >= 32; k += 32) {
        __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(jednostki + k));
        __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(jednostki + k + 16));
        if (!najpierwNiski) {
            a = _mm_or_si128(_mm_slli_epi16(a, 8), _mm_srli_epi16(a, 8));
            b = _mm_or_si128(_mm_slli_epi16(b, 8), _mm_srli_epi16(b, 8));
        }
        const __m128i inne = _mm_and_si128(_mm_or_si128(a, b), wysokie);
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(inne, _mm_setzero_si128())) != 0xFFFF) {
            break;
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dokad + k / 2), _mm_packus_epi16(a, b));
    }
#endif
    return k / 2 + asciiUtf16Przenosnie(jednostki + k, ile - k, najpierwNiski, dokad + k / 2);
}

Tekst::Tekst(const Zrodlo& skad)
    : zrodlo(skad), bufory(new char[rozmiarBloku + rozmiarBloku / 2]),
      pamiec(bufory.get(), rozmiarBloku), surowe(bufory.get() + rozmiarBloku, rozmiarBloku / 2)
{
}

std::span<const char> Tekst::pierwszy()
{
    // No more than `surowe` holds is read, since UTF-16 goes there to be
    // decoded. A read that cannot begin a mark decides at once, so that a
    // short first line from a pipe is taken as soon as it comes.
    const std::span<char> poczatkowe = pamiec.first(surowe.size());
    std::size_t ile = 0;
    for (std::size_t wczytane = 1; wczytane != 0 && mozeBycZnacznikiem({pamiec.data(), ile}); ile += wczytane) {
        wczytane = pobierz(poczatkowe.subspan(ile));
    }
    const std::string_view poczatek(pamiec.data(), ile);
    if (poczatek.starts_with(znacznikUtf8)) {
        // The mark alone is no end of the input.
        return ile > znacznikUtf8.size() ? pamiec.first(ile).subspan(znacznikUtf8.size()) : nastepny();
    }
    if (poczatek.starts_with("\xFF\xFE")) {
        kodowanie = Kodowanie::utf16le;
    } else if (poczatek.starts_with("\xFE\xFF")) {
        kodowanie = Kodowanie::utf16be;
    } else {
        return pamiec.first(ile);
    }
    przeniesione = ile - 2;
    std::copy_n(pamiec.data() + 2, przeniesione, surowe.data());
    const std::span<const char> tekst = dekoduj(przeniesione, false, pamiec);
    return tekst.empty() ? nastepny() : tekst;
}

std::span<const char> Tekst::nastepny()
{
    return nastepny(pamiec);
}

std::span<const char> Tekst::nastepny(std::span<char> dokad)
{
    if (kodowanie == Kodowanie::bajty) {
        return dokad.first(pobierz(dokad));
    }
    // every two bytes of UTF-16 make at most three of UTF-8
    const std::span<char> wynik = dokad.size() >= pamiec.size() ? dokad : pamiec;
    while (true) {
        const std::size_t wczytane = pobierz(surowe.subspan(przeniesione));
        const std::span<const char> tekst = dekoduj(przeniesione + wczytane, wczytane == 0, wynik);
        if (!tekst.empty() || wczytane == 0) {
            return tekst;
        }
    }
}

// Reads into `dokad` as the source gives, at least one byte unless the
// input has ended, but in a file of bytes holds a 0x1A back from the end
// of what it gives until the next read shows whether the input goes on.
// (UTF-16 has its own rule, in dekoduj.)
std::size_t Tekst::pobierz(std::span<char> dokad)
{
    while (!koniec) {
        const std::size_t przed = wstrzymany ? 1 : 0;
        if (wstrzymany) {
            dokad[0] = '\x1a'; // the byte held back goes first
        }
        std::size_t ile = zrodlo(dokad.subspan(przed));
        wstrzymany = false;
        koniec = ile == 0;
        if (koniec && kodowanie == Kodowanie::bajty) {
            return 0; // and a byte held back ended the file: it is dropped
        }
        ile += przed;
        if (kodowanie == Kodowanie::bajty && dokad[ile - 1] == '\x1a') {
            wstrzymany = true;
            --ile;
        }
        if (ile > 0) {
            return ile;
        }
    }
    return 0;
}

// Turns the first `ile` bytes of `surowe` from UTF-16 into UTF-8 in
// `dokad`, which holds as much as `pamiec`, and keeps a code unit or
// surrogate pair that they end before its end for the next read; at the
// input's end (`ostatni`), such a rest is a U+FFFD. So is a lone
// surrogate. Drops a final U+001A.
std::span<const char> Tekst::dekoduj(std::size_t ile, bool ostatni, std::span<char> dokad)
{
    char* w = dokad.data();
    if (wstrzymanyZnak) {
        *w++ = '\x1a';
        wstrzymanyZnak = false;
    }
    // the code unit at byte k, in the text's byte order
    const auto jednostka = [this](std::size_t k) {
        const auto a = static_cast<unsigned char>(surowe[k]);
        const auto b = static_cast<unsigned char>(surowe[k + 1]);
        return static_cast<char16_t>(kodowanie == Kodowanie::utf16le ? b << 8 | a : a << 8 | b);
    };
    const bool najpierwNiski = kodowanie == Kodowanie::utf16le;
    std::size_t k = 0;
    while (ile - k >= 2) {
        if (const std::size_t wziete = asciiUtf16(surowe.data() + k, ile - k, najpierwNiski, w); wziete > 0) {
            w += wziete;
            k += 2 * wziete;
            continue;
        }
        if (const char16_t ascii = jednostka(k); ascii < 0x80) {
            *w++ = static_cast<char>(ascii);
            k += 2;
            continue;
        }
        const Znak znak =
            znakUtf16(jednostka(k), ile - k >= 4 ? std::optional(jednostka(k + 2)) : std::nullopt);
        if (znak.uciety && !ostatni) {
            break; // its pair may come with the next read
        }
        w = wUtf8(surogat(znak.znak) ? zastepczy : znak.znak, w); // a lone surrogate is no character
        k += 2 * znak.dlugosc;
    }
    if (ostatni && k < ile) {
        // an odd final byte, which a 0x1A after the text may be
        if (surowe[k] != '\x1a' || ile - k != 1) {
            w = wUtf8(zastepczy, w);
        }
        k = ile;
    }
    // One U+001A that ends the text is the old end-of-file mark, as the
    // byte is in a file of bytes: held back until more text shows that it
    // does not end it.
    if (w != dokad.data() && w[-1] == '\x1a') {
        --w;
        wstrzymanyZnak = !ostatni;
    }
    przeniesione = ile - k;
    std::copy(surowe.data() + k, surowe.data() + ile, surowe.data());
    return {dokad.data(), w};
}
