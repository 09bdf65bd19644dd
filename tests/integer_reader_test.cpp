// Reading liczby.txt: what is taken as an integer, and the message for the
// first item that is not one.
#include "command_line.h"
#include "errors.h"
#include "integer_reader.h"
#include "text_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace {

using Liczby = std::vector<std::uint64_t>;

// An item as the tests' messages show it: in the C locale, in which they
// run, every byte above 0x7E as \xHH; on Windows, in UTF-8.
std::string shown([[maybe_unused]] const char* utf8, [[maybe_unused]] const char* cLocale)
{
#ifdef _WIN32
    return utf8;
#else
    return cLocale;
#endif
}

// What reading `text` gives: the integers and their lines, or the message
// it fails with ("" when it succeeds). The same at every piece size.
struct Reading {
    Wczytane wczytane;
    std::string message;
};

Reading readAt(const std::string& text, std::size_t piece)
{
    TextSource source{text, piece};
    Reading reading;
    try {
        reading.wczytane = wczytajLiczby(std::ref(source), "liczby.txt");
    } catch (const Blad& blad) {
        EXPECT_EQ(blad.rodzaj(), RodzajBledu::dane) << blad.tekst();
        reading.message = blad.tekst();
    }
    return reading;
}

Reading readEverywhere(const std::string& text)
{
    const Reading first = readAt(text, pieceSizes[0]);
    for (const std::size_t piece : pieceSizes) {
        const Reading reading = readAt(text, piece);
        EXPECT_EQ(reading.wczytane.liczby, first.wczytane.liczby) << "in pieces of " << piece << ": " << text;
        EXPECT_EQ(reading.wczytane.wiersze, first.wczytane.wiersze) << "in pieces of " << piece << ": " << text;
        EXPECT_EQ(reading.message, first.message) << "in pieces of " << piece << ": " << text;
    }
    return first;
}

Liczby read(const std::string& text)
{
    const Reading reading = readEverywhere(text);
    EXPECT_EQ(reading.message, "") << text;
    return reading.wczytane.liczby;
}

std::string errorOf(const std::string& text)
{
    return readEverywhere(text).message;
}

std::string repeat(const std::string& part, std::size_t times)
{
    std::string text;
    for (std::size_t k = 0; k < times; ++k) {
        text += part;
    }
    return text;
}

TEST(Czytnik, ReadsIntegersInAnyLayout)
{
    struct Case {
        std::string text;
        Liczby liczby;
    };
    const Case cases[] = {
        {"1 7 4", {1, 7, 4}},
        {"", {}},
        {" \t\n\v\f\r", {}},
        // line ends, runs of blanks, no final line break
        {"13\r\n10\r\n\r\n  2 \t 3", {13, 10, 2, 3}},
        // signs and leading zeros
        {"+7 007 +0007", {7, 7, 7}},
        {repeat("0", 1000) + "7", {7}},
        // the bounds, and about those of 32 bits
        {"1 18446744073709551615 +018446744073709551615", {1, 18446744073709551615u, 18446744073709551615u}},
        {"2147483647 2147483648 4294967296", {2147483647, 2147483648, 4294967296}},
        // nine to twenty-one digits, as eight are taken at once
        {"999999999 9999999999 10000000000 123456789012345678 1234567890123456789",
         {999999999, 9999999999, 10000000000, 123456789012345678, 1234567890123456789}},
        {"12345678901234567890 012345678901234567890 10000000000000000000",
         {12345678901234567890u, 12345678901234567890u, 10000000000000000000u}},
    };
    // and with at least 24 bytes after them, which a read takes eight
    // bytes at a time
    const std::string after = " " + repeat("1 ", 12);
    for (const auto& c : cases) {
        EXPECT_EQ(read(c.text), c.liczby) << "text: " << c.text;
        Liczby more = c.liczby;
        more.insert(more.end(), 12, 1);
        EXPECT_EQ(read(c.text + after), more) << "text: " << c.text << after;
    }
}

// A pipe's writer may wait for the answer before it closes: the reader
// must not ask for more once it has the 2001st integer and has seen it end.
TEST(Czytnik, ReadsNoFurtherThanItNeeds)
{
    const std::string head = repeat("5\n", 2000) + "6";
    for (const std::size_t piece : pieceSizes) {
        TextSource source{head + " -1 junk" + std::string(1 << 20, 'x'), piece};
        const Wczytane wczytane = wczytajLiczby(std::ref(source), "liczby.txt");
        ASSERT_EQ(wczytane.liczby.size(), iteracje) << piece;
        EXPECT_EQ(wczytane.liczby.back(), 6) << piece;
        EXPECT_LE(source.lastReadAt, head.size()) << "in pieces of " << piece;
    }
}

// A bad item without end, such as a link to /dev/zero, is read only until
// it can be shown: its 40 bytes and what the character at the cut needs.
TEST(Czytnik, StopsReadingABadItemOnceItCanBeShown)
{
    for (const std::size_t piece : pieceSizes) {
        TextSource source{std::string(1 << 20, 'x'), piece};
        EXPECT_THROW(wczytajLiczby(std::ref(source), "liczby.txt"), Blad);
        EXPECT_LT(source.lastReadAt, 40U + MB_LEN_MAX) << "in pieces of " << piece;
    }
}

TEST(Czytnik, GivesTheLineOfEachInteger)
{
    EXPECT_EQ(readEverywhere("1\n\n2 +3\r\n\v\f4\n").wczytane.wiersze, (std::vector<std::uint64_t>{1, 3, 3, 4}));
    EXPECT_EQ(readEverywhere("7 7\n\n7").wczytane.wiersze, (std::vector<std::uint64_t>{1, 1, 3}));
}

// More integers than a batch holds, as every large file has: all of them,
// on their lines, in batches of at most a few thousand (run under the
// sanitizers too, where a write past a batch would show).
TEST(Czytnik, ReadsMoreIntegersThanABatchHolds)
{
    // plain integers, and signed ones, which go the general way
    for (const std::string sign : {"", "+"}) {
        std::string text;
        Liczby want;
        for (std::uint64_t k = 1; k <= 10000; ++k) {
            text += sign + std::to_string(k) + (k % 3 == 0 ? "\n" : " ");
            want.push_back(k);
        }
        TextSource source{text, 1 << 16};
        std::vector<std::uint64_t> got;
        std::vector<std::uint64_t> lines;
        std::size_t largest = 0;
        PlainReader strumien(std::ref(source), "liczby.txt", wszystkie);
        while (const std::optional<Partia> partia = strumien.nastepna()) {
            checkPartia(*partia);
            got.insert(got.end(), partia->liczby.begin(), partia->liczby.end());
            lines.insert(lines.end(), partia->wiersze.begin(), partia->wiersze.end());
            largest = std::max(largest, partia->liczby.size());
        }
        EXPECT_EQ(strumien.ile(), want.size()) << "sign '" << sign << "'";
        EXPECT_EQ(got, want) << "sign '" << sign << "'";
        ASSERT_EQ(lines.size(), want.size()) << "sign '" << sign << "'";
        EXPECT_EQ(lines.back(), 3334U) << "sign '" << sign << "'";
        EXPECT_LE(largest, 4096U) << "sign '" << sign << "'";
    }
}

// A file is read up to 64 KiB at a time: an item is the same where the
// end of a full read cuts it.
TEST(Czytnik, ReadsItemsAcrossBlockBoundaries)
{
    constexpr std::size_t blok = 1 << 16;
    for (std::size_t przed = 0; przed <= 12; ++przed) {
        const std::string odstep(blok - przed, '\n');
        const std::string line = "liczby.txt:" + std::to_string(blok - przed + 1) + ": ";
        EXPECT_EQ(read(odstep + "18446744073709551615 +0007"), (Liczby{18446744073709551615u, 7})) << przed;
        EXPECT_EQ(errorOf(odstep + "18446744073709551616"),
                  line + "\"18446744073709551616\" is out of range 1 to 18446744073709551615")
            << przed;
        EXPECT_EQ(errorOf(odstep + "1234567x9 1"), line + "\"1234567x9\" is not an integer") << przed;
    }
}

TEST(Czytnik, SkipsAByteOrderMarkAtTheStartOnly)
{
    const std::string mark = "\xef\xbb\xbf";
    EXPECT_EQ(read(mark + "7 13"), (Liczby{7, 13}));
    EXPECT_EQ(read(mark), Liczby{});
    EXPECT_EQ(errorOf(mark + "\n\n7x"), "liczby.txt:3: \"7x\" is not an integer");
    EXPECT_EQ(errorOf(mark + mark + "7"), "liczby.txt:1: \"\\xef\\xbb\\xbf7\" is not an integer");
    EXPECT_EQ(errorOf("1 " + mark + "7"), "liczby.txt:1: \"\\xef\\xbb\\xbf7\" is not an integer");
    EXPECT_EQ(errorOf(" " + mark + "7"), "liczby.txt:1: \"\\xef\\xbb\\xbf7\" is not an integer");
    EXPECT_EQ(errorOf("12 " + mark + "7"), "liczby.txt:1: \"\\xef\\xbb\\xbf7\" is not an integer");
    EXPECT_EQ(errorOf("\xef\xbb" "7"), "liczby.txt:1: \"\\xef\\xbb7\" is not an integer");
}

TEST(Czytnik, ReadsUtf16AsTheTextItHolds)
{
    for (const bool le : {true, false}) {
        SCOPED_TRACE(le ? "little-endian" : "big-endian");
        EXPECT_EQ(read(utf16(u"7 13\r\n+0010\r\n", le)), (Liczby{7, 13, 10}));
        EXPECT_EQ(read(utf16(u"", le)), Liczby{});
        EXPECT_EQ(readEverywhere(utf16(u"1\n\n2 3", le)).wczytane.wiersze, (std::vector<std::uint64_t>{1, 3, 3}));
        // a bad item, shown by its UTF-8 bytes: a letter, a surrogate pair
        const auto notAnInteger = [](int line, const std::string& item) {
            return "liczby.txt:" + std::to_string(line) + ": \"" + item + "\" is not an integer";
        };
        EXPECT_EQ(errorOf(utf16(u"7\n1\u0105 2", le)), notAnInteger(2, shown("1\u0105", "1\\xc4\\x85")));
        EXPECT_EQ(errorOf(utf16(u"\U0001F600", le)), notAnInteger(1, shown("\U0001F600", "\\xf0\\x9f\\x98\\x80")));
        EXPECT_EQ(errorOf(utf16(u"0 1", le)), "liczby.txt:1: \"0\" is out of range 1 to 18446744073709551615");
        // more than a whole first read of 64 KiB
        EXPECT_EQ(read(utf16(std::u16string(50000, u' ') + u"7", le)), Liczby{7});
        // lone surrogates, high and low, and an odd final byte: U+FFFD
        const std::u16string highAlone{u'7', 0xD800, u' ', u'1'};
        const std::u16string lowAlone{u'7', 0xDC00};
        const std::u16string highLast{u'1', u' ', u'7', 0xD83D};
        const std::string replaced = notAnInteger(1, shown("7\ufffd", "7\\xef\\xbf\\xbd"));
        EXPECT_EQ(errorOf(utf16(highAlone, le)), replaced);
        EXPECT_EQ(errorOf(utf16(lowAlone, le)), replaced);
        EXPECT_EQ(errorOf(utf16(highLast, le)), replaced);
        EXPECT_EQ(errorOf(utf16(u"1 7", le) + "7"), replaced);
    }
    // without a mark, bytes stay bytes
    EXPECT_EQ(errorOf(std::string("7\0", 2)), "liczby.txt:1: \"7\\x00\" is not an integer");
}

// Windows' copy ends a file it joins with a 0x1A, the old end-of-file mark.
TEST(Czytnik, IgnoresOneFinal0x1AOnly)
{
    EXPECT_EQ(read("7 13\r\n\x1a"), (Liczby{7, 13}));
    EXPECT_EQ(read("7 13\x1a"), (Liczby{7, 13}));
    EXPECT_EQ(read("\x1a"), Liczby{});
    EXPECT_EQ(read(utf16(u"7", true) + "\x1a"), Liczby{7});
    EXPECT_EQ(errorOf("7 13\x1a\x1a"), "liczby.txt:1: \"13\\x1a\" is not an integer");
    EXPECT_EQ(errorOf("7 13\x1a "), "liczby.txt:1: \"13\\x1a\" is not an integer");
    EXPECT_EQ(errorOf("7 \x1a 8"), "liczby.txt:1: \"\\x1a\" is not an integer");
    EXPECT_EQ(errorOf("7\x1a" "8"), "liczby.txt:1: \"7\\x1a8\" is not an integer");
}

// Every byte value between two digits: whitespace splits them, a digit
// joins them, and anything else makes the item bad, shown as itself when it
// is printable ASCII but for the quote and the backslash.
TEST(Czytnik, ClassifiesAndShowsEveryByte)
{
    const std::string whitespace = " \t\n\v\f\r";
    const std::string digits = "0123456789";
    for (int value = 0; value < 256; ++value) {
        const char byte = static_cast<char>(value);
        const std::string text = std::string("1") + byte + "2";
        if (whitespace.find(byte) != std::string::npos) {
            EXPECT_EQ(read(text), (Liczby{1, 2})) << "byte " << value;
        } else if (digits.find(byte) != std::string::npos) {
            EXPECT_EQ(read(text), Liczby{102 + 10 * static_cast<std::uint64_t>(byte - '0')}) << "byte " << value;
        } else {
            const bool asItself = value >= 0x20 && value <= 0x7e && byte != '"' && byte != '\\';
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", value);
            const std::string shown = asItself ? std::string(1, byte) : std::string(escaped);
            EXPECT_EQ(errorOf(text), "liczby.txt:1: \"1" + shown + "2\" is not an integer") << "byte " << value;
        }
    }
}

TEST(Czytnik, NamesTheFirstBadItem)
{
    struct Case {
        std::string text;
        std::string message;
    };
    const std::string notInteger = "\" is not an integer";
    const std::string outOfRange = "\" is out of range 1 to 18446744073709551615";
    const Case cases[] = {
        // not integers
        {"abc", "liczby.txt:1: \"abc" + notInteger},
        {"12abc", "liczby.txt:1: \"12abc" + notInteger},
        {"1.5", "liczby.txt:1: \"1.5" + notInteger},
        {"+", "liczby.txt:1: \"+" + notInteger},
        {"-", "liczby.txt:1: \"-" + notInteger},
        {"+-1", "liczby.txt:1: \"+-1" + notInteger},
        {"0x10", "liczby.txt:1: \"0x10" + notInteger},
        {"1,000", "liczby.txt:1: \"1,000" + notInteger},
        {"99999999999x", "liczby.txt:1: \"99999999999x" + notInteger},
        {"1234567+9", "liczby.txt:1: \"1234567+9" + notInteger}, // a sign inside, wherever the cut
        {"1:", "liczby.txt:1: \"1:" + notInteger},               // the byte after '9', and one
        {"5/", "liczby.txt:1: \"5/" + notInteger},               // before '0'
        {"5\xb0", "liczby.txt:1: \"5\\xb0" + notInteger},       // Latin-1's degree sign
        {"x\n2", "liczby.txt:1: \"x" + notInteger},               // a line feed ends a bad item
        // bytes that are not printable ASCII, and the quote and backslash
        {std::string("7\0", 2), "liczby.txt:1: \"7\\x00" + notInteger},
        {"a\"b\\c\x7f", "liczby.txt:1: \"a\\x22b\\x5cc\\x7f" + notInteger},
        // out of range
        {"0", "liczby.txt:1: \"0" + outOfRange},
        {"-0", "liczby.txt:1: \"-0" + outOfRange},
        {"+000", "liczby.txt:1: \"+000" + outOfRange},
        {"-5", "liczby.txt:1: \"-5" + outOfRange},
        {"-2147483648", "liczby.txt:1: \"-2147483648" + outOfRange},
        {"0 1", "liczby.txt:1: \"0" + outOfRange},                   // short plain items followed
        {"18446744073709551616 1", "liczby.txt:1: \"18446744073709551616" + outOfRange}, // by more, as most are
        {"-18446744073709551615", "liczby.txt:1: \"-18446744073709551615" + outOfRange},
        {"18446744073709551616", "liczby.txt:1: \"18446744073709551616" + outOfRange},
        {"184467440737095516150", "liczby.txt:1: \"184467440737095516150" + outOfRange}, // through the bound and on
        {"99999999999999999999", "liczby.txt:1: \"99999999999999999999" + outOfRange},
        {"18446744073709551623", "liczby.txt:1: \"18446744073709551623" + outOfRange}, // 2^64 + 7
        {"20000000000000000000", "liczby.txt:1: \"20000000000000000000" + outOfRange},
        {"100000000000000000000", "liczby.txt:1: \"100000000000000000000" + outOfRange},
        // zeros alone, of every length that the eight-byte path takes
        {repeat("0", 8), "liczby.txt:1: \"" + repeat("0", 8) + outOfRange},
        {repeat("0", 10), "liczby.txt:1: \"" + repeat("0", 10) + outOfRange},
        {repeat("0", 11), "liczby.txt:1: \"" + repeat("0", 11) + outOfRange},
        {repeat("0", 19), "liczby.txt:1: \"" + repeat("0", 19) + outOfRange},
        {repeat("0", 20), "liczby.txt:1: \"" + repeat("0", 20) + outOfRange},
        {repeat("0", 21), "liczby.txt:1: \"" + repeat("0", 21) + outOfRange},
        // 2^64 + 165897601 after leading zeros, which once wrapped into range
        {repeat("0", 45) + "18446744073875449217", "liczby.txt:1: \"" + repeat("0", 40) + "..." + outOfRange},
        // the line is 1 more than the line feeds before the item
        {"1 2\n3\r\n\n 4 x 5", "liczby.txt:4: \"x" + notInteger},
        {"\n\n\n0", "liczby.txt:4: \"0" + outOfRange},
        // only the first bad item counts
        {"1 foo 0", "liczby.txt:1: \"foo" + notInteger},
        // items longer than 40 bytes show their first 40 and "..."
        {repeat("a", 40), "liczby.txt:1: \"" + repeat("a", 40) + notInteger},
        {repeat("a", 41), "liczby.txt:1: \"" + repeat("a", 40) + "..." + notInteger},
        {repeat("9", 100), "liczby.txt:1: \"" + repeat("9", 40) + "..." + outOfRange},
        {repeat("9", 100) + "x", "liczby.txt:1: \"" + repeat("9", 40) + "..." + notInteger},
        {repeat("\x01", 45), "liczby.txt:1: \"" + repeat("\\x01", 40) + "..." + notInteger},
    };
    // and each as it stands and with at least 24 bytes after it, which a
    // read takes eight bytes at a time
    const std::string after = " " + repeat("1 ", 12);
    for (const auto& c : cases) {
        EXPECT_EQ(errorOf(c.text), c.message) << "text: " << c.text;
        EXPECT_EQ(errorOf(c.text + after), c.message) << "text: " << c.text << after;
    }
}

TEST(Czytnik, IgnoresWhatFollowsThe2001stInteger)
{
    EXPECT_EQ(errorOf(repeat("1 ", 2001) + "abc 0"), "");
}

// Inputs whose reads fail, at once or after some bytes: the failure
// passes up with its code, never taken for the end of the input.
TEST(Czytnik, PassesAFailedReadUp)
{
    for (const std::string given : {"", "1 2 3 "}) {
        // Gives those bytes, then fails.
        const Zrodlo failing = [left = given](std::span<char> to) mutable -> std::size_t {
            if (left.empty()) {
                throw Blad(RodzajBledu::wejscie, EIO);
            }
            const std::size_t size = left.copy(to.data(), to.size());
            left.erase(0, size);
            return size;
        };
        try {
            wczytajLiczby(failing, "liczby.txt");
            ADD_FAILURE() << "no error after '" << given << "'";
        } catch (const Blad& blad) {
            EXPECT_EQ(blad.rodzaj(), RodzajBledu::wejscie);
            EXPECT_EQ(blad.kod().value(), EIO);
        }
    }
}

} // namespace
