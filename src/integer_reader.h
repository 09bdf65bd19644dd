// Reading the integers that the batch classifies out of its input.
#pragma once

#include "input_text.h"
#include "number_tests.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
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

// Takes the integers read so far, in order, with what the reader knows of
// each, as it hands them over.
using Odbiorca = std::function<void(const Partia& partia)>;

// Reads the first `ile` integers from `zrodlo`, or all of them when there
// are fewer, and hands them to `odbiorca` as it goes: at most some
// thousands at a time, and all that it has before each next read of the
// source; says how many there were. The reader stops once it has the last
// integer wanted and has seen, from the byte after it, that it ends: no
// read starts later than that byte, so a long tail is never read, and a
// pipe gives its answer as soon as that integer and the byte after it have
// come.
//
// The input's format is the manual page's INPUT (doc/wesole.1.in); the
// text's encodings are Tekst's. The first item that is not an integer in
// range throws a Blad of kind dane, once every integer before it has been
// handed over, worded as
//   liczby.txt:3: "12abc" is not an integer
// where liczby.txt is the input `plik` as messages name it (pokazWejscie)
// and 3 the line, 1 more than the line feeds before the item; a failed
// read passes its Blad up.
std::uint64_t czytajLiczby(const Zrodlo& zrodlo, const std::string& plik, std::uint64_t ile,
                           const Odbiorca& odbiorca);

// What a Czytnik that words no message throws at the first bad item, in
// place of the Blad: only that there is one, once the integers before it
// are handed over.
struct ZlyElement {};

// The reader that czytajLiczby runs, for a caller that hands it the text
// itself, a block at a time: the first `ile` integers from line `wiersz`
// on, handed to `odbiorca` in batches, all it has before each block ends.
// Where `zWiadomoscia` is false it throws ZlyElement at a bad item, and
// so calls nothing that a thread other than the main one may not: no
// message is worded.
class Czytnik {
public:
    Czytnik(const std::string& plik, std::uint64_t ile, const Odbiorca& odbiorca, std::uint64_t wiersz = 1,
            bool zWiadomoscia = true);
    Czytnik(const Czytnik&) = delete;
    Czytnik& operator=(const Czytnik&) = delete;
    ~Czytnik();

    // Takes the items of `blok`, and the rest of an item that the last one
    // cut, and hands on the integers it has; says whether it now has the
    // last integer wanted. An item that `blok` cuts is kept for the next.
    bool wez(std::span<const char> blok);

    // The end of the text, which ends the last item as whitespace would.
    void zakoncz();

    // Reads another text from the start, from line `odWiersza` on, with
    // the buffers it has.
    void odNowa(std::uint64_t odWiersza);

    // How many integers it has read, and the line it has come to.
    std::uint64_t ile() const { return chciane - zostalo; }
    std::uint64_t wiersz() const { return wiersz_; }

private:
    class Element;

    bool wezLiczby(std::span<const char> blok);
    // Takes the blanks and the plain integers from `p` on, most often all
    // of a block, in a loop of their own, which keeps them fast; says what
    // comes next: the next block, an item for `element` at `p`, or nothing,
    // as it has the last integer wanted.
    enum class Dalej { blok, element, dosc };
    Dalej krotkie(const char*& p, const char* koniec);
    // Moves `p`, short of `koniec`, past the blanks there, and counts their
    // lines; says whether they end the block.
    bool poBialych(const char*& p, const char* koniec);
    // Takes an integer and its first digit-square step; says whether that
    // was the last integer wanted.
    bool dodaj(std::int32_t liczba, unsigned krok);
    void oddaj();
    // The bad item in `element`, once the integers before it are handed on.
    [[noreturn]] void zglos();

    const std::string& plik;
    std::uint64_t chciane;
    std::uint64_t zostalo; // integers still wanted
    const Odbiorca& odbiorca;
    std::uint64_t wiersz_;
    bool wiadomosc;
    std::unique_ptr<Element> element;
    // the batch not yet handed on: on the heap, as the program runs in a
    // small stack, and not cleared first, as only what is written is read
    static constexpr std::size_t partia = 4096;
    std::unique_ptr<std::int32_t[]> liczby{new std::int32_t[partia]};
    std::unique_ptr<std::uint64_t[]> wiersze{new std::uint64_t[partia]};
    std::unique_ptr<std::uint16_t[]> kroki{new std::uint16_t[partia]};
    std::size_t wPartii = 0;
};
