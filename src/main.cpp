// wesole: reads the first 2001 integers of a file (liczby.txt in the
// current directory, another file the command line names, or standard input),
// tells for each whether it is happy and for each happy one whether it is
// prime, and writes the trace of every happy-number test and then the two
// counts, or a table of every answer.
#include "command_line.h"
#include "help.h"
#include "input_source.h"
#include "integer_reader.h"
#include "messages.h"
#include "name_hint.h"
#include "number_tests.h"
#include "standard_streams.h"

#ifdef _WIN32
#include "utf8.h"
#endif

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

Wejscie kilof;

namespace {

// The trace of every integer's walk, then the count of happy integers, a
// tab and the count of happy primes.
std::string slad(const std::vector<std::int32_t>& liczby)
{
    std::string wyjscie;
    std::int32_t pdpnktB = 0; // happy integers
    std::vector<std::int32_t> wesole;
    for (const std::int32_t kursStatku : liczby) {
        if (czyWesola(kursStatku, wyjscie)) {
            ++pdpnktB;
            wesole.push_back(kursStatku);
        }
    }
    const std::size_t pdpnktD = ilePierwszych(wesole); // happy primes
    wyjscie += std::to_string(pdpnktB);
    wyjscie += '\t';
    wyjscie += std::to_string(pdpnktD);
    return wyjscie;
}

// A header row, then a row for each integer: the line it stood on, its
// value, its digit-square steps, whether it is happy and whether it is
// prime; tab-separated, each row ending in a line feed.
std::string tabela(const Wczytane& wczytane)
{
    std::string wyjscie = "line\tinteger\tsteps\thappy\tprime\n";
    const std::vector<bool> czyPierwsze = ktorePierwsze(wczytane.liczby);
    const auto takNie = [](bool odpowiedz) { return odpowiedz ? "yes" : "no"; };
    for (std::size_t i = 0; i < wczytane.liczby.size(); ++i) {
        const Spacer droga = spacer(wczytane.liczby[i]);
        wyjscie += std::to_string(wczytane.wiersze[i]) + '\t' + std::to_string(wczytane.liczby[i]) + '\t' +
                   std::to_string(droga.kroki) + '\t' + takNie(droga.wesola) + '\t' + takNie(czyPierwsze[i]) +
                   '\n';
    }
    return wyjscie;
}

// The message for the input `plik` that the system could not open or
// read, for the reason `blad`.
std::runtime_error bladWejscia(const std::string& plik, const std::system_error& blad)
{
    const int kod = blad.code().value();
    const std::optional<std::string> podobny = kod == ENOENT ? podobnyPlik(plik) : std::nullopt;
    const std::string nazwa = pokazWejscie(plik);
    if (podobny) {
        return std::runtime_error(sformatuj(_("%s: %s; did you mean '%s'?"), nazwa.c_str(), powod(kod).c_str(),
                                            pokazNazwe(*podobny).c_str()));
    }
    return std::runtime_error(nazwa + ": " + powod(kod));
}

// Opens the input the command line names and reads its integers. A
// failed open or read throws std::system_error.
Wczytane odczytaj(const std::string& plik)
{
    if (plik == "-") {
        kilof.otworzStandardowe();
    } else {
        kilof.otworz(plik);
    }
    // All the input is read and checked before anything is written, so
    // bad input never leaves half an output behind.
    return wczytajLiczby([](std::span<char> dokad) { return kilof.czytaj(dokad); }, plik);
}

// The integers of the input the command line names, saying so when there
// are fewer than a run takes.
Wczytane wczytaj(const std::string& plik)
{
    try {
        Wczytane wczytane = odczytaj(plik);
        const std::size_t ile = wczytane.liczby.size();
        if (ile == 0) {
            zglos(sformatuj(_("%s: warning: no integers found"), pokazWejscie(plik).c_str()));
        } else if (ile < iteracje) {
            zglos(sformatuj(przetlumacz("%s: warning: only %zu of %zu integers found",
                                        "%s: warning: only %zu of %zu integers found", ile),
                            pokazWejscie(plik).c_str(), ile, iteracje));
        }
        return wczytane;
    } catch (const std::system_error& blad) {
        throw bladWejscia(plik, blad);
    }
}

// Writes `tekst` to standard output, or says why it could not.
void wyslij(const std::string& tekst)
{
    try {
        wypisz(tekst);
    } catch (const std::system_error& blad) {
        throw std::runtime_error(sformatuj(_("write error: %s"), powod(blad.code().value()).c_str()));
    }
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
        const Wczytane wczytane = wczytaj(polecenie.plik);
        wyslij(polecenie.lista ? tabela(wczytane) : slad(wczytane.liczby));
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

#ifdef _WIN32
// Windows gives the command line in full only in UTF-16 (its main() would
// have the names in the ANSI code page, which changes those it cannot
// hold into others); the program keeps them in UTF-8.
int wmain(int argc, wchar_t** argv)
{
    std::vector<std::string> slowa;
    for (int i = 1; i < argc; ++i) {
        slowa.push_back(doUtf8(argv[i]));
    }
    std::vector<const char*> argumenty;
    for (const std::string& slowo : slowa) {
        argumenty.push_back(slowo.c_str());
    }
    return uruchom(argumenty);
}
#else
int main(int argc, char** argv)
{
    return uruchom({argv + (argc > 0), argc > 0 ? std::size_t(argc) - 1 : 0});
}
#endif
