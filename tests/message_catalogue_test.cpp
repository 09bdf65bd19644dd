// The catalogues that a build without gettext reads itself: the plural
// rule, a .mo file, and the same answers as gettext's from the same file.
#include "message_catalogue.h"
#include "translation.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#ifdef WESOLE_TEST_CATALOGUES
#include <libintl.h>
#include <unistd.h>
#endif

namespace {

TEST(FormyMnogie, ReadsGettextsExpressions)
{
    const char* const polski =
        "n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2";
    struct Case {
        const char* wyrazenie;
        std::uint64_t n;
        std::uint64_t forma;
    };
    const Case cases[] = {
        {polski, 1, 0}, {polski, 2, 1}, {polski, 4, 1}, {polski, 5, 2}, {polski, 12, 2},
        {polski, 22, 1}, {polski, 0, 2}, {polski, 112, 2}, {polski, 1002, 1},
        {"n != 1", 1, 0}, {"n != 1", 0, 1}, {"0", 7, 0},
        {"n>1", 1, 0}, {"n>1", 2, 1}, {"!(n<=1)", 2, 1}, {"n>=2", 1, 0},
        {"(n + 2) * 3 - 8 == 1 ? 1 : 0", 1, 1}, {"n / 2 % 2", 6, 1}, {"n-1", 0, 0}, // past the last form: 0
        {"n ? n > 5 ? 2 : 1 : 0", 9, 2}, {"n ? n > 5 ? 2 : 1 : 0", 3, 1}, {"n ? n > 5 ? 2 : 1 : 0", 0, 0},
        {"1 || n / 0", 0, 1}, {"n / 0", 5, 0}, {"n % 0", 5, 0}, // never a division by zero
        {" ( n ) ==\t1 ", 1, 1}, {"n<2", 2, 0}, {"n<2", 1, 1},
    };
    for (const Case& c : cases) {
        const auto formy = FormyMnogie::zWyrazenia(c.wyrazenie, 3);
        ASSERT_TRUE(formy) << c.wyrazenie;
        EXPECT_EQ(formy->ktora(c.n), c.forma) << c.wyrazenie << " for " << c.n;
    }
    for (const char* zle : {"", "n ==", "(n", "n)", "n ? 1", "x", "n = 1", "n ! 1", "-1", "n 1", "n & 1"}) {
        EXPECT_FALSE(FormyMnogie::zWyrazenia(zle, 3)) << zle;
    }
    // nested deeper than any rule is, and never deeper than the stack
    EXPECT_FALSE(FormyMnogie::zWyrazenia(std::string(100000, '(') + "n" + std::string(100000, ')'), 3));
    EXPECT_FALSE(FormyMnogie::zWyrazenia(std::string(100000, '!') + "n", 3));
    EXPECT_FALSE(FormyMnogie::zWyrazenia(std::string(100000, '?'), 3));
    std::string dlugie = "n";
    for (int i = 0; i < 100000; ++i) {
        dlugie += "+n";
    }
    EXPECT_FALSE(FormyMnogie::zWyrazenia(dlugie, 3));
    // the header's rule, or English's without one it can read
    const auto z = [](const char* naglowek, std::uint64_t n) { return FormyMnogie::zNaglowka(naglowek).ktora(n); };
    EXPECT_EQ(z("Plural-Forms: nplurals=3; plural=n%3;\n", 5), 2);
    EXPECT_EQ(z("Plural-Forms: nplurals=2; plural=n%3;\n", 5), 0);
    EXPECT_EQ(z("Plural-Forms: nplurals=x; plural=n%3;\n", 5), 1);
    EXPECT_EQ(z("Plural-Forms: nplurals=3; plural=n %;\n", 1), 0);
    EXPECT_EQ(z("Content-Type: text/plain\n", 2), 1);
}

// A .mo file by hand: its header, "a" as "A", and "dog" (plural "dogs")
// in the forms given, each ending at a NUL.
std::string maleMo(const std::string& naglowek, const std::string& formy = std::string("pies\0psy", 8))
{
    const std::string texts[][2] = {{"", naglowek}, {"a", "A"}, {std::string("dog\0dogs", 8), formy}};
    const std::size_t count = std::size(texts), start = 28 + 16 * count;
    const auto word = [](std::string& to, std::uint32_t w) {
        for (int i = 0; i < 4; ++i) {
            to += static_cast<char>(w >> (8 * i) & 0xFF);
        }
    };
    // the originals' table, the translations' table, then the texts
    std::string tables[2], strings;
    for (const int side : {0, 1}) {
        for (const auto& text : texts) {
            word(tables[side], static_cast<std::uint32_t>(text[side].size()));
            word(tables[side], static_cast<std::uint32_t>(start + strings.size()));
            strings += text[side] + '\0';
        }
    }
    std::string mo;
    for (const std::uint32_t w : {0x950412deu, 0u, std::uint32_t(count), 28u, std::uint32_t(28 + 8 * count), 0u, 0u}) {
        word(mo, w);
    }
    return mo + tables[0] + tables[1] + strings;
}

TEST(Katalog, AnswersFromAMoFileOrNotAtAll)
{
    const std::string mo =
        maleMo("Content-Type: text/plain; charset=UTF-8\nPlural-Forms: nplurals=2; plural=n != 1;\n");
    const Katalog katalog(mo);
    EXPECT_STREQ(katalog.znajdz("a"), "A");
    EXPECT_EQ(katalog.znajdz("b"), nullptr);
    EXPECT_EQ(katalog.znajdz("dogs"), nullptr);
    EXPECT_STREQ(katalog.znajdz("dog", 1), "pies");
    EXPECT_STREQ(katalog.znajdz("dog", 2), "psy");
    // more forms than the text has: none
    const std::string trzy = maleMo("Content-Type: text/plain; charset=UTF-8\nPlural-Forms: nplurals=3; plural=n%3;\n");
    EXPECT_EQ(Katalog(trzy).znajdz("dog", 2), nullptr);
    // bytes that are no catalogue, a catalogue cut anywhere, one of
    // another character set: no translations, and never a read past them
    EXPECT_EQ(Katalog("").znajdz("a"), nullptr);
    EXPECT_EQ(Katalog(std::string(1000, '\xff')).znajdz("a"), nullptr);
    for (std::size_t size = 0; size < mo.size(); ++size) {
        const std::string cut = mo.substr(0, size);
        EXPECT_EQ(Katalog(cut).znajdz("a"), nullptr) << size;
    }
    EXPECT_EQ(Katalog(maleMo("Content-Type: text/plain; charset=ISO-8859-2\n")).znajdz("a"), nullptr);
}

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

#if WESOLE_TEST_EMBEDDED
// The build put po/pl.po in the program.
TEST(WbudowaneKatalogi, HoldPolish)
{
    const auto pl = std::find_if(wbudowaneKatalogi.begin(), wbudowaneKatalogi.end(),
                                 [](const WbudowanyKatalog& k) { return std::string(k.jezyk) == "pl"; });
    ASSERT_NE(pl, wbudowaneKatalogi.end());
    EXPECT_STREQ(Katalog(pl->obraz).znajdz("standard input"), "standardowe wejście");
}
#endif

#ifdef WESOLE_TEST_CATALOGUES
// Polish from gettext, for a while, as LANGUAGE=pl asks for it.
class PolishGettext : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("LANGUAGE", "pl", 1);
        ASSERT_NE(std::setlocale(LC_MESSAGES, "C.UTF-8"), nullptr);
        bindtextdomain("wesole", WESOLE_TEST_CATALOGUES);
        bind_textdomain_codeset("wesole", "UTF-8");
        bind_textdomain_codeset("libc", "UTF-8");
        std::ifstream plik(WESOLE_TEST_CATALOGUES "/pl/LC_MESSAGES/wesole.mo", std::ios::binary);
        obraz.assign(std::istreambuf_iterator<char>(plik), {});
        ASSERT_FALSE(obraz.empty());
    }
    void TearDown() override
    {
        std::setlocale(LC_MESSAGES, "C");
        unsetenv("LANGUAGE");
        if (!folder.empty()) {
            std::filesystem::remove_all(folder);
        }
    }
    std::string obraz;             // the Polish catalogue
    std::filesystem::path folder; // one a test made, removed after it
};

// Every count from 0 to 100000 takes the same form as gettext gives it,
// by the rule of the Polish catalogue, in a catalogue whose forms differ
// (the program's own Polish says every count in the same words).
TEST_F(PolishGettext, PluralFormsAsGettextChoosesThem)
{
    const char* const naglowek = Katalog(obraz).znajdz("");
    ASSERT_NE(naglowek, nullptr);
    ASSERT_NE(std::strstr(naglowek, "nplurals=3"), nullptr);
    const std::string mo = maleMo(naglowek, std::string("0\0" "1\0" "2", 5));
    folder = std::filesystem::temp_directory_path() / ("wesole_forms_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder / "pl" / "LC_MESSAGES");
    std::ofstream(folder / "pl" / "LC_MESSAGES" / "wesole_forms.mo", std::ios::binary) << mo;
    bindtextdomain("wesole_forms", folder.c_str());
    const Katalog katalog(mo);
    for (std::uint64_t n = 0; n <= 100000; ++n) {
        const char* const nasz = katalog.znajdz("dog", n);
        ASSERT_NE(nasz, nullptr) << n;
        ASSERT_STREQ(nasz, dngettext("wesole_forms", "dog", "dogs", static_cast<unsigned long>(n))) << n;
    }
    EXPECT_STREQ(Katalog(obraz).znajdz("standard input"), dgettext("wesole", "standard input"));
}

// The reasons as glibc words them: in English in the C locale, and in
// Polish as glibc's own Polish catalogue has them.
TEST_F(PolishGettext, ReasonsInGlibcsWords)
{
    if (std::strcmp(dgettext("libc", "No such file or directory"), "No such file or directory") == 0) {
        GTEST_SKIP() << "glibc's Polish catalogue is not here (Debian: libc-l10n)";
    }
    const Katalog katalog(obraz);
    for (const PowodBledu& powod : powodyBledow()) {
        EXPECT_STREQ(dgettext("libc", powod.tekst), katalog.znajdz(powod.tekst)) << powod.tekst;
        std::setlocale(LC_MESSAGES, "C");
        EXPECT_STREQ(std::strerror(powod.kod), powod.tekst);
        std::setlocale(LC_MESSAGES, "C.UTF-8");
    }
}
#endif

} // namespace
