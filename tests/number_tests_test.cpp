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

// The largest integer of 32 bits, and of 64.
constexpr std::uint64_t kMax = 2147483647;
constexpr std::uint64_t kMax64 = std::numeric_limits<std::uint64_t>::max();

std::string traceOf(int steps, char end)
{
    return std::string(static_cast<std::size_t>(steps), '.') + end + '\t';
}

TEST(SumacjaKwadratowa, SumsTheSquaresOfTheDigits)
{
    struct Case {
        std::uint64_t a;
        std::uint64_t sum;
    };
    const Case cases[] = {
        {1, 1},
        {7, 49},   // a single digit is squared
        {10, 1},
        {130, 10}, // zero digits add nothing
        {1000000000, 1},
        {999999999, 729},
        {kMax, 260}, // 2147483647, ten digits
        {9999999999999999999u, 19 * 81},
        {kMax64, 515},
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
        std::uint64_t a;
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
        // the largest arguments
        {kMax, 10, '4'},
        {kMax64, 12, '4'},
    };
    for (const auto& c : cases) {
        std::string slad = "before\t";
        EXPECT_EQ(czyWesola(c.a, slad), c.end == '1') << "a = " << c.a;
        EXPECT_EQ(slad, "before\t" + traceOf(c.steps, c.end)) << "a = " << c.a;
    }
}

// czyWesola, and wpiszSlad from its table of traces, both as the
// reference walks.
void expectWalkMatchesReference(std::uint64_t a)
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
    for (std::uint64_t a = 1; a <= 100000; ++a) {
        expectWalkMatchesReference(a);
    }
    for (std::uint64_t a = kMax; a > kMax - 5000; --a) {
        expectWalkMatchesReference(a);
    }
    // every length to twenty digits, and the top of the range
    std::uint64_t x = 88172645463325252u;
    for (int k = 0; k < 200000; ++k) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        if (const std::uint64_t a = x >> (k % 64); a != 0) {
            expectWalkMatchesReference(a);
        }
    }
    for (std::uint64_t a = kMax64; a > kMax64 - 5000; --a) {
        expectWalkMatchesReference(a);
    }
}

// The happy ones of a batch, in order, from its first steps: 1 and 4,
// which take no step, among them.
TEST(WybierzWesole, KeepsTheHappyIntegersInOrder)
{
    std::vector<std::uint64_t> liczby;
    for (std::uint64_t a = 1; a <= 20000; ++a) {
        liczby.push_back(a);
    }
    liczby.push_back(kMax);
    liczby.push_back(4);
    liczby.push_back(1);
    std::vector<std::uint64_t> wiersze(liczby.size(), 1);
    std::vector<std::uint16_t> kroki;
    std::vector<std::uint64_t> want;
    for (const std::uint64_t a : liczby) {
        kroki.push_back(static_cast<std::uint16_t>(referenceStep(a)));
        if (referenceWalk(a).end == 1) {
            want.push_back(a);
        }
    }
    std::vector<std::uint64_t> got(liczby.size());
    got.resize(wybierzWesole({liczby, wiersze, kroki}, got));
    EXPECT_EQ(got, want);
}

TEST(Pierwsza, KnownAnswers)
{
    struct Case {
        std::uint64_t a;
        bool prime;
    };
    const Case cases[] = {
        // below 2 nothing is prime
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
    for (std::uint64_t a = 0; a < 100000; ++a) {
        ASSERT_EQ(pierwsza(a), referencePrime(a)) << "a = " << a;
    }
}

TEST(Pierwsza, MatchesTrialDivisionNearTheTop)
{
    for (std::uint64_t a = kMax; a > kMax - 4000; --a) {
        ASSERT_EQ(pierwsza(a), referencePrime(a)) << "a = " << a;
    }
}

// The happy integers from the top of the range down to the 2001st happy
// prime: the slowest input the batch can be given.
TEST(Pierwsza, MatchesTrialDivisionOnTheLargestHappyIntegers)
{
    int happyPrimes = 0;
    for (std::uint64_t a = kMax; happyPrimes < 2001; --a) {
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
    const std::uint64_t values[] = {
        0, 1, 2, 3, 4, 7, 9, 25, 97, 121, 561, 2047, 65521, 1024651, 773131927, 2147418113, kMax - 2, kMax,
        // from 2^31 on, where the test is another
        kMax + 2, 3215031751, 4294967291, 4294967297, 4295098369, 1099511627791, 1099511627793
    };
    constexpr std::size_t count = std::size(values);
    for (std::size_t k = 0; k < count * count; ++k) {
        const std::vector<std::uint64_t> a = {values[k % count], values[k / count], values[(k * 7 + 3) % count],
                                             values[(k * 13 + 5) % count], values[(k * 3 + 1) % count]};
        const std::vector<bool> answers = ktorePierwsze(a);
        for (std::size_t lane = 0; lane < a.size(); ++lane) {
            EXPECT_EQ(answers[lane], referencePrime(a[lane])) << "lane " << lane << ", a = " << a[lane];
        }
    }
}

TEST(Pierwsza, RejectsCompositesThatFoolWeakTests)
{
    const std::uint64_t composites[] = {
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
    for (const std::uint64_t a : composites) {
        ASSERT_FALSE(referencePrime(a)) << a << " is not composite";
        EXPECT_FALSE(pierwsza(a)) << "a = " << a;
    }
}

// From 2^31 the prime test is another: a filter by the small primes and
// seven strong rounds. Its hard cases, each answer as coreutils' factor
// gives it.
TEST(Pierwsza, KnownAnswersFrom2To31)
{
    struct Case {
        std::uint64_t a;
        bool prime;
    };
    const Case cases[] = {
        // the top: 2^64 - 1, and the ten largest primes below 2^64
        {kMax64, false},
        {kMax64 - 58, true}, {kMax64 - 82, true}, {kMax64 - 94, true}, {kMax64 - 178, true},
        {kMax64 - 188, true}, {kMax64 - 256, true}, {kMax64 - 278, true}, {kMax64 - 322, true},
        {kMax64 - 352, true}, {kMax64 - 362, true}, {kMax64 - 2, false}, {kMax64 - 60, false},
        // about 2^31 and 2^32
        {2147483648, false}, {2147483659, true}, {4294967279, true}, {4294967291, true},
        {4294967295, false}, {4294967296, false}, {4294967311, true},
        // squares of primes, and products of two primes near 2^32
        {65537ULL * 65537, false}, {4294967291ULL * 4294967291, false}, {4294967291ULL * 4294967279, false},
        {2147483647ULL * 2147483659, false},
        // Carmichael numbers (6k + 1)(12k + 1)(18k + 1)
        {9624742921, false}, {11346205609, false}, {13079177569, false}, {21515221081, false},
        // the least strong pseudoprimes to all of the first 4, 5, 6, 8
        // and 11 prime bases (OEIS A014233)
        {3215031751, false}, {2152302898747, false}, {3474749660383, false},
        {341550071728321, false}, {3825123056546413051, false},
        // base-2 strong pseudoprimes: the Fermat number 2^32 + 1, and
        // p(2p - 1) and p(4p - 3) for primes p
        {4294967297, false}, {4409872741, false}, {4443746401, false}, {4536995653, false},
        {4297753027, false}, {4359333637, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pierwsza(c.a), c.prime) << "a = " << c.a;
    }
}

} // namespace
