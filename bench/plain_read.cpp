// The yardstick for reading a large file: the plainest loop that reads
// its integers, one a line or separated by any whitespace, and does
// nothing with them but add them up. read(2) in blocks of 1 MiB and
// std::from_chars on each integer, which is as fast as the standard
// library reads integers.
//
//   plain_read FILE     writes the sum of the integers, and a line feed
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

bool blank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

} // namespace

int main(int argc, char** argv)
{
    const int file = argc == 2 ? open(argv[1], O_RDONLY) : -1;
    if (file < 0) {
        std::fprintf(stderr, "usage: plain_read FILE\n");
        return 2;
    }
    constexpr std::size_t block = std::size_t{1} << 20;
    std::vector<char> buffer(block + 32);
    std::size_t carried = 0; // the start of an integer that the last read cut
    std::uint64_t sum = 0;
    while (true) {
        const ssize_t got = read(file, buffer.data() + carried, block);
        if (got < 0) {
            std::perror("plain_read");
            return 1;
        }
        const char* p = buffer.data();
        const char* const end = p + carried + static_cast<std::size_t>(got);
        if (got == 0) {
            buffer[carried] = '\n'; // the end of the file ends the last integer
        }
        const char* const last = got == 0 ? end + 1 : end;
        while (true) {
            while (p != last && blank(*p)) {
                ++p;
            }
            const char* q = p;
            while (q != last && !blank(*q)) {
                ++q;
            }
            if (q == last) {
                break; // no whitespace after it yet
            }
            std::int64_t value = 0;
            std::from_chars(p, q, value);
            sum += static_cast<std::uint64_t>(value);
            p = q;
        }
        carried = static_cast<std::size_t>(last - p);
        std::memmove(buffer.data(), p, carried);
        if (got == 0) {
            break;
        }
    }
    std::printf("%llu\n", static_cast<unsigned long long>(sum));
    return 0;
}
