// The command line: its options and its operands.
//
// Read by hand rather than with getopt_long: MinGW's getopt, which comes
// from BSD, words every message differently from glibc's and puts the
// .exe's whole path before it, so the same call would give another
// message on Windows. Here every system gives glibc's words.
#include "command_line.h"

#include "messages.h"
#include "platform.h"
#include "quoting.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace {

// The message `wzor`, translated, with `nazwa` in its quotes, shown so
// that no quote of the message's within it is taken for one.
std::string zNazwa(const char* wzor, std::string_view nazwa)
{
    return sformatuj(wzor, pokazNazwe(nazwa, wzor).c_str());
}

// A count of decimal digits alone, from 1 to `najwiecej`. Throws, worded by
// `wzor` (translated only then), for any other text.
std::uint64_t liczba(std::string_view wartosc, std::uint64_t najwiecej, const char* wzor)
{
    std::uint64_t ile = 0;
    for (const char znak : wartosc) {
        const auto cyfra = static_cast<unsigned>(static_cast<unsigned char>(znak) - '0');
        if (cyfra > 9 || ile > (najwiecej - cyfra) / 10) {
            ile = 0;
            break;
        }
        ile = ile * 10 + cyfra;
    }
    if (ile == 0) {
        throw Blad(RodzajBledu::uzycie, zNazwa(_(wzor), wartosc));
    }
    return ile;
}

// The count that --integers gives: 1 to 2^63 - 1 in decimal digits, or
// "all".
std::uint64_t ileLiczb(std::string_view wartosc)
{
    if (wartosc == "all") {
        return wszystkie;
    }
    return liczba(wartosc, std::numeric_limits<std::int64_t>::max(), N_("invalid number of integers: '%s'"));
}

// The count that --jobs gives: 1 to najwiecejWatkow in decimal digits.
unsigned ileWatkow(std::string_view wartosc)
{
    return static_cast<unsigned>(liczba(wartosc, najwiecejWatkow, N_("invalid number of threads: '%s'")));
}

// The program's options, in the order --help lists them, each with its
// line there. How to add one is in src/README.md.
constexpr std::array<Opcja, 7> tabelaOpcji{{
    {"integers", 'n', true, [](Polecenie& p, std::string_view wartosc) { p.ile = ileLiczb(wartosc); },
     /* TRANSLATORS: the options' lines: the option as it stands, and what
        it does from the 21st column on, as coreutils words it. 'all' is
        the word the option takes, as it stands. */
     N_("  -n, --integers=N  classify the first N integers, or all of them when N is\n"
        "                    'all', writing the output as they are read\n")},
    {"counts", 'c', false, [](Polecenie& p, std::string_view) { p.liczniki = true; },
     N_("  -c, --counts      write only the two counts, a tab between them, and a line\n"
        "                    feed after them\n")},
    {"list", 'l', false, [](Polecenie& p, std::string_view) { p.lista = true; },
     N_("  -l, --list        write a table, one row per integer, in place of the trace\n")},
    {"jobs", 'j', true, [](Polecenie& p, std::string_view wartosc) { p.watki = ileWatkow(wartosc); },
     N_("  -j, --jobs=N      with --integers, classify on N threads; by default on as\n"
        "                    many as there are cores to run on, at most 8\n")},
    {"files0-from", '\0', true, [](Polecenie& p, std::string_view wartosc) { p.listaPlikow = std::string(wartosc); },
     /* TRANSLATORS: as coreutils words the --files0-from of wc. */
     N_("      --files0-from=F\n"
        "                    read the files named in file F, each name ended by a NUL\n"
        "                    byte; when F is -, read the names from standard input\n")},
    {"help", '\0', false, [](Polecenie& p, std::string_view) { p.co = Polecenie::Co::pomoc; },
     /* TRANSLATORS: as the help line of --help in coreutils. */
     N_("      --help        display this help and exit\n")},
    {"version", '\0', false, [](Polecenie& p, std::string_view) { p.co = Polecenie::Co::wersja; },
     /* TRANSLATORS: as the help line of --version in coreutils. */
     N_("      --version     output version information and exit\n")},
}};

// Reads one command line against one table of options.
class Rozbior {
public:
    explicit Rozbior(std::span<const Opcja> jakieOpcje) : opcje(jakieOpcje) {}

    // Reads the command line, once: what it asks for is moved out.
    Polecenie rozbierz(std::span<const char* const> jakieArgumenty)
    {
        argumenty = jakieArgumenty;
        std::vector<std::string> pliki;
        bool opcjeDalej = true; // until "--"
        for (; nastepny < argumenty.size();) {
            const std::string_view argument = argumenty[nastepny++];
            if (opcjeDalej && argument == "--") {
                opcjeDalej = false;
            } else if (opcjeDalej && naWindows && (argument == "/?" || argument == "-?")) {
                polecenie.co = Polecenie::Co::pomoc; // as Windows tools answer it
                return std::move(polecenie);
            } else if (opcjeDalej && argument.starts_with("--")) {
                if (dluga(argument)) {
                    return std::move(polecenie);
                }
            } else if (opcjeDalej && argument.size() > 1 && argument.front() == '-') {
                if (krotkie(argument.substr(1))) {
                    return std::move(polecenie);
                }
            } else {
                plik(argument, pliki);
            }
        }
        if (polecenie.liczniki && polecenie.lista) {
            throw Blad(RodzajBledu::uzycie,
                       sformatuj(_("options %s and %s are mutually exclusive"), "--counts", "--list"));
        }
        if (polecenie.listaPlikow && !pliki.empty()) {
            throw Blad(RodzajBledu::uzycie, zNazwa(_("extra operand '%s'"), pliki.front()) + "\n" +
                                                _("file operands cannot be combined with --files0-from"));
        }
        if (!pliki.empty()) {
            polecenie.pliki = std::move(pliki);
        }
        return std::move(polecenie);
    }

private:
    // Adds the operand `argument` to `pliki`, "-" but once: standard
    // input, read to its end, has nothing left.
    static void plik(std::string_view argument, std::vector<std::string>& pliki)
    {
        if (argument == "-" && std::find(pliki.begin(), pliki.end(), "-") != pliki.end()) {
            throw Blad(RodzajBledu::uzycie, zNazwa(_("extra operand '%s'"), argument));
        }
        pliki.emplace_back(argument);
    }

    // Applies the long option `argument`, "--" and a name, and "=" and its
    // argument: the option of that name, or else the only one whose name
    // starts with it. Says whether it ends the command line.
    bool dluga(std::string_view argument)
    {
        const std::size_t rowna = argument.find('=');
        const std::string_view slowo = argument.substr(2, rowna - 2);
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
            throw Blad(RodzajBledu::uzycie, zNazwa(_("unrecognized option '%s'"), argument));
        }
        if (ktore.size() > 1) {
            std::string mozliwosci;
            for (const Opcja* const opcja : ktore) {
                mozliwosci += " '--" + std::string(opcja->nazwa) + "'";
            }
            throw Blad(RodzajBledu::uzycie,
                       zNazwa(_("option '%s' is ambiguous; possibilities:"), argument) + mozliwosci);
        }
        const Opcja& opcja = *ktore[0];
        const std::string nazwa(opcja.nazwa);
        if (!opcja.argument) {
            if (rowna != std::string_view::npos) {
                throw Blad(RodzajBledu::uzycie, sformatuj(_("option '--%s' doesn't allow an argument"), nazwa.c_str()));
            }
            return zastosuj(opcja, {});
        }
        if (rowna != std::string_view::npos) {
            return zastosuj(opcja, argument.substr(rowna + 1));
        }
        if (nastepny == argumenty.size()) {
            throw Blad(RodzajBledu::uzycie, sformatuj(_("option '--%s' requires an argument"), nazwa.c_str()));
        }
        return zastosuj(opcja, argumenty[nastepny++]);
    }

    // Applies the short options `litery`, the letters after a "-", and the
    // argument of the one that takes it: the rest of the letters, or else
    // the next argument. Says whether they end the command line.
    bool krotkie(std::string_view litery)
    {
        for (std::size_t k = 0; k < litery.size(); ++k) {
            const Opcja& opcja = krotka(litery.substr(k));
            if (!opcja.argument) {
                if (zastosuj(opcja, {})) {
                    return true;
                }
                continue;
            }
            if (k + 1 < litery.size()) {
                return zastosuj(opcja, litery.substr(k + 1));
            }
            if (nastepny == argumenty.size()) {
                throw Blad(RodzajBledu::uzycie, zNazwa(_("option requires an argument -- '%s'"), litery.substr(k, 1)));
            }
            return zastosuj(opcja, argumenty[nastepny++]);
        }
        return false;
    }

    // The option of the letter that `litery` begin with. No letter is a
    // character of more than one byte, which is named whole.
    const Opcja& krotka(std::string_view litery) const
    {
        const char litera = litery.front();
        const auto opcja = std::find_if(opcje.begin(), opcje.end(), [litera](const Opcja& o) {
            return o.litera != '\0' && o.litera == litera;
        });
        if (opcja == opcje.end()) {
            const std::string_view znak = litery.substr(0, dlugoscZnaku(litery));
            throw Blad(RodzajBledu::uzycie, zNazwa(_("invalid option -- '%s'"), znak));
        }
        return *opcja;
    }

    // Applies `opcja`, with `wartosc` its argument where it takes one; says
    // whether it ends the command line, as --help and --version do.
    bool zastosuj(const Opcja& opcja, std::string_view wartosc)
    {
        opcja.ustaw(polecenie, wartosc);
        return polecenie.co != Polecenie::Co::klasyfikuj;
    }

    std::span<const Opcja> opcje;
    std::span<const char* const> argumenty;
    std::size_t nastepny = 0; // the argument after the one being read
    Polecenie polecenie;
};

} // namespace

std::span<const Opcja> opcjeProgramu()
{
    return tabelaOpcji;
}

Polecenie rozbierz(std::span<const char* const> argumenty)
{
    return rozbierz(argumenty, tabelaOpcji);
}

Polecenie rozbierz(std::span<const char* const> argumenty, std::span<const Opcja> opcje)
{
    return Rozbior(opcje).rozbierz(argumenty);
}
