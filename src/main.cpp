// wesole: reads the first 2001 integers of a file (liczby.txt in the
// current directory, another file the command line names, or standard input),
// or as many as it is asked, tells for each whether it is happy and for each
// happy one whether it is prime, and writes the trace of every happy-number
// test and then the two counts, or a table of every answer, or the counts
// alone.
#include "command_line.h"
#include "help.h"
#include "input_source.h"
#include "integer_reader.h"
#include "messages.h"
#include "name_hint.h"
#include "platform.h"
#include "progress_line.h"
#include "run_output.h"
#include "standard_streams.h"

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

Wejscie kilof;

namespace {

// How much output a run that writes as it reads makes before it writes it.
constexpr std::size_t blokWyjscia = std::size_t{1} << 18;

// The message for the input `plik` that the system could not open or
// read, for the reason `blad`.
std::runtime_error bladWejscia(const std::string& plik, const std::system_error& blad)
{
    const int kod = blad.code().value();
    const std::optional<std::string> podobny = kod == ENOENT ? podobnyPlik(plik) : std::nullopt;
    const std::string nazwa = pokazWejscie(plik);
    if (podobny) {
        const char* const wzor = _("%s: %s; did you mean '%s'?");
        return std::runtime_error(
            sformatuj(wzor, nazwa.c_str(), powod(kod).c_str(), pokazNazwe(*podobny, wzor).c_str()));
    }
    return std::runtime_error(nazwa + ": " + powod(kod));
}

// Output that did not reach standard output, worded.
struct BladZapisu : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Writes `tekst` to standard output, or says why it could not.
void wyslij(std::string_view tekst)
{
    try {
        wypisz(tekst);
    } catch (const std::system_error& blad) {
        throw BladZapisu(sformatuj(_("write error: %s"), powod(blad.code().value()).c_str()));
    }
}

// Warns when the input held fewer integers than the run asked for: `ile`
// of `chciane`.
void ostrzez(const std::string& plik, std::uint64_t ile, std::uint64_t chciane)
{
    if (ile == 0) {
        zglos(sformatuj(_("%s: warning: no integers found"), pokazWejscie(plik).c_str()));
    } else if (ile < chciane && chciane != wszystkie) {
        zglos(sformatuj(przetlumacz("%s: warning: only %llu of %llu integers found",
                                    "%s: warning: only %llu of %llu integers found", ile),
                        pokazWejscie(plik).c_str(), static_cast<unsigned long long>(ile),
                        static_cast<unsigned long long>(chciane)));
    }
}

// Classifies the integers of the input that `polecenie` names and writes
// what it asks for. Without --integers, the first 2001, all read and
// checked before anything is written, so that bad input never leaves half
// an output behind; with it, as many as it says, written as they are
// read, in blocks, as a filter writes, with a progress line for a person
// who waits at a terminal.
void klasyfikuj(const Polecenie& polecenie)
{
    const std::string& plik = polecenie.plik;
    const bool naBiezaco = polecenie.ile.has_value();
    const std::uint64_t chciane = polecenie.ile.value_or(iteracje);
    Wyniki wyniki(polecenie.liczniki ? Forma::liczniki : polecenie.lista ? Forma::tabela : Forma::slad);
    const auto wyslijGotowe = [&wyniki] {
        wyslij(wyniki.gotowe());
        wyniki.zapomnij();
    };
    std::uint64_t ile = 0;
    try {
        if (plik == "-") {
            kilof.otworzStandardowe();
        } else {
            kilof.otworz(plik);
        }
        Postep postep(naBiezaco && terminal(2) && !terminal(1) && !kilof.terminal(), kilof);
        std::uint64_t bajty = 0;
        const Zrodlo zrodlo = [&bajty](std::span<char> dokad) {
            const std::size_t wczytane = kilof.czytaj(dokad);
            bajty += wczytane;
            return wczytane;
        };
        const auto przyjmij = [&](std::span<const std::int32_t> liczby, std::span<const std::uint64_t> wiersze) {
            wyniki.dodaj(liczby, wiersze);
            if (naBiezaco && wyniki.gotowe().size() >= blokWyjscia) {
                wyslijGotowe();
            }
            ile += liczby.size();
            postep.pokaz(ile, bajty);
        };
        // by reference, which std::function holds without an allocation
        ile = czytajLiczby(zrodlo, plik, chciane, std::ref(przyjmij));
    } catch (const BladZapisu&) {
        throw;
    } catch (const std::system_error& blad) {
        // The input failed: what came before the failure stays written.
        if (naBiezaco) {
            wyslijGotowe();
        }
        throw bladWejscia(plik, blad);
    } catch (const std::runtime_error&) {
        if (naBiezaco) {
            wyslijGotowe(); // and so does what came before a bad item
        }
        throw;
    }
    ostrzez(plik, ile, chciane);
    wyniki.zakoncz();
    wyslijGotowe();
}

// The run, for the arguments that follow the program's name.
int uruchom(std::span<const char* const> argumenty)
{
    jakoBajty(1); // the output leaves as it stands, with nothing translated
    try {
        const Polecenie polecenie = rozbierz(argumenty);
        switch (polecenie.co) {
        case Polecenie::Co::pomoc:
            wyslij(pomoc(iteracje));
            return 0;
        case Polecenie::Co::wersja:
            wyslij(wersja());
            return 0;
        case Polecenie::Co::klasyfikuj:
            break;
        }
        klasyfikuj(polecenie);
        return 0;
    } catch (const BladUzycia& blad) {
        zglos(blad.what());
        wypiszBledy(_("Try 'wesole --help' for more information.\n"));
        return 2;
    } catch (const std::exception& blad) {
        zglos(blad.what());
        return 1;
    }
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> slowa = argumentyProgramu(argc, argv);
    std::vector<const char*> argumenty;
    for (const std::string& slowo : slowa) {
        argumenty.push_back(slowo.c_str());
    }
    return uruchom(argumenty);
}
