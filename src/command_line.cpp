// The command line: its options and its operand, and what --help and
// --version say.
//
// Read by hand rather than with getopt_long: MinGW's getopt, which comes
// from BSD, words every message differently from glibc's and puts the
// .exe's whole path before it, so the same call would give another
// message on Windows. Here every system gives glibc's words.
#include "command_line.h"

#include "integer_reader.h"
#include "messages.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace {

// The program's options. A new option touches, besides its row here:
//   1) Polecenie, for what it asks for, and main(), which acts on it;
//   2) its line in pomoc() and its translation in each po/*.po;
//   3) the Usage table of README.md and OPTIONS in doc/wesole.1.in;
//   4) the rows of tests/command_line_test.cpp and the e2e case
//      command_line in tests/e2e.sh;
//   5) NEWS.
constexpr std::array<Opcja, 3> opcjeProgramu{{
    {"help", '\0', Polecenie::Co::pomoc, false},
    {"list", 'l', Polecenie::Co::klasyfikuj, true},
    {"version", '\0', Polecenie::Co::wersja, false},
}};

#ifdef _WIN32
constexpr bool naWindows = true;
#else
constexpr bool naWindows = false;
#endif

// Reads one command line against one table of options.
class Rozbior {
public:
    explicit Rozbior(std::span<const Opcja> jakieOpcje) : opcje(jakieOpcje) {}

    Polecenie rozbierz(std::span<const char* const> argumenty)
    {
        std::optional<std::string> plik;
        bool opcjeDalej = true; // until "--"
        for (const std::string_view argument : argumenty) {
            if (opcjeDalej && argument == "--") {
                opcjeDalej = false;
            } else if (opcjeDalej && naWindows && argument == "/?") {
                polecenie.co = Polecenie::Co::pomoc; // as Windows tools answer it
                return polecenie;
            } else if (opcjeDalej && argument.starts_with("--")) {
                if (zastosuj(dluga(argument))) {
                    return polecenie;
                }
            } else if (opcjeDalej && argument.size() > 1 && argument.front() == '-') {
                for (const char litera : argument.substr(1)) {
                    if (zastosuj(krotka(litera))) {
                        return polecenie;
                    }
                }
            } else if (plik) {
                throw BladUzycia(sformatuj(_("extra operand '%s'"), pokazNazwe(argument).c_str()));
            } else {
                plik = std::string(argument);
            }
        }
        polecenie.plik = plik.value_or(domyslnyPlik);
        return polecenie;
    }

private:
    // The option that the long option `argument`, "--" and a name, names:
    // the one of that name, or else the only one whose name starts with it.
    const Opcja& dluga(std::string_view argument) const
    {
        const std::string_view slowo = argument.substr(2, argument.find('=') - 2);
        std::vector<const Opcja*> ktore;
        for (const Opcja& opcja : opcje) {
            if (opcja.nazwa == slowo) {
                ktore = {&opcja};
                break;
            }
            if (!slowo.empty() && opcja.nazwa.starts_with(slowo)) {
                ktore.push_back(&opcja);
            }
        }
        if (ktore.empty()) {
            throw BladUzycia(sformatuj(_("unrecognized option '%s'"), pokazNazwe(argument).c_str()));
        }
        if (ktore.size() > 1) {
            std::string mozliwosci;
            for (const Opcja* const opcja : ktore) {
                mozliwosci += " '--" + std::string(opcja->nazwa) + "'";
            }
            throw BladUzycia(sformatuj(_("option '%s' is ambiguous; possibilities:"), pokazNazwe(argument).c_str()) +
                             mozliwosci);
        }
        if (slowo.size() + 2 != argument.size()) {
            throw BladUzycia(
                sformatuj(_("option '--%s' doesn't allow an argument"), std::string(ktore[0]->nazwa).c_str()));
        }
        return *ktore[0];
    }

    const Opcja& krotka(char litera) const
    {
        const auto opcja = std::find_if(opcje.begin(), opcje.end(), [litera](const Opcja& o) {
            return o.litera != '\0' && o.litera == litera;
        });
        if (opcja == opcje.end()) {
            throw BladUzycia(sformatuj(_("invalid option -- '%s'"), pokazNazwe(std::string_view(&litera, 1)).c_str()));
        }
        return *opcja;
    }

    // Applies `opcja`; says whether it ends the command line, as --help
    // and --version do.
    bool zastosuj(const Opcja& opcja)
    {
        polecenie.lista = polecenie.lista || opcja.lista;
        if (opcja.co == Polecenie::Co::klasyfikuj) {
            return false;
        }
        polecenie.co = opcja.co;
        return true;
    }

    std::span<const Opcja> opcje;
    Polecenie polecenie;
};

// The help's line on the language of messages, as true for this build.
std::string jezykKomunikatow()
{
#if WESOLE_NLS
    /* TRANSLATORS: the language of the messages, where the program reads
       its catalogues with gettext. */
    return _("Messages are in the language that LANGUAGE, LC_ALL, LC_MESSAGES or LANG\n"
             "names, where there is a translation (Polish).\n");
#elif WESOLE_EMBEDDED_CATALOGUES
    /* TRANSLATORS: the language of the messages, on Windows. */
    return _("Messages are in the language that LANGUAGE, LC_ALL, LC_MESSAGES or LANG\n"
             "names or, when none of them is set, in the Windows display language, where\n"
             "there is a translation (Polish).\n");
#else
    return "Messages are in English.\n"; // a build with no catalogues
#endif
}

// The help's last line: where the rest is, as true for this build.
std::string dokumentacja()
{
#ifdef _WIN32
    /* TRANSLATORS: where the manual is on Windows: the README of the zip
       that the program comes in. */
    return _("Full documentation: README.txt, beside wesole.exe\n");
#else
    /* TRANSLATORS: where the manual is, as coreutils words it. */
    return _("Full documentation: man wesole\n");
#endif
}

} // namespace

Polecenie rozbierz(std::span<const char* const> argumenty)
{
    return rozbierz(argumenty, opcjeProgramu);
}

Polecenie rozbierz(std::span<const char* const> argumenty, std::span<const Opcja> opcje)
{
    return Rozbior(opcje).rozbierz(argumenty);
}

std::string pomoc()
{
    // One text per block, so that a changed line leaves the rest of a
    // translation in use. No line is wider than 79 columns.
    return std::string(
               /* TRANSLATORS: the synopsis. OPTION and FILE are the words
                  that the rest of the help uses. */
               _("Usage: wesole [OPTION]... [FILE]\n")) +
           sformatuj(
               /* TRANSLATORS: what the program does. %zu is the count of
                  integers read, 2001. */
               _("Tell for each of the first %zu integers in FILE whether it is happy (whether\n"
                 "repeatedly summing the squares of its digits reaches 1) and, for each happy\n"
                 "one, whether it is prime.\n"),
               iteracje) +
           "\n" +
           sformatuj(
               /* TRANSLATORS: %s is the name of the file read by default,
                  liczby.txt. */
               _("With no FILE, read %s in the current directory. When FILE is -, read\n"
                 "standard input.\n"),
               domyslnyPlik.c_str()) +
           "\n" +
           /* TRANSLATORS: the options' lines: the option as it stands, and
              what it does from the 18th column on, as coreutils words it. */
           _("  -l, --list     write a table, one row per integer, in place of the trace\n") +
           /* TRANSLATORS: as the help line of --help in coreutils. */
           _("      --help     display this help and exit\n") +
           /* TRANSLATORS: as the help line of --version in coreutils. */
           _("      --version  output version information and exit\n") + "\n" +
           /* TRANSLATORS: the input's format. */
           _("The integers are separated by whitespace, in bytes such as ASCII or UTF-8, or\n"
             "in UTF-16 when a byte-order mark says so; a 0x1A (Ctrl-Z) that ends the file\n"
             "is ignored. When FILE is missing, a file of a similar name is suggested.\n") +
           "\n" +
           /* TRANSLATORS: the output. */
           _("The trace (a dot for each digit-square step, the 1 or 4 the walk ended at\n"
             "and a tab, for each integer, then the count of happy integers, a tab and\n"
             "the count of happy primes) or the table goes to standard output, and\n"
             "messages go to standard error.\n") +
           jezykKomunikatow() + "\n" +
           /* TRANSLATORS: the exit statuses. */
           _("Exit status: 0 if the whole output was written, 1 on bad input or a failed\n"
             "read or write, 2 on a usage error.\n") +
           "\n" +
           dokumentacja();
}

std::string wersja()
{
    return "wesole " WESOLE_VERSION "\n"
           "Copyright (C) 2026 The wesole authors.\n" +
           sformatuj(
               /* TRANSLATORS: the licence and the warranty, as coreutils'
                  --version words them; %s is the licence's address. */
               _("License: MIT <%s>.\n"
                 "This is free software: you are free to change and redistribute it.\n"
                 "There is NO WARRANTY, to the extent permitted by law.\n"),
               "https://opensource.org/license/mit");
}
