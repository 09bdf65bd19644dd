// The progress line's figures: a count grouped as a locale groups it, and
// the time left.
#include "platform.h"
#include "progress_line.h"
#include "quoting.h"

#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cstdint>
#include <string>

namespace {

TEST(Pogrupowana, GroupsAsTheLocaleSays)
{
    const std::string narrowSpace = "\u202f"; // pl_PL's
    const std::string indian = "\3\2";        // 3, then 2 repeated
    struct Case {
        std::uint64_t liczba;
        Grupowanie grupowanie;
        std::string pokazana;
    };
    const Case cases[] = {
        // the C locale, and a locale that groups nothing
        {19781710, {"", ""}, "19781710"},
        {19781710, {",", ""}, "19781710"},
        {19781710, {",", std::string(1, CHAR_MAX)}, "19781710"},
        // thousands, the size repeated
        {0, {",", "\3"}, "0"},
        {999, {",", "\3"}, "999"},
        {1000, {",", "\3"}, "1,000"},
        {19781710, {",", "\3"}, "19,781,710"},
        {19781710, {narrowSpace, "\3"}, "19" + narrowSpace + "781" + narrowSpace + "710"},
        {18446744073709551615u, {".", "\3"}, "18.446.744.073.709.551.615"},
        // 3, then 2 repeated; or one group of 3 and no more
        {1234567890, {",", indian}, "1,23,45,67,890"},
        {1234567890, {",", std::string("\3") + static_cast<char>(CHAR_MAX)}, "1234567,890"},
        // a separator that would drive the terminal is left out
        {19781710, {"\033[2J", "\3"}, "19781710"},
        {19781710, {"\n", "\3"}, "19781710"},
        {19781710, {"\u202e", "\3"}, "19781710"},
    };
    // in UTF-8, pl_PL.UTF-8's character set, which Windows always shows
    przygotujZnaki();
    if (!naWindows) {
        ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
    }
    for (const Case& c : cases) {
        EXPECT_EQ(pogrupowana(c.liczba, c.grupowanie), c.pokazana) << c.liczba << " by '" << c.grupowanie.separator << "'";
    }
    std::setlocale(LC_CTYPE, "C");
}

TEST(CzasPozostaly, ShowsMinutesAndHours)
{
    EXPECT_EQ(czasPozostaly(0), "0:00");
    EXPECT_EQ(czasPozostaly(5), "0:05");
    EXPECT_EQ(czasPozostaly(65), "1:05");
    EXPECT_EQ(czasPozostaly(3599), "59:59");
    EXPECT_EQ(czasPozostaly(3600), "1:00:00");
    EXPECT_EQ(czasPozostaly(7507), "2:05:07");
}

} // namespace
