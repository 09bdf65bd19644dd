// The input's text as the reader takes it, byte for byte: byte-order
// marks, UTF-16 decoded into UTF-8, and the final 0x1A.
#include "input_text.h"
#include "text_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

// The whole text that Tekst makes of `bytes` read in pieces of `piece`,
// in its own buffer, or straight into the caller's where `into` is given.
std::string textOf(const std::string& bytes, std::size_t piece, std::span<char> into = {})
{
    TextSource source{bytes, piece};
    const Zrodlo zrodlo = std::ref(source);
    Tekst tekst(zrodlo);
    std::string text;
    for (std::span<const char> blok = tekst.pierwszy(); !blok.empty();
         blok = into.empty() ? tekst.nastepny() : tekst.nastepny(into)) {
        text.append(blok.data(), blok.size());
    }
    // A terminal would need Ctrl-D once more for each read past the end.
    EXPECT_EQ(source.readsAtEnd, 1U) << "in pieces of " << piece;
    return text;
}

const std::string replacement = "\xef\xbf\xbd"; // U+FFFD

TEST(Tekst, DecodesUtf16IntoUtf8)
{
    struct Case {
        std::u16string units;
        std::string text;
    };
    const Case cases[] = {
        {u"", ""},
        {u"7 13\r\n", "7 13\r\n"},
        // the edges of the UTF-8 lengths
        {u"\u007f\u0080", "\x7f\xc2\x80"},
        {u"\u07ff\u0800", "\xdf\xbf\xe0\xa0\x80"},
        {u"\ud7ff\ue000\uffff", "\xed\x9f\xbf\xee\x80\x80\xef\xbf\xbf"},
        // surrogate pairs, at the edges of their ranges
        {{0xD800, 0xDC00}, "\xf0\x90\x80\x80"},
        {{0xDBFF, 0xDFFF}, "\xf4\x8f\xbf\xbf"},
        {{0xD83D, 0xDE00, u'7'}, "\xf0\x9f\x98\x80" "7"},
        // lone surrogates: a low one, a high one before a unit that is not
        // low, two highs, a high one at the end
        {{u'7', 0xDC00, u'8'}, "7" + replacement + "8"},
        {{0xDFFF}, replacement},
        {{0xDC00, 0xDC00}, replacement + replacement},
        {{0xD800, 0xE000}, replacement + "\xee\x80\x80"},
        {{0xD800, u' '}, replacement + " "},
        {{0xD800, 0xD800, 0xDC00}, replacement + "\xf0\x90\x80\x80"},
        {{u'1', 0xD83D}, "1" + replacement},
        // a U+001A is a character like any other, but for one that ends
        // the text, the old end-of-file mark
        {u"7\u001a8", "7\x1a" "8"},
        {u"7\u001a", "7"},
        {u"7\u001a\u001a", "7\x1a"},
        {u"\u001a", ""},
        {u"7\u001a\r\n", "7\x1a\r\n"},
    };
    for (const bool le : {true, false}) {
        for (const Case& c : cases) {
            for (const std::size_t piece : pieceSizes) {
                EXPECT_EQ(textOf(utf16(c.units, le), piece), c.text)
                    << (le ? "little" : "big") << "-endian, in pieces of " << piece << ", case " << &c - cases;
            }
        }
    }
}

TEST(Tekst, DecodesEightUnitsAtOnceAsOneAtATime)
{
    // A text of integers, in which one unit of each kind stands at every
    // place of a group of eight and of the end: below 0x80, the most
    // there is, and above it by its low byte alone, by its high byte
    // alone and by both; read into the text's own buffer and into the
    // caller's, as the producer of pieces reads it.
    const std::u16string ascii = u"0123456789 13\r\n\t+7 x  2001\v\f42 65536 ";
    std::vector<char> into(rozmiarBloku);
    for (const char16_t other : {u'\u007f', u'\u0080', u'\u00ff', u'\u0100', u'\u0130', u'\uff10'}) {
        for (std::size_t at = 0; at < ascii.size(); ++at) {
            std::u16string units = ascii;
            units[at] = other;
            std::string text(ascii.begin(), ascii.end());
            const std::string utf8 = other < 0x80    ? std::string{static_cast<char>(other)}
                                     : other < 0x800 ? std::string{static_cast<char>(0xC0 | other >> 6),
                                                                   static_cast<char>(0x80 | (other & 0x3F))}
                                                     : std::string{static_cast<char>(0xE0 | other >> 12),
                                                                   static_cast<char>(0x80 | (other >> 6 & 0x3F)),
                                                                   static_cast<char>(0x80 | (other & 0x3F))};
            text.replace(at, 1, utf8);
            for (const bool le : {true, false}) {
                for (const std::size_t piece : {std::size_t{3}, std::size_t{16}, rozmiarBloku}) {
                    const std::string bytes = utf16(units, le);
                    EXPECT_EQ(textOf(bytes, piece), text) << "U+" << std::hex << int{other} << " at " << at;
                    EXPECT_EQ(textOf(bytes, piece, into), text) << "U+" << std::hex << int{other} << " at " << at;
                }
            }
        }
    }
}

TEST(Tekst, TakesAsciiOnVectorsAsOnWords)
{
    // Both ways of taking a run of units below 0x80, on every length up
    // to five groups of sixteen and with one other unit at every place,
    // above 0x7F by its low byte or by its high byte: the whole groups of
    // eight before it, each unit's byte.
    for (const bool le : {true, false}) {
        for (std::size_t units = 0; units <= 80; ++units) {
            for (std::size_t at = 0; at <= 2 * units; ++at) {
                const std::size_t other = at / 2;
                std::u16string text;
                for (std::size_t k = 0; k < units; ++k) {
                    text += k != other ? static_cast<char16_t>(u'0' + k % 10) : at % 2 ? u'\u0100' : u'\u0080';
                }
                const std::string bytes = utf16(text, le).substr(2); // no mark
                const std::size_t want = std::min(other, units) / 8 * 8;
                std::string vectors(units, '\0');
                std::string words(units, '\0');
                ASSERT_EQ(asciiUtf16(bytes.data(), bytes.size(), le, vectors.data()), want) << units << " " << other;
                ASSERT_EQ(asciiUtf16Przenosnie(bytes.data(), bytes.size(), le, words.data()), want) << units;
                const std::string ascii(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(want));
                EXPECT_EQ(vectors.substr(0, want), ascii) << units << " units, the other at " << other;
                EXPECT_EQ(words.substr(0, want), ascii) << units << " units, the other at " << other;
            }
        }
    }
}

TEST(Tekst, TakesMarksAndTheFinal0x1A)
{
    struct Case {
        std::string bytes;
        std::string text;
    };
    const Case cases[] = {
        // no mark: bytes stay bytes, invalid UTF-8 and all
        {""s, ""s},
        {"7 \xff\xfe\x00"s, "7 \xff\xfe\x00"s},
        {"\xfe"s, "\xfe"s},
        {"\xef\xbb"s, "\xef\xbb"s},
        // a UTF-8 mark, at the very start only
        {"\xef\xbb\xbf" "7"s, "7"s},
        {"\xef\xbb\xbf"s, ""s},
        {"\xef\xbb\xbf\xef\xbb\xbf"s, "\xef\xbb\xbf"s},
        {" \xef\xbb\xbf"s, " \xef\xbb\xbf"s},
        {"12 \xef\xbb\xbf" "7"s, "12 \xef\xbb\xbf" "7"s}, // a later read that is one
        {"       \xef\xbb\xbf" "7"s, "       \xef\xbb\xbf" "7"s}, // one that starts with one
        // one final 0x1A, and no other
        {"7\x1a"s, "7"s},
        {"\x1a"s, ""s},
        {"7\x1a\x1a"s, "7\x1a"s},
        {"7\x1a" "89 1"s, "7\x1a" "89 1"s},
        {"\x1a\x1a\x1a 1"s, "\x1a\x1a\x1a 1"s},
        {"\xef\xbb\xbf\x1a"s, ""s},
        // after UTF-16, an odd final byte is U+FFFD, unless it is the 0x1A
        {"\xff\xfe" "7\x00\x1a"s, "7"s},
        {"\xff\xfe" "7\x00" "8"s, "7" + replacement},
        {"\xfe\xff\x00" "7\x01"s, "7" + replacement},
        // a lone high surrogate, then an odd final byte: one U+FFFD each
        {"\xff\xfe" "7\x00\x00\xd8" "8"s, "7" + replacement + replacement},
    };
    for (const Case& c : cases) {
        for (const std::size_t piece : pieceSizes) {
            EXPECT_EQ(textOf(c.bytes, piece), c.text) << "in pieces of " << piece << ", case " << &c - cases;
        }
    }
}

// Whether a byte-order mark is there is decided as soon as the bytes read
// cannot begin one, so that a first line of a byte or two from a pipe or a
// terminal is taken at once.
TEST(Tekst, DecidesTheMarkAsSoonAsItCan)
{
    struct Case {
        std::string bytes;
        std::size_t read; // bytes read when the first text is handed out
    };
    const Case cases[] = {
        {"x\nmore", 1},
        {"7", 1},
        {"\xef\xbb\xbf" "7x", 4}, // the mark, and the text after it
        {"\xef\xbbx", 3},
        {"\xefx", 2},
        {"\xff\xfe" "7\x00"s, 4},
        {"\xfe\xff", 2},
        {"\xffx", 2},
        {"\xfe", 1},
    };
    for (const Case& c : cases) {
        TextSource source{c.bytes, 1};
        const Zrodlo zrodlo = std::ref(source);
        Tekst tekst(zrodlo);
        tekst.pierwszy();
        EXPECT_EQ(source.at, c.read) << "case " << &c - cases;
    }
}

} // namespace
