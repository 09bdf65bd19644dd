// The program's messages: how one is put together, in the user's language,
// how it shows the names and items it quotes, and how it reaches standard
// error.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

// MinGW's printf is GNU's, not Microsoft's, which lacks %zu.
#ifdef __MINGW_PRINTF_FORMAT
#define WESOLE_PRINTF __MINGW_PRINTF_FORMAT
#else
#define WESOLE_PRINTF printf
#endif

// printf for a std::string.
[[gnu::format(WESOLE_PRINTF, 1, 2)]] std::string sformatuj(const char* wzor, ...);

// One of the program's own texts in the language that LANGUAGE, LC_ALL,
// LC_MESSAGES or LANG ask for, where this build has gettext and a
// catalogue for that language, and as it stands otherwise; the second
// for a count `n`, whose form the language chooses (Polish has three).
// Data the program writes never goes through these.
[[gnu::format_arg(1)]] const char* przetlumacz(const char* tekst);
[[gnu::format_arg(1)]] [[gnu::format_arg(2)]] const char* przetlumacz(const char* jeden, const char* wiele,
                                                                      std::size_t n);
#define _(tekst) przetlumacz(tekst)

// The system's reason for the error `kod`, in the same language.
std::string powod(int kod);

// A name (of a file, an option or an operand) as a message shows it, bare
// after a colon or in the message's quotes: printable ASCII as itself,
// every other byte as \xHH, so that no byte of it can break the message's
// line or drive the terminal.
std::string pokazNazwe(std::string_view nazwa);

// An item of the input as a message shows it between double quotes: as
// pokazNazwe, and the quote and the backslash as \xHH too, so that the
// item's end is plain to see.
std::string pokazElement(std::string_view element);

// Writes "wesole: ", `tekst` and a line feed to standard error.
void zglos(const std::string& tekst);
