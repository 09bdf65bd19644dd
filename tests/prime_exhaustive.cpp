// The prime test against a sieve of Eratosthenes on every integer from 0 to
// 2147483647. That takes about 15 s on 15 cores and a minute or two on
// two, so it runs only on request: ctest --test-dir build -C exhaustive.
#include "number_tests.h"
#include "sieve.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <span>
#include <thread>
#include <vector>

int main()
{
    constexpr std::uint64_t end = koniecSita;
    const std::vector<bool> notPrime = sitoNieparzystych();

    std::atomic<std::uint64_t> primes{0};
    std::atomic<std::uint64_t> wrong{0};
    const unsigned threads = std::max(1U, std::thread::hardware_concurrency());
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            std::uint64_t found = 0;
            // Blocks of consecutive integers, through the batches of the
            // test that the program runs, whose groups of four then mix
            // integers from all over the block.
            constexpr std::uint64_t block = 4096;
            std::vector<std::uint64_t> a(block);
            for (std::uint64_t start = block * t; start < end; start += block * threads) {
                const std::size_t count = static_cast<std::size_t>(std::min(block, end - start));
                for (std::size_t k = 0; k < count; ++k) {
                    a[k] = static_cast<std::uint64_t>(start + k);
                }
                const std::vector<bool> answers = ktorePierwsze(std::span(a).first(count));
                for (std::size_t k = 0; k < count; ++k) {
                    const std::uint64_t n = start + k;
                    const bool prime = n == 2 || (n % 2 == 1 && !notPrime[n / 2]);
                    found += prime;
                    if (answers[k] != prime && wrong++ < 10) {
                        std::printf("wrong answer for %llu\n", static_cast<unsigned long long>(n));
                    }
                }
            }
            primes += found;
        });
    }
    for (auto& worker : workers) {
        worker.join();
    }
    // There are 105097565 primes below 2^31.
    std::printf("%llu primes below 2^31, %llu wrong answers\n",
                static_cast<unsigned long long>(primes.load()),
                static_cast<unsigned long long>(wrong.load()));
    return wrong == 0 && primes == 105097565 ? 0 : 1;
}
