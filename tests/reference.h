// Plain, slow answers that the program's tests are checked against: the
// digit-square walk written out directly, and trial division by odd numbers
// up to the square root.
#pragma once

#include <cstdint>

// How many digit-square steps the walk from a takes to reach 1 or 4, and
// which of the two it reaches.
struct ReferenceWalk {
    int steps = 0;
    std::uint64_t end = 0;
};

// One digit-square step: the sum of the squares of a's digits.
inline std::uint64_t referenceStep(std::uint64_t a)
{
    std::uint64_t sum = 0;
    for (std::uint64_t rest = a; rest > 0; rest /= 10) {
        sum += (rest % 10) * (rest % 10);
    }
    return sum;
}

inline ReferenceWalk referenceWalk(std::uint64_t a)
{
    ReferenceWalk walk{0, a};
    while (walk.end != 1 && walk.end != 4) {
        walk.end = referenceStep(walk.end);
        ++walk.steps;
    }
    return walk;
}

inline bool referenceHappy(std::uint64_t a)
{
    return referenceWalk(a).end == 1;
}

// Slow beyond 2^40 or so: the tests take the prime answers for larger
// integers from coreutils' factor.
inline bool referencePrime(std::uint64_t a)
{
    if (a < 2) {
        return false;
    }
    if (a % 2 == 0) {
        return a == 2;
    }
    for (std::uint64_t d = 3; d <= a / d; d += 2) {
        if (a % d == 0) {
            return false;
        }
    }
    return true;
}
