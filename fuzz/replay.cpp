// Runs the fuzz target's checks on the files named on the command line, so
// that the corpus, and every input the fuzzer ever caught out, is tested by
// an ordinary build too.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv)
{
    for (int k = 1; k < argc; ++k) {
        std::ifstream file(argv[k], std::ios::binary);
        if (!file) {
            std::fprintf(stderr, "replay: %s: cannot open\n", argv[k]);
            return 1;
        }
        const std::string data(std::istreambuf_iterator<char>(file), {});
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(data.data()), data.size());
    }
    std::printf("replay: %d inputs checked\n", argc - 1);
    return 0;
}
