// The gettext back-end: a translation is used only when its directives are
// the original's.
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

} // namespace
