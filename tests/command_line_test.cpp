// The command line: what each call asks for, or the usage error it makes.
#include "command_line.h"
#include "errors.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using Co = Polecenie::Co;

// What reading `argumenty` gives, against `opcje` or, when that is empty,
// the program's options: the command, or the message of the usage error
// ("" when there is none).
struct Reading {
    Polecenie polecenie;
    std::string message;
};

Reading read(const std::vector<const char*>& argumenty, std::span<const Opcja> opcje = {})
{
    Reading reading;
    try {
        reading.polecenie = opcje.empty() ? rozbierz(argumenty) : rozbierz(argumenty, opcje);
    } catch (const Blad& blad) {
        EXPECT_EQ(blad.rodzaj(), RodzajBledu::uzycie) << blad.tekst();
        reading.message = blad.tekst();
    }
    return reading;
}

std::string describe(const std::vector<const char*>& argumenty)
{
    std::string text = "wesole";
    for (const char* const argument : argumenty) {
        text += std::string(" '") + argument + "'";
    }
    return text;
}

TEST(Rozbierz, TakesWhatEachCallAsksFor)
{
    struct Case {
        std::vector<const char*> argumenty;
        Co co;
        bool lista;
        std::vector<std::string> pliki;
    };
    const Case cases[] = {
        // the files, in order
        {{}, Co::klasyfikuj, false, {"liczby.txt"}},
        {{"dane.txt"}, Co::klasyfikuj, false, {"dane.txt"}},
        {{"-"}, Co::klasyfikuj, false, {"-"}},
        {{"--", "-x"}, Co::klasyfikuj, false, {"-x"}},
        {{"--", "--"}, Co::klasyfikuj, false, {"--"}},
        {{"a b.txt"}, Co::klasyfikuj, false, {"a b.txt"}},
        {{"b", "a", "-", "b"}, Co::klasyfikuj, false, {"b", "a", "-", "b"}},
        {{"a", "-l", "--", "-"}, Co::klasyfikuj, true, {"a", "-"}},
        {{"a", "-", "--help"}, Co::pomoc, false, {"liczby.txt"}},
        // --list, whole, by a prefix, by its letter, before or after FILE
        {{"--list"}, Co::klasyfikuj, true, {"liczby.txt"}},
        {{"--l"}, Co::klasyfikuj, true, {"liczby.txt"}},
        {{"dane.txt", "-l"}, Co::klasyfikuj, true, {"dane.txt"}},
        {{"--list", "dane.txt"}, Co::klasyfikuj, true, {"dane.txt"}},
        {{"-ll", "--li", "dane.txt"}, Co::klasyfikuj, true, {"dane.txt"}},
        {{"--list", "--", "-l"}, Co::klasyfikuj, true, {"-l"}},
        // --help and --version: the first wins, and ends the command line
        {{"--help"}, Co::pomoc, false, {"liczby.txt"}},
        {{"--h", "--version"}, Co::pomoc, false, {"liczby.txt"}},
        {{"--vers", "--bogus", "a", "b"}, Co::wersja, false, {"liczby.txt"}},
        {{"-l", "--version"}, Co::wersja, true, {"liczby.txt"}},
#ifdef _WIN32
        // "/?" asks for the help on Windows, as its tools take it
        {{"/?"}, Co::pomoc, false, {"liczby.txt"}},
        {{"-?"}, Co::pomoc, false, {"liczby.txt"}},
        {{"-l", "/?", "a", "b"}, Co::pomoc, true, {"liczby.txt"}},
#else
        {{"/?"}, Co::klasyfikuj, false, {"/?"}},
#endif
        {{"--", "/?"}, Co::klasyfikuj, false, {"/?"}},
    };
    for (const Case& c : cases) {
        const Reading reading = read(c.argumenty);
        EXPECT_EQ(reading.message, "") << describe(c.argumenty);
        EXPECT_EQ(reading.polecenie.co, c.co) << describe(c.argumenty);
        EXPECT_EQ(reading.polecenie.lista, c.lista) << describe(c.argumenty);
        EXPECT_EQ(reading.polecenie.pliki, c.pliki) << describe(c.argumenty);
        EXPECT_EQ(reading.polecenie.listaPlikow, std::nullopt) << describe(c.argumenty);
    }
}

// How many integers, and the counts alone: the count as the option's
// argument in each way GNU programs take one, and "all".
TEST(Rozbierz, TakesHowManyAndTheCounts)
{
    struct Case {
        std::vector<const char*> argumenty;
        std::optional<std::uint64_t> ile;
        bool liczniki;
        bool lista;
    };
    const Case cases[] = {
        {{}, std::nullopt, false, false},
        {{"-c"}, std::nullopt, true, false},
        {{"--counts", "dane.txt"}, std::nullopt, true, false},
        {{"-n", "5"}, 5, false, false},
        {{"-n5"}, 5, false, false},
        {{"--integers=5"}, 5, false, false},
        {{"--integers", "5"}, 5, false, false},
        {{"--int=007"}, 7, false, false},
        {{"-n", "all"}, wszystkie, false, false},
        {{"-ln3"}, 3, false, true},
        {{"-cn", "9"}, 9, true, false},
        {{"-n", "1", "-n", "2"}, 2, false, false},
        {{"-n", "9223372036854775807"}, 9223372036854775807u, false, false},
    };
    for (const Case& c : cases) {
        const Reading reading = read(c.argumenty);
        EXPECT_EQ(reading.message, "") << describe(c.argumenty);
        EXPECT_EQ(reading.polecenie.ile, c.ile) << describe(c.argumenty);
        EXPECT_EQ(reading.polecenie.liczniki, c.liczniki) << describe(c.argumenty);
        EXPECT_EQ(reading.polecenie.lista, c.lista) << describe(c.argumenty);
    }
    EXPECT_EQ(read({"-n", "--", "x"}).message, "invalid number of integers: '--'");
}

// The threads: 1 to 256, in each way an option takes its argument.
TEST(Rozbierz, TakesTheThreads)
{
    struct Case {
        std::vector<const char*> argumenty;
        std::optional<unsigned> watki;
    };
    const Case cases[] = {
        {{}, std::nullopt},
        {{"-j", "3"}, 3},
        {{"-j3"}, 3},
        {{"-cj2"}, 2},
        {{"--jobs=256"}, 256},
        {{"--jo", "08"}, 8},
        {{"-j", "1", "-j", "4"}, 4},
    };
    for (const Case& c : cases) {
        const Reading reading = read(c.argumenty);
        EXPECT_EQ(reading.message, "") << describe(c.argumenty);
        EXPECT_EQ(reading.polecenie.watki, c.watki) << describe(c.argumenty);
    }
    for (const char* const bad : {"0", "257", "-1", "+2", "x", "", "99999999999999999999"}) {
        EXPECT_EQ(read({"-j", bad}).message, std::string("invalid number of threads: '") + bad + "'") << bad;
    }
    EXPECT_EQ(read({"-j"}).message, "option requires an argument -- 'j'");
    EXPECT_EQ(read({"-nj", "2"}).message, "invalid number of integers: 'j'"); // -n takes the rest
}

// The names from a file in place of the operands, as wc and du take them.
TEST(Rozbierz, TakesTheFilesFromAFile)
{
    for (const std::vector<const char*>& argumenty : std::vector<std::vector<const char*>>{
             {"--files0-from=-"}, {"--files0-from", "-"}, {"-c", "--files0", "-"}}) {
        const Reading reading = read(argumenty);
        EXPECT_EQ(reading.message, "") << describe(argumenty);
        EXPECT_EQ(reading.polecenie.listaPlikow, "-") << describe(argumenty);
    }
    EXPECT_EQ(read({"--files0-from=a=b"}).polecenie.listaPlikow, "a=b");
    EXPECT_EQ(read({"--files0-from"}).message, "option '--files0-from' requires an argument");
}

TEST(Rozbierz, NamesWhatIsWrong)
{
    struct Case {
        std::vector<const char*> argumenty;
        std::string message;
    };
    const Case cases[] = {
        {{"--bogus"}, "unrecognized option '--bogus'"},
        {{"--bogus", "--help"}, "unrecognized option '--bogus'"},
        {{"--=x"}, "unrecognized option '--=x'"},
        {{"--listx"}, "unrecognized option '--listx'"},
        {{"-x"}, "invalid option -- 'x'"},
        {{"-lx"}, "invalid option -- 'x'"},
        {{"-h"}, "invalid option -- 'h'"},
        {{"-f"}, "invalid option -- 'f'"}, // --files0-from has no short form, as in wc
        // standard input once, the operands or --files0-from
        {{"-", "a", "-"}, "extra operand '-'"},
        {{"-", "--", "-", "--help"}, "extra operand '-'"},
        {{"a", "--files0-from=b", "c"}, "extra operand 'a'\nfile operands cannot be combined with --files0-from"},
        {{"--list=yes"}, "option '--list' doesn't allow an argument"},
        {{"--li=1"}, "option '--list' doesn't allow an argument"},
        {{"--help="}, "option '--help' doesn't allow an argument"},
        // a count that is none, too large, or missing
        {{"-n", "0"}, "invalid number of integers: '0'"},
        {{"-n", "-5"}, "invalid number of integers: '-5'"},
        {{"-n+5"}, "invalid number of integers: '+5'"},
        {{"-nx"}, "invalid number of integers: 'x'"},
        {{"--integers=1e3"}, "invalid number of integers: '1e3'"},
        {{"--integers="}, "invalid number of integers: ''"},
        {{"-n", "9223372036854775808"}, "invalid number of integers: '9223372036854775808'"},
        {{"-n", "99999999999999999999999"}, "invalid number of integers: '99999999999999999999999'"},
        {{"-n"}, "option requires an argument -- 'n'"},
        {{"-ln"}, "option requires an argument -- 'n'"},
        {{"--integers"}, "option '--integers' requires an argument"},
        {{"a", "--in"}, "option '--integers' requires an argument"},
        // the counts have no table
        {{"-c", "-l"}, "options --counts and --list are mutually exclusive"},
        {{"--list", "--counts", "-n", "3"}, "options --counts and --list are mutually exclusive"},
        // bytes that could drive a terminal are shown, never written
        {{"--\x1b[2J"}, "unrecognized option '--\\x1b[2J'"},
        {{"-\x1b"}, "invalid option -- '\\x1b'"},
        {{"--files0-from=-", "b\nc d"}, "extra operand 'b\\x0ac d'\nfile operands cannot be combined with --files0-from"},
        // and the message's own quotes, inside a name, as \xHH
        {{"--a'b"}, "unrecognized option '--a\\x27b'"},
        {{"--files0-from=-", "b'c"}, "extra operand 'b\\x27c'\nfile operands cannot be combined with --files0-from"},
        {{"-n", "1'"}, "invalid number of integers: '1\\x27'"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(read(c.argumenty).message, c.message) << describe(c.argumenty);
    }
}

// Two options of one prefix, as the program would have them if it had
// --lines beside --list: an exact name wins, and a prefix of both is an
// error that names them.
TEST(Rozbierz, TellsAnAmbiguousPrefix)
{
    const Opcja opcje[] = {
        {"list", 'l', false, [](Polecenie& p, std::string_view) { p.lista = true; }, ""},
        {"lines", 'n', false, [](Polecenie&, std::string_view) {}, ""},
        {"line", '\0', false, [](Polecenie& p, std::string_view) { p.co = Co::wersja; }, ""},
        {"help", '\0', false, [](Polecenie& p, std::string_view) { p.co = Co::pomoc; }, ""},
    };
    EXPECT_EQ(read({"--lis"}, opcje).polecenie.lista, true);
    EXPECT_EQ(read({"--line"}, opcje).polecenie.co, Co::wersja);
    EXPECT_EQ(read({"-n"}, opcje).message, "");
    EXPECT_EQ(read({"--li"}, opcje).message,
              "option '--li' is ambiguous; possibilities: '--list' '--lines' '--line'");
    EXPECT_EQ(read({"--lin=3"}, opcje).message,
              "option '--lin=3' is ambiguous; possibilities: '--lines' '--line'");
    EXPECT_EQ(read({"--h"}, opcje).polecenie.co, Co::pomoc);
}

} // namespace
