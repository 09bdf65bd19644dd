// The pieces on threads: handed back in order, and no read begun that
// would wait while pieces that may hold the answer are out.
#include "parallel_reader.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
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
    for (const unsigned threads : {1U, 3U}) {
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

} // namespace
