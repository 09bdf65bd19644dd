// A sieve of Eratosthenes over the odd numbers below 2^31: what both the
// program that chose the prime test's bases and the prime test's
// exhaustive check take for the truth about primes.
#pragma once

#include <cstdint>
#include <vector>

inline constexpr std::uint64_t koniecSita = std::uint64_t{1} << 31;

// Entry k says whether the odd number 2k + 1 is not a prime (1 is not).
inline std::vector<bool> sitoNieparzystych()
{
    std::vector<bool> niePierwsza(koniecSita / 2, false);
    niePierwsza[0] = true;
    for (std::uint64_t p = 3; p * p < koniecSita; p += 2) {
        if (!niePierwsza[p / 2]) {
            for (std::uint64_t q = p * p; q < koniecSita; q += 2 * p) {
                niePierwsza[q / 2] = true;
            }
        }
    }
    return niePierwsza;
}
