// Reading the integers that the batch classifies out of its input.
#pragma once

#include "input_text.h"
#include "number_tests.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

// How many integers a run classifies when it is not told how many.
inline constexpr std::uint64_t iteracje = 2001;

// Whether a byte is one of the six that separate the integers.
inline bool bialy(char znak)
{
    const auto c = static_cast<unsigned char>(znak);
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// What a Czytnik that words no message throws at the first bad item, in
// place of the Blad: only that there is one, once the integers before it
// are handed over.
struct ZlyElement {};

// The reader of the integers of a text that its caller hands it a block
// at a time: the first `ile` integers from line `wiersz` on, in batches
// (Partia) of at most some thousands, each the rest of the block given or
// less. Where `zWiadomoscia` is false it throws ZlyElement at a bad item,
// and so calls nothing that a thread other than the main one may not: no
// message is worded.
//
// The text's format is the manual page's INPUT (doc/wesole.1.in). The
// first item that is not an integer in range throws a Blad of kind dane,
// once every integer before it has been handed over, worded as
//   liczby.txt:3: "12abc" is not an integer
// where liczby.txt is the input `plik` as messages name it (pokazWejscie)
// and 3 the line, 1 more than the line feeds before the item.
class Czytnik {
public:
    explicit Czytnik(const std::string& plik, std::uint64_t ile, std::uint64_t wiersz = 1, bool zWiadomoscia = true);
    Czytnik(const Czytnik&) = delete;
    Czytnik& operator=(const Czytnik&) = delete;
    ~Czytnik();

    // Takes `blok`, the next of the text, to read from: its items, and
    // the rest of an item that the last one cut, which it ends or goes
    // on. An item that `blok` cuts is kept for the next.
    void podaj(std::span<const char> blok);

    // The end of the text, which ends the last item as whitespace would,
    // given as the last block.
    void zakoncz();

    // The next batch of the block given, valid until the next call, or
    // nothing once its integers are all handed over, or the last integer
    // wanted is.
    std::optional<Partia> nastepna();

    // Whether it has handed over the last integer wanted: the text after
    // it is not wanted.
    bool dosc() const { return zostalo == 0; }

    // Reads another text from the start, from line `odWiersza` on, with
    // the buffers it has.
    void odNowa(std::uint64_t odWiersza);

    // How many integers it has read, and the line it has come to.
    std::uint64_t ile() const { return chciane - zostalo; }
    std::uint64_t wiersz() const { return wiersz_; }

private:
    class Element;

    // Reads the rest of the block into the batch, until the batch is
    // full, the block ends or it has the last integer wanted; a bad item
    // is kept for the next call.
    void wezLiczby();
    // Takes the blanks and the plain integers from `tu` on, most often all
    // of a block, in a loop of their own, which keeps them fast; says what
    // comes next: the next block, an item for `element` at `tu`, or a
    // pause, as the batch is full or has the last integer wanted.
    enum class Dalej { blok, element, pauza };
    Dalej krotkie(const char*& tu);
    // Puts an integer, its line and its first digit-square step into the
    // batch, at `w`.
    void wstaw(std::size_t w, std::uint64_t liczba, std::uint64_t wiersz, unsigned krok) const;
    // The bad item in `element`.
    [[noreturn]] void zglos();

    const std::string plik;
    std::uint64_t chciane;
    std::uint64_t zostalo; // integers still wanted
    std::uint64_t wiersz_;
    bool wiadomosc;
    std::unique_ptr<Element> element;
    bool zly = false; // the item in `element` is bad, which the next call says
    const char* p = nullptr; // what is left of the block given
    const char* koniec = nullptr;
    // the batch: on the heap, as the program runs in a small stack, and
    // not cleared first, as only what is written is read
    static constexpr std::size_t partia = 4096;
    std::unique_ptr<std::uint64_t[]> liczby{new std::uint64_t[partia]};
    std::unique_ptr<std::uint64_t[]> wiersze{new std::uint64_t[partia]};
    std::unique_ptr<std::uint16_t[]> kroki{new std::uint16_t[partia]};
    std::size_t wPartii = 0;
};
