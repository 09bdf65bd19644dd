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
#include <utility>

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
            } else if (wartosc <= najwieksza) {
                // Once above the range a value stays there, so no length
                // wraps it, and the test costs a digit nothing: it goes
                // the same way digit after digit.
                wartosc = wartosc * 10 + cyfra(*p);
            }
            cyfry = true;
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
    bool cyfry = false; // a byte after the sign, so, while dobry, a digit
    std::uint64_t wartosc = 0;
};

// The input's text as the reader takes it, a read of the source at a time:
// its bytes as they are or, after a UTF-16 byte-order mark, the UTF-8
// bytes of the text it holds; without the byte-order mark at its start,
// and without one 0x1A byte at its very end, the old end-of-file mark of
// Windows tools.
class Tekst {
public:
    Tekst(const Zrodlo& skad, const std::string& jakaNazwa) : zrodlo(skad), nazwa(jakaNazwa) {}

    // The start of the text: the source is read until there are enough
    // bytes to tell whether a byte-order mark is there, and which. No more
    // than `surowe` holds is read, since UTF-16 goes there to be decoded.
    std::span<const char> pierwszy()
    {
        const std::span<char> poczatkowe = std::span(pamiec).first(surowe.size());
        std::size_t ile = 0;
        for (std::size_t wczytane = 1; ile < znacznikUtf8.size() && wczytane != 0; ile += wczytane) {
            wczytane = czytaj(poczatkowe.subspan(ile));
        }
        const std::string_view poczatek(pamiec.data(), ile);
        if (poczatek.starts_with(znacznikUtf8)) {
            // The mark alone is no end of the input.
            return ile > znacznikUtf8.size() ? std::span(pamiec).first(ile).subspan(znacznikUtf8.size())
                                             : nastepny();
        }
        if (poczatek.starts_with("\xFF\xFE")) {
            kodowanie = Kodowanie::utf16le;
        } else if (poczatek.starts_with("\xFE\xFF")) {
            kodowanie = Kodowanie::utf16be;
        } else {
            return std::span(pamiec).first(ile);
        }
        przeniesione = ile - 2;
        std::copy_n(pamiec.data() + 2, przeniesione, surowe.data());
        const std::span<const char> tekst = dekoduj(przeniesione, false);
        return tekst.empty() ? nastepny() : tekst;
    }

    // The next of the text; empty only at its end.
    std::span<const char> nastepny()
    {
        if (kodowanie == Kodowanie::bajty) {
            return std::span(pamiec).first(czytaj(pamiec));
        }
        while (true) {
            const std::size_t wczytane = czytaj(std::span(surowe).subspan(przeniesione));
            const std::span<const char> tekst = dekoduj(przeniesione + wczytane, wczytane == 0);
            if (!tekst.empty() || wczytane == 0) {
                return tekst;
            }
        }
    }

private:
    enum class Kodowanie { bajty, utf16le, utf16be };

    static constexpr std::string_view znacznikUtf8 = "\xEF\xBB\xBF";
    static constexpr char32_t zastepczy = 0xFFFD; // for a lone surrogate or an odd final byte

    // Reads into `dokad` as the source gives, at least one byte unless the
    // input has ended, but holds a 0x1A back from the end of what it gives
    // until the next read shows whether the input goes on.
    std::size_t czytaj(std::span<char> dokad)
    {
        while (!koniec) {
            const std::size_t przed = wstrzymany ? 1 : 0;
            if (wstrzymany) {
                dokad[0] = '\x1a'; // the byte held back goes first
            }
            std::size_t ile = czytajZrodlo(dokad.subspan(przed));
            wstrzymany = false;
            koniec = ile == 0;
            if (koniec) {
                return 0; // and a byte held back ended the file: it is dropped
            }
            ile += przed;
            if (dokad[ile - 1] == '\x1a') {
                wstrzymany = true;
                --ile;
            }
            if (ile > 0) {
                return ile;
            }
        }
        return 0;
    }

    std::size_t czytajZrodlo(std::span<char> dokad)
    {
        try {
            return zrodlo(dokad);
        } catch (const std::system_error& blad) {
            throw std::runtime_error(nazwa + ": " + powod(blad.code().value()));
        }
    }

    // Turns the first `ile` bytes of `surowe` from UTF-16 into UTF-8 in
    // `pamiec`, and keeps a code unit or surrogate pair that they end
    // before its end for the next read; at the input's end (`ostatni`),
    // such a rest is a U+FFFD. So is a lone surrogate.
    std::span<const char> dekoduj(std::size_t ile, bool ostatni)
    {
        const auto jednostka = [this](std::size_t k) -> char32_t {
            const auto a = static_cast<unsigned char>(surowe[k]);
            const auto b = static_cast<unsigned char>(surowe[k + 1]);
            return kodowanie == Kodowanie::utf16le ? char32_t{b} << 8 | a : char32_t{a} << 8 | b;
        };
        char* w = pamiec.data();
        std::size_t k = 0;
        while (ile - k >= 2) {
            char32_t znak = jednostka(k);
            std::size_t dlugosc = 2;
            if (znak >= 0xD800 && znak < 0xDC00) {
                if (ile - k < 4 && !ostatni) {
                    break; // its pair may come with the next read
                }
                const char32_t nizszy = ile - k >= 4 ? jednostka(k + 2) : 0;
                if (nizszy >= 0xDC00 && nizszy < 0xE000) {
                    znak = 0x10000 + ((znak - 0xD800) << 10) + (nizszy - 0xDC00);
                    dlugosc = 4;
                } else {
                    znak = zastepczy;
                }
            } else if (znak >= 0xDC00 && znak < 0xE000) {
                znak = zastepczy;
            }
            w = wUtf8(znak, w);
            k += dlugosc;
        }
        if (ostatni && k < ile) {
            w = wUtf8(zastepczy, w);
            k = ile;
        }
        przeniesione = ile - k;
        std::copy(surowe.data() + k, surowe.data() + ile, surowe.data());
        return {pamiec.data(), w};
    }

    static char* wUtf8(char32_t znak, char* w)
    {
        const auto bajt = [](char32_t b) { return static_cast<char>(b); };
        if (znak < 0x80) {
            *w++ = bajt(znak);
        } else if (znak < 0x800) {
            *w++ = bajt(0xC0 | znak >> 6);
            *w++ = bajt(0x80 | (znak & 0x3F));
        } else if (znak < 0x10000) {
            *w++ = bajt(0xE0 | znak >> 12);
            *w++ = bajt(0x80 | (znak >> 6 & 0x3F));
            *w++ = bajt(0x80 | (znak & 0x3F));
        } else {
            *w++ = bajt(0xF0 | znak >> 18);
            *w++ = bajt(0x80 | (znak >> 12 & 0x3F));
            *w++ = bajt(0x80 | (znak >> 6 & 0x3F));
            *w++ = bajt(0x80 | (znak & 0x3F));
        }
        return w;
    }

    const Zrodlo& zrodlo;
    const std::string& nazwa;
    Kodowanie kodowanie = Kodowanie::bajty;
    bool wstrzymany = false; // a 0x1A held back
    bool koniec = false;     // the source has said that the input has ended
    std::array<char, rozmiarBloku> pamiec;
    // UTF-16 as read, at most two thirds of pamiec, since each two bytes
    // make at most three; its first `przeniesione` bytes carried over.
    std::array<char, rozmiarBloku / 2> surowe;
    std::size_t przeniesione = 0;
};

// The reading of the items, a block of text at a time.
class Odczyt {
public:
    explicit Odczyt(const std::string& jakaNazwa) : nazwa(jakaNazwa)
    {
        wczytane.liczby.reserve(iteracje);
        wczytane.wiersze.reserve(iteracje);
    }

    // Takes the items of `blok`, and the rest of an item that the last one
    // cut; says whether it now has the last integer wanted. An item that
    // `blok` cuts is kept for the next.
    bool wez(std::span<const char> blok)
    {
        const char* p = blok.data();
        const char* const koniec = p + blok.size();
        while (p != koniec) {
            if (element.pusty()) {
                if (bialy(*p)) {
                    // a run of blanks in a loop of its own, which keeps it fast
                    do {
                        wiersz += *p == '\n';
                        ++p;
                    } while (p != koniec && bialy(*p));
                    continue;
                }
                std::uint64_t liczba = 0;
                if (const char* const za = krotkaLiczba(p, koniec, liczba)) {
                    p = za;
                    if (dodaj(static_cast<std::int32_t>(liczba))) {
                        return true;
                    }
                    continue;
                }
            }
            p = element.wez(p, koniec);
            if (p == koniec) {
                break; // the item may go on in the next block
            }
            if (dodaj(element.zakoncz(nazwa, wiersz))) {
                return true;
            }
            element = Element{};
        }
        if (element.przeczytanyDosc()) {
            element.zakoncz(nazwa, wiersz); // throws: the item is bad
        }
        return false;
    }

    Wczytane wynik() { return std::move(wczytane); }

private:
    bool dodaj(std::int32_t liczba)
    {
        wczytane.liczby.push_back(liczba);
        wczytane.wiersze.push_back(wiersz);
        return wczytane.liczby.size() == iteracje;
    }

    const std::string& nazwa;
    Wczytane wczytane;
    std::uint64_t wiersz = 1;
    Element element;
};

} // namespace

Wczytane wczytajLiczby(const Zrodlo& zrodlo, const std::string& nazwa)
{
    Odczyt odczyt(nazwa);
    Tekst tekst(zrodlo, nazwa);
    for (std::span<const char> blok = tekst.pierwszy(); !blok.empty(); blok = tekst.nastepny()) {
        if (odczyt.wez(blok)) {
            return odczyt.wynik();
        }
    }
    // The end of the input ends the last item as whitespace would.
    odczyt.wez(std::span(" ", 1));
    return odczyt.wynik();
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
