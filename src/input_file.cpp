// Reading the integers that the batch classifies out of its input.
//
// The reader keeps only what it must of an item: its first bytes, for the
// message, and its value, so an item of any length costs the same memory.
#include "input_file.h"

#include "messages.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace {

constexpr std::int32_t najmniejsza = 1;
constexpr std::int32_t najwieksza = std::numeric_limits<std::int32_t>::max();

// How many bytes of a bad item its message shows.
constexpr std::size_t pokazywane = 40;

bool bialy(char znak)
{
    const auto c = static_cast<unsigned char>(znak);
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The value of a decimal digit, or more than 9 for any other byte.
unsigned cyfra(char znak)
{
    return static_cast<unsigned>(static_cast<unsigned char>(znak) - '0');
}

bool wZakresie(std::uint64_t wartosc)
{
    return wartosc >= najmniejsza && wartosc <= najwieksza;
}

// An item at `p` of one to ten plain digits followed by whitespace, all
// before `koniec`, with a value in range: puts the value in `liczba` and
// returns where the item ends. For any other item, nullptr. Most items are
// such integers, and this is the fast way to take them.
const char* krotkaLiczba(const char* p, const char* const koniec, std::uint64_t& liczba)
{
    const char* const granica = koniec - p > 10 ? p + 10 : koniec;
    const char* za = p;
    for (; za != granica && cyfra(*za) <= 9; ++za) {
        liczba = liczba * 10 + cyfra(*za);
    }
    const bool cala = za != p && za != koniec && bialy(*za);
    return cala && wZakresie(liczba) ? za : nullptr;
}

// One item as far as it has been read, which may be across many blocks.
class Element {
public:
    bool pusty() const { return dlugosc == 0; }

    // Takes the item's bytes from `p` on, up to the first whitespace or
    // `koniec`, and returns where it stopped.
    const char* wez(const char* p, const char* const koniec)
    {
        const char* const od = p;
        if (pusty() && (*p == '+' || *p == '-')) {
            ujemny = *p == '-';
            ++p;
        }
        for (; p != koniec && !bialy(*p); ++p) {
            if (cyfra(*p) > 9) {
                dobry = false;
            } else {
                // Capped just above the range, so that no length wraps it.
                wartosc = std::min<std::uint64_t>(wartosc * 10 + cyfra(*p), std::uint64_t{najwieksza} + 1);
                cyfry = true;
            }
        }
        const auto ile = static_cast<std::size_t>(p - od);
        const std::size_t zapisane = std::min(dlugosc, poczatek.size());
        std::copy_n(od, std::min(ile, poczatek.size() - zapisane), poczatek.data() + zapisane);
        dlugosc += ile;
        return p;
    }

    // A bad item needs no more reading once there is enough of it to show.
    bool przeczytanyDosc() const { return !dobry && dlugosc >= poczatek.size(); }

    // Finishes the item: its value, when it is an integer in range;
    // otherwise the message that names it, thrown.
    std::int32_t zakoncz(const std::string& nazwa, std::uint64_t wiersz) const
    {
        const bool liczba = dobry && cyfry;
        if (liczba && !ujemny && wZakresie(wartosc)) {
            return static_cast<std::int32_t>(wartosc);
        }
        const std::string pokazany =
            pokazBajty(std::string_view(poczatek.data(), std::min(dlugosc, pokazywane)), "\"\\") +
            (dlugosc > pokazywane ? "..." : "");
        const auto linia = static_cast<unsigned long long>(wiersz);
        throw std::runtime_error(
            liczba ? sformatuj(_("%s:%llu: \"%s\" is out of range %d to %d"), nazwa.c_str(), linia,
                               pokazany.c_str(), najmniejsza, najwieksza)
                   : sformatuj(_("%s:%llu: \"%s\" is not an integer"), nazwa.c_str(), linia, pokazany.c_str()));
    }

private:
    std::array<char, pokazywane + 1> poczatek{}; // its first bytes, one more than are shown
    std::size_t dlugosc = 0;
    bool ujemny = false;
    bool dobry = true; // nothing so far stops it from being an integer
    bool cyfry = false;
    std::uint64_t wartosc = 0;
};

// The bytes of one read of the source, or of several at the start.
class Bloki {
public:
    Bloki(const Zrodlo& skad, const std::string& jakaNazwa) : zrodlo(skad), nazwa(jakaNazwa) {}

    // The first bytes of the input, with a UTF-8 byte-order mark skipped:
    // the source is read until there are enough bytes to tell whether one
    // is there.
    std::span<const char> pierwszy()
    {
        constexpr std::string_view znacznikUtf8 = "\xEF\xBB\xBF";
        std::size_t ile = 0;
        for (std::size_t wczytane = 1; ile < znacznikUtf8.size() && wczytane != 0; ile += wczytane) {
            wczytane = czytaj(std::span(pamiec).subspan(ile));
        }
        const std::string_view poczatek(pamiec.data(), ile);
        if (!poczatek.starts_with(znacznikUtf8)) {
            return std::span(pamiec).first(ile);
        }
        // The mark alone is no end of the input.
        return ile > znacznikUtf8.size() ? std::span(pamiec).first(ile).subspan(znacznikUtf8.size()) : nastepny();
    }

    // The bytes of the next read; none at the end of the input.
    std::span<const char> nastepny() { return std::span(pamiec).first(czytaj(pamiec)); }

private:
    std::size_t czytaj(std::span<char> dokad)
    {
        try {
            return zrodlo(dokad);
        } catch (const std::system_error& blad) {
            throw std::runtime_error(nazwa + ": " + powod(blad.code().value()));
        }
    }

    const Zrodlo& zrodlo;
    const std::string& nazwa;
    std::array<char, rozmiarBloku> pamiec;
};

} // namespace

Wczytane wczytajLiczby(const Zrodlo& zrodlo, const std::string& nazwa)
{
    Wczytane wczytane;
    wczytane.liczby.reserve(iteracje);
    wczytane.wiersze.reserve(iteracje);
    std::uint64_t wiersz = 1;
    Element element;
    // Says whether that was the last integer wanted.
    const auto dodaj = [&](std::int32_t liczba) {
        wczytane.liczby.push_back(liczba);
        wczytane.wiersze.push_back(wiersz);
        return wczytane.liczby.size() == iteracje;
    };

    Bloki bloki(zrodlo, nazwa);
    for (std::span<const char> blok = bloki.pierwszy();; blok = bloki.nastepny()) {
        // The end of the input ends the last item as whitespace would.
        const bool ostatni = blok.empty();
        if (ostatni) {
            blok = std::span(" ", 1);
        }
        const char* p = blok.data();
        const char* const koniec = p + blok.size();
        while (p != koniec) {
            if (element.pusty()) {
                if (bialy(*p)) {
                    wiersz += *p == '\n';
                    ++p;
                    continue;
                }
                std::uint64_t liczba = 0;
                if (const char* const za = krotkaLiczba(p, koniec, liczba)) {
                    if (dodaj(static_cast<std::int32_t>(liczba))) {
                        return wczytane;
                    }
                    p = za;
                    continue;
                }
            }
            p = element.wez(p, koniec);
            if (p == koniec) {
                break; // the item may go on in the next block
            }
            if (dodaj(element.zakoncz(nazwa, wiersz))) {
                return wczytane;
            }
            element = Element{};
        }
        if (ostatni) {
            return wczytane;
        }
        if (element.przeczytanyDosc()) {
            element.zakoncz(nazwa, wiersz); // throws: the item is bad
        }
    }
}

std::string pokazBajty(std::string_view bajty, std::string_view teZKodem)
{
    static constexpr char hex[] = "0123456789abcdef";
    std::string tekst;
    for (const char znak : bajty) {
        const auto bajt = static_cast<unsigned char>(znak);
        if (bajt >= 0x20 && bajt <= 0x7e && teZKodem.find(znak) == std::string_view::npos) {
            tekst += znak;
        } else {
            tekst += "\\x";
            tekst += hex[bajt >> 4];
            tekst += hex[bajt & 0xf];
        }
    }
    return tekst;
}
