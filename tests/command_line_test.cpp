// The command line: what each call asks for, or the usage error it makes.
#include "command_line.h"

#include <gtest/gtest.h>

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
    } catch (const BladUzycia& blad) {
        reading.message = blad.what();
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
        std::string plik;
    };
    const Case cases[] = {
        // the file
        {{}, Co::klasyfikuj, false, "liczby.txt"},
        {{"dane.txt"}, Co::klasyfikuj, false, "dane.txt"},
        {{"-"}, Co::klasyfikuj, false, "-"},
        {{"--", "-x"}, Co::klasyfikuj, false, "-x"},
        {{"--", "--"}, Co::klasyfikuj, false, "--"},
        {{"a b.txt"}, Co::klasyfikuj, false, "a b.txt"},
        // --list, whole, by a prefix, by its letter, before or after FILE
        {{"--list"}, Co::klasyfikuj, true, "liczby.txt"},
        {{"--l"}, Co::klasyfikuj, true, "liczby.txt"},
        {{"dane.txt", "-l"}, Co::klasyfikuj, true, "dane.txt"},
        {{"--list", "dane.txt"}, Co::klasyfikuj, true, "dane.txt"},
        {{"-ll", "--li", "dane.txt"}, Co::klasyfikuj, true, "dane.txt"},
        {{"--list", "--", "-l"}, Co::klasyfikuj, true, "-l"},
        // --help and --version: the first wins, and ends the command line
        {{"--help"}, Co::pomoc, false, "liczby.txt"},
        {{"--h", "--version"}, Co::pomoc, false, "liczby.txt"},
        {{"--vers", "--bogus", "a", "b"}, Co::wersja, false, "liczby.txt"},
        {{"-l", "--version"}, Co::wersja, true, "liczby.txt"},
#ifdef _WIN32
        // "/?" asks for the help on Windows, as its tools take it
        {{"/?"}, Co::pomoc, false, "liczby.txt"},
        {{"-l", "/?", "a", "b"}, Co::pomoc, true, "liczby.txt"},
#else
        {{"/?"}, Co::klasyfikuj, false, "/?"},
#endif
        {{"--", "/?"}, Co::klasyfikuj, false, "/?"},
    };
    for (const Case& c : cases) {
        const Reading reading = read(c.argumenty);
        EXPECT_EQ(reading.message, "") << describe(c.argumenty);
        EXPECT_EQ(reading.polecenie.co, c.co) << describe(c.argumenty);
        EXPECT_EQ(reading.polecenie.lista, c.lista) << describe(c.argumenty);
        EXPECT_EQ(reading.polecenie.plik, c.plik) << describe(c.argumenty);
    }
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
        {{"a", "b"}, "extra operand 'b'"},
        {{"a", "-", "--help"}, "extra operand '-'"},
        {{"--list=yes"}, "option '--list' doesn't allow an argument"},
        {{"--li=1"}, "option '--list' doesn't allow an argument"},
        {{"--help="}, "option '--help' doesn't allow an argument"},
        // bytes that could drive a terminal are shown, never written
        {{"--\x1b[2J"}, "unrecognized option '--\\x1b[2J'"},
        {{"-\x1b"}, "invalid option -- '\\x1b'"},
        {{"a", "b\nc d"}, "extra operand 'b\\x0ac d'"},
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
        {"list", 'l', Co::klasyfikuj, true},
        {"lines", 'n', Co::klasyfikuj, false},
        {"line", '\0', Co::wersja, false},
        {"help", '\0', Co::pomoc, false},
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
