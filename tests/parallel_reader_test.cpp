// The pieces, on the caller's thread or on others: handed back in order,
// the plain reader's integers, and no read begun that would wait while
// pieces that may hold the answer are out.
#include "command_line.h"
#include "errors.h"
#include "parallel_reader.h"
#include "text_source.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace {

// A pipe whose writer has sent `text` and waits: each read gives as much
// as is asked for while there is some, and a read after the end would
// wait for ever, which here it counts.
struct WaitingPipe {
    std::string text;
    std::size_t at = 0;
    int readsThatWouldWait = 0;

    std::size_t operator()(std::span<char> to)
    {
        if (at == text.size()) {
            ++readsThatWouldWait;
            return 0;
        }
        const std::size_t size = std::min(to.size(), text.size() - at);
        std::copy_n(text.data() + at, size, to.data());
        at += size;
        return size;
    }
};

// The writer's integers fill whole reads (the first asks for half a block,
// to look for a byte-order mark, the rest for a block), so that no read
// comes back short: the last integer asked for is answered from the pieces
// out, with no read after them, on any number of threads.
TEST(Kawalki, AnswersWithoutAReadThatWouldWait)
{
    WaitingPipe pipe;
    while (pipe.text.size() < rozmiarBloku / 2 + 2 * rozmiarBloku) {
        pipe.text += "7\n";
    }
    const std::uint64_t count = pipe.text.size() / 2;
    for (const unsigned threads : {0U, 1U, 3U}) {
        pipe.at = 0;
        pipe.readsThatWouldWait = 0;
        const Zrodlo source = std::ref(pipe);
        Kawalki pieces(source, [&pipe] { return pipe.at == pipe.text.size(); }, "fifo", count, Forma::liczniki,
                       {}, threads, rozmiarKawalka(Forma::liczniki));
        std::uint64_t got = 0;
        while (const Kawalek* const piece = pieces.nastepny()) {
            EXPECT_EQ(piece->blad, nullptr);
            got += piece->ile;
        }
        EXPECT_EQ(got, count) << threads << " threads";
        EXPECT_EQ(pipe.readsThatWouldWait, 0) << threads << " threads";
    }
}

// Every thread count gives the table that the plain reader's integers
// make, up to the last integer asked for or the first bad item, whose
// message it gives, wherever the pieces are cut.
TEST(Kawalki, GiveThePlainReadersIntegersOnAnyThreads)
{
    std::string text;
    for (int k = 1; k <= 3000; ++k) {
        text += std::to_string(k * 7919 % 100003) + (k % 5 == 0 ? "\r\n" : "  ");
    }
    for (const std::string& tail : {std::string(), std::string("12 x3 4\n")}) {
        for (const std::uint64_t count : {std::uint64_t{1}, std::uint64_t{2001}, std::uint64_t{2999}, wszystkie}) {
            TextSource plain{text + tail};
            PlainReader reader(std::ref(plain), "liczby.txt", count);
            Wyniki want(Forma::tabela);
            std::string wantMessage;
            try {
                while (const std::optional<Partia> partia = reader.nastepna()) {
                    want.klasyfikuj(*partia);
                }
            } catch (const Blad& blad) {
                wantMessage = blad.tekst();
            }
            for (const unsigned threads : {0U, 1U, 3U}) {
                for (const std::size_t cut : {std::size_t{5}, std::size_t{100}, rozmiarKawalka(Forma::tabela)}) {
                    const InPieces got = readInPieces(text + tail, 7, count, threads, cut);
                    const std::string where = std::to_string(threads) + " threads, pieces of " + std::to_string(cut) +
                                              ", " + std::to_string(count) + " asked for, tail '" + tail + "'";
                    EXPECT_EQ(got.output, want.gotowe()) << where;
                    EXPECT_EQ(got.count, reader.ile()) << where;
                    EXPECT_EQ(got.message, wantMessage) << where;
                }
            }
        }
    }
}

} // namespace
