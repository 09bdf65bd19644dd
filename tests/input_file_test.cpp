// Reading liczby.txt: what is taken as an integer, and the message for the
// first item that is not one.
#include "input_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <ios>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace {

using Liczby = std::vector<std::int32_t>;

Liczby read(const std::string& text)
{
    std::istringstream plik(text);
    return wczytajLiczby(plik, "liczby.txt");
}

// The message that reading `text` fails with, or "" when it succeeds.
std::string errorOf(const std::string& text)
{
    try {
        read(text);
    } catch (const std::runtime_error& blad) {
        return blad.what();
    }
    return "";
}

std::string repeat(const std::string& part, std::size_t times)
{
    std::string text;
    for (std::size_t k = 0; k < times; ++k) {
        text += part;
    }
    return text;
}

TEST(WczytajLiczby, ReadsIntegersInAnyLayout)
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
        // the bounds
        {"1 2147483647 +02147483647", {1, 2147483647, 2147483647}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(read(c.text), c.liczby) << "text: " << c.text;
    }
}

TEST(WczytajLiczby, StopsRightAfterThe2001stInteger)
{
    std::istringstream plik(repeat("5\n", 2000) + "6 -1 junk");
    const Liczby liczby = wczytajLiczby(plik, "liczby.txt");
    ASSERT_EQ(liczby.size(), iteracje);
    EXPECT_EQ(liczby.back(), 6);
    std::string rest(std::istreambuf_iterator<char>(plik), {});
    EXPECT_EQ(rest, " -1 junk");
}

TEST(WczytajLiczby, NamesTheFirstBadItem)
{
    struct Case {
        std::string text;
        std::string message;
    };
    const std::string notInteger = "\" is not an integer";
    const std::string outOfRange = "\" is out of range 1 to 2147483647";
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
        // bytes that are not printable ASCII, and the quote and backslash
        {"\xef\xbb\xbf" "7", "liczby.txt:1: \"\\xef\\xbb\\xbf7" + notInteger},
        {std::string("7\0", 2), "liczby.txt:1: \"7\\x00" + notInteger},
        {"a\"b\\c\x7f", "liczby.txt:1: \"a\\x22b\\x5cc\\x7f" + notInteger},
        // out of range
        {"0", "liczby.txt:1: \"0" + outOfRange},
        {"-0", "liczby.txt:1: \"-0" + outOfRange},
        {"+000", "liczby.txt:1: \"+000" + outOfRange},
        {"-5", "liczby.txt:1: \"-5" + outOfRange},
        {"-2147483648", "liczby.txt:1: \"-2147483648" + outOfRange},
        {"2147483648", "liczby.txt:1: \"2147483648" + outOfRange},
        {"99999999999999999999", "liczby.txt:1: \"99999999999999999999" + outOfRange},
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
    for (const auto& c : cases) {
        EXPECT_EQ(errorOf(c.text), c.message) << "text: " << c.text;
    }
}

TEST(WczytajLiczby, IgnoresWhatFollowsThe2001stInteger)
{
    EXPECT_EQ(errorOf(repeat("1 ", 2001) + "abc 0"), "");
}

// A file whose reads fail the way a file stream's do: by throwing.
class FailingBuffer : public std::streambuf {
protected:
    int_type underflow() override
    {
        throw std::ios_base::failure("read failed", std::error_code(EIO, std::generic_category()));
    }
};

TEST(WczytajLiczby, ReportsAFailedReadWithItsReason)
{
    FailingBuffer bufor;
    std::istream plik(&bufor);
    try {
        wczytajLiczby(plik, "liczby.txt");
        FAIL() << "the failed read went unnoticed";
    } catch (const std::runtime_error& blad) {
        EXPECT_STREQ(blad.what(), "liczby.txt: Input/output error");
    }
}

} // namespace
