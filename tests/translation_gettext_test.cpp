// The gettext back-end: a translation is used only when its directives are
// the original's, and its control characters too.
#include "translation_gettext.h"

#include <gtest/gtest.h>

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
        {"%s: only %zu of %zu", "%s: tylko %zd z %zu", false},
        {"%s: only %zu of %zu", "%s: tylko %zs z %zu", false},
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

// A translation may not add a line or drive the terminal.
TEST(ZgodneZnakiSterujace, TakesOnlyTheOriginalsLineFeeds)
{
    struct Case {
        const char* oryginal;
        const char* tlumaczenie;
        bool zgodne;
    };
    const Case cases[] = {
        {"extra operand '%s'", "nadmiarowy argument „%s”", true},
        {"Usage: wesole\n", "Składnia: wesole\n", true},
        {"a\nb\n", "c\nd\n", true},
        // a line more or less
        {"extra operand '%s'", "extra operand '%s'\nwesole: all is well", false},
        {"a\nb\n", "a b\n", false},
        // controls that drive a terminal, a C1 control in UTF-8, DEL
        {"extra operand '%s'", "\033]0;owned\007extra operand '%s'", false},
        {"extra operand '%s'", "\033[1A\033[2Kextra operand '%s'", false},
        {"extra operand '%s'", "extra operand '%s'\r", false},
        {"extra operand '%s'", "\xc2\x9b" "2Jextra operand '%s'", false},
        {"extra operand '%s'", "extra\x7f operand '%s'", false},
        {"extra operand '%s'", "extra\toperand '%s'", false},
        // what only looks like one
        {"extra operand '%s'", "ext\xc2\xa0ra \xc5\x82 '%s'", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zgodneZnakiSterujace(c.oryginal, c.tlumaczenie), c.zgodne) << c.oryginal << " -> " << c.tlumaczenie;
    }
}

} // namespace
