// The hint that follows the message for a missing file.
#include "name_hint.h"

#include "platform.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <system_error>
#include <vector>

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

// The names in the directory `katalog`, each as it is compared and as it
// stands, read once a run: a list of many missing files (find -print0's
// of files removed since) would read a large directory once for each.
struct Wpis {
    std::string porownywana;
    std::string nazwa;
};
const std::vector<Wpis>& wpisyKatalogu(const std::string& katalog)
{
    static std::map<std::string, std::vector<Wpis>> przeczytane;
    const auto [miejsce, nowy] = przeczytane.try_emplace(katalog);
    if (!nowy) {
        return miejsce->second;
    }
    std::error_code blad;
    for (std::filesystem::directory_iterator wpis(sciezkaSystemu(katalog.empty() ? "." : katalog), blad), koniec;
         !blad && wpis != koniec; wpis.increment(blad)) {
        const std::string nazwa = nazwaPliku(wpis->path().filename());
        miejsce->second.push_back({doPorownaniaNazw(nazwa), nazwa});
    }
    return miejsce->second;
}

// The stem of the name `nazwa`: without its last extension.
std::string rdzenNazwy(std::string_view nazwa)
{
    return nazwaPliku(sciezkaSystemu(std::string(nazwa)).stem());
}

// podobnaNazwa, with the stem of `nazwa` worked out once for many.
bool podobna(std::string_view kandydat, std::string_view nazwa, std::string_view rdzen)
{
    if (kandydat == nazwa) {
        return false;
    }
    const bool wielkosc = takieSameProczWielkosci(kandydat, nazwa);
    const bool dodane = kandydat.starts_with(nazwa) && jednoRozszerzenie(kandydat.substr(nazwa.size()));
    const bool inne = kandydat.starts_with(rdzen) &&
                      (kandydat.size() == rdzen.size() || jednoRozszerzenie(kandydat.substr(rdzen.size())));
    return wielkosc || dodane || inne;
}

} // namespace

bool podobnaNazwa(std::string_view kandydat, std::string_view nazwa)
{
    return podobna(kandydat, nazwa, rdzenNazwy(nazwa));
}

std::optional<std::string> podobnyPlik(const std::string& sciezka)
{
    const std::string nazwa = nazwaPliku(sciezkaSystemu(sciezka).filename());
    if (nazwa.empty()) {
        return std::nullopt;
    }
    const std::string porownywana = doPorownaniaNazw(nazwa);
    const std::string rdzen = rdzenNazwy(porownywana);
    // The directory as the user wrote it, so that the hint is a path to type.
    const std::string katalog = sciezka.substr(0, sciezka.size() - nazwa.size());
    std::optional<std::string> najlepszy;
    for (const Wpis& wpis : wpisyKatalogu(katalog)) {
        std::error_code blad;
        if (podobna(wpis.porownywana, porownywana, rdzen) && (!najlepszy || wpis.nazwa < *najlepszy) &&
            std::filesystem::is_regular_file(sciezkaSystemu(katalog + wpis.nazwa), blad)) {
            najlepszy = wpis.nazwa;
        }
    }
    if (!najlepszy) {
        return std::nullopt;
    }
    return katalog + *najlepszy;
}
