// The catalogues made into C++ answer as gettext does from the same
// catalogues: every entry, every plural form, and the reasons in glibc's
// words. The tables are made here as a build without gettext makes its
// own, from po/LANGUAGE.po, and from a catalogue of the Polish rule whose
// three forms differ (the program's own Polish words every count alike, so
// a wrong form would show nowhere else).
#include "translation_table.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <span>
#include <string>

#include <libintl.h>

// made by tests/CMakeLists.txt: the program's catalogues, and the one of
// differing forms ("dog", "dogs": "0", "1" and "2")
extern const std::span<const Katalog> katalogiTestu;
extern const std::span<const Katalog> formyTestu;

namespace {

// gettext in `jezyk`, for a while, from the catalogues in `folder`.
class Gettext {
public:
    Gettext(const char* jezyk, const char* domena, const char* folder)
    {
        setenv("LANGUAGE", jezyk, 1);
        std::setlocale(LC_MESSAGES, "C.UTF-8");
        bindtextdomain(domena, folder);
        bind_textdomain_codeset(domena, "UTF-8");
    }
    ~Gettext()
    {
        std::setlocale(LC_MESSAGES, "C");
        unsetenv("LANGUAGE");
    }
    Gettext(const Gettext&) = delete;
    Gettext& operator=(const Gettext&) = delete;
};

// How many texts the compiled catalogue `mo` translates, its header aside.
std::uint32_t ileTekstow(const std::string& mo)
{
    std::ifstream plik(mo, std::ios::binary);
    unsigned char slowa[12] = {}; // the magic number, the revision, the count
    plik.read(reinterpret_cast<char*>(slowa), sizeof slowa);
    EXPECT_TRUE(plik) << mo;
    // in the byte order of the magic number 0x950412de
    const bool odNajmlodszego = slowa[0] == 0xde;
    std::uint32_t ile = 0;
    for (int k = 0; k < 4; ++k) {
        ile = ile << 8 | slowa[odNajmlodszego ? 11 - k : 8 + k];
    }
    return ile - 1;
}

// Every entry of `katalog` is gettext's translation from `domena`, in every
// form for every count up to a million; and gettext has no entry more.
void odpowiadaJakGettext(const Katalog& katalog, const char* domena, const std::string& folder)
{
    const Gettext gettext(katalog.jezyk, domena, folder.c_str());
    EXPECT_EQ(katalog.wpisy.size(),
              ileTekstow(folder + "/" + katalog.jezyk + "/LC_MESSAGES/" + domena + ".mo"))
        << katalog.jezyk;
    for (const Wpis& wpis : katalog.wpisy) {
        EXPECT_STREQ(przetlumaczone(katalog, wpis.oryginal), dgettext(domena, wpis.oryginal)) << wpis.oryginal;
        if (wpis.formy[1] == nullptr) {
            continue;
        }
        for (std::uint64_t n = 0; n <= 1000000; ++n) {
            const char* const nasz = przetlumaczone(katalog, wpis.oryginal, n);
            ASSERT_NE(nasz, nullptr) << wpis.oryginal << " for " << n;
            ASSERT_STREQ(nasz, dngettext(domena, wpis.oryginal, wpis.oryginal, static_cast<unsigned long>(n)))
                << wpis.oryginal << " for " << n;
        }
    }
}

TEST(TabelaKomunikatow, AnswersAsGettext)
{
    ASSERT_FALSE(katalogiTestu.empty());
    for (const Katalog& katalog : katalogiTestu) {
        odpowiadaJakGettext(katalog, "wesole", WESOLE_TEST_CATALOGUES);
    }
    ASSERT_EQ(formyTestu.size(), 1u);
    odpowiadaJakGettext(formyTestu[0], "wesole_forms", WESOLE_TEST_FORMS);
    EXPECT_STREQ(przetlumaczone(formyTestu[0], "dog", 22), "1");
    EXPECT_EQ(przetlumaczone(formyTestu[0], "cat", 1), nullptr);
}

// The reasons as glibc words them: in English in the C locale, and in each
// language as glibc's own catalogue of it has them.
TEST(TabelaKomunikatow, HoldsReasonsInGlibcsWords)
{
    for (const PowodBledu& powod : powodyBledow) {
        EXPECT_STREQ(std::strerror(powod.kod), powod.tekst);
    }
    for (const Katalog& katalog : katalogiTestu) {
        const Gettext gettext(katalog.jezyk, "libc", "/usr/share/locale");
        if (std::strcmp(dgettext("libc", "No such file or directory"), "No such file or directory") == 0) {
            GTEST_SKIP() << "glibc's catalogue of " << katalog.jezyk << " is not here (Debian: libc-l10n)";
        }
        for (const PowodBledu& powod : powodyBledow) {
            EXPECT_STREQ(przetlumaczone(katalog, powod.tekst), dgettext("libc", powod.tekst)) << powod.tekst;
        }
    }
}

} // namespace
