// The program's texts in the user's language: where the catalogues are,
// and which of their translations may be used.
#pragma once

#include <cstddef>
#include <string>

// One of the program's own texts in the language that LANGUAGE, LC_ALL,
// LC_MESSAGES or LANG ask for, where this build has gettext and a
// catalogue for that language, and as it stands otherwise; the second
// for a count `n`, whose form the language chooses (Polish has three).
// A translation is used only when it has the original's printf directives
// (see zgodneDyrektywy). Data the program writes never goes through these.
[[gnu::format_arg(1)]] const char* przetlumacz(const char* tekst);
[[gnu::format_arg(1)]] [[gnu::format_arg(2)]] const char* przetlumacz(const char* jeden, const char* wiele,
                                                                      std::size_t n);
#define _(tekst) przetlumacz(tekst)

// The system's reason for the error `kod`, in the same language.
std::string powod(int kod);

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
