// How a message shows the names and items it quotes.
#include "quoting.h"

#include "platform.h"
#include "unicode_tables.h"
#include "utf8.h"

#include <algorithm>
#include <clocale>
#include <cwchar>
#include <iterator>
#include <vector>

void przygotujZnaki()
{
    static const bool gotowe = std::setlocale(LC_CTYPE, "") != nullptr;
    (void)gotowe;
}

namespace {

// The characters that could drive the terminal or move what a line says:
// the C1 controls, the bidirectional controls, the line and paragraph
// separators.
constexpr ZakresZnakow sterujace[] = {
    {0x0080, 0x009F}, {0x061C, 0x061C}, {0x200E, 0x200F}, {0x2028, 0x202E}, {0x2066, 0x2069},
};

void dopiszKod(std::string& tekst, unsigned char bajt)
{
    static constexpr char cyfry[] = "0123456789abcdef";
    tekst += "\\x";
    tekst += cyfry[bajt >> 4];
    tekst += cyfry[bajt & 0xf];
}

// Whether the character prints as itself: by the system's Unicode data,
// but for the invisible ones of unicode_tables.h, the same on every system.
bool widoczny(char32_t z)
{
    return !wZakresach(niewidoczne, z) && drukowany(z);
}

// The character that `reszta` begins with, a byte above 0x7F first, in the
// locale's character set; on Windows, whose names the program keeps in
// UTF-8 and whose console takes UTF-16, in UTF-8. UTF-8 is read strictly
// on both systems: glibc's would take forms of five and six bytes and
// code points past U+10FFFF, which are no characters.
Znak znakLokalny(std::string_view reszta)
{
    przygotujZnaki();
    if (znakiUtf8()) {
        return znakUtf8(reszta);
    }
    std::mbstate_t stan{};
    wchar_t znak = 0;
    const std::size_t dlugosc = std::mbrtowc(&znak, reszta.data(), reszta.size(), &stan);
    if (dlugosc == static_cast<std::size_t>(-2)) {
        return {zastepczy, 0, true};
    }
    if (dlugosc == 0 || dlugosc > reszta.size()) {
        return {zastepczy, 0, false}; // an invalid sequence
    }
    return {static_cast<char32_t>(znak), dlugosc, false};
}

// The quote characters a message may put around a name or an item, in
// UTF-8: those of English and of the languages of po/.
constexpr std::string_view cudzyslowy[] = {"\"", "'", "\u201E", "\u201D", "\u201C", "\u2018", "\u2019", "\u00AB", "\u00BB"};

// The quote characters of the format `wzor`, and the backslash where
// `zUkosnikiem`: what a name or an item shown in that message writes as
// \xHH, that its end and its escapes be plain to see.
std::vector<std::string_view> kodowane(std::string_view wzor, bool zUkosnikiem)
{
    std::vector<std::string_view> wynik;
    std::copy_if(std::begin(cudzyslowy), std::end(cudzyslowy), std::back_inserter(wynik),
                 [wzor](std::string_view cudzyslow) { return wzor.find(cudzyslow) != std::string_view::npos; });
    if (zUkosnikiem) {
        wynik.push_back("\\");
    }
    return wynik;
}

// The first `najwyzej` of `bajty` as a message shows them: printable
// ASCII as itself, but for `teZKodem`; a character that the locale's
// character set prints as itself, but for the invisible ones and
// `teZKodem`, and a combining mark that follows no character shown as
// itself, which would draw over a quote or an escape; every other byte as
// \xHH. A character that would pass `najwyzej` bytes is left out.
std::string pokazBajty(std::string_view bajty, const std::vector<std::string_view>& teZKodem, std::size_t najwyzej)
{
    std::string tekst;
    const std::size_t koniec = std::min(bajty.size(), najwyzej);
    bool poZnaku = false; // the last character is shown as itself
    for (std::size_t k = 0; k < koniec;) {
        const std::string_view reszta = bajty.substr(k);
        const auto kodowany = teZKodem.empty() ? teZKodem.end() // most names, which no quotes hold
                                               : std::find_if(teZKodem.begin(), teZKodem.end(), [reszta](auto z) {
                                                     return reszta.starts_with(z);
                                                 });
        std::size_t ile = 1;
        bool pokazany = false;
        if (kodowany != teZKodem.end()) {
            ile = kodowany->size();
        } else if (static_cast<unsigned char>(bajty[k]) < 0x80) {
            pokazany = bajty[k] >= 0x20 && bajty[k] <= 0x7e;
        } else {
            const Znak znak = znakLokalny(reszta);
            // an invalid sequence goes a byte at a time, as the bytes after
            // its first may begin a character
            ile = std::max<std::size_t>(znak.dlugosc, 1);
            pokazany = znak.dlugosc > 0 && widoczny(znak.znak) && (poZnaku || !wZakresach(znakiLaczace, znak.znak));
        }
        if (k + ile > koniec) {
            break; // a character, whole, that the cut would split
        }
        if (pokazany) {
            tekst.append(bajty.substr(k, ile));
        } else {
            for (const char b : bajty.substr(k, ile)) {
                dopiszKod(tekst, static_cast<unsigned char>(b));
            }
        }
        k += ile;
        poZnaku = pokazany;
    }
    return tekst;
}

} // namespace

bool pokazywalnyTekst(std::string_view tekst, bool bezNiewidocznych)
{
    for (std::size_t k = 0; k < tekst.size();) {
        const auto bajt = static_cast<unsigned char>(tekst[k]);
        if (bajt < 0x80) {
            if ((bajt < 0x20 && bajt != '\n') || bajt == 0x7F) {
                return false;
            }
            ++k;
            continue;
        }
        const Znak znak = znakLokalny(tekst.substr(k));
        if (znak.dlugosc == 0 || wZakresach(sterujace, znak.znak) ||
            (bezNiewidocznych && wZakresach(niewidoczne, znak.znak))) {
            return false;
        }
        k += znak.dlugosc;
    }
    return true;
}

Wycinek wKolumnach(std::string_view tekst, std::size_t kolumn)
{
    Wycinek wycinek{0, 0};
    while (wycinek.bajty < tekst.size()) {
        const std::string_view reszta = tekst.substr(wycinek.bajty);
        const bool ascii = static_cast<unsigned char>(reszta[0]) < 0x80;
        const Znak znak = ascii ? Znak{static_cast<char32_t>(reszta[0]), 1, false} : znakLokalny(reszta);
        const std::size_t dlugosc = std::max<std::size_t>(znak.dlugosc, 1);
        const std::size_t kolumny = ascii || znak.dlugosc == 0 ? 1 : kolumnyZnaku(znak.znak);
        if (wycinek.kolumny + kolumny > kolumn) {
            break;
        }
        wycinek.bajty += dlugosc;
        wycinek.kolumny += kolumny;
    }
    return wycinek;
}

std::size_t dlugoscZnaku(std::string_view tekst)
{
    if (tekst.empty() || static_cast<unsigned char>(tekst[0]) < 0x80) {
        return 1;
    }
    return std::max<std::size_t>(znakLokalny(tekst).dlugosc, 1);
}

std::string pokazNazwe(std::string_view nazwa, std::string_view wzor)
{
    return pokazBajty(nazwa, kodowane(wzor, false), nazwa.size());
}

std::string pokazElement(std::string_view poczatek, std::string_view wzor, std::size_t najwyzej)
{
    return pokazBajty(poczatek, kodowane(wzor, true), najwyzej);
}
