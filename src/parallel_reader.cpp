// Reading and classifying one input, on the caller's thread or on many.
//
// With no thread beside it, the caller's thread reads and classifies the
// text a block at a time, as a filter does. With threads, it reads the
// text and cuts it after the last blank of
// each stretch, so that no item is split. The other threads classify the
// pieces, all their integers, and word nothing; each counts its piece's
// line feeds, so that the line a piece begins on is known once the pieces
// before it are done (the table, whose rows hold it, has the caller count
// them as it cuts). A piece that
// holds a bad item, or the last integer wanted, is read again on the
// caller's thread, as the single-thread run reads it: up to the last
// integer wanted, or to the bad item and its message. So the output, the
// messages and their order are those of the single-thread run.
#include "parallel_reader.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

namespace {

// The longest text without a blank that is still cut into pieces; past it
// the item is read on the caller's thread, whatever its length.
constexpr std::size_t najdluzszyElement = std::size_t{1} << 20;

// What the threads read of a piece: all of its integers.
constexpr std::uint64_t wszystkieLiczby = std::numeric_limits<std::uint64_t>::max();

// Classifies into `wyniki` what `czytnik` reads of the block it was given.
void klasyfikujPodany(Czytnik& czytnik, Wyniki& wyniki)
{
    while (const std::optional<Partia> partia = czytnik.nastepna()) {
        wyniki.klasyfikuj(*partia);
    }
}

} // namespace

Kawalki::Kawalki(const Zrodlo& jakieZrodlo, std::function<bool()> czyCzeka, const std::string& jakiPlik,
                 std::uint64_t ile, Forma jakaForma, Miejsce jakieMiejsce, unsigned watki, std::size_t jakiRozmiar,
                 bool zWiadomoscia)
    : zrodlo(jakieZrodlo), czeka(std::move(czyCzeka)), plik(jakiPlik), zostalo(ile), forma(jakaForma), miejsce(std::move(jakieMiejsce)),
      rozmiar(jakiRozmiar), wiadomosc(zWiadomoscia), tekst(zrodlo), biezacy{Wyniki(forma, miejsce), 0, nullptr},
      robotnicy(watki, [this] { praca(); })
{
    glebokosc = robotnicy.ile() + 2;
    poKolei = robotnicy.ile() == 0;
    zbierane = wolneZlecenie();
}

Kawalki::~Kawalki() = default;

void Kawalki::praca()
{
    // One reader for all the pieces this thread takes, and its batches.
    Czytnik calosc(plik, wszystkieLiczby, 1, false);
    while (Zlecenie* const zlecenie = robotnicy.wez()) {
        try {
            calosc.odNowa(zlecenie->wiersz);
            calosc.podaj(zlecenie->tekst);
            try {
                klasyfikujPodany(calosc, zlecenie->kawalek.wyniki);
            } catch (const ZlyElement&) {
                zlecenie->zly = true;
            }
            zlecenie->kawalek.ile = calosc.ile();
            zlecenie->wierszy = calosc.wiersz() - zlecenie->wiersz;
        } catch (...) {
            zlecenie->awaria = std::current_exception(); // out of memory
        }
        robotnicy.oddaj(*zlecenie);
    }
}

Kawalek* Kawalki::nastepny()
{
    while (!koniec) {
        if (!wToku.empty()) {
            if (robotnicy.gotowe(*wToku.front())) {
                return przyjmij();
            }
            if (!czytajDalej()) {
                robotnicy.czekaj(*wToku.front());
            }
            continue;
        }
        if (poKolei) {
            return szeregowo();
        }
        if (!czytajDalej()) {
            if (bladOdczytu) {
                std::rethrow_exception(std::exchange(bladOdczytu, nullptr));
            }
            return nullptr;
        }
    }
    return nullptr; // what is read ahead after the last piece is not wanted
}

// Reads a block of the text, where more may be read now, and hands on the
// pieces it completes; says whether it read. Where the next read would
// wait, what has come goes out in a piece, and the pieces out come back
// before that read: they may hold the answer that the pipe's writer waits
// for.
bool Kawalki::czytajDalej()
{
    if (koniec || koniecTekstu || bladOdczytu || poKolei || wToku.size() >= glebokosc ||
        (!wToku.empty() && czeka())) {
        return false;
    }
    // A text of bytes is read straight into the piece.
    Bajty& zebrane = zbierane->tekst;
    const std::size_t mial = zebrane.size();
    zebrane.resize(mial + std::max(rozmiar, rozmiarBloku));
    std::span<const char> blok;
    try {
        blok = poczatek ? tekst.pierwszy() : tekst.nastepny(std::span(zebrane).subspan(mial));
        poczatek = false;
    } catch (...) {
        // what came before the failure is classified first
        bladOdczytu = std::current_exception();
    }
    if (blok.data() != zebrane.data() + mial) {
        // the first block comes in the text's own buffer, of at most
        // rozmiarBloku, which the room holds
        std::copy(blok.begin(), blok.end(), zebrane.begin() + static_cast<std::ptrdiff_t>(mial));
    }
    zebrane.resize(mial + blok.size());
    if (!bladOdczytu && blok.empty()) {
        koniecTekstu = true;
        zebrane.push_back(' '); // the end ends the last item
    }
    if (koniecTekstu || bladOdczytu || zebrane.size() >= rozmiar || czeka()) {
        const auto ostatniBialy = std::find_if(zebrane.rbegin(), zebrane.rend(), bialy);
        const auto ile = static_cast<std::size_t>(zebrane.rend() - ostatniBialy);
        if (ile > 0) {
            zlec(ile);
        }
        // an item too long for a piece, or cut by a failed read, which may
        // already show that it is bad, is read on this thread
        const std::size_t reszta = zbierane->tekst.size();
        poKolei = bladOdczytu ? reszta > 0 : reszta > najdluzszyElement;
    }
    return true;
}

std::unique_ptr<Kawalki::Zlecenie> Kawalki::wolneZlecenie()
{
    if (wolne.empty()) {
        return std::make_unique<Zlecenie>(
            Zlecenie{.kawalek = Kawalek{Wyniki(forma, miejsce), 0, nullptr}});
    }
    std::unique_ptr<Zlecenie> zlecenie = std::move(wolne.back());
    wolne.pop_back();
    zlecenie->odNowa();
    return zlecenie;
}

// Hands the first `ile` bytes of the text read to a thread; the rest
// begins the next piece.
void Kawalki::zlec(std::size_t ile)
{
    std::unique_ptr<Zlecenie> zlecenie = std::exchange(zbierane, wolneZlecenie());
    zbierane->tekst.assign(zlecenie->tekst.begin() + static_cast<std::ptrdiff_t>(ile), zlecenie->tekst.end());
    zlecenie->tekst.resize(ile);
    if (forma == Forma::tabela) {
        zlecenie->wiersz = wierszZleconych;
        wierszZleconych += static_cast<std::uint64_t>(std::count(zlecenie->tekst.begin(), zlecenie->tekst.end(), '\n'));
    }
    robotnicy.zlec(*zlecenie);
    wToku.push_back(std::move(zlecenie));
}

// The first piece in flight, done: as it is, or, where it holds a bad item
// or the last integer wanted, read again here as the single-thread run
// reads it.
Kawalek* Kawalki::przyjmij()
{
    if (oddany) {
        wolne.push_back(std::move(oddany));
    }
    oddany = std::move(wToku.front());
    wToku.pop_front();
    if (oddany->awaria) {
        std::rethrow_exception(oddany->awaria);
    }
    Kawalek& kawalek = oddany->kawalek;
    oddany->wiersz = wierszOddanych; // now that the pieces before it are done
    wierszOddanych += oddany->wierszy;
    if (oddany->zly || kawalek.ile >= zostalo) {
        kawalek.wyniki.wyczysc();
        Czytnik ponownie(plik, zostalo, oddany->wiersz, wiadomosc);
        ponownie.podaj(oddany->tekst);
        try {
            klasyfikujPodany(ponownie, kawalek.wyniki);
        } catch (...) {
            kawalek.blad = std::current_exception();
        }
        kawalek.ile = ponownie.ile();
        koniec = true;
    }
    zostalo -= kawalek.ile;
    return &kawalek;
}

// The input read on this thread, with no thread beside it, or its rest
// after an item too long for a piece: classified as it is read, up to the
// last integer wanted, handed back a piece at a time: some `rozmiar` bytes
// of text or of output, or what has come where the next read would wait.
Kawalek* Kawalki::szeregowo()
{
    if (!czytnik) {
        czytnik = std::make_unique<Czytnik>(plik, zostalo, wierszOddanych, wiadomosc);
    }
    Bajty& zebrane = zbierane->tekst;
    biezacy.wyniki.wyczysc();
    biezacy.blad = nullptr;
    const std::uint64_t przedtem = czytnik->ile();
    std::size_t przeczytane = 0;
    try {
        while (!koniec && biezacy.wyniki.gotowe().size() < rozmiar && przeczytane < rozmiar) {
            std::span<const char> blok = zebrane;
            if (zebrane.empty()) {
                if (bladOdczytu) {
                    std::rethrow_exception(std::exchange(bladOdczytu, nullptr));
                }
                blok = poczatek ? tekst.pierwszy() : tekst.nastepny();
                poczatek = false;
            }
            przeczytane += blok.size();
            if (blok.empty()) {
                czytnik->zakoncz();
            } else {
                czytnik->podaj(blok);
            }
            klasyfikujPodany(*czytnik, biezacy.wyniki);
            koniec = blok.empty() || czytnik->dosc();
            zebrane.clear();
            if (!koniec && czeka()) {
                break;
            }
        }
    } catch (...) {
        biezacy.blad = std::current_exception();
        koniec = true;
    }
    biezacy.ile = czytnik->ile() - przedtem;
    return &biezacy;
}
