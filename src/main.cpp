// wesole: reads the first 2001 integers of a file (liczby.txt in the
// current directory, the files the command line names, or standard input),
// or as many as it is asked, tells for each whether it is happy and for each
// happy one whether it is prime, and writes the trace of every happy-number
// test and then the two counts, or a table of every answer, or the counts
// alone.
#include "command_line.h"
#include "errors.h"
#include "file_list.h"
#include "help.h"
#include "input_source.h"
#include "integer_reader.h"
#include "messages.h"
#include "name_hint.h"
#include "parallel_reader.h"
#include "platform.h"
#include "progress_line.h"
#include "quoting.h"
#include "run_output.h"
#include "small_files.h"
#include "standard_streams.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

Wejscie kilof;

namespace {

// The most threads that a run with --integers takes without --jobs.
constexpr unsigned domyslnieWatkow = 8;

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

// The output's form that `polecenie` asks for.
Forma formaWynikow(const Polecenie& polecenie)
{
    return polecenie.liczniki ? Forma::liczniki : polecenie.lista ? Forma::tabela : Forma::slad;
}

// The threads that --jobs asks for, or as many as there are cores, up to
// domyslnieWatkow.
unsigned prace(const Polecenie& polecenie)
{
    return polecenie.watki.value_or(std::min(rdzenie(), domyslnieWatkow));
}

// Classifies the integers of the input `plik` as `polecenie` asks, and
// writes them in the output's place `miejsce`; gives their counts. Without
// --integers, the first 2001, all read and checked before anything is
// written, so that bad input never leaves half an output behind; with it,
// as many as it says, written as they are read, in blocks, as a filter
// writes, with a progress line for a person who waits at a terminal, on
// the threads that --jobs asks for; or, for a small file that another
// thread has read and classified whole, from `calyPlik`. Says in
// `wypisane` whether any of the output was written.
Liczniki klasyfikujPlik(const Polecenie& polecenie, const std::string& plik, Miejsce miejsce, bool& wypisane,
                        const Kawalek* calyPlik = nullptr)
{
    const bool naBiezaco = polecenie.ile.has_value();
    const std::uint64_t chciane = polecenie.ile.value_or(iteracje);
    // An input that cannot be opened leaves nothing written, not even the
    // table's header.
    if (calyPlik == nullptr) {
        kilof.otworzWejscie(plik);
    }
    const Forma forma = formaWynikow(polecenie);
    Wyniki wyniki(forma, miejsce);
    wyniki.zacznij();
    const auto wyslij = [&wypisane](std::string_view gotowe) {
        wypisane = wypisane || !gotowe.empty();
        wypisz(gotowe);
    };
    const auto wyslijGotowe = [&wyniki, &wyslij] {
        wyslij(wyniki.gotowe());
        wyniki.zapomnij();
    };
    std::uint64_t ile = 0;
    try {
        Postep postep(!calyPlik && naBiezaco && terminal(2) && !terminal(1) && !kilof.terminal(), kilof);
        std::uint64_t bajty = 0;
        const Zrodlo zrodlo = [&bajty](std::span<char> dokad) {
            const std::size_t wczytane = kilof.czytaj(dokad);
            bajty += wczytane;
            return wczytane;
        };
        std::optional<Kawalki> kawalki;
        if (calyPlik == nullptr) {
            // The threads beside the caller's: none for one job, nor for a
            // file that the caller reads in about the time it takes to
            // start them.
            const std::optional<std::uint64_t> rozmiar = kilof.rozmiar();
            const unsigned watki = naBiezaco && !(rozmiar && *rozmiar <= malyPlik) ? prace(polecenie) : 1;
            kawalki.emplace(zrodlo, [] { return !kilof.maDane(); }, plik, chciane, forma, std::move(miejsce),
                            watki > 1 ? watki : 0, rozmiarKawalka(forma));
        }
        if (naBiezaco) {
            wyslijGotowe(); // the start of the output, before the pieces
        }
        const auto nastepny = [&kawalki, &calyPlik] {
            return kawalki ? kawalki->nastepny() : std::exchange(calyPlik, nullptr);
        };
        while (const Kawalek* const kawalek = nastepny()) {
            // written as it comes, or kept for the end
            if (naBiezaco) {
                wyslij(kawalek->wyniki.gotowe());
                wyniki.dolicz(kawalek->wyniki.liczniki());
            } else {
                wyniki.dolicz(kawalek->wyniki);
            }
            ile += kawalek->ile;
            postep.pokaz(ile, bajty);
            if (kawalek->blad) {
                std::rethrow_exception(kawalek->blad);
            }
        }
    } catch (const Blad& blad) {
        // What came before a failed read or a bad item stays written.
        if (naBiezaco && blad.rodzaj() != RodzajBledu::wyjscie) {
            wyslijGotowe();
        }
        throw;
    }
    ostrzez(plik, ile, chciane);
    wyniki.zakoncz();
    wyslijGotowe();
    return wyniki.liczniki();
}

// What the user is told of `blad`, met in a run that reads `plik`.
std::string opis(const Blad& blad, const std::string& plik)
{
    const int kod = blad.kod().value();
    switch (blad.rodzaj()) {
    case RodzajBledu::wejscie: {
        const std::optional<std::string> podobny = kod == ENOENT ? podobnyPlik(plik) : std::nullopt;
        const std::string nazwa = pokazWejscie(plik);
        if (podobny) {
            const char* const wzor = _("%s: %s; did you mean '%s'?");
            return sformatuj(wzor, nazwa.c_str(), powod(kod).c_str(), pokazNazwe(*podobny, wzor).c_str());
        }
        return nazwa + ": " + powod(kod);
    }
    case RodzajBledu::wyjscie:
        return sformatuj(_("write error: %s"), powod(kod).c_str());
    case RodzajBledu::uzycie:
    case RodzajBledu::dane:
        break;
    }
    return blad.tekst();
}

// Tells the user of `blad`, met in a run that reads `plik`, and gives the
// exit status it ends the run with.
int zglosBlad(const Blad& blad, const std::string& plik)
{
    try {
        zglos(opis(blad, plik));
    } catch (const Blad& wBledzie) {
        zglos(wBledzie.tekst()); // the message could not be made, and says so
    }
    if (blad.rodzaj() != RodzajBledu::uzycie) {
        return 1;
    }
    // as a user of the system would type it
    wypiszBledy(naWindows ? _("Try 'wesole.exe /?' for more information.\n")
                          : _("Try 'wesole --help' for more information.\n"));
    return 2;
}

// The inputs that `polecenie` names, each classified as a run of its own,
// in order. Two or more name each one's output, and so does a list of
// --files0-from, which is read as it comes and so cannot know whether
// another name follows, as wc names them; --counts ends with the sums of
// two or more. An input that fails has its message, counts nothing, and
// the next one is tried, as wc goes on. A failed write ends the run. With
// --integers on threads, the small files are classified side by side,
// and the rest in turn, each written once those before it are.
class Wejscia {
public:
    explicit Wejscia(const Polecenie& jakiePolecenie) : polecenie(jakiePolecenie)
    {
        if (polecenie.listaPlikow) {
            lista.emplace(*polecenie.listaPlikow);
        }
    }

    // Classifies them all, and says whether every one was classified.
    bool klasyfikuj()
    {
        if (polecenie.ile) {
            wiekszyPotok(1); // for an output written a block at a time as it is read
        }
        const bool maleNaWatkach = polecenie.ile && wiele() && prace(polecenie) > 1;
        while (const std::optional<std::string> plik = nastepny()) {
            ++numer;
            if (maleNaWatkach && MalePliki::maly(*plik)) {
                dajWatkom(*plik);
            } else {
                oddajWszystkie();
                jeden(*plik, nullptr);
            }
        }
        oddajWszystkie();
        if (numer > 1 && polecenie.liczniki) {
            /* TRANSLATORS: the word of the last line of --counts for many
               files, after their sums, as wc's catalogue has it. */
            wypisz(wierszLicznikow(razem, _("total")));
        }
        return wszystkie;
    }

private:
    std::optional<std::string> nastepny()
    {
        if (!lista) {
            return numer < polecenie.pliki.size() ? std::optional(polecenie.pliki[numer]) : std::nullopt;
        }
        // what the threads made is written before the list's writer is
        // waited for
        if (lista->czeka()) {
            oddajWszystkie();
        }
        return lista->nastepna();
    }

    // Whether the inputs are many, or a list that may be, whose outputs
    // are named; and the name of the input `plik` over its output.
    bool wiele() const { return lista || polecenie.pliki.size() > 1; }
    std::optional<std::string> nazwa(const std::string& plik) const
    {
        return wiele() ? std::optional(pokazWejscie(plik)) : std::nullopt;
    }

    // Classifies the input `plik`, the one just named, or writes a small
    // one that the threads took (`maly`), as they made it.
    void jeden(const std::string& plik, MalyPlik* maly)
    {
        try {
            if (lista && !maly) {
                sprawdzNazwe(*polecenie.listaPlikow, numer, plik);
            }
            Miejsce miejsce{maly ? std::move(maly->miejsce.nazwa) : nazwa(plik), !wypisane};
            const Kawalek* const calyPlik = maly && maly->caly ? &maly->kawalek : nullptr;
            razem += klasyfikujPlik(polecenie, plik, std::move(miejsce), wypisane, calyPlik);
        } catch (const Blad& blad) {
            if (blad.rodzaj() == RodzajBledu::wyjscie) {
                throw;
            }
            zglosBlad(blad, plik);
            wszystkie = false;
        }
    }

    // Gives the small file `plik` to the threads, once they have room.
    void dajWatkom(const std::string& plik)
    {
        if (!male) {
            male.emplace(prace(polecenie), formaWynikow(polecenie), *polecenie.ile);
        } else if (male->pelne()) {
            oddajPierwszy();
        }
        male->dodaj(plik, Miejsce{nazwa(plik)});
    }

    // Writes the first small file given, or all of them, once done.
    void oddajPierwszy()
    {
        MalyPlik& maly = male->pierwszy();
        jeden(maly.plik, &maly);
        male->zdejmij();
    }

    void oddajWszystkie()
    {
        while (male && !male->puste()) {
            oddajPierwszy();
        }
    }

    const Polecenie& polecenie;
    std::optional<ListaNazw> lista;
    std::uint64_t numer = 0; // of the inputs named so far
    Liczniki razem;
    bool wypisane = false; // any input's output
    bool wszystkie = true;
    std::optional<MalePliki> male; // the threads' small files
};

// The run, for the arguments that follow the program's name.
int uruchom(std::span<const char* const> argumenty)
{
    jakoBajty(1); // the output leaves as it stands, with nothing translated
    std::string plik; // --files0-from's file, the one input whose error ends the run
    try {
        const Polecenie polecenie = rozbierz(argumenty);
        plik = polecenie.listaPlikow.value_or("");
        switch (polecenie.co) {
        case Polecenie::Co::pomoc:
            wypisz(pomoc(iteracje));
            return 0;
        case Polecenie::Co::wersja:
            wypisz(wersja());
            return 0;
        case Polecenie::Co::klasyfikuj:
            break;
        }
        return Wejscia(polecenie).klasyfikuj() ? 0 : 1;
    } catch (const Blad& blad) {
        return zglosBlad(blad, plik);
    } catch (const std::exception& blad) {
        zglos(blad.what()); // no error of the program's own: out of memory
        return 1;
    }
}

} // namespace

int main(int argc, char** argv)
{
    return uruchom(argumentyProgramu(argc, argv));
}
