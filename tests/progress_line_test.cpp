// The progress line's figures: a count grouped as a locale groups it, and
// the time left; and the line as it is drawn for a file.
#include "input_source.h"
#include "progress_line.h"
#include "utf8_locale.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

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
        {19781710, {"\u200f", "\3"}, "19781710"},
        {19781710, {"\u2028", "\3"}, "19781710"},
        {19781710, {"\u2069", "\3"}, "19781710"},
        {19781710, {"\u061c", "\3"}, "19781710"},
    };
    const Utf8Locale utf8; // pl_PL.UTF-8's character set
    for (const Case& c : cases) {
        EXPECT_EQ(pogrupowana(c.liczba, c.grupowanie), c.pokazana) << c.liczba << " by " << c.grupowanie.separator;
    }
}

TEST(LiniaPostepu, SaysHowFarAndHowLong)
{
    const Grupowanie thousands{",", "\3"};
    struct Case {
        std::uint64_t liczby;
        std::uint64_t bajty;
        std::optional<std::uint64_t> rozmiar;
        double sekundy;
        std::string linia;
    };
    const Case cases[] = {
        // a pipe, and a file of which nothing, or more than its size, is read
        {1, 2, std::nullopt, 1.0, "1 integer read"},
        {19781710, 2, std::nullopt, 1.0, "19,781,710 integers read"},
        {0, 0, 100, 1.0, "0 integers read"},
        {5, 120, 100, 1.0, "5 integers read"},
        // the whole percent reached, and the time left at that pace
        {1500, 25, 100, 1.0, "1,500 integers read, 25% of the file, about 0:03 left"},
        {1500, 999, 1000, 65.0, "1,500 integers read, 99% of the file, about 0:00 left"},
        {1500, 10, 1000, 0.65, "1,500 integers read, 1% of the file, about 1:04 left"},
        {1500, 25, 100, 0.87, "1,500 integers read, 25% of the file, about 0:03 left"}, // 2.61 s, rounded
        {1, 1, 3600, 1.0, "1 integer read, 0% of the file, about 59:59 left"},
        {1, 1, 7508, 1.0, "1 integer read, 0% of the file, about 2:05:07 left"},
        {1, 100, 100, 5.0, "1 integer read, 100% of the file, about 0:00 left"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(liniaPostepu(c.liczby, c.bajty, c.rozmiar, c.sekundy, thousands), c.linia) << c.linia;
    }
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

// What the row of a terminal shows after `tekst`, drawn on it from its
// start: each carriage return goes back to the start of the row, and what
// the text does not write over stays.
std::string row(const std::string& tekst)
{
    std::string wiersz;
    std::size_t kolumna = 0;
    for (const char znak : tekst) {
        if (znak == '\r') {
            kolumna = 0;
            continue;
        }
        wiersz.resize(std::max(wiersz.size(), kolumna + 1), ' ');
        wiersz[kolumna++] = znak;
    }
    return wiersz.substr(0, wiersz.find_last_not_of(' ') + 1);
}

// For a regular file the line tells how much of it is read and the time
// left, and a shorter line blanks what the longer one before it showed.
// Standard error here is no terminal, so the line takes the default width.
TEST(Postep, DrawsAFileLineOverTheLastOne)
{
    const std::filesystem::path plik = std::filesystem::path(testing::TempDir()) / "wesole_postep.txt";
    std::ofstream(plik) << std::string(1000, '7');
    {
        Wejscie wejscie;
        wejscie.otworz(plik.string());
        Postep postep(true, wejscie);
        // nothing in the first second, then at most four times a second
        testing::internal::CaptureStderr();
        postep.pokaz(999, 10);
        std::this_thread::sleep_for(std::chrono::milliseconds(1050));
        postep.pokaz(999, 10);
        postep.pokaz(999, 20);
        const std::string dluga = testing::internal::GetCapturedStderr();
        // once, with the time left at that pace, M:SS
        const std::string przed = "\r999 integers read, 1% of the file, about ", po = " left";
        const std::string czas = dluga.substr(std::min(przed.size(), dluga.size()));
        EXPECT_TRUE(dluga.starts_with(przed) && czas.ends_with(po) && czas.size() >= po.size() + 4 &&
                    czas.find_first_not_of("0123456789:") == czas.size() - po.size() &&
                    czas[czas.size() - po.size() - 3] == ':')
            << dluga;
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        testing::internal::CaptureStderr();
        postep.pokaz(1, 1000);
        const std::string krotka = testing::internal::GetCapturedStderr();
        EXPECT_EQ(row(dluga + krotka), "1 integer read, 100% of the file, about 0:00 left") << krotka;
        testing::internal::CaptureStderr();
        postep.wymaz();
        EXPECT_EQ(row(dluga + krotka + testing::internal::GetCapturedStderr()), "");
    } // the file closed, which Windows removes only then
    std::filesystem::remove(plik);
}

} // namespace
