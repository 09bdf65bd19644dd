// UTF-8: which bytes make a character, and names to and from UTF-16.
#include "utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ZnakUtf8, TakesStrictUtf8Only)
{
    struct Case {
        std::string bajty;
        char32_t znak;       // when it is one
        std::size_t dlugosc; // 0: none
        bool uciety;
    };
    const Case cases[] = {
        {"a", U'a', 1, false},
        {"\xc5\x82x", U'ł', 2, false},
        {"\xe6\x97\xa5", U'日', 3, false},
        {"\xf0\x9f\x98\x80", 0x1F600, 4, false},
        {"\xf4\x8f\xbf\xbf", 0x10FFFF, 4, false},
        {"\xed\x9f\xbf", 0xD7FF, 3, false},
        {"\xee\x80\x80", 0xE000, 3, false},
        // cut short, where more bytes could make a character
        {"\xc5", 0, 0, true},
        {"\xe6\x97", 0, 0, true},
        {"\xf0\x9f\x98", 0, 0, true},
        // never a character, however it goes on
        {"\x80", 0, 0, false},
        {"\xc0\xaf", 0, 0, false},         // a too-long "/"
        {"\xc1", 0, 0, false},
        {"\xe0\x9f", 0, 0, false},         // too long, seen at the second byte
        {"\xed\xa0\x80", 0, 0, false},     // a surrogate
        {"\xed\xa0", 0, 0, false},
        {"\xf0\x8f\xbf\xbf", 0, 0, false}, // too long
        {"\xf4\x90", 0, 0, false},         // past U+10FFFF
        {"\xf5\x80\x80\x80", 0, 0, false},
        {"\xff", 0, 0, false},
        {"\xc5x", 0, 0, false},
        {"", 0, 0, false},
    };
    for (const Case& c : cases) {
        const Znak znak = znakUtf8(c.bajty);
        EXPECT_EQ(znak.dlugosc, c.dlugosc) << testing::PrintToString(c.bajty);
        EXPECT_EQ(znak.uciety, c.uciety) << testing::PrintToString(c.bajty);
        if (c.dlugosc != 0) {
            EXPECT_EQ(znak.znak, c.znak) << testing::PrintToString(c.bajty);
        }
    }
}

TEST(Utf16, EveryNameSurvivesTheRoundTrip)
{
    struct Case {
        std::wstring jednostki;
        std::string bajty;
    };
    const Case cases[] = {
        {L"liczby.txt", "liczby.txt"},
        {{0x142, 0xF3, 0x64, 0x17A}, "\xc5\x82\xc3\xb3\x64\xc5\xba"}, // łódź
        {{0x65E5, 0x672C}, "\xe6\x97\xa5\xe6\x9c\xac"},                  // 日本
        {{0xD83D, 0xDE00}, "\xf0\x9f\x98\x80"},                          // a pair
        {{0xD800, 0xDC00}, "\xf0\x90\x80\x80"},                          // the first pair, U+10000
        {{0xD83D, L'a'}, "\xed\xa0\xbd" "a"},                            // lone high
        {{0xDE00}, "\xed\xb8\x80"},                                      // lone low
        {{0xDE00, 0xD83D}, "\xed\xb8\x80\xed\xa0\xbd"},                  // a pair the wrong way round
        {{0xDC00, 0xDC00}, "\xed\xb0\x80\xed\xb0\x80"},                  // two lone lows
    };
    for (const Case& c : cases) {
        EXPECT_EQ(doUtf8(c.jednostki), c.bajty);
        EXPECT_EQ(zUtf8(c.bajty), c.jednostki) << testing::PrintToString(c.bajty);
    }
    // bytes that are no character come back as U+FFFD each
    EXPECT_EQ(zUtf8("a\xff\xc5"), (std::wstring{L'a', 0xFFFD, 0xFFFD}));
}

} // namespace
