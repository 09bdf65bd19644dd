// The command line: its options and its operand.
//
// Read by hand rather than with getopt_long: MinGW's getopt, which comes
// from BSD, words every message differently from glibc's and puts the
// .exe's whole path before it, so the same call would give another
// message on Windows. Here every system gives glibc's words.
#include "command_line.h"

#include "messages.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace {

// The program's options. A new option touches, besides its row here:
//   1) Polecenie, for what it asks for, and uruchom() in main.cpp, which
//      acts on it;
//   2) its line in pomoc() (help.cpp) and its translation in each
//      po/*.po;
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

} // namespace

Polecenie rozbierz(std::span<const char* const> argumenty)
{
    return rozbierz(argumenty, opcjeProgramu);
}

Polecenie rozbierz(std::span<const char* const> argumenty, std::span<const Opcja> opcje)
{
    return Rozbior(opcje).rozbierz(argumenty);
}
