// The small files of a run of many, classified side by side.
//
// Each worker opens the file it takes, reads and classifies it through
// the producer of pieces on its own thread, and words nothing: a file
// that cannot be opened, has grown past small, holds a bad item or fails
// a read is handed back as not whole, and the run's own thread reads it
// again, as a run on one thread reads it, with its messages.
#include "small_files.h"

#include "input_source.h"
#include "platform.h"

#include <filesystem>
#include <span>
#include <system_error>
#include <utility>

MalePliki::MalePliki(unsigned watki, Forma jakaForma, std::uint64_t ileLiczb)
    : forma(jakaForma), ile(ileLiczb), robotnicy(watki, [this] { praca(); })
{
    glebokosc = 2 * robotnicy.ile() + 1;
}

bool MalePliki::maly(const std::string& plik)
{
    std::error_code blad;
    const std::filesystem::path sciezka = sciezkaSystemu(plik);
    return plik != "-" && std::filesystem::is_regular_file(sciezka, blad) &&
           std::filesystem::file_size(sciezka, blad) <= malyPlik && !blad;
}

void MalePliki::dodaj(const std::string& plik, Miejsce miejsce)
{
    Kawalek kawalek{Wyniki(forma, miejsce), 0, nullptr};
    auto zlecenie = std::make_unique<Zlecenie>(Zlecenie{{plik, std::move(miejsce), std::move(kawalek)}});
    if (robotnicy.ile() == 0) {
        klasyfikuj(zlecenie->plik); // on this thread, where none started
        zlecenie->gotowe = true;
    } else {
        robotnicy.zlec(*zlecenie);
    }
    wToku.push_back(std::move(zlecenie));
}

MalyPlik& MalePliki::pierwszy()
{
    robotnicy.czekaj(*wToku.front());
    return wToku.front()->plik;
}

void MalePliki::zdejmij()
{
    wToku.pop_front();
}

void MalePliki::praca()
{
    while (Zlecenie* const zlecenie = robotnicy.wez()) {
        klasyfikuj(zlecenie->plik);
        robotnicy.oddaj(*zlecenie);
    }
}

void MalePliki::klasyfikuj(MalyPlik& plik) const
{
    try {
        Wejscie wejscie;
        wejscie.otworz(plik.plik);
        if (!wejscie.rozmiar() || *wejscie.rozmiar() > malyPlik) {
            return;
        }
        const Zrodlo zrodlo = [&wejscie](std::span<char> dokad) { return wejscie.czytaj(dokad); };
        Kawalki kawalki(zrodlo, [] { return false; }, plik.plik, ile, forma, plik.miejsce, 0, rozmiarKawalka(forma),
                        false);
        while (const Kawalek* const kawalek = kawalki.nastepny()) {
            if (kawalek->blad) {
                return;
            }
            plik.kawalek.wyniki.dolicz(kawalek->wyniki);
            plik.kawalek.ile += kawalek->ile;
        }
        plik.caly = true;
    } catch (...) {
        // read again on the run's own thread, which tells what it is
    }
}
