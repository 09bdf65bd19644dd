// The hint for a missing file: which names are like the one typed.
#include "name_hint.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PodobnaNazwa, TakesCaseAnExtensionMoreOrAnother)
{
    struct Case {
        const char* kandydat;
        const char* nazwa;
        bool podobna;
    };
    const Case cases[] = {
        // the same but for ASCII case, every letter of it
        {"Liczby.txt", "liczby.txt", true},
        {"LICZBY.TXT", "liczby.txt", true},
        {"DANE.TXT", "dane.txt", true},
        {"zyx.txt", "ZYX.TXT", true},
        {"liczby.txt", "liczby.txt", false}, // never the name itself
        {"liczby-txt", "liczby.txt", false},
        {"lICZBY.TXT ", "liczby.txt", false},
        // the name and one more extension
        {"liczby.txt.txt", "liczby.txt", true},
        {"liczby.txt.csv", "liczby.txt", true},
        {"liczby.txt.a.b", "liczby.txt", false},
        {"liczby.txt.", "liczby.txt", false}, // a lone dot is no extension
        // the stem with another extension, or none
        {"liczby.csv", "liczby.txt", true},
        {"liczby.txtx", "liczby.txt", true},
        {"liczby", "liczby.txt", true},
        {"liczby.", "liczby.txt", false},
        {"liczbyxy", "liczby.txt", false},
        {"liczbyx.txt", "liczby.txt", false},
        {"xliczby.txt", "liczby.txt", false},
        {"notes-2024.txt", "liczby.txt", false},
        {"dane.txt", "liczby.txt", false},
        {"liczby.txt", "liczby", true}, // a name with no extension is its own stem
    };
    for (const Case& c : cases) {
        EXPECT_EQ(podobnaNazwa(c.kandydat, c.nazwa), c.podobna) << c.kandydat << " for " << c.nazwa;
    }
}

} // namespace
