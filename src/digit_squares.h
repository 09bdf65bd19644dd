// The sums of the squares of the digits of the numbers below 10,000, from
// which the digit-square step of any integer is a look-up for each four digits, and
// that of four digits the reader has in hand one.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The sums of the squares of the digits of 0 to 999.
inline constexpr std::array<std::uint8_t, 1000> sumyTrzechCyfr = [] {
    std::array<std::uint8_t, 1000> sumy{};
    for (int k = 0; k < 1000; ++k) {
        const int s = k / 100, d = k / 10 % 10, j = k % 10;
        sumy[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(s * s + d * d + j * j);
    }
    return sumy;
}();

// The sums of the squares of the digits of 0 to 9999, from those of three
// digits and one: a table that the processor's nearest cache holds.
inline constexpr std::uint32_t czteryCyfry = 10000;
inline constexpr std::array<std::uint16_t, czteryCyfry> sumyCzterechCyfr = [] {
    std::array<std::uint16_t, czteryCyfry> sumy{};
    for (std::size_t k = 0; k < czteryCyfry; ++k) {
        sumy[k] = static_cast<std::uint16_t>(sumyTrzechCyfr[k % 1000] + sumyTrzechCyfr[k / 1000]);
    }
    return sumy;
}();
