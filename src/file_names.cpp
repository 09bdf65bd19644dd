// The names of files as the program keeps them, and as the system takes
// them.
#include "file_names.h"

#ifdef _WIN32
#include "utf8.h"
#endif

std::filesystem::path sciezkaSystemu(const std::string& nazwa)
{
#ifdef _WIN32
    return zUtf8(nazwa);
#else
    return nazwa;
#endif
}

std::string nazwaPliku(const std::filesystem::path& sciezka)
{
#ifdef _WIN32
    return doUtf8(sciezka.native());
#else
    return sciezka.native();
#endif
}
