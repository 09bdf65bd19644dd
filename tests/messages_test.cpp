// Messages: a text that cannot be made is an error, and names and items
// are quoted so that no byte of them drives the terminal.
#include "errors.h"
#include "messages.h"
#include "platform.h"
#include "quoting.h"
#include "utf8.h"

#include "utf8_locale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <string>

namespace {

// Messages show names and items by the locale's character set: every test
// of the program runs in the C locale, whatever the environment says, and
// a test that wants another sets it and puts the C locale back.
class CLocale : public ::testing::Environment {
public:
    void SetUp() override
    {
        przygotujZnaki();
        std::setlocale(LC_CTYPE, "C");
    }
};
const ::testing::Environment* const cLocale = ::testing::AddGlobalTestEnvironment(new CLocale);

TEST(Sformatuj, MakesTextsOfAnyLengthOrSaysItCannot)
{
    EXPECT_EQ(sformatuj("%s:%llu: %d", "liczby.txt", 12ULL, -7), "liczby.txt:12: -7");
    const std::string longName(1000, 'x');
    EXPECT_EQ(sformatuj("%s: %s", longName.c_str(), "end"), longName + ": end");
    EXPECT_EQ(sformatuj("%s", ""), "");
    // the lengths about the first try's 256 bytes, the last byte whole
    for (const std::size_t length : {255U, 256U, 257U}) {
        const std::string text(length - 1, 'x');
        EXPECT_EQ(sformatuj("%s.", text.c_str()), text + ".") << length;
    }
#ifndef _WIN32
    // a wide character that the C locale's character set cannot hold,
    // which the C library refuses (MinGW's writes something in its place)
    EXPECT_THROW(sformatuj("%ls", L"\u0105"), Blad);
#endif
}

// A name or an item escapes the quote characters of its message, and no
// others: in English "..." around an item and '...' around a name, in
// Polish „...” around both.
TEST(Pokaz, QuotesNamesAndItems)
{
    const char* const item = "%s:%llu: \"%s\" is not an integer";
    const char* const polishItem = "%s:%llu: „%s” nie jest liczbą całkowitą";
    EXPECT_EQ(pokazNazwe("liczby.txt"), "liczby.txt");
    EXPECT_EQ(pokazNazwe("a b\"c\\d'e"), "a b\"c\\d'e"); // after a colon, unquoted
    EXPECT_EQ(pokazNazwe("a'b\"c", "extra operand '%s'"), "a\\x27b\"c");
    EXPECT_EQ(pokazNazwe("a\n\x1b[2J\x7f"), "a\\x0a\\x1b[2J\\x7f");
    EXPECT_EQ(pokazElement("a b\"c\\d'e", item), "a b\\x22c\\x5cd'e");
    EXPECT_EQ(pokazElement("a\"b", polishItem), "a\"b");
    EXPECT_EQ(pokazElement(std::string("7\0", 2), item), "7\\x00");
}

// The start of a text that fits a number of columns, as the progress line
// is cut short of the terminal's last one: whole characters, up to the
// last that fits.
TEST(WKolumnach, TakesWholeCharactersThatFit)
{
    const Utf8Locale utf8;
    struct Case {
        std::string tekst;
        std::size_t kolumn;
        Wycinek wycinek;
    };
    const Case cases[] = {
        {"abcd", 4, {4, 4}},
        {"abcd", 3, {3, 3}},
        {"abcd", 0, {0, 0}},
        {"\u017c\u00f3\u0142w", 3, {6, 3}}, // two bytes a column
        {"\xc2\x85" "a", 1, {2, 1}},         // a C1 control, unprintable, counts one
        {"\xff" "ab", 2, {2, 2}},             // so does a byte that begins no character
    };
    for (const Case& c : cases) {
        const Wycinek wycinek = wKolumnach(c.tekst, c.kolumn);
        EXPECT_EQ(wycinek.bajty, c.wycinek.bajty) << c.tekst << " in " << c.kolumn;
        EXPECT_EQ(wycinek.kolumny, c.wycinek.kolumny) << c.tekst << " in " << c.kolumn;
    }
    // a wide character takes two columns, where the system says how wide
    if (!naWindows) {
        EXPECT_EQ(wKolumnach("\u65e5\u672c", 3).bajty, 3U);
        EXPECT_EQ(wKolumnach("\u65e5\u672c", 4).kolumny, 4U);
    }
}

// In a UTF-8 locale, and always on Windows, a name or an item shows the
// characters that print as themselves; in the C locale, every byte above
// 0x7E as \xHH.
TEST(Pokaz, ShowsWhatTheLocalePrints)
{
#ifndef _WIN32
    przygotujZnaki(); // once, from the environment, which the tests make C
    ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
#endif
    struct Case {
        std::string bajty;
        std::string pokazane;
    };
    const Case cases[] = {
        {"źródło.txt", "źródło.txt"},
        {"żółw.txt", "żółw.txt"},
        {"日本.txt", "日本.txt"},
        // what prints as nothing or a blank, and what is no character
        {"a\u00a0b", "a\\xc2\\xa0b"},
        {"a\u200bb\u2028c\u3000d\ufeff", "a\\xe2\\x80\\x8bb\\xe2\\x80\\xa8c\\xe3\\x80\\x80d\\xef\\xbb\\xbf"},
        {"\xc2\x85", "\\xc2\\x85"},           // a C1 control
        {"a\nb\x1b[2J", "a\\x0ab\\x1b[2J"},
        {"\xff\xc5\xbc", "\\xffż"},            // an invalid byte, then a character
        {"\xc5", "\\xc5"},                      // a sequence that the name cuts short
        {"\xe2\x82x", "\\xe2\\x82x"},
        {"\xed\xa0\xbd", "\\xed\\xa0\\xbd"},   // a surrogate, as a Windows name may hold
        {"\xc0\xaf", "\\xc0\\xaf"},           // a too-long form
        {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"}, // past U+10FFFF
        {"\U0001F600", "\U0001F600"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pokazNazwe(c.bajty), c.pokazane) << c.bajty;
    }
    // Every character that prints as nothing, on every system alike.
    const char32_t invisible[] = {0x00AD, 0x034F, 0x061C, 0x115F, 0x1160, 0x1680, 0x17B4, 0x180E, 0x200B,
                                  0x202E, 0x2066, 0x2800, 0x3164, 0xFE0F, 0xFFA0, 0xFFF0, 0x1BCA0, 0x1D173,
                                  0xE0001, 0xE0041, 0xE007F, 0xE0100,
                                  // format characters that are not default-ignorable
                                  0x0600, 0x06DD, 0xFFF9, 0xFFFB, 0x110BD, 0x13430, 0x1343F};
    for (const char32_t c : invisible) {
        char bytes[4];
        const std::string character(bytes, wUtf8(c, bytes));
        std::string escaped;
        for (const char b : character) {
            escaped += sformatuj("\\x%02x", static_cast<unsigned char>(b));
        }
        EXPECT_EQ(pokazNazwe("liczby.txt" + character), "liczby.txt" + escaped) << std::hex << static_cast<std::uint32_t>(c);
    }
    // Windows knows no character of the private use planes 15 and 16, and
    // shows none of them
    if (naWindows) {
        EXPECT_EQ(pokazNazwe("a\U000F0000\U0010FFFD"), "a\\xf3\\xb0\\x80\\x80\\xf4\\x8f\\xbf\\xbd");
    }
    // A combining mark shows after a character shown as itself, so a
    // name in decomposed form reads as typed, but not where it would draw
    // over a quote or an escape.
    EXPECT_EQ(pokazNazwe("z\u0307o\u0301\u0328w"), "z\u0307o\u0301\u0328w");
    EXPECT_EQ(pokazNazwe("\u0301a", "'%s'"), "\\xcc\\x81a");
    EXPECT_EQ(pokazNazwe("\u0300a"), "\\xcc\\x80a");
    EXPECT_EQ(pokazNazwe("\u0489a", "'%s'"), "\\xd2\\x89a"); // an enclosing mark
    EXPECT_EQ(pokazNazwe("a'\u0301", "'%s'"), "a\\x27\\xcc\\x81");
    EXPECT_EQ(pokazNazwe("\x01\u0301"), "\\x01\\xcc\\x81");
    const char* const item = "%s:%llu: \"%s\" is not an integer";
    EXPECT_EQ(pokazElement("pięć\"\\", item), "pięć\\x22\\x5c");
    // the quotes of a Polish message, and only they, in an item it quotes
    EXPECT_EQ(pokazElement("„a”\"b", "%s:%llu: „%s” nie jest liczbą całkowitą"),
              "\\xe2\\x80\\x9ea\\xe2\\x80\\x9d\"b");
    // At most 40 bytes: a character that the cut splits is left out,
    // bytes before it that begin none are shown, and an item that ends
    // inside a character shows those bytes too.
    const std::string a38(38, 'a');
    struct Cut {
        std::string item;
        std::string shown;
    };
    const Cut cuts[] = {
        {a38 + "a\u017c", a38 + "a"},
        {a38 + "\xe2\x82p", a38 + "\\xe2\\x82"},
        {a38 + "\xc5", a38 + "\\xc5"},
        {a38 + "\xf8\x88\x80\x80\x80", a38 + "\\xf8\\x88"}, // no form of five bytes
        {a38 + "\xf4\x90\x80\x80", a38 + "\\xf4\\x90"},     // nor past U+10FFFF
        {a38 + "\u017c" + std::string(20, 'b'), a38 + "\u017c"},
    };
    for (const Cut& c : cuts) {
        EXPECT_EQ(pokazElement(c.item, item, 40), c.shown) << c.item;
    }
    // a quote of the message, shown as \xHH, whole or not at all
    EXPECT_EQ(pokazElement(a38 + "\u201e", "%s:%llu: \u201e%s\u201d nie jest liczb\u0105 ca\u0142kowit\u0105", 40), a38);
#ifndef _WIN32
    ASSERT_NE(std::setlocale(LC_CTYPE, "C"), nullptr);
    EXPECT_EQ(pokazNazwe("źródło.txt"), "\\xc5\\xbar\\xc3\\xb3d\\xc5\\x82o.txt");
    EXPECT_EQ(pokazElement(a38 + "a\u017c", item, 40), a38 + "a\\xc5");
#endif
}

} // namespace
