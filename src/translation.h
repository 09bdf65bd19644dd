// The program's texts in the user's language: where the catalogues are,
// and which of their translations may be used.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// One of the program's own texts in the language that LANGUAGE, LC_ALL,
// LC_MESSAGES or LANG ask for (see jezykiKomunikatow), where this build
// has a catalogue for that language, and as it stands otherwise: from
// gettext where the build has it, else from the catalogues that the build
// put in the program (Windows, see message_catalogue.h); the second
// for a count `n`, whose form the language chooses (Polish has three).
// A translation is used only when it has the original's printf directives
// (see zgodneDyrektywy). Data the program writes never goes through these.
[[gnu::format_arg(1)]] const char* przetlumacz(const char* tekst);
[[gnu::format_arg(1)]] [[gnu::format_arg(2)]] const char* przetlumacz(const char* jeden, const char* wiele,
                                                                      std::size_t n);
#define _(tekst) przetlumacz(tekst)

// The system's reason for the error `kod`, in the same language. A build
// without gettext gives glibc's words (see powodyBledow), so that every
// build words a reason the same.
std::string powod(int kod);

// The errors the program reports, each with glibc's English words for it,
// which a build without gettext translates from its own catalogue, where
// each has glibc's translation.
struct PowodBledu {
    int kod;
    const char* tekst;
};
std::span<const PowodBledu> powodyBledow();

// The languages that messages are asked in, the first preferred, as
// gettext reads the environment that `zmienna` gives: the colon-separated
// list of LANGUAGE, unless the locale is C or POSIX; then the locale's
// language, from the first of LC_ALL, LC_MESSAGES and LANG that is set, or
// else `systemowy` (on Windows, the user's display language). Each as a
// catalogue's language is named: "pl_PL.UTF-8" gives "pl_PL", then "pl";
// never C or POSIX, which are English. None when the locale is C.
using Zmienna = const char* (*)(const char* nazwa); // the value of a variable, or nullptr
std::vector<std::string> jezykiKomunikatow(Zmienna zmienna, std::string_view systemowy);

// Takes the character set of messages (LC_CTYPE) from the environment,
// once; the first message that needs it calls this. Elsewhere the program
// stays in the C locale, so its data never depends on the locale.
void przygotujZnaki();

// Whether `tlumaczenie` may stand for the format `oryginal`: whether it has
// the same conversion directives, each with the same flags, width,
// precision and length, in the same order ("%%" aside), and none that
// could write to memory or read arguments out of turn (%n, a width or
// precision from an argument, a positional %N$). A catalogue is input
// like any other: one that fails this could crash the program or show
// its memory, and its English original is used instead.
bool zgodneDyrektywy(const char* oryginal, const char* tlumaczenie);
