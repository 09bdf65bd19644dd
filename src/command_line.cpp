// The command line: its options and its operand, and what --help and
// --version say.
//
// Read by hand rather than with getopt_long, whose messages and argument
// order differ from one C library to the next; here they are the same on
// every system.
#include "command_line.h"

#include "input_file.h"
#include "messages.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace {

struct DlugaOpcja {
    std::string_view nazwa;
    Polecenie::Co co;
    bool lista;
};

constexpr std::array<DlugaOpcja, 3> dlugieOpcje{{
    {"help", Polecenie::Co::pomoc, false},
    {"list", Polecenie::Co::klasyfikuj, true},
    {"version", Polecenie::Co::wersja, false},
}};

// The long option that `slowo` (what follows "--", up to any "=") names
// whole or by a prefix. No two of them start alike, so any prefix is
// unique.
const DlugaOpcja* dlugaOpcja(std::string_view slowo)
{
    const auto opcja = std::find_if(dlugieOpcje.begin(), dlugieOpcje.end(), [slowo](const DlugaOpcja& o) {
        return !slowo.empty() && o.nazwa.starts_with(slowo);
    });
    return opcja == dlugieOpcje.end() ? nullptr : &*opcja;
}

// Applies the long option `argument`, "--" and a name; says whether it
// ends the command line, as --help and --version do.
bool dluga(std::string_view argument, Polecenie& polecenie)
{
    const std::string_view slowo = argument.substr(2, argument.find('=') - 2);
    const DlugaOpcja* const opcja = dlugaOpcja(slowo);
    if (opcja == nullptr) {
        throw BladUzycia(sformatuj(_("unrecognized option '%s'"), pokazBajty(argument).c_str()));
    }
    if (slowo.size() + 2 != argument.size()) {
        throw BladUzycia(
            sformatuj(_("option '--%s' doesn't allow an argument"), std::string(opcja->nazwa).c_str()));
    }
    polecenie.lista = polecenie.lista || opcja->lista;
    if (opcja->co == Polecenie::Co::klasyfikuj) {
        return false;
    }
    polecenie.co = opcja->co;
    return true;
}

// Applies the short options of `argument`, "-" and their letters.
void krotkie(std::string_view argument, Polecenie& polecenie)
{
    for (const char litera : argument.substr(1)) {
        if (litera != 'l') {
            throw BladUzycia(sformatuj(_("invalid option -- '%s'"), pokazBajty(std::string_view(&litera, 1)).c_str()));
        }
        polecenie.lista = true;
    }
}

} // namespace

Polecenie rozbierz(std::span<const char* const> argumenty)
{
    Polecenie polecenie;
    std::optional<std::string> plik;
    bool opcje = true; // until "--"
    for (const std::string_view argument : argumenty) {
        if (opcje && argument == "--") {
            opcje = false;
        } else if (opcje && argument.starts_with("--")) {
            if (dluga(argument, polecenie)) {
                return polecenie;
            }
        } else if (opcje && argument.size() > 1 && argument.front() == '-') {
            krotkie(argument, polecenie);
        } else if (plik) {
            throw BladUzycia(sformatuj(_("extra operand '%s'"), pokazBajty(argument).c_str()));
        } else {
            plik = std::string(argument);
        }
    }
    polecenie.plik = plik.value_or(domyslnyPlik);
    return polecenie;
}

std::string pomoc()
{
    return sformatuj(
        _("Usage: wesole [OPTION]... [FILE]\n"
          "Tell for each of the first %zu integers in FILE whether it is happy (whether\n"
          "repeatedly summing the squares of its digits reaches 1) and, for each happy\n"
          "one, whether it is prime.\n"
          "\n"
          "With no FILE, read %s in the current folder. When FILE is -, read\n"
          "standard input.\n"
          "\n"
          "  -l, --list     write a table, one row per integer, in place of the trace\n"
          "      --help     display this help and exit\n"
          "      --version  output version information and exit\n"
          "\n"
          "The integers are separated by whitespace, in bytes such as ASCII or UTF-8, or\n"
          "in UTF-16 when a byte-order mark says so; a 0x1A (Ctrl-Z) that ends the file\n"
          "is ignored. When FILE is missing, a file of a like name is suggested.\n"
          "\n"
          "The trace (a dot for each digit-square step, the 1 or 4 the walk ended at\n"
          "and a tab, for each integer, then the count of happy integers, a tab and\n"
          "the count of happy primes) or the table goes to standard output; messages\n"
          "go to standard error, in the language that LANG or LANGUAGE names, where\n"
          "there is a translation (Polish).\n"
          "\n"
          "Exit status: 0 if the whole output was written, 1 on bad input or a failed\n"
          "read or write, 2 on a usage error.\n"),
        iteracje, domyslnyPlik.c_str());
}

std::string wersja()
{
    return "wesole " WESOLE_VERSION "\n";
}
