// Every translation of every catalogue of po/ is one that the program
// takes at run time, so that a translator learns of one it would pass over
// for its English original here, at build time, not from the English in a
// Polish help. The catalogues are those made into C++ from po/: this
// build's own, or, in a gettext build, those its tests make.
#include "translation.h"
#include "translation_table.h"
#include "utf8_locale.h"

#include <gtest/gtest.h>

#include <span>

extern const std::span<const Katalog> WESOLE_TEST_TABLE;

namespace {

TEST(Katalogi, HoldOnlyTranslationsTheProgramTakes)
{
    const Utf8Locale utf8;
    std::size_t sprawdzone = 0;
    for (const Katalog& katalog : WESOLE_TEST_TABLE) {
        for (const Wpis& wpis : katalog.wpisy) {
            for (std::size_t forma = 0; forma < katalog.ileForm && wpis.formy[forma] != nullptr; ++forma) {
                EXPECT_TRUE(bezpieczneTlumaczenie(wpis.oryginal, wpis.formy[forma]))
                    << katalog.jezyk << ": " << wpis.oryginal << " -> " << wpis.formy[forma];
                ++sprawdzone;
            }
        }
    }
    EXPECT_GT(sprawdzone, 0U) << "no catalogue to check";
}

} // namespace
