// Chooses the bases of the prime test and writes them, as C++, to standard
// output (src/prime_bases.h holds what it wrote):
//
//   g++ -O2 -std=c++20 -pthread -Isrc tools/make_prime_bases.cpp -o make_prime_bases
//   ./make_prime_bases > src/prime_bases.h
//
// The prime test divides an odd n by a few small primes and then runs one
// round of Miller and Rabin to the base of n's bucket. For each bucket this
// takes the smallest base from 2 up that no odd composite below 2^31 in the
// bucket, and clear of the small primes, passes. A sieve says which numbers
// are composite; the round is the prime test's own. Proof that the table is
// right is the exhaustive check in tests/prime_exhaustive.cpp.
#include "miller_rabin.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

constexpr std::uint64_t koniec = std::uint64_t{1} << 31;

bool malyDzielnik(std::uint32_t n)
{
    return std::any_of(std::begin(malePierwsze), std::end(malePierwsze),
                       [n](std::uint32_t p) { return n % p == 0; });
}

// The odd composites below 2^31 that the round must reject, by bucket.
std::vector<std::vector<std::uint32_t>> zlozoneWKubelkach()
{
    // zlozona[k] tells about the odd number 2k + 1.
    std::vector<bool> zlozona(koniec / 2, false);
    for (std::uint64_t p = 3; p * p < koniec; p += 2) {
        if (!zlozona[p / 2]) {
            for (std::uint64_t q = p * p; q < koniec; q += 2 * p) {
                zlozona[q / 2] = true;
            }
        }
    }
    std::vector<std::vector<std::uint32_t>> kubelki(liczbaKubelkow);
    for (std::uint64_t n = 9; n < koniec; n += 2) {
        const auto n32 = static_cast<std::uint32_t>(n);
        if (zlozona[n / 2] && !malyDzielnik(n32)) {
            kubelki[kubelek(n32)].push_back(n32);
        }
    }
    return kubelki;
}

std::uint32_t podstawaDla(const std::vector<std::uint32_t>& zlozone)
{
    // Composites that passed a base so far are tried first: they tend to
    // pass others too, and so throw a base out sooner.
    std::vector<std::uint32_t> klamcy;
    for (std::uint32_t podstawa = 2;; ++podstawa) {
        const auto przechodzi = [podstawa](std::uint32_t n) { return przechodziRunde(n, podstawa); };
        if (std::any_of(klamcy.begin(), klamcy.end(), przechodzi)) {
            continue;
        }
        const auto klamca = std::find_if(zlozone.begin(), zlozone.end(), przechodzi);
        if (klamca == zlozone.end()) {
            return podstawa;
        }
        klamcy.push_back(*klamca);
    }
}

} // namespace

int main()
{
    const auto kubelki = zlozoneWKubelkach();
    std::vector<std::uint32_t> podstawy(liczbaKubelkow);
    std::atomic<std::uint32_t> nastepny{0};
    std::vector<std::thread> watki;
    for (unsigned t = 0; t < std::max(1U, std::thread::hardware_concurrency()); ++t) {
        watki.emplace_back([&] {
            for (std::uint32_t k; (k = nastepny++) < liczbaKubelkow;) {
                podstawy[k] = podstawaDla(kubelki[k]);
            }
        });
    }
    for (auto& watek : watki) {
        watek.join();
    }

    std::printf("// The base of the prime test's Miller-Rabin round for each bucket of n\n"
                "// (see miller_rabin.h). Written by tools/make_prime_bases.cpp; proven\n"
                "// on every n below 2^31 by tests/prime_exhaustive.cpp.\n"
                "#pragma once\n\n#include <array>\n#include <cstdint>\n\n"
                "inline constexpr std::array<std::uint8_t, %u> podstawyKubelkow = {\n",
                liczbaKubelkow);
    for (std::uint32_t k = 0; k < liczbaKubelkow; ++k) {
        std::printf("%s%u,%s", k % 12 == 0 ? "    " : " ", podstawy[k], k % 12 == 11 ? "\n" : "");
    }
    std::printf("%s};\n", liczbaKubelkow % 12 == 0 ? "" : "\n");
    const auto najwieksza = *std::max_element(podstawy.begin(), podstawy.end());
    if (najwieksza > 0xFF) {
        std::fprintf(stderr, "make_prime_bases: base %u does not fit the table's bytes\n", najwieksza);
        return 1;
    }
    return 0;
}
