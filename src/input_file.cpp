// Reading the integers that the batch classifies out of its input file.
//
// The reader keeps only what it must of an item: its first bytes, for the
// message, and its value, so an item of any length costs the same memory.
#include "input_file.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

namespace {

constexpr std::int32_t najwieksza = std::numeric_limits<std::int32_t>::max();

// How many bytes of a bad item its message shows.
constexpr std::size_t pokazywane = 40;

bool bialy(int c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool cyfra(int c)
{
    return c >= '0' && c <= '9';
}

// One item as far as it has been read.
struct Element {
    std::array<char, pokazywane + 1> poczatek{}; // its first bytes, one more than are shown
    std::size_t dlugosc = 0;
    bool ujemny = false;
    bool dobry = true; // nothing so far stops it from being an integer
    bool cyfry = false;
    std::int64_t wartosc = 0; // capped just above najwieksza

    void dodaj(int c)
    {
        if (dlugosc < poczatek.size()) {
            poczatek[dlugosc] = static_cast<char>(c);
        }
        if (cyfra(c)) {
            cyfry = true;
            wartosc = std::min<std::int64_t>(wartosc * 10 + (c - '0'), std::int64_t{najwieksza} + 1);
        } else if (dlugosc == 0 && (c == '+' || c == '-')) {
            ujemny = c == '-';
        } else {
            dobry = false;
        }
        ++dlugosc;
    }

    // A bad item needs no more reading once there is enough of it to show.
    bool przeczytanyDosc() const { return !dobry && dlugosc >= poczatek.size(); }

    bool liczba() const { return dobry && cyfry; }
    bool wZakresie() const { return !ujemny && wartosc >= 1 && wartosc <= najwieksza; }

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

} // namespace

std::vector<std::int32_t> wczytajLiczby(std::istream& plik, const std::string& nazwa)
{
    using traits = std::istream::traits_type;
    std::streambuf& bufor = *plik.rdbuf();
    std::vector<std::int32_t> liczby;
    liczby.reserve(iteracje);
    std::uint64_t wiersz = 1;
    try {
        // The byte after an item is looked at but left unread, so reading
        // ends right behind the last integer taken.
        int c = bufor.sgetc();
        while (liczby.size() < iteracje) {
            while (bialy(c)) {
                wiersz += c == '\n';
                c = bufor.snextc();
            }
            if (c == traits::eof()) {
                break;
            }
            Element element;
            while (c != traits::eof() && !bialy(c) && !element.przeczytanyDosc()) {
                element.dodaj(c);
                c = bufor.snextc();
            }
            if (!element.liczba() || !element.wZakresie()) {
                throw std::runtime_error(nazwa + ":" + std::to_string(wiersz) + ": " +
                                         element.pokaz() +
                                         (element.liczba() ? " is out of range 1 to 2147483647"
                                                           : " is not an integer"));
            }
            liczby.push_back(static_cast<std::int32_t>(element.wartosc));
        }
    } catch (const std::ios_base::failure& blad) {
        // The file stream reports a failed read by throwing, with the
        // system's reason in its code.
        throw std::runtime_error(nazwa + ": " + blad.code().message());
    }
    return liczby;
}
