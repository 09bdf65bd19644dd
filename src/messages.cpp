// The program's messages: how one is put together and how it reaches
// standard error.
#include "messages.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

std::string sformatuj(const char* wzor, ...)
{
    std::va_list argumenty;
    va_start(argumenty, wzor);
    std::va_list kopia;
    va_copy(kopia, argumenty);
    const int dlugosc = std::vsnprintf(nullptr, 0, wzor, kopia);
    va_end(kopia);
    std::vector<char> tekst(dlugosc > 0 ? static_cast<std::size_t>(dlugosc) + 1 : 1);
    std::vsnprintf(tekst.data(), tekst.size(), wzor, argumenty);
    va_end(argumenty);
    return tekst.data();
}

void zglos(const std::string& tekst)
{
    std::fprintf(stderr, "wesole: %s\n", tekst.c_str());
}
