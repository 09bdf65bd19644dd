// Reading the integers that the batch classifies out of its input file.
//
// The reader keeps only what it must of an item: its first bytes, for the
// message, and its value, so an item of any length costs the same memory.
#include "input_file.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cerrno>
#include <cstring>
#include <ios>
#include <limits>
#include <span>
#include <stdexcept>
#include <string_view>

namespace {

constexpr std::int32_t najwieksza = std::numeric_limits<std::int32_t>::max();

// How many bytes of a bad item its message shows.
constexpr std::size_t pokazywane = 40;

bool bialy(int c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Adds the digits from `p` on, up to the first byte that is no digit or
// `granica`, to `wartosc` in decimal, and returns where it stopped.
const char* dodajCyfry(const char* p, const char* const granica, std::uint64_t& wartosc)
{
    for (; p != granica; ++p) {
        const auto cyfra = static_cast<unsigned>(static_cast<unsigned char>(*p) - '0');
        if (cyfra > 9) {
            break;
        }
        wartosc = wartosc * 10 + cyfra;
    }
    return p;
}

bool wartoscWZakresie(std::uint64_t wartosc)
{
    return wartosc >= 1 && wartosc <= najwieksza;
}

// An item at `p` of one to ten plain digits followed by whitespace, all
// before `koniec`, with a value in range: puts the value in `liczba` and
// returns where the item ends. For any other item, nullptr.
const char* krotkaLiczba(const char* p, const char* const koniec, std::uint64_t& liczba)
{
    const char* const za = dodajCyfry(p, koniec - p > 10 ? p + 10 : koniec, liczba);
    const bool cala = za != p && za != koniec && bialy(static_cast<unsigned char>(*za));
    return cala && wartoscWZakresie(liczba) ? za : nullptr;
}

// One item as far as it has been read.
struct Element {
    std::array<char, pokazywane + 1> poczatek; // its first bytes, one more than are shown
    std::size_t dlugosc = 0;
    bool ujemny = false;
    bool dobry = true; // nothing so far stops it from being an integer
    bool cyfry = false;
    std::uint64_t wartosc = 0; // capped just above najwieksza

    // Reads the item's bytes from `p` on, up to the first whitespace or
    // `koniec`, for its sign, its value and whether it is an integer, and
    // returns where it stopped. The bytes themselves are counted and kept
    // by zapamietaj, which a whole integer inside one block never needs.
    const char* wez(const char* p, const char* const koniec)
    {
        if (dlugosc == 0 && (*p == '+' || *p == '-')) {
            ujemny = *p == '-';
            ++p;
        }
        p = wezCyfry(p, koniec);
        if (p != koniec && !bialy(static_cast<unsigned char>(*p))) {
            dobry = false;
            while (p != koniec && !bialy(static_cast<unsigned char>(*p))) {
                ++p;
            }
        }
        return p;
    }

    // Counts the bytes from `od` to `doKonca` into the item, and keeps as
    // many of them as a message may show.
    void zapamietaj(const char* od, const char* doKonca)
    {
        const std::size_t zapisane = std::min(dlugosc, poczatek.size());
        const auto ile = static_cast<std::size_t>(doKonca - od);
        std::copy_n(od, std::min(ile, poczatek.size() - zapisane), poczatek.data() + zapisane);
        dlugosc += ile;
    }

    // Takes the run of digits from `p` on into the value, and returns where
    // the run ends. The value is capped after every 9 digits: from the cap,
    // 2^31, 9 more digits stay below 2^64, where 10 or more might wrap.
    const char* wezCyfry(const char* p, const char* const koniec)
    {
        const char* const od = p;
        for (const char* granica = p; p == granica && p != koniec;) {
            granica = koniec - p > 9 ? p + 9 : koniec;
            p = dodajCyfry(p, granica, wartosc);
            wartosc = std::min<std::uint64_t>(wartosc, std::uint64_t{najwieksza} + 1);
        }
        cyfry = cyfry || p != od;
        return p;
    }

    // A bad item needs no more reading once there is enough of it to show.
    bool przeczytanyDosc() const { return !dobry && dlugosc >= poczatek.size(); }

    bool liczba() const { return dobry && cyfry; }
    bool wZakresie() const { return !ujemny && wartoscWZakresie(wartosc); }
    bool dobraLiczba() const { return liczba() && wZakresie(); }

    // The item as a message shows it: printable ASCII as itself, but for the
    // quote and the backslash; every other byte as \xHH.
    std::string pokaz() const
    {
        static constexpr char hex[] = "0123456789abcdef";
        std::string tekst = "\"";
        for (std::size_t k = 0; k < dlugosc && k < pokazywane; ++k) {
            const auto bajt = static_cast<unsigned char>(poczatek[k]);
            if (bajt >= 0x20 && bajt <= 0x7e && bajt != '"' && bajt != '\\') {
                tekst += static_cast<char>(bajt);
            } else {
                tekst += "\\x";
                tekst += hex[bajt >> 4];
                tekst += hex[bajt & 0xf];
            }
        }
        if (dlugosc > pokazywane) {
            tekst += "...";
        }
        return tekst + '"';
    }
};

// Fills `blok` from the file as far as it goes and says how many bytes it
// got: fewer than asked for when the file has ended, or its reading failed.
std::size_t wczytajBlok(std::streambuf& bufor, std::span<char> blok, const std::string& nazwa)
{
    // A stream buffer answers a failed read as it answers the end of the
    // file, unless it throws, as libstdc++'s file buffer does. The system's
    // read functions leave errno alone at the end of a file and set it when
    // they fail, so errno, cleared first, tells the two apart everywhere.
    errno = 0;
    std::streamsize wczytane = 0;
    try {
        wczytane = bufor.sgetn(blok.data(), static_cast<std::streamsize>(blok.size()));
    } catch (const std::ios_base::failure& blad) {
        throw std::runtime_error(nazwa + ": " + blad.code().message());
    }
    const auto ile = static_cast<std::size_t>(wczytane);
    if (ile < blok.size() && errno != 0) {
        throw std::runtime_error(nazwa + ": " + std::strerror(errno));
    }
    return ile;
}

// The reason that a message gives for a bad item.
std::runtime_error zlyElement(const std::string& nazwa, std::uint64_t wiersz, const Element& element)
{
    return std::runtime_error(nazwa + ":" + std::to_string(wiersz) + ": " + element.pokaz() +
                              (element.liczba() ? " is out of range 1 to 2147483647"
                                                : " is not an integer"));
}

} // namespace

std::vector<std::int32_t> wczytajLiczby(std::istream& plik, const std::string& nazwa, std::size_t rozmiar)
{
    assert(rozmiar >= 3 && rozmiar <= rozmiarBloku);
    std::streambuf& bufor = *plik.rdbuf();
    std::vector<std::int32_t> liczby;
    liczby.reserve(iteracje);
    std::uint64_t wiersz = 1;
    Element element;

    // The file is read a block at a time, and no further than the block
    // that holds the end of the last integer taken.
    std::array<char, rozmiarBloku> pamiec;
    const std::span<char> blok = std::span(pamiec).first(rozmiar);
    std::size_t wBloku = wczytajBlok(bufor, blok, nazwa);
    const char* p = blok.data();
    // The UTF-8 byte-order mark that some editors put at the start of a
    // file is skipped; anywhere else its bytes are part of an item.
    constexpr std::string_view znacznikUtf8 = "\xEF\xBB\xBF";
    if (std::string_view(blok.data(), wBloku).starts_with(znacznikUtf8)) {
        p += znacznikUtf8.size();
    }
    while (true) {
        const char* const koniec = blok.data() + wBloku;
        while (p != koniec) {
            // Between items: whitespace, or the start of one. Most items
            // are integers of a few plain digits, well inside the block,
            // and krotkaLiczba takes them at once. Any other goes through
            // Element, as does the rest of an item that the last block cut.
            std::uint64_t liczba = 0;
            const char* za = nullptr;
            if (element.dlugosc == 0) {
                const auto c = static_cast<unsigned char>(*p);
                if (bialy(c)) {
                    wiersz += c == '\n';
                    ++p;
                    continue;
                }
                za = krotkaLiczba(p, koniec, liczba);
            }
            if (za == nullptr) {
                const char* const od = p;
                za = element.wez(p, koniec);
                if (za == koniec) {
                    element.zapamietaj(od, za);
                    break; // the item may go on in the next block
                }
                if (!element.dobraLiczba()) {
                    element.zapamietaj(od, za);
                    throw zlyElement(nazwa, wiersz, element);
                }
                liczba = element.wartosc;
                element = Element{};
            }
            liczby.push_back(static_cast<std::int32_t>(liczba));
            if (liczby.size() == iteracje) {
                return liczby;
            }
            p = za;
        }
        if (element.przeczytanyDosc()) {
            throw zlyElement(nazwa, wiersz, element);
        }
        if (wBloku < blok.size()) {
            break;
        }
        wBloku = wczytajBlok(bufor, blok, nazwa);
        p = blok.data();
    }
    if (element.dlugosc > 0) {
        if (!element.dobraLiczba()) {
            throw zlyElement(nazwa, wiersz, element);
        }
        liczby.push_back(static_cast<std::int32_t>(element.wartosc));
    }
    return liczby;
}
