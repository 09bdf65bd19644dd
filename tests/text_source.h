// A text as the input reader's source, for the tests and the fuzz target,
// the texts they read, and what the reader hands over, kept.
#pragma once

#include "errors.h"
#include "input_text.h"
#include "integer_reader.h"
#include "parallel_reader.h"
#include "reference.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

// Gives `text` in pieces of at most `piece` bytes, as a pipe gives what has
// come so far, and keeps where each read started.
struct TextSource {
    std::string text;
    std::size_t piece = rozmiarBloku;
    std::size_t at = 0;
    std::size_t lastReadAt = 0; // where the latest read began
    std::size_t readsAtEnd = 0; // reads that found the text had ended

    std::size_t operator()(std::span<char> to)
    {
        lastReadAt = at;
        readsAtEnd += at == text.size();
        const std::size_t size = std::min({to.size(), piece, text.size() - at});
        std::copy_n(text.data() + at, size, to.data());
        at += size;
        return size;
    }
};

// The code units as UTF-16 bytes, little- or big-endian, after their
// byte-order mark.
inline std::string utf16(const std::u16string& units, bool littleEndian)
{
    std::string bytes = littleEndian ? "\xff\xfe" : "\xfe\xff";
    for (const char16_t unit : units) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xff);
        bytes += littleEndian ? std::string{low, high} : std::string{high, low};
    }
    return bytes;
}

// Every read cut at every byte, at a few short lengths, and at the most
// the reader asks for: each must give the same answer, so that no item
// reads differently for being cut, wherever the cut falls.
inline constexpr std::size_t pieceSizes[] = {1, 2, 3, 4, 7, 16, rozmiarBloku};

// The plain reader that the program's producer of pieces is held to: the
// integers of one input, read through Tekst from `zrodlo`, the first `ile`,
// or all of them when there are fewer, in the batches of one Czytnik, each
// all that it has before the next read of the source, which stops once it
// has the last integer wanted and has seen, from the byte after it, that
// it ends. The Blad of a bad item or of a failed read is thrown once the
// integers before it are handed over.
class PlainReader {
public:
    PlainReader(const Zrodlo& zrodlo, const std::string& plik, std::uint64_t ile)
        : source(zrodlo), tekst(source), czytnik(plik, ile)
    {
    }

    // The next batch, valid until the next call, or nothing after the last.
    std::optional<Partia> nastepna()
    {
        while (true) {
            if (const std::optional<Partia> partia = czytnik.nastepna()) {
                return partia;
            }
            if (czytnik.dosc() || ended) {
                return std::nullopt;
            }
            const std::span<const char> blok = first ? tekst.pierwszy() : tekst.nastepny();
            first = false;
            if (blok.empty()) {
                czytnik.zakoncz(); // the end ends the last item as whitespace would
                ended = true;
            } else {
                czytnik.podaj(blok);
            }
        }
    }

    // How many integers it has handed over.
    std::uint64_t ile() const { return czytnik.ile(); }

private:
    Zrodlo source; // its own, which tekst reads
    Tekst tekst;
    Czytnik czytnik;
    bool first = true;
    bool ended = false;
};

// The integers that the plain reader hands over, in order, and for each
// the line it stood on.
struct Wczytane {
    std::vector<std::uint64_t> liczby;
    std::vector<std::uint64_t> wiersze;
};

// Checks a batch that the reader hands over: an integer, its line and its
// first digit-square step for each, the step that of the plain reference.
inline void checkPartia(const Partia& partia)
{
    if (partia.liczby.empty() || partia.wiersze.size() != partia.liczby.size() ||
        partia.kroki.size() != partia.liczby.size()) {
        throw std::logic_error("a batch holds no integers, or not a line and a step for each");
    }
    for (std::size_t k = 0; k < partia.liczby.size(); ++k) {
        if (partia.kroki[k] != referenceStep(partia.liczby[k])) {
            throw std::logic_error("the reader's first step of " + std::to_string(partia.liczby[k]) + " is " +
                                   std::to_string(partia.kroki[k]));
        }
    }
}

// The batch for `liczby` on the lines `wiersze`, with the steps that the
// reader would have worked out, kept in `kroki`.
inline Partia partiaZ(const std::vector<std::uint64_t>& liczby, const std::vector<std::uint64_t>& wiersze,
                      std::vector<std::uint16_t>& kroki)
{
    kroki.clear();
    for (const std::uint64_t a : liczby) {
        kroki.push_back(static_cast<std::uint16_t>(referenceStep(a)));
    }
    return {liczby, wiersze, kroki};
}

// The first `ile` integers of `zrodlo`, as the plain reader reads them,
// kept; what it says it read must be what it handed over.
inline Wczytane wczytajLiczby(const Zrodlo& zrodlo, const std::string& plik, std::uint64_t ile = iteracje)
{
    Wczytane wczytane;
    PlainReader strumien(zrodlo, plik, ile);
    while (const std::optional<Partia> partia = strumien.nastepna()) {
        checkPartia(*partia);
        wczytane.liczby.insert(wczytane.liczby.end(), partia->liczby.begin(), partia->liczby.end());
        wczytane.wiersze.insert(wczytane.wiersze.end(), partia->wiersze.begin(), partia->wiersze.end());
    }
    if (strumien.ile() != wczytane.liczby.size()) {
        throw std::logic_error("the plain reader counts " + std::to_string(strumien.ile()) + " integers and handed over " +
                               std::to_string(wczytane.liczby.size()));
    }
    return wczytane;
}

// What the program's producer of pieces hands back for `text`, read `piece`
// bytes at a time, the first `ile` integers as a table, its pieces cut
// after `cut` bytes and more, on `threads` threads beside the caller's:
// the output in order, the integers counted, and the message of the bad
// item that ends it, or "".
struct InPieces {
    std::string output;
    std::uint64_t count = 0;
    std::string message;
};
inline InPieces readInPieces(const std::string& text, std::size_t piece, std::uint64_t ile, unsigned threads,
                             std::size_t cut)
{
    TextSource source{text, piece};
    const Zrodlo zrodlo = std::ref(source);
    Kawalki kawalki(zrodlo, [] { return false; }, "liczby.txt", ile, Forma::tabela, {}, threads, cut);
    InPieces read;
    while (const Kawalek* const kawalek = kawalki.nastepny()) {
        read.output += kawalek->wyniki.gotowe();
        read.count += kawalek->ile;
        if (kawalek->blad) {
            try {
                std::rethrow_exception(kawalek->blad);
            } catch (const Blad& blad) {
                read.message = blad.tekst();
            }
            break;
        }
    }
    return read;
}
