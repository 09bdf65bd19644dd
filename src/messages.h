// The program's messages: how one is put together, in the user's language,
// and how it reaches standard error.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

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

// Writes "wesole: ", `tekst` and a line feed to standard error.
void zglos(const std::string& tekst);
