// pierwsza against a sieve of Eratosthenes on every integer from 0 to
// 2147483647. That takes half a minute on 15 cores and far longer on two,
// so it runs only on request: ctest --test-dir build -C exhaustive.
#include "number_tests.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <thread>
#include <vector>

int main()
{
    constexpr std::uint64_t end = std::uint64_t{1} << 31;
    // composite[k] tells about the odd number 2k + 1.
    std::vector<bool> composite(end / 2, false);
    composite[0] = true; // 1
    for (std::uint64_t p = 3; p * p < end; p += 2) {
        if (!composite[p / 2]) {
            for (std::uint64_t q = p * p; q < end; q += 2 * p) {
                composite[q / 2] = true;
            }
        }
    }

    std::atomic<std::uint64_t> primes{0};
    std::atomic<std::uint64_t> wrong{0};
    const unsigned threads = std::max(1U, std::thread::hardware_concurrency());
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            std::uint64_t found = 0;
            for (std::uint64_t a = t; a < end; a += threads) {
                const bool prime = a == 2 || (a % 2 == 1 && !composite[a / 2]);
                found += prime;
                if (pierwsza(static_cast<std::int32_t>(a)) != prime && wrong++ < 10) {
                    std::printf("wrong answer for %llu\n", static_cast<unsigned long long>(a));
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
