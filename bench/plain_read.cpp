// The yardstick for reading a large file: the fastest plain loop that
// reads its integers, one a line or separated by any whitespace, and does
// nothing with them but add them up. read(2) in blocks of 1 MiB,
// std::from_chars straight from the block into a 32-bit value (a 64-bit
// one with --64), which finds the integer's end as it parses it, then a
// step over the blanks after it; nothing else.
//
//   plain_read [--64] FILE    writes the sum of the integers, and a line feed
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

bool blank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

template <class Value>
int sumOf(int file)
{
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
        char* const start = buffer.data();
        char* end = start + carried + static_cast<std::size_t>(got);
        if (got == 0) {
            *end++ = '\n'; // the end of the file ends the last integer
        }
        const char* p = start;
        while (p != end && blank(*p)) {
            ++p;
        }
        // An integer is whole when a blank follows it in the block; the
        // last one may go on in the next read.
        while (p != end) {
            Value value = 0;
            const std::from_chars_result parsed = std::from_chars(p, end, value);
            if (parsed.ptr == end) {
                break;
            }
            if (parsed.ec != std::errc{}) {
                std::fprintf(stderr, "plain_read: not an integer of %d bits\n", int{sizeof(Value)} * 8);
                return 1;
            }
            sum += value;
            p = parsed.ptr;
            while (p != end && blank(*p)) {
                ++p;
            }
        }
        carried = static_cast<std::size_t>(end - p);
        std::memmove(start, p, carried);
        if (got == 0) {
            break;
        }
    }
    std::printf("%llu\n", static_cast<unsigned long long>(sum));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const bool wide = argc == 3 && std::strcmp(argv[1], "--64") == 0;
    const int file = argc == 2 || wide ? open(argv[argc - 1], O_RDONLY) : -1;
    if (file < 0) {
        std::fprintf(stderr, "usage: plain_read [--64] FILE\n");
        return 2;
    }
    return wide ? sumOf<std::uint64_t>(file) : sumOf<std::uint32_t>(file);
}
