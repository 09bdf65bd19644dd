// Messages: a translation is used only when its directives are the
// original's, a text that cannot be made is an error, and names and items
// are quoted so that no byte of them drives the terminal.
#include "messages.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

TEST(ZgodneDyrektywy, TakesOnlyTheOriginalsDirectives)
{
    struct Case {
        const char* oryginal;
        const char* tlumaczenie;
        bool zgodne;
    };
    const Case cases[] = {
        // the same directives in the same order, the words around them free
        {"write error: %s", "błąd zapisu: %s", true},
        {"%s:%llu: \"%s\" is not an integer", "%s:%llu: \"%s\" nie jest liczbą", true},
        {"%s: only %zu of %zu", "%s: tylko %zu z %zu (100%%)", true},
        {"standard input", "standardowe wejście", true},
        {"50%% done", "50 %% zrobione", true},
        // other directives, or more or fewer
        {"write error: %s", "błąd zapisu: %d", false},
        {"write error: %s", "%s%s%s", false},
        {"write error: %s", "błąd zapisu", false},
        {"standard input", "%s", false},
        {"%s:%llu: \"%s\"", "%s:%lu: \"%s\"", false},
        {"%s:%llu: \"%s\"", "%llu:%s: \"%s\"", false},
        {"out of range %d to %d", "poza zakresem %d do %999999999d", false},
        {"out of range %d to %d", "poza zakresem %-d do %d", false},
        {"write error: %s", "%p", false},
        {"write error: %s", "%s %%", true},
        {"write error: %s", "%s %", false},
        {"write error: %s", "%s %5%", false},
        // never one that writes memory or takes arguments out of turn
        {"write error: %s", "%n%s", false},
        {"out of range %d to %d", "%*d %d", false},
        {"out of range %d to %d", "%2$d %1$d", false},
        {"out of range %d to %d", "%1$d %2$d", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zgodneDyrektywy(c.oryginal, c.tlumaczenie), c.zgodne) << c.oryginal << " -> " << c.tlumaczenie;
    }
}

TEST(Sformatuj, MakesTextsOfAnyLengthOrSaysItCannot)
{
    EXPECT_EQ(sformatuj("%s:%llu: %d", "liczby.txt", 12ULL, -7), "liczby.txt:12: -7");
    const std::string longName(1000, 'x');
    EXPECT_EQ(sformatuj("%s: %s", longName.c_str(), "end"), longName + ": end");
    EXPECT_EQ(sformatuj("%s", ""), "");
#ifndef _WIN32
    // a wide character that the C locale's character set cannot hold,
    // which the C library refuses (MinGW's writes something in its place)
    EXPECT_THROW(sformatuj("%ls", L"\u0105"), std::runtime_error);
#endif
}

TEST(Pokaz, QuotesNamesAndItems)
{
    EXPECT_EQ(pokazNazwe("liczby.txt"), "liczby.txt");
    EXPECT_EQ(pokazNazwe("a b\"c\\d"), "a b\"c\\d");
    EXPECT_EQ(pokazNazwe("a\n\x1b[2J\x7f\xc5\xbc"), "a\\x0a\\x1b[2J\\x7f\\xc5\\xbc");
    EXPECT_EQ(pokazElement("a b\"c\\d"), "a b\\x22c\\x5cd");
    EXPECT_EQ(pokazElement(std::string("7\0", 2)), "7\\x00");
}

} // namespace
