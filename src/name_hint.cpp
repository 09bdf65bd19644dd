// The hint that follows the message for a missing file.
#include "name_hint.h"

#include "platform.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

char malaAscii(char znak)
{
    return znak >= 'A' && znak <= 'Z' ? static_cast<char>(znak - 'A' + 'a') : znak;
}

bool takieSameProczWielkosci(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return malaAscii(x) == malaAscii(y); });
}

// Whether `reszta` is one extension: a dot, then a name with no dot.
bool jednoRozszerzenie(std::string_view reszta)
{
    return reszta.size() > 1 && reszta.front() == '.' && reszta.find('.', 1) == std::string_view::npos;
}

} // namespace

bool podobnaNazwa(std::string_view kandydat, std::string_view nazwa)
{
    if (kandydat == nazwa) {
        return false;
    }
    const std::string rdzen = nazwaPliku(sciezkaSystemu(std::string(nazwa)).stem());
    const bool wielkosc = takieSameProczWielkosci(kandydat, nazwa);
    const bool dodane = kandydat.starts_with(nazwa) && jednoRozszerzenie(kandydat.substr(nazwa.size()));
    const bool inne = kandydat.starts_with(rdzen) &&
                      (kandydat.size() == rdzen.size() || jednoRozszerzenie(kandydat.substr(rdzen.size())));
    return wielkosc || dodane || inne;
}

std::optional<std::string> podobnyPlik(const std::string& sciezka)
{
    namespace fs = std::filesystem;
    std::error_code blad;
    const std::string nazwa = nazwaPliku(sciezkaSystemu(sciezka).filename());
    if (nazwa.empty()) {
        return std::nullopt;
    }
    const std::string porownywana = doPorownaniaNazw(nazwa);
    // The directory as the user wrote it, so that the hint is a path to type.
    const std::string katalog = sciezka.substr(0, sciezka.size() - nazwa.size());
    std::optional<std::string> najlepszy;
    for (fs::directory_iterator wpis(sciezkaSystemu(katalog.empty() ? "." : katalog), blad), koniec;
         !blad && wpis != koniec; wpis.increment(blad)) {
        const std::string kandydat = nazwaPliku(wpis->path().filename());
        std::error_code bladWpisu;
        if (podobnaNazwa(doPorownaniaNazw(kandydat), porownywana) && wpis->is_regular_file(bladWpisu) &&
            (!najlepszy || kandydat < *najlepszy)) {
            najlepszy = kandydat;
        }
    }
    if (!najlepszy) {
        return std::nullopt;
    }
    return katalog + *najlepszy;
}
