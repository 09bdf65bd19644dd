// The program's messages: how one is put together and how it reaches
// standard error.
#pragma once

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

// Writes "wesole: ", `tekst` and a line feed to standard error.
void zglos(const std::string& tekst);
