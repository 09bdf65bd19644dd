// What --help says.
#include "help.h"
#include "translation.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// --help names every option, the count of integers the caller reads and the file read
// by default.
TEST(Pomoc, DescribesTheProgram)
{
    const std::string help = pomoc(5);
    // the program as the system's users type it
#ifdef _WIN32
    EXPECT_TRUE(help.starts_with("Usage: wesole.exe [OPTION]... [FILE]...\n"
                                 "  or:  wesole.exe [OPTION]... --files0-from=F\n"))
        << help;
#else
    EXPECT_TRUE(help.starts_with("Usage: wesole [OPTION]... [FILE]...\n"
                                 "  or:  wesole [OPTION]... --files0-from=F\n"))
        << help;
#endif
    EXPECT_NE(help.find("the first 5 integers"), std::string::npos) << help;
    EXPECT_NE(help.find("read liczby.txt in"), std::string::npos) << help;
    for (const char* const option : {"  -n, --integers=N  ", "  -c, --counts  ", "  -l, --list  ",
                                     "      --files0-from=F\n", "      --help  ", "      --version  "}) {
        EXPECT_NE(help.find(option), std::string::npos) << option;
    }
    // the language of messages, as this build chooses it
    const char* const language = wyborJezyka() == WyborJezyka::tylkoAngielski ? "\nMessages are in English.\n\n"
                                                                              : "\nMessages are in the language that ";
    EXPECT_NE(help.find(language), std::string::npos) << help;
    // where the rest is: the manual page, or the zip's README on Windows
#ifdef _WIN32
    EXPECT_TRUE(help.ends_with("2 on a usage error.\n\nFull documentation: MANUAL.txt, beside wesole.exe\n")) << help;
#else
    EXPECT_TRUE(help.ends_with("2 on a usage error.\n\nFull documentation: man wesole\n")) << help;
#endif
}

} // namespace
