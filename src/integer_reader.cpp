// Reading the integers that the batch classifies out of its input.
//
// The reader keeps only what it must of an item: its first bytes, for the
// message, and its value, so an item of any length costs the same memory.
#include "integer_reader.h"

#include "digit_squares.h"
#include "errors.h"
#include "messages.h"
#include "quoting.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <limits>
#include <memory>

namespace {

constexpr unsigned najmniejsza = 1;
constexpr std::uint64_t najwieksza = std::numeric_limits<std::uint64_t>::max();

// How many bytes of a bad item its message shows.
constexpr std::size_t pokazywane = 40;

// The value of a decimal digit, or more than 9 for any other byte.
unsigned cyfra(char znak)
{
    return static_cast<unsigned>(static_cast<unsigned char>(znak) - '0');
}

constexpr std::uint64_t wKazdymBajcie(std::uint8_t bajt)
{
    return 0x0101010101010101u * bajt;
}

// How many of the eight bytes, from the lowest, are digits before the
// first that is not. Each step keeps within its byte, so no byte's
// arithmetic reaches the next.
unsigned ileCyfr(std::uint64_t bajty)
{
    // a digit is 0x30 to 0x39: 3 in its high half, below 10 in its low
    const std::uint64_t nieCyfry = ((bajty & wKazdymBajcie(0xF0)) ^ wKazdymBajcie(0x30)) |
                                   (((bajty & wKazdymBajcie(0x0F)) + wKazdymBajcie(0x06)) & wKazdymBajcie(0xF0));
    // the top bit of each byte that is not 0 there
    const std::uint64_t niezerowe =
        (nieCyfry | ((nieCyfry & wKazdymBajcie(0x7F)) + wKazdymBajcie(0x7F))) & wKazdymBajcie(0x80);
    return static_cast<unsigned>(std::countr_zero(niezerowe)) / 8;
}

// The digits of the first `ile` bytes, 1 to 8, a byte each, the first the
// most significant: moved to the top bytes, zeros below them, which count
// as leading zeros.
std::uint64_t cyfryZBajtow(std::uint64_t bajty, unsigned ile)
{
    return (bajty & wKazdymBajcie(0x0F)) << (8 * (8 - ile));
}

// The value of eight digits, a byte each, and the sum of their squares:
// paired, the pairs paired, whose two fours give the squares from a table,
// and the fours paired.
struct Wartosc {
    std::uint64_t liczba;
    unsigned krok;
};
Wartosc wartoscCyfr(std::uint64_t cyfry)
{
    cyfry = (cyfry * 10 + (cyfry >> 8)) & 0x00FF00FF00FF00FFu;
    cyfry = (cyfry * 100 + (cyfry >> 16)) & 0x0000FFFF0000FFFFu;
    return {(cyfry * 10000 + (cyfry >> 32)) & 0xFFFFFFFFu,
            unsigned{sumyCzterechCyfr[cyfry & 0xFFFF]} + sumyCzterechCyfr[cyfry >> 32]};
}

// Takes the digit at `za`, if there is one, into `liczba` and `krok`,
// and says whether there was.
bool jeszczeCyfra(const char*& za, std::uint64_t& liczba, unsigned& krok)
{
    const unsigned d = cyfra(*za);
    if (d > 9) {
        return false;
    }
    liczba = liczba * 10 + d;
    krok += d * d;
    ++za;
    return true;
}

constexpr std::array<std::uint64_t, 9> potegiDziesieciu = {1,      10,      100,      1000,     10000,
                                                           100000, 1000000, 10000000, 100000000};

// krotkaLiczba for an item at `p` whose first ten bytes are digits, where
// at least 24 bytes are there to read: the 11th to 20th digits, eight at
// once, then one by one; the 20th only where it keeps the value below
// 2^64; and zeros alone are out of range, as the Element says.
const char* dlugaLiczba(const char* p, std::uint64_t& liczba, unsigned& krok)
{
    const std::uint64_t bajty = osmiuBajtow(p + 10);
    const unsigned ile = ileCyfr(bajty);
    if (ile == 0) {
        return nullptr;
    }
    const Wartosc wartosc = wartoscCyfr(cyfryZBajtow(bajty, ile));
    liczba = liczba * potegiDziesieciu[ile] + wartosc.liczba;
    krok += wartosc.krok;
    const char* za = p + 10 + ile;
    if (ile == 8 && jeszczeCyfra(za, liczba, krok) && cyfra(*za) <= 9) {
        if (liczba > (najwieksza - cyfra(*za)) / 10) {
            return nullptr; // the Element says it is out of range
        }
        jeszczeCyfra(za, liczba, krok);
    }
    return bialy(*za) && liczba >= najmniejsza ? za : nullptr;
}

// An item at `p` of one to twenty plain digits followed by whitespace, all
// before `koniec`, with a value in range: puts the value in `liczba`, the
// sum of the squares of its digits (its first digit-square step) in
// `krok`, and returns where the item ends. For any other item, nullptr.
// Most items are such integers, and this is the fast way to take them:
// eight bytes at a time where 24 are there to read, else a byte at a
// time, with the same answers; an item of twenty digits at the end of a
// block goes to the Element.
const char* krotkaLiczba(const char* p, const char* const koniec, std::uint64_t& liczba, unsigned& krok)
{
    const char* za = p;
    if (koniec - p >= 24) {
        const std::uint64_t pierwsze = osmiuBajtow(p);
        const unsigned ile = ileCyfr(pierwsze);
        if (ile == 0) {
            return nullptr;
        }
        const Wartosc wartosc = wartoscCyfr(cyfryZBajtow(pierwsze, ile));
        liczba = wartosc.liczba;
        krok = wartosc.krok;
        za = p + ile;
        // the ninth and tenth digits, where there are more than eight
        if (const unsigned d = cyfra(p[8]); ile == 8 && d <= 9) {
            liczba = liczba * 10 + d;
            krok += d * d;
            za = p + 9;
            if (const unsigned j = cyfra(p[9]); j <= 9) {
                liczba = liczba * 10 + j;
                krok += j * j;
                za = p + 10;
            }
        }
        // a digit at least, and the byte after it is there to see
        if (bialy(*za)) {
            return liczba >= najmniejsza ? za : nullptr;
        }
        return za == p + 10 ? dlugaLiczba(p, liczba, krok) : nullptr;
    }
    // nineteen digits are below 2^64
    const char* const granica = koniec - p > 19 ? p + 19 : koniec;
    while (za != granica && jeszczeCyfra(za, liczba, krok)) {
    }
    const bool cala = za != p && za != koniec && bialy(*za);
    return cala && liczba >= najmniejsza ? za : nullptr;
}

} // namespace

// One item as far as it has been read, which may be across many blocks.
class Czytnik::Element {
public:
    bool pusty() const { return dlugosc == 0; }

    // Takes the item's bytes from `tu` on, up to the first whitespace or
    // `k`, and returns where it stopped.
    const char* wez(const char* tu, const char* const k)
    {
        const char* const od = tu;
        if (pusty() && (*tu == '+' || *tu == '-')) {
            ujemny = *tu == '-';
            ++tu;
        }
        for (; tu != k && !bialy(*tu); ++tu) {
            if (cyfra(*tu) > 9) {
                dobry = false;
            } else if (!poZakresie) {
                // Once above the range a value stays there, so no length
                // wraps it, and the test costs a digit nothing: it goes
                // the same way digit after digit.
                poZakresie = wartosc > (najwieksza - cyfra(*tu)) / 10;
                wartosc = wartosc * 10 + cyfra(*tu);
            }
            cyfry = true;
        }
        const auto ile = static_cast<std::size_t>(tu - od);
        const std::size_t zapisane = std::min(dlugosc, poczatek.size());
        std::copy_n(od, std::min(ile, poczatek.size() - zapisane), poczatek.data() + zapisane);
        dlugosc += ile;
        return tu;
    }

    // A bad item needs no more reading once there is enough of it to show.
    bool przeczytanyDosc() const { return !dobry && dlugosc >= poczatek.size(); }

    // Whether the item is an integer in range, and its value when it is.
    bool calkowita() const { return dobry && cyfry && !ujemny && !poZakresie && wartosc >= najmniejsza; }
    std::uint64_t liczba() const { return wartosc; }

    // Throws the message that names the item, which is no integer in
    // range, standing on line `naWierszu` of the input `wPliku`.
    [[noreturn]] void zglosBlad(const std::string& wPliku, std::uint64_t naWierszu) const
    {
        // the item as the message's format shows it between its quotes
        const auto pokazany = [this](const char* wzor) {
            const std::string_view bajty(poczatek.data(), std::min(dlugosc, poczatek.size()));
            return pokazElement(bajty, wzor, pokazywane) + (dlugosc > pokazywane ? "..." : "");
        };
        const auto linia = static_cast<unsigned long long>(naWierszu);
        const std::string nazwa = pokazWejscie(wPliku);
        if (dobry && cyfry) {
            const char* const wzor = _("%s:%llu: \"%s\" is out of range %u to %llu");
            throw Blad(RodzajBledu::dane, sformatuj(wzor, nazwa.c_str(), linia, pokazany(wzor).c_str(), najmniejsza,
                                                    static_cast<unsigned long long>(najwieksza)));
        }
        const char* const wzor = _("%s:%llu: \"%s\" is not an integer");
        throw Blad(RodzajBledu::dane, sformatuj(wzor, nazwa.c_str(), linia, pokazany(wzor).c_str()));
    }

private:
    // its first bytes: those shown, and enough after them to tell whether
    // the bytes at the cut begin a character
    std::array<char, pokazywane + MB_LEN_MAX> poczatek{};
    std::size_t dlugosc = 0;
    bool ujemny = false;
    bool dobry = true; // nothing so far stops it from being an integer
    bool cyfry = false; // a byte after the sign, so, while dobry, a digit
    bool poZakresie = false; // the digits so far are above 2^64 - 1
    std::uint64_t wartosc = 0;
};

Czytnik::Czytnik(const std::string& jakiPlik, std::uint64_t ileLiczb, std::uint64_t odWiersza, bool zWiadomoscia)
    : plik(jakiPlik), chciane(ileLiczb), zostalo(ileLiczb), wiersz_(odWiersza), wiadomosc(zWiadomoscia),
      element(std::make_unique<Element>())
{
}

Czytnik::~Czytnik() = default;

void Czytnik::podaj(std::span<const char> blok)
{
    p = blok.data();
    koniec = p + blok.size();
}

void Czytnik::zakoncz()
{
    podaj(std::span(" ", 1));
}

std::optional<Partia> Czytnik::nastepna()
{
    if (zly) {
        zglos();
    }
    wPartii = 0;
    if (zostalo > 0) {
        wezLiczby();
    }
    if (wPartii == 0) {
        if (zly) {
            zglos();
        }
        return std::nullopt;
    }
    return Partia{std::span(liczby.get(), wPartii), std::span(wiersze.get(), wPartii), std::span(kroki.get(), wPartii)};
}

void Czytnik::odNowa(std::uint64_t odWiersza)
{
    zostalo = chciane;
    wiersz_ = odWiersza;
    *element = Element{};
    zly = false;
    p = koniec = nullptr;
    wPartii = 0;
}

void Czytnik::wezLiczby()
{
    const char* tu = p; // in a register, the loop's own
    const auto zostaw = [this, &tu] { p = tu; };
    while (tu != koniec) {
        if (element->pusty()) {
            const Dalej dalej = krotkie(tu);
            if (dalej != Dalej::element) {
                return zostaw();
            }
        }
        tu = element->wez(tu, koniec);
        if (tu == koniec) {
            break; // the item may go on in the next block
        }
        if (!element->calkowita()) {
            zly = true;
            return zostaw();
        }
        const std::uint64_t liczba = element->liczba();
        *element = Element{};
        wstaw(wPartii++, liczba, wiersz_, sumaKwadratowBezKropki(liczba));
        if (--zostalo == 0 || wPartii == partia) {
            return zostaw();
        }
    }
    // a bad item needs no more of the text once it can be shown
    zly = element->przeczytanyDosc();
    zostaw();
}

Czytnik::Dalej Czytnik::krotkie(const char*& tu)
{
    // What the loop changes, in registers while it runs: as members, a
    // store into the batch could be any of them, for all the compiler
    // knows, and each would be read again after it.
    const char* q = tu;
    std::uint64_t wiersz = wiersz_;
    std::size_t w = wPartii;
    std::uint64_t zost = zostalo;
    const auto wroc = [&](Dalej dalej) {
        tu = q;
        wiersz_ = wiersz;
        wPartii = w;
        zostalo = zost;
        return dalej;
    };
    while (true) {
        for (; bialy(*q); ++q) {
            wiersz += *q == '\n';
            if (q + 1 == koniec) {
                q = koniec;
                return wroc(Dalej::blok);
            }
        }
        std::uint64_t liczba = 0;
        unsigned krok = 0;
        const char* const za = krotkaLiczba(q, koniec, liczba, krok);
        if (za == nullptr) {
            return wroc(Dalej::element);
        }
        wstaw(w++, liczba, wiersz, krok);
        --zost;
        // the blank after it, most often the only one
        wiersz += *za == '\n';
        q = za + 1;
        if (zost == 0 || w == partia) {
            return wroc(Dalej::pauza);
        }
        if (q == koniec) {
            return wroc(Dalej::blok);
        }
    }
}

void Czytnik::wstaw(std::size_t w, std::uint64_t liczba, std::uint64_t wiersz, unsigned krok) const
{
    liczby[w] = liczba;
    wiersze[w] = wiersz;
    kroki[w] = static_cast<std::uint16_t>(krok);
}

void Czytnik::zglos()
{
    if (!wiadomosc) {
        throw ZlyElement{};
    }
    element->zglosBlad(plik, wiersz_);
}
