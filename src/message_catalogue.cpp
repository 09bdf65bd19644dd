// A compiled message catalogue read in memory, and its plural rule.
#include "message_catalogue.h"

#include <algorithm>
#include <span>
#include <string>

namespace {

using Czesc = FormyMnogie::Czesc;

// Reads a plural expression into its parts, by C's precedence, from the
// condition down to a number, n or a parenthesis.
class Parser {
public:
    explicit Parser(std::string_view wyrazenie) : tekst(wyrazenie) {}

    // Gives the parts with each operand before the operator that uses it, so the whole expression
    // is the last part, where ktora() starts. "n != 1" becomes n at 0, the number 1 at 1, and '!'
    // at 2 with a = 0 and b = 1.
    std::optional<std::vector<Czesc>> czytaj()
    {
        const int calosc = warunek();
        pomin();
        // Text left over makes the rule bad: "n 1" parses as n and stops at the 1.
        if (calosc < 0 || k != tekst.size()) {
            return std::nullopt;
        }
        return std::move(czesci);
    }

private:
    // Deeper and longer than any language's rule, and small enough that
    // reading and evaluating it fit any stack.
    static constexpr int najglebiej = 64;
    // The depth limit does not count a chain such as n+n+n, which is parsed in a loop but nests to
    // the left when wylicz() recurses; the limit on parts bounds that.
    static constexpr std::size_t najwiecejCzesci = 256;

    void pomin()
    {
        while (k < tekst.size() && (tekst[k] == ' ' || tekst[k] == '\t' || tekst[k] == '\n')) {
            ++k;
        }
    }

    // Moves past `co` only when it comes next after blanks; otherwise just the blanks are
    // consumed, so callers can try one token after another.
    bool bierz(std::string_view co)
    {
        pomin();
        if (tekst.substr(k).starts_with(co)) {
            k += co.size();
            return true;
        }
        return false;
    }

    // Returns the new part's index, or -1 when the list is full. Operands are added first, so a
    // part refers only to lower indices and wylicz() must come to an end.
    int dodaj(Czesc czesc)
    {
        if (czesci.size() == najwiecejCzesci) {
            return -1;
        }
        czesci.push_back(czesc);
        return static_cast<int>(czesci.size()) - 1;
    }

    // Every method that parses returns -1 on failure, and its callers pass it straight up. That is
    // why the early returns need not restore `glebokosc`: nothing is parsed after them.
    int warunek()
    {
        if (++glebokosc > najglebiej) {
            return -1;
        }
        int wynik = dwuargumentowe(0);
        if (wynik >= 0 && bierz("?")) {
            // Both branches go back to warunek(), so a ? b : c ? d : e groups to the right as in
            // C, each further condition one level deeper.
            const int tak = warunek();
            const int nie = tak >= 0 && bierz(":") ? warunek() : -1;
            wynik = nie < 0 ? -1 : dodaj({Czesc::Rodzaj::warunek, '?', 0, wynik, tak, nie});
        }
        --glebokosc;
        return wynik;
    }

    // The operators of each level of precedence, the loosest first, each
    // as written and as a Czesc holds it.
    struct Operator {
        std::string_view zapis;
        char znak;
    };
    static constexpr int poziomy = 6;

    static std::span<const Operator> operatory(int poziom)
    {
        static constexpr Operator lub[] = {{"||", '|'}};
        static constexpr Operator i[] = {{"&&", '&'}};
        static constexpr Operator rowne[] = {{"==", '='}, {"!=", '!'}};
        // The two-character signs must be tried first: with "<" ahead, "n<=1" would lose its "<"
        // and then fail at the "=".
        static constexpr Operator porownania[] = {{"<=", 'L'}, {">=", 'G'}, {"<", '<'}, {">", '>'}};
        static constexpr Operator sumy[] = {{"+", '+'}, {"-", '-'}};
        static constexpr Operator iloczyny[] = {{"*", '*'}, {"/", '/'}, {"%", '%'}};
        static constexpr std::span<const Operator> wszystkie[poziomy] = {lub, i, rowne, porownania, sumy, iloczyny};
        return wszystkie[poziom];
    }

    // Operands joined by the operators of `poziom` and tighter ones, left
    // to right.
    int dwuargumentowe(int poziom)
    {
        if (poziom == poziomy) {
            return jednoargumentowe();
        }
        int lewy = dwuargumentowe(poziom + 1);
        while (lewy >= 0) {
            // The search itself consumes the operator, as bierz() moves `k` on the match that ends
            // it. Both calls of operatory() give spans over the same static array, so their
            // iterators can be compared.
            const auto op = std::find_if(operatory(poziom).begin(), operatory(poziom).end(),
                                         [this](const Operator& o) { return bierz(o.zapis); });
            if (op == operatory(poziom).end()) {
                break;
            }
            // The right operand takes only tighter operators, which groups equals to the left:
            // "n-2-1" is (n-2)-1.
            const int prawy = dwuargumentowe(poziom + 1);
            lewy = prawy < 0 ? -1 : dodaj({Czesc::Rodzaj::dzialanie, op->znak, 0, lewy, prawy, -1});
        }
        return lewy;
    }

    int jednoargumentowe()
    {
        if (bierz("!")) {
            // A run of "!" recurses without passing through warunek(), so it has to count its own
            // depth.
            if (++glebokosc > najglebiej) {
                return -1;
            }
            const int a = jednoargumentowe();
            --glebokosc;
            return a < 0 ? -1 : dodaj({Czesc::Rodzaj::nie, '!', 0, a, -1, -1});
        }
        if (bierz("(")) {
            const int a = warunek();
            return a >= 0 && bierz(")") ? a : -1;
        }
        if (bierz("n")) {
            return dodaj({Czesc::Rodzaj::n, 'n', 0, -1, -1, -1});
        }
        pomin();
        std::uint64_t wartosc = 0;
        const std::size_t poczatek = k;
        while (k < tekst.size() && tekst[k] >= '0' && tekst[k] <= '9') {
            wartosc = wartosc * 10 + static_cast<std::uint64_t>(tekst[k++] - '0');
        }
        return k == poczatek ? -1 : dodaj({Czesc::Rodzaj::liczba, '0', wartosc, -1, -1, -1});
    }

    std::string_view tekst;
    std::size_t k = 0;
    int glebokosc = 0;
    std::vector<Czesc> czesci;
};

// The value that follows `klucz` in `linia`, up to its ";".
std::optional<std::string_view> pole(std::string_view linia, std::string_view klucz)
{
    const std::size_t k = linia.find(klucz);
    if (k == std::string_view::npos) {
        return std::nullopt;
    }
    // With no ";" the value runs to the end of the line.
    const std::string_view reszta = linia.substr(k + klucz.size());
    return reszta.substr(0, reszta.find(';'));
}

} // namespace

FormyMnogie FormyMnogie::zNaglowka(std::string_view naglowek)
{
    // the line "Plural-Forms: nplurals=N; plural=EXPR;"
    const std::size_t k = naglowek.find("Plural-Forms:");
    if (k != std::string_view::npos) {
        // On a last line without a line feed, npos - k is still more than what is left, and
        // substr() cuts it to the end.
        const std::string_view linia = naglowek.substr(k, naglowek.find('\n', k) - k);
        const auto ile = pole(linia, "nplurals=");
        // This cannot match inside "nplurals=", where an "s" stands before the "=".
        const auto wyrazenie = pole(linia, "plural=");
        // One to nine digits and nothing else, so std::stoull can neither fail nor overflow.
        if (ile && wyrazenie && !ile->empty() && ile->size() < 10 &&
            ile->find_first_not_of("0123456789") == std::string_view::npos) {
            if (auto formy = zWyrazenia(*wyrazenie, std::stoull(std::string(*ile)))) {
                return *formy;
            }
        }
    }
    return FormyMnogie{};
}

std::optional<FormyMnogie> FormyMnogie::zWyrazenia(std::string_view wyrazenie, std::uint64_t ile)
{
    auto czesci = Parser(wyrazenie).czytaj();
    if (!czesci || ile == 0) {
        return std::nullopt;
    }
    FormyMnogie formy;
    formy.czesci = std::move(*czesci);
    formy.ileForm = ile;
    return formy;
}

// With n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2, 22 gives form 1 and 12
// gives form 2. A result not below `ileForm` falls back to form 0.
std::uint64_t FormyMnogie::ktora(std::uint64_t n) const
{
    const std::uint64_t forma = czesci.empty() ? std::uint64_t{n != 1} : wylicz(static_cast<int>(czesci.size()) - 1, n);
    return forma < ileForm ? forma : 0;
}

std::uint64_t FormyMnogie::wylicz(int czesc, std::uint64_t n) const
{
    const Czesc& c = czesci[static_cast<std::size_t>(czesc)];
    switch (c.rodzaj) {
    case Czesc::Rodzaj::n:
        return n;
    case Czesc::Rodzaj::liczba:
        return c.wartosc;
    case Czesc::Rodzaj::nie:
        return wylicz(c.a, n) == 0;
    case Czesc::Rodzaj::warunek:
        return wylicz(c.a, n) != 0 ? wylicz(c.b, n) : wylicz(c.c, n);
    case Czesc::Rodzaj::dzialanie:
        break;
    }
    const std::uint64_t a = wylicz(c.a, n);
    // || and && look at their right side only when C would
    if (c.znak == '|' || c.znak == '&') {
        return c.znak == '|' ? (a != 0 || wylicz(c.b, n) != 0) : (a != 0 && wylicz(c.b, n) != 0);
    }
    const std::uint64_t b = wylicz(c.b, n);
    switch (c.znak) {
    case '=': return a == b;
    case '!': return a != b;
    case '<': return a < b;
    case '>': return a > b;
    case 'L': return a <= b;
    case 'G': return a >= b;
    case '+': return a + b;
    // Unsigned, so it wraps below zero as in C: for n = 1, n-2 is the largest 64-bit value.
    case '-': return a - b;
    case '*': return a * b;
    // gettext stops the program on a division by zero; here it is 0
    case '/': return b == 0 ? 0 : a / b;
    // Only '%' is left here.
    default: return b == 0 ? 0 : a % b;
    }
}

// Keeps views into `obraz`, not copies, so its bytes must outlive the catalogue and every pointer
// znajdz() returns. An image that fails a check leaves the catalogue without texts.
Katalog::Katalog(std::string_view obraz)
{
    // the header: the magic number, in the byte order of the file, then
    // the revision, the count of texts and the tables' offsets
    const auto slowo = [obraz](std::size_t k, bool odwrotnie) -> std::optional<std::uint32_t> {
        // The first test keeps the subtraction from wrapping. In 10 bytes, a word may start at 6
        // but not at 7.
        if (k > obraz.size() || obraz.size() - k < 4) {
            return std::nullopt;
        }
        const auto b = [obraz, k](std::size_t i) { return std::uint32_t{static_cast<unsigned char>(obraz[k + i])}; };
        // Built from single bytes, so the result is the same on every processor. A file starting
        // DE 12 04 95 reads as 0x950412de, and one starting 95 04 12 DE as 0xde120495, which sets
        // `odwrotnie`.
        return odwrotnie ? b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3) : b(3) << 24 | b(2) << 16 | b(1) << 8 | b(0);
    };
    const auto magiczna = slowo(0, false);
    if (!magiczna || (*magiczna != 0x950412de && *magiczna != 0xde120495)) {
        return;
    }
    const bool odwrotnie = *magiczna == 0xde120495;
    const auto rewizja = slowo(4, odwrotnie), ile = slowo(8, odwrotnie);
    const auto tablicaOryginalow = slowo(12, odwrotnie), tablicaTlumaczen = slowo(16, odwrotnie);
    // The major revision is the high 16 bits; 0 and 1 are accepted.
    if (!rewizja || *rewizja >> 16 > 1 || !ile || !tablicaOryginalow || !tablicaTlumaczen) {
        return;
    }
    // each text: its length, then its offset, and a NUL after it
    const auto napis = [&](std::uint32_t tablica, std::uint32_t i) -> std::optional<std::string_view> {
        const auto dlugosc = slowo(std::size_t{tablica} + 8 * std::size_t{i}, odwrotnie);
        const auto gdzie = slowo(std::size_t{tablica} + 8 * std::size_t{i} + 4, odwrotnie);
        // "<=" leaves room for the NUL: at offset 90 of 100 bytes a text may have 9 bytes, not 10.
        // znajdz() relies on that NUL, as it returns bare pointers.
        if (!dlugosc || !gdzie || *gdzie > obraz.size() || obraz.size() - *gdzie <= *dlugosc ||
            obraz[std::size_t{*gdzie} + *dlugosc] != '\0') {
            return std::nullopt;
        }
        return obraz.substr(*gdzie, *dlugosc);
    };
    std::vector<std::string_view> o, t;
    // Nothing is reserved from the count, which may be false: the loop ends at the first entry
    // outside the image. Collecting into locals means a bad entry leaves no half-filled catalogue.
    for (std::uint32_t i = 0; i < *ile; ++i) {
        const auto oryginal = napis(*tablicaOryginalow, i), tlum = napis(*tablicaTlumaczen, i);
        if (!oryginal || !tlum) {
            return;
        }
        o.push_back(*oryginal);
        t.push_back(*tlum);
    }
    // the header is the translation of the empty text
    oryginaly = std::move(o);
    tlumaczenia = std::move(t);
    // The lookup searches the members, so they must be set before this. A missing header counts as
    // empty and fails the charset test below.
    const std::string_view naglowek = tlumaczenie("").value_or("");
    if (naglowek.find("charset=UTF-8") == std::string_view::npos) {
        oryginaly.clear();
        tlumaczenia.clear();
        return;
    }
    formy = FormyMnogie::zNaglowka(naglowek);
}

std::optional<std::string_view> Katalog::tlumaczenie(std::string_view tekst) const
{
    // msgfmt sorts the texts by their singular, which ends at a NUL
    const auto jedna = [](std::string_view oryginal) { return oryginal.substr(0, oryginal.find('\0')); };
    const auto k = std::partition_point(oryginaly.begin(), oryginaly.end(),
                                        [&](std::string_view oryginal) { return jedna(oryginal) < tekst; });
    // The search gives only the place where the text would stand, so equality has to be checked.
    if (k == oryginaly.end() || jedna(*k) != tekst) {
        return std::nullopt;
    }
    return tlumaczenia[static_cast<std::size_t>(k - oryginaly.begin())];
}

const char* Katalog::znajdz(const char* tekst) const
{
    const auto t = tlumaczenie(tekst);
    return t ? t->data() : nullptr;
}

// Skips as many forms as the rule's number: for "plik", "pliki", "plików" and form 2, two are
// removed and "plików" is returned. The last form ends at the NUL that the constructor checked
// just past the view.
const char* Katalog::znajdz(const char* jeden, std::uint64_t n) const
{
    const auto t = tlumaczenie(jeden);
    if (!t) {
        return nullptr;
    }
    std::string_view wersje = *t; // the forms, each ending at a NUL
    for (std::uint64_t forma = formy.ktora(n); forma > 0; --forma) {
        const std::size_t koniec = wersje.find('\0');
        if (koniec == std::string_view::npos) {
            return nullptr; // fewer forms than the rule chose from
        }
        wersje.remove_prefix(koniec + 1);
    }
    return wersje.data();
}
