// Which languages the environment asks messages in.
#include "translation.h"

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

} // namespace
