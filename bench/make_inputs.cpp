// Writes the integer files that the benchmark and the example run on, one
// integer a line, using the plain reference answers of the tests:
//
//   make_inputs worst     the 2001 largest happy primes below 2^31
//   make_inputs cheap     the 2001 smallest happy integers
//   make_inputs random    2001 integers drawn from 1 to 2^31 - 1
//   make_inputs example   2100 integers, a quarter each of small, middling,
//                         large and happy-prime values
//   make_inputs expected  what wesole should write for the integers on
//                         standard input, which must be a valid liczby.txt
//   make_inputs listing   what wesole --list should write for them, when
//                         they stand one a line
//   make_inputs millions N  N million integers drawn from 1 to 2^31 - 1,
//                         for the runs that read all of a large file
//   make_inputs millions64 N  the same drawn from 1 to 2^64 - 1
//   make_inputs utf16     the bytes on standard input, ASCII, as UTF-16
//                         little-endian text after its byte-order mark
//
// Built into the build folder: cmake --build build --target make_inputs.
//
// The random files come from std::mt19937 and std::mt19937_64, whose output the C++ standard
// fixes, with fixed seeds, so they are the same on every machine.
#include "../tests/reference.h"

#include <cstdint>
#include <iostream>
#include <random>
#include <string>

namespace {

constexpr std::int64_t kMax = 2147483647;
constexpr int kCount = 2001;

std::int64_t below(std::mt19937& draw, std::int64_t bound) // 1 to bound
{
    return 1 + static_cast<std::int64_t>(draw() % static_cast<std::uint64_t>(bound));
}

bool happyPrime(std::int64_t a)
{
    return referenceHappy(a) && referencePrime(a);
}

void writeWorst()
{
    int written = 0;
    for (std::int64_t a = kMax; written < kCount; --a) {
        if (happyPrime(a)) {
            std::cout << a << '\n';
            ++written;
        }
    }
}

void writeCheap()
{
    int written = 0;
    for (std::int64_t a = 1; written < kCount; ++a) {
        if (referenceHappy(a)) {
            std::cout << a << '\n';
            ++written;
        }
    }
}

void writeRandom()
{
    std::mt19937 draw(31);
    for (int k = 0; k < kCount; ++k) {
        std::cout << below(draw, kMax) << '\n';
    }
}

void writeExample()
{
    std::mt19937 draw(2001);
    for (int k = 0; k < 2100; ++k) {
        std::int64_t a = 0;
        switch (draw() % 4) {
        case 0: a = below(draw, 1000); break;
        case 1: a = below(draw, 1000000); break;
        case 2: a = below(draw, kMax); break;
        default:
            // Happy primes are scarce among random values; take the first
            // at or after a random start, which leaves room below kMax.
            for (a = below(draw, kMax - 10000000); !happyPrime(a); ++a) {
            }
        }
        std::cout << a << '\n';
    }
}

// Writes `block` and empties it once it holds a MiB, so that a large file
// is written in large pieces with little memory.
void flushWhenFull(std::string& block)
{
    if (block.size() > (1 << 20)) {
        std::cout << block;
        block.clear();
    }
}

void writeMillions(int millions)
{
    std::mt19937 draw(10);
    std::string block;
    for (std::int64_t k = 0; k < std::int64_t{millions} * 1000000; ++k) {
        block += std::to_string(below(draw, kMax));
        block += '\n';
        flushWhenFull(block);
    }
    std::cout << block;
}

void writeMillions64(int millions)
{
    std::mt19937_64 draw(64);
    std::string block;
    for (std::int64_t k = 0; k < std::int64_t{millions} * 1000000; ++k) {
        block += std::to_string(1 + draw() % UINT64_MAX);
        block += '\n';
        flushWhenFull(block);
    }
    std::cout << block;
}

void writeUtf16()
{
    std::string text = "\xff\xfe";
    for (char c; std::cin.get(c);) {
        text += c;
        text += '\0';
        flushWhenFull(text);
    }
    std::cout << text;
}

void writeExpected()
{
    std::string trace;
    int happy = 0;
    int happyPrimes = 0;
    std::int64_t a = 0;
    for (int k = 0; k < kCount && std::cin >> a; ++k) {
        const ReferenceWalk walk = referenceWalk(a);
        trace += std::string(static_cast<std::size_t>(walk.steps), '.') + std::to_string(walk.end) + '\t';
        if (walk.end == 1) {
            ++happy;
            happyPrimes += referencePrime(a);
        }
    }
    std::cout << trace << happy << '\t' << happyPrimes;
}

void writeListing()
{
    std::cout << "line\tinteger\tsteps\thappy\tprime\n";
    std::int64_t a = 0;
    for (int k = 0; k < kCount && std::cin >> a; ++k) {
        const ReferenceWalk walk = referenceWalk(a);
        std::cout << k + 1 << '\t' << a << '\t' << walk.steps << '\t' << (walk.end == 1 ? "yes" : "no") << '\t'
                  << (referencePrime(a) ? "yes" : "no") << '\n';
    }
}

} // namespace

int main(int argc, char** argv)
{
    const std::string what = argc >= 2 ? argv[1] : "";
    if (what == "millions" && argc == 3) {
        writeMillions(std::stoi(argv[2]));
    } else if (what == "millions64" && argc == 3) {
        writeMillions64(std::stoi(argv[2]));
    } else if (what == "utf16") {
        writeUtf16();
    } else if (what == "worst") {
        writeWorst();
    } else if (what == "cheap") {
        writeCheap();
    } else if (what == "random") {
        writeRandom();
    } else if (what == "example") {
        writeExample();
    } else if (what == "expected") {
        writeExpected();
    } else if (what == "listing") {
        writeListing();
    } else {
        std::cerr << "usage: make_inputs worst|cheap|random|example|expected|listing|utf16, or millions N, or millions64 N\n";
        return 2;
    }
    return std::cout.flush() ? 0 : 1;
}
