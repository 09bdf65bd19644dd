// What --help and --version say.
#include "help.h"

#include "command_line.h"
#include "messages.h"
#include "platform.h"

namespace {

// The help's line on the language of messages, as true for this build.
std::string jezykKomunikatow()
{
    switch (wyborJezyka()) {
    case WyborJezyka::zeZmiennych:
        /* TRANSLATORS: the language of the messages, where the environment
           alone chooses it. */
        return _("Messages are in the language that LANGUAGE, LC_ALL, LC_MESSAGES or LANG\n"
                 "names, where there is a translation (Polish).\n");
    case WyborJezyka::zeZmiennychIWindows:
        /* TRANSLATORS: the language of the messages, on Windows. */
        return _("Messages are in the language that LANGUAGE, LC_ALL, LC_MESSAGES or LANG\n"
                 "names or, when none of them is set, in the Windows display language, where\n"
                 "there is a translation (Polish).\n");
    case WyborJezyka::tylkoAngielski:
        break;
    }
    return "Messages are in English.\n"; // a build with no catalogues
}

// The options' lines, one row of the option table after another.
std::string opcje()
{
    std::string tekst;
    for (const Opcja& opcja : opcjeProgramu()) {
        tekst += _(opcja.pomoc);
    }
    return tekst;
}

// The help's last line: where the rest is, as true for this build.
std::string dokumentacja()
{
    if (naWindows) {
        /* TRANSLATORS: where the manual is on Windows: the file of the zip
           that the program comes in that holds it in your language (its
           name is manual_name_LANGUAGE in CMakeLists.txt; PODRECZNIK.txt
           for Polish). */
        return _("Full documentation: MANUAL.txt, beside wesole.exe\n");
    }
    /* TRANSLATORS: where the manual is, as coreutils words it. */
    return _("Full documentation: man wesole\n");
}

} // namespace

std::string pomoc(std::uint64_t ileLiczb)
{
    // One text per block, so that a changed line leaves the rest of a
    // translation in use. No line is wider than 79 columns.
    // Windows has its own words for the program, a directory and a terminal.
    return std::string(naWindows ?
                           /* TRANSLATORS: the synopsis on Windows. */
                           _("Usage: wesole.exe [OPTION]... [FILE]...\n"
                             "  or:  wesole.exe [OPTION]... --files0-from=F\n") :
                           /* TRANSLATORS: the synopsis. OPTION and FILE are the
                              words that the rest of the help uses. */
                           _("Usage: wesole [OPTION]... [FILE]...\n"
                             "  or:  wesole [OPTION]... --files0-from=F\n")) +
           sformatuj(
               /* TRANSLATORS: what the program does. %llu is the count of
                  integers read without --integers, 2001. */
               _("Tell for each of the first %llu integers in each FILE, or as many as\n"
                 "--integers says, whether it is happy (whether repeatedly summing the squares\n"
                 "of its digits reaches 1) and, for each happy one, whether it is prime.\n"),
               static_cast<unsigned long long>(ileLiczb)) +
           "\n" +
           sformatuj(naWindows ?
                         /* TRANSLATORS: the next text on Windows, in a folder. */
                         _("With no FILE, read %s in the current folder. When FILE is -, read\n"
                           "standard input.\n") :
                         /* TRANSLATORS: %s is the name of the file read by
                            default, liczby.txt. */
                         _("With no FILE, read %s in the current directory. When FILE is -, read\n"
                           "standard input.\n"),
                     domyslnyPlik.c_str()) +
           "\n" +
           /* TRANSLATORS: many files. "==> FILE <==" and "file" stand as
              they are. */
           _("With two or more files, each is classified on its own and its output named:\n"
             "the trace under a line \"==> FILE <==\", the counts of --counts on a line\n"
             "with the file's name and then a line of their sums, the table with the name\n"
             "in a first column, \"file\". A file that cannot be read is reported, and the\n"
             "next one is tried.\n") +
           "\n" +
           opcje() + "\n" +
           /* TRANSLATORS: the input's format. */
           _("The integers are separated by whitespace, in bytes such as ASCII or UTF-8, or\n"
             "in UTF-16 when a byte-order mark says so; a 0x1A (Ctrl-Z) that ends the file\n"
             "is ignored. When FILE is missing, a file of a similar name is suggested.\n") +
           "\n" +
           /* TRANSLATORS: the output. */
           _("The trace (a dot for each digit-square step, the 1 or 4 the walk ended at\n"
             "and a tab, for each integer, then the count of happy integers, a tab and\n"
             "the count of happy primes) or the table goes to standard output, and\n"
             "messages go to standard error. The table's words are English in every\n"
             "language.\n") +
           "\n" +
           (naWindows ?
                /* TRANSLATORS: the next text on Windows, at the console. */
                _("Without --integers, all the input is read and checked before anything is\n"
                  "written. With it, the output is written as the input is read, and when only\n"
                  "standard error is the console, a long run shows its progress there.\n") :
                /* TRANSLATORS: when the output is written. */
                _("Without --integers, all the input is read and checked before anything is\n"
                  "written. With it, the output is written as the input is read, and when only\n"
                  "standard error is a terminal, a long run shows its progress there.\n")) +
           "\n" + jezykKomunikatow() + "\n" +
           /* TRANSLATORS: the exit statuses. */
           _("Exit status: 0 if the whole output was written, 1 on bad input or a failed\n"
             "read or write, 2 on a usage error.\n") +
           "\n" +
           dokumentacja();
}

std::string wersja()
{
    return "wesole " WESOLE_VERSION "\n" +
           sformatuj(
               /* TRANSLATORS: the copyright line: %s is the sign, as the
                  next text gives it, and "The wesole authors" who hold
                  it, in your language's words. */
               _("Copyright %s 2026 The wesole authors.\n"),
               /* TRANSLATORS: the copyright sign, as coreutils' catalogue
                  of your language has it: "©". */
               _("(C)")) +
           sformatuj(
               /* TRANSLATORS: the licence and the warranty, as coreutils'
                  --version words them; %s is the licence's address. */
               _("License: MIT <%s>.\n"
                 "This is free software: you are free to change and redistribute it.\n"
                 "There is NO WARRANTY, to the extent permitted by law.\n"),
               "https://opensource.org/license/mit");
}
