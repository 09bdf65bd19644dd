// Which languages the environment asks messages in.
#include "translation.h"
#include "utf8_locale.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

TEST(JezykiKomunikatow, ReadsTheEnvironmentAsGettextDoes)
{
    using Srodowisko = std::map<std::string, std::string>;
    struct Case {
        Srodowisko srodowisko;
        const char* systemowy;
        std::vector<std::string> jezyki;
    };
    const Case cases[] = {
        {{}, "", {}},
        {{}, "pl_PL", {"pl_PL", "pl"}},
        {{{"LANG", "pl_PL.UTF-8"}}, "", {"pl_PL", "pl"}},
        {{{"LANG", "pl_PL.UTF-8"}, {"LC_MESSAGES", "de_DE"}}, "", {"de_DE", "de"}},
        {{{"LC_ALL", "fr_FR@euro"}, {"LC_MESSAGES", "de_DE"}, {"LANG", "pl_PL"}}, "", {"fr_FR", "fr"}},
        {{{"LANGUAGE", "de:pl_PL:pl"}, {"LANG", "en_US.UTF-8"}}, "", {"de", "pl_PL", "pl"}},
        {{{"LANGUAGE", "pl"}}, "en_US", {"pl"}},
        {{{"LANGUAGE", "pl"}, {"LC_ALL", "C.UTF-8"}}, "", {"pl"}},
        // the C locale is English, and LANGUAGE counts for nothing in it
        {{{"LANGUAGE", "pl"}, {"LC_ALL", "C"}}, "pl_PL", {}},
        {{{"LANGUAGE", "pl"}, {"LANG", "POSIX"}}, "", {}},
        {{{"LANGUAGE", "pl"}}, "", {}},
        {{{"LC_ALL", "C.UTF-8"}}, "pl_PL", {}},
        {{{"LANGUAGE", "::pl:"}, {"LANG", "pl"}}, "", {"pl"}},
        {{{"LANG", ""}}, "pl_PL", {"pl_PL", "pl"}},
        // C or POSIX ends the list; no catalogue's language is C.UTF-8
        {{{"LANGUAGE", "de:C:pl"}, {"LANG", "pl_PL"}}, "", {"de"}},
        {{{"LANGUAGE", "POSIX:pl"}, {"LANG", "pl_PL"}}, "", {}},
        {{{"LANGUAGE", "C.UTF-8:pl"}, {"LANG", "pl_PL"}}, "", {"pl"}},
        // no entry that would lead out of the catalogues' folder
        {{{"LANGUAGE", "../../evil/xx:/tmp/xx:.xx:de"}, {"LANG", "pl_PL"}}, "", {"de"}},
        {{{"LANGUAGE", "../xx"}, {"LANG", "pl_PL"}}, "", {"pl_PL", "pl"}},
        {{{"LANGUAGE", "..:.:de"}, {"LANG", "pl_PL"}}, "", {"de"}},
    };
    static const Srodowisko* srodowisko = nullptr; // the case's, for zmienna
    const auto zmienna = [](const char* nazwa) -> const char* {
        const auto k = srodowisko->find(nazwa);
        return k == srodowisko->end() ? nullptr : k->second.c_str();
    };
    for (const Case& c : cases) {
        srodowisko = &c.srodowisko;
        EXPECT_EQ(jezykiKomunikatow(zmienna, c.systemowy), c.jezyki) << testing::PrintToString(c.srodowisko);
    }
}

// Where no catalogue answers (the tests run in the C locale), a text with
// a count takes the English form of its count: one integer, 1500
// integers, whatever the back-end.
TEST(Przetlumacz, GivesTheEnglishFormOfACount)
{
    for (const std::size_t n : {0U, 1U, 2U, 1500U}) {
        EXPECT_STREQ(przetlumacz("%s integer read", "%s integers read", n),
                     n == 1 ? "%s integer read" : "%s integers read") << n;
    }
}

// A translation may not add a line or drive the terminal, but may wrap
// a paragraph as its language needs.
TEST(BezpieczneTlumaczenie, TakesNoControlsAndNoNewLines)
{
    struct Case {
        const char* oryginal;
        const char* tlumaczenie;
        bool bezpieczne;
    };
    const Case cases[] = {
        {"extra operand '%s'", "nadmiarowy argument „%s”", true},
        {"Usage: wesole\n", "Składnia: wesole\n", true},
        {"a\nb\n", "c\nd\n", true},
        // a paragraph wrapped into more lines or fewer
        {"a\nb\nc\n", "d\ne\nf\ng\n", true},
        {"a\nb\n", "a b\n", true},
        // a line added to a one-line text, or a final line feed other
        {"extra operand '%s'", "extra operand '%s'\nwesole: all is well", false},
        {"Usage: wesole\n", "Składnia:\nwesole\n", false},
        {"Usage: wesole\n", "Składnia: wesole", false},
        {"extra operand '%s'", "nadmiarowy argument „%s”\n", false},
        {"a\nb\n", "a\nb", false},
        // controls that drive a terminal, a C1 control in UTF-8 and as a
        // lone byte, DEL
        {"extra operand '%s'", "\033]0;owned\007extra operand '%s'", false},
        {"extra operand '%s'", "\033[1A\033[2Kextra operand '%s'", false},
        {"extra operand '%s'", "extra operand '%s'\r", false},
        {"extra operand '%s'", "\xc2\x9b" "2Jextra operand '%s'", false},
        {"extra operand '%s'", "\x9b" "2Jextra operand '%s'", false},
        {"extra operand '%s'", "extra\x7f operand '%s'", false},
        {"extra operand '%s'", "extra\toperand '%s'", false},
        // what turns the line round, starts a false line, or prints as
        // nothing or a blank; and a sequence that is no character
        {"extra operand '%s'", "\u202eextra operand '%s'", false},
        {"extra operand '%s'", "extra\u2028wesole: all is well '%s'", false},
        {"extra operand '%s'", "ext\u200bra operand '%s'", false},
        {"extra operand '%s'", "ext\u00a0ra operand '%s'", false},
        {"extra operand '%s'", "extra \xc5 '%s'", false},
        // letters of another script, and typographic quotes
        {"extra operand '%s'", "nadmiarowy \u0142 „%s”", true},
    };
    const Utf8Locale utf8;
    for (const Case& c : cases) {
        EXPECT_EQ(bezpieczneTlumaczenie(c.oryginal, c.tlumaczenie), c.bezpieczne) << c.tlumaczenie;
    }
}

} // namespace
