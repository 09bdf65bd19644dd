// The table of a file's integers as the tests' plain reader reads them,
// on one thread, with none of the program's cutting into pieces: what
// `wesole -n COUNT -l FILE` writes, with the message of a bad item and its
// exit status, but no warning of a short input. e2e holds the program, on
// one thread and on many, to it, so that a fault in the cutting that every
// thread count shares still shows.
//
//     plain_table COUNT FILE    COUNT a number, or "all"; FILE "-" for
//                               standard input
#include "command_line.h"
#include "errors.h"
#include "messages.h"
#include "platform.h"
#include "run_output.h"
#include "standard_streams.h"
#include "text_source.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: plain_table COUNT FILE\n", stderr);
        return 2;
    }
    const std::uint64_t count = std::string_view(argv[1]) == "all" ? wszystkie : std::stoull(argv[1]);
    const std::string name = argv[2];
    TextSource source;
    if (name == "-") {
        jakoBajty(0);
        char block[1 << 16];
        while (const std::size_t size = czytajRaz(0, block)) {
            source.text.append(block, size);
        }
    } else {
        std::ifstream file(name, std::ios::binary);
        if (!file) {
            std::fprintf(stderr, "plain_table: %s cannot be opened\n", name.c_str());
            return 2;
        }
        source.text.assign(std::istreambuf_iterator<char>(file), {});
    }
    Wyniki wyniki(Forma::tabela);
    wyniki.zacznij();
    int status = 0;
    try {
        PlainReader reader(std::ref(source), name, count);
        while (const std::optional<Partia> partia = reader.nastepna()) {
            wyniki.klasyfikuj(*partia);
        }
        wyniki.zakoncz();
    } catch (const Blad& blad) {
        zglos(blad.tekst());
        status = 1;
    }
    jakoBajty(1);
    wypisz(wyniki.gotowe());
    return status;
}
