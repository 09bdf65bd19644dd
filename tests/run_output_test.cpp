// What a run writes for the integers it classifies: every form, known
// answers and the plain reference's, whether the integers come in one
// batch or in many, and whether the output is taken at once or as it goes.
#include "reference.h"
#include "run_output.h"
#include "text_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace {

// The whole output of a run in `forma` for `liczby` on the lines
// `wiersze`, handed over in batches of `partia` and taken after each.
std::string output(Forma forma, const std::vector<std::uint64_t>& liczby, const std::vector<std::uint64_t>& wiersze,
                   std::size_t partia, Miejsce miejsce = {})
{
    Wyniki wyniki(forma, std::move(miejsce));
    wyniki.zacznij();
    std::string wynik;
    for (std::size_t od = 0; od < liczby.size(); od += partia) {
        const std::size_t ile = std::min(partia, liczby.size() - od);
        const std::vector<std::uint64_t> czesc(liczby.begin() + static_cast<std::ptrdiff_t>(od),
                                              liczby.begin() + static_cast<std::ptrdiff_t>(od + ile));
        const std::vector<std::uint64_t> ichWiersze(wiersze.begin() + static_cast<std::ptrdiff_t>(od),
                                                    wiersze.begin() + static_cast<std::ptrdiff_t>(od + ile));
        std::vector<std::uint16_t> kroki;
        wyniki.klasyfikuj(partiaZ(czesc, ichWiersze, kroki));
        wynik += wyniki.gotowe();
        wyniki.zapomnij();
    }
    wyniki.zakoncz();
    return wynik += wyniki.gotowe();
}

TEST(Wyniki, WritesEachForm)
{
    const std::vector<std::uint64_t> liczby = {1, 7, 4, 13, 16};
    const std::vector<std::uint64_t> wiersze = {1, 1, 2, 4, 4};
    struct Case {
        Forma forma;
        std::string output;
    };
    const Case cases[] = {
        {Forma::slad, "1\t.....1\t4\t..1\t.......4\t3\t2"},
        {Forma::liczniki, "3\t2\n"},
        {Forma::tabela, "line\tinteger\tsteps\thappy\tprime\n"
                        "1\t1\t0\tyes\tno\n"
                        "1\t7\t5\tyes\tyes\n"
                        "2\t4\t0\tno\tno\n"
                        "4\t13\t2\tyes\tyes\n"
                        "4\t16\t7\tno\tno\n"},
    };
    for (const Case& c : cases) {
        for (const std::size_t partia : {1U, 2U, 5U}) {
            EXPECT_EQ(output(c.forma, liczby, wiersze, partia), c.output) << "in batches of " << partia;
        }
    }
}

// No integer: the table's header alone, and counts of 0.
TEST(Wyniki, WritesTheEndOfARunOfNoIntegers)
{
    EXPECT_EQ(output(Forma::slad, {}, {}, 1), "0\t0");
    EXPECT_EQ(output(Forma::liczniki, {}, {}, 1), "0\t0\n");
    EXPECT_EQ(output(Forma::tabela, {}, {}, 1), "line\tinteger\tsteps\thappy\tprime\n");
}

// One input of many: the trace under its header, after a line feed that
// ends the last one's output; the table's header, with its column of
// names, only in the first; the name after the counts.
TEST(Wyniki, NamesTheOutputOfOneOfMany)
{
    struct Case {
        Forma forma;
        bool pierwsze;
        std::string output;
    };
    const Case cases[] = {
        {Forma::slad, true, "==> a b <==\n.....1\t4\t1\t1"},
        {Forma::slad, false, "\n==> a b <==\n.....1\t4\t1\t1"},
        {Forma::liczniki, true, "1\t1\ta b\n"},
        {Forma::liczniki, false, "1\t1\ta b\n"},
        {Forma::tabela, true,
         "file\tline\tinteger\tsteps\thappy\tprime\na b\t3\t7\t5\tyes\tyes\na b\t9\t4\t0\tno\tno\n"},
        {Forma::tabela, false, "a b\t3\t7\t5\tyes\tyes\na b\t9\t4\t0\tno\tno\n"},
    };
    for (const Case& c : cases) {
        for (const std::size_t partia : {1U, 2U}) {
            EXPECT_EQ(output(c.forma, {7, 4}, {3, 9}, partia, {"a b", c.pierwsze}), c.output) << partia;
        }
    }
}

// The widest rows of the table fit the room it makes for them: a batch
// of rows whose lines have twenty digits, beside ten-digit integers that
// walk the longest way, under a name, each as the plain reference writes
// it (run under the sanitizers too, where a write past the room shows).
TEST(Wyniki, FitsTheWidestRows)
{
    const std::uint64_t line = std::numeric_limits<std::uint64_t>::max();
    for (const std::uint64_t first : {std::uint64_t{99999999}, line - 4096}) {
        std::vector<std::uint64_t> liczby;
        std::vector<std::uint64_t> wiersze;
        std::string want = "file\tline\tinteger\tsteps\thappy\tprime\n";
        for (std::uint64_t k = 0; k < 4096; ++k) {
            const std::uint64_t a = k % 2 ? 2147483647 : 1999999999;
            liczby.push_back(a);
            wiersze.push_back(first + k);
            const ReferenceWalk walk = referenceWalk(a);
            want += "a name\t" + std::to_string(first + k) + "\t" + std::to_string(a) + "\t" +
                    std::to_string(walk.steps) + (walk.end == 1 ? "\tyes" : "\tno") +
                    (referencePrime(a) ? "\tyes\n" : "\tno\n");
        }
        EXPECT_EQ(output(Forma::tabela, liczby, wiersze, 4096, Miejsce{"a name", true}), want) << first;
    }
}

// The sums of many inputs' counts, past 2^32, on the last line of --counts.
TEST(Liczniki, SumsPastThirtyTwoBits)
{
    Liczniki razem;
    const Liczniki duze{4294967295u, 4294967290u};
    razem += duze;
    razem += duze;
    razem += Liczniki{2, 1};
    EXPECT_EQ(wierszLicznikow(razem, "total"), "8589934592\t8589934581\ttotal\n");
}

// Integers from every length of walk, the longest and largest among them
// (1999999999 is the one whose first step gives 730), in batches that
// outgrow the buffer, their lines the same, the next or further on: each
// form as the plain reference makes it.
TEST(Wyniki, AgreesWithTheReference)
{
    std::vector<std::uint64_t> liczby = {1, 2, 3, 4, 7, 89, 356, 1999999999, 1999999997,
                                        std::numeric_limits<std::uint64_t>::max()};
    for (std::uint32_t x = 12345; liczby.size() < 30000; x = x * 1103515245u + 12345u) {
        liczby.push_back(static_cast<std::uint64_t>(x % 2147483647u) + 1);
    }
    std::vector<std::uint64_t> wiersze;
    std::string slad;
    std::string tabela = "line\tinteger\tsteps\thappy\tprime\n";
    std::uint64_t wesole = 0;
    std::uint64_t pierwsze = 0;
    for (std::size_t i = 0; i < liczby.size(); ++i) {
        wiersze.push_back(i / 3 + 1 + i / 500 * 9); // three a line, and blank lines now and then
        const ReferenceWalk walk = referenceWalk(liczby[i]);
        const bool happy = walk.end == 1;
        const bool prime = referencePrime(liczby[i]);
        slad += std::string(static_cast<std::size_t>(walk.steps), '.') + std::to_string(walk.end) + '\t';
        tabela += std::to_string(wiersze.back()) + '\t' + std::to_string(liczby[i]) + '\t' +
                  std::to_string(walk.steps) + '\t' + (happy ? "yes" : "no") + '\t' + (prime ? "yes" : "no") + '\n';
        wesole += happy;
        pierwsze += happy && prime;
    }
    const std::string liczniki = std::to_string(wesole) + '\t' + std::to_string(pierwsze);
    for (const std::size_t partia : {7U, 4096U, 30000U}) {
        EXPECT_EQ(output(Forma::slad, liczby, wiersze, partia), slad + liczniki) << partia;
        EXPECT_EQ(output(Forma::liczniki, liczby, wiersze, partia), liczniki + '\n') << partia;
        EXPECT_EQ(output(Forma::tabela, liczby, wiersze, partia), tabela) << partia;
    }
}

} // namespace
