// The happy-number test and the prime test: known answers, and agreement
// with plain reference answers over wide ranges.
#include "number_tests.h"
#include "reference.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

std::string traceOf(int steps, char end)
{
    return std::string(static_cast<std::size_t>(steps), '.') + end + '\t';
}

TEST(SumacjaKwadratowa, SumsTheSquaresOfTheDigits)
{
    struct Case {
        std::int32_t a;
        std::int32_t sum;
    };
    const Case cases[] = {
        {1, 1},
        {7, 49},   // a single digit is squared
        {10, 1},
        {130, 10}, // zero digits add nothing
        {1000000000, 1},
        {999999999, 729},
        {kMax, 260}, // 2147483647, ten digits
    };
    for (const auto& c : cases) {
        std::string slad;
        EXPECT_EQ(sumacjaKwadratowa(c.a, slad), c.sum) << "a = " << c.a;
        EXPECT_EQ(slad, ".") << "a = " << c.a;
    }
}

TEST(CzyWesola, WritesItsTraceAndAnswers)
{
    struct Case {
        std::int32_t a;
        int steps;
        char end;
    };
    const Case cases[] = {
        // no step: the walk starts where it ends
        {1, 0, '1'},
        {4, 0, '4'},
        // short walks
        {2, 1, '4'},  // 2, 4
        {10, 1, '1'}, // 10, 1
        {13, 2, '1'}, // 13, 10, 1
        {7, 5, '1'},  // 7, 49, 97, 130, 10, 1
        // into the cycle, at 16 and further out
        {16, 7, '4'},
        {3, 11, '4'},
        // the largest argument
        {kMax, 10, '4'},
    };
    for (const auto& c : cases) {
        std::string slad = "before\t";
        EXPECT_EQ(czyWesola(c.a, slad), c.end == '1') << "a = " << c.a;
        EXPECT_EQ(slad, "before\t" + traceOf(c.steps, c.end)) << "a = " << c.a;
    }
}

// czyWesola, and wpiszSlad from its table of traces, both as the
// reference walks.
void expectWalkMatchesReference(std::int32_t a)
{
    const ReferenceWalk walk = referenceWalk(a);
    const std::string want = traceOf(walk.steps, walk.end == 1 ? '1' : '4');
    std::string slad;
    EXPECT_EQ(czyWesola(a, slad), walk.end == 1) << "a = " << a;
    EXPECT_EQ(slad, want) << "a = " << a;
    char room[najdluzszySlad];
    EXPECT_EQ(sumaKwadratowBezKropki(a), referenceStep(a)) << "a = " << a;
    const ZapisanySlad zapisany = wpiszSlad(a, sumaKwadratowBezKropki(a), room);
    EXPECT_EQ(zapisany.wesola, walk.end == 1) << "a = " << a;
    EXPECT_EQ(std::string(room, zapisany.koniec), want) << "a = " << a;
}

TEST(CzyWesola, MatchesTheReferenceWalk)
{
    for (std::int32_t a = 1; a <= 100000; ++a) {
        expectWalkMatchesReference(a);
    }
    for (std::int32_t a = kMax; a > kMax - 5000; --a) {
        expectWalkMatchesReference(a);
    }
}

// The happy ones of a batch, in order, from its first steps: 1 and 4,
// which take no step, among them.
TEST(WybierzWesole, KeepsTheHappyIntegersInOrder)
{
    std::vector<std::int32_t> liczby;
    for (std::int32_t a = 1; a <= 20000; ++a) {
        liczby.push_back(a);
    }
    liczby.push_back(kMax);
    liczby.push_back(4);
    liczby.push_back(1);
    std::vector<std::uint64_t> wiersze(liczby.size(), 1);
    std::vector<std::uint16_t> kroki;
    std::vector<std::int32_t> want;
    for (const std::int32_t a : liczby) {
        kroki.push_back(static_cast<std::uint16_t>(referenceStep(a)));
        if (referenceWalk(a).end == 1) {
            want.push_back(a);
        }
    }
    std::vector<std::int32_t> got(liczby.size());
    got.resize(wybierzWesole({liczby, wiersze, kroki}, got));
    EXPECT_EQ(got, want);
}

TEST(Pierwsza, KnownAnswers)
{
    struct Case {
        std::int32_t a;
        bool prime;
    };
    const Case cases[] = {
        // below 2 nothing is prime
        {std::numeric_limits<std::int32_t>::min(), false},
        {-7, false},
        {0, false},
        {1, false},
        // small
        {2, true},
        {3, true},
        {4, false},
        {7, true},
        {9, false},
        {25, false},
        {97, true},
        // the top of the range
        {kMax, true}, // 2^31 - 1
        {kMax - 2, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pierwsza(c.a), c.prime) << "a = " << c.a;
    }
}

TEST(Pierwsza, MatchesTrialDivisionOnSmallValues)
{
    for (std::int32_t a = -10; a < 100000; ++a) {
        ASSERT_EQ(pierwsza(a), referencePrime(a)) << "a = " << a;
    }
}

TEST(Pierwsza, MatchesTrialDivisionNearTheTop)
{
    for (std::int32_t a = kMax; a > kMax - 4000; --a) {
        ASSERT_EQ(pierwsza(a), referencePrime(a)) << "a = " << a;
    }
}

// The happy integers from the top of the range down to the 2001st happy
// prime: the slowest input the batch can be given.
TEST(Pierwsza, MatchesTrialDivisionOnTheLargestHappyIntegers)
{
    int happyPrimes = 0;
    for (std::int32_t a = kMax; happyPrimes < 2001; --a) {
        if (referenceHappy(a)) {
            const bool prime = referencePrime(a);
            ASSERT_EQ(pierwsza(a), prime) << "a = " << a;
            happyPrimes += prime;
        }
    }
}

// The lanes of the groups must not leak into each other: every integer of
// batches drawn from values of all sizes and kinds, in every mix of those
// the small primes decide and those a round does, answers as trial
// division.
TEST(KtorePierwsze, AnswersEachLaneOnItsOwn)
{
    const std::int32_t values[] = {
        std::numeric_limits<std::int32_t>::min(), -7, 0, 1, 2, 3, 4, 7, 9, 25, 97, 121,
        561, 2047, 65521, 1024651, 773131927, 2147418113, kMax - 2, kMax,
    };
    constexpr std::size_t count = std::size(values);
    for (std::size_t k = 0; k < count * count; ++k) {
        const std::vector<std::int32_t> a = {values[k % count], values[k / count], values[(k * 7 + 3) % count],
                                             values[(k * 13 + 5) % count], values[(k * 3 + 1) % count]};
        const std::vector<bool> answers = ktorePierwsze(a);
        for (std::size_t lane = 0; lane < a.size(); ++lane) {
            EXPECT_EQ(answers[lane], referencePrime(a[lane])) << "lane " << lane << ", a = " << a[lane];
        }
    }
}

TEST(Pierwsza, RejectsCompositesThatFoolWeakTests)
{
    const std::int32_t composites[] = {
        // Carmichael numbers: Fermat liars to every base prime to them
        561, 1105, 1729, 2465, 2821, 6601, 8911, 10585, 15841, 29341, 41041,
        46657, 52633, 62745, 63973, 75361, 101101, 115921, 126217,
        // strong pseudoprimes to base 2
        2047, 3277, 4033, 4681, 8321, 2147418113,
        // to bases 2 and 3, and 2, 3 and 5
        1373653, 25326001,
        // to two of the bases 2, 7 and 61: each needs the third base
        314821, 2269093, 2284453, 3539101, 2141340833,  // 2 and 7
        916327, 2205967, 2387797, 9006401, 2057835781,  // 2 and 61
        79381, 178709, 721801, 764941, 2039888131,      // 7 and 61
        // the smallest composites that pass neighbouring sets of bases:
        // they pin the bases to 2, 7 and 61
        1024651, 6386993, 773131927,
    };
    for (const std::int32_t a : composites) {
        ASSERT_FALSE(referencePrime(a)) << a << " is not composite";
        EXPECT_FALSE(pierwsza(a)) << "a = " << a;
    }
}

} // namespace
