// A compiled message catalogue, a GNU .mo file, read in memory: where a
// build without gettext (Windows) finds its texts' translations, which
// its build made from po/LANGUAGE.po with msgfmt and put in the program.
// It answers as gettext would from the same file, plural forms included.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// The rule of a catalogue's Plural-Forms header: nplurals=N; plural=EXPR;
// with EXPR in gettext's subset of C (n, numbers, ?:, ||, &&, ==, !=, <,
// >, <=, >=, +, -, *, /, %, ! and parentheses).
class FormyMnogie {
public:
    // The rule of a catalogue's header, as gettext reads it; without a
    // rule it could read, English's: two forms, the first for n == 1.
    static FormyMnogie zNaglowka(std::string_view naglowek);
    // The rule `wyrazenie` for `ile` forms; none when it is no expression.
    static std::optional<FormyMnogie> zWyrazenia(std::string_view wyrazenie, std::uint64_t ile);

    // The form, from 0, for the count n; 0 where the expression gives one
    // past the last, as gettext has it.
    std::uint64_t ktora(std::uint64_t n) const;

    // The expression's parts, each with the parts it takes, operands first.
    struct Czesc {
        enum class Rodzaj { n, liczba, nie, dzialanie, warunek };
        Rodzaj rodzaj;
        char znak;             // of a dzialanie: one of "|&=!<>LG+-*/%" (L: <=, G: >=, !: !=)
        std::uint64_t wartosc; // of a liczba
        int a, b, c;           // the operands' parts
    };

private:
    std::vector<Czesc> czesci; // the last is the whole expression
    std::uint64_t ileForm = 2;
    std::uint64_t wylicz(int czesc, std::uint64_t n) const;
};

class Katalog {
public:
    // `obraz`, the bytes of a .mo file, must outlive the catalogue. Bytes
    // that are no .mo file, or one whose texts are not in UTF-8, give a
    // catalogue with no translations.
    explicit Katalog(std::string_view obraz);

    // The translation of `tekst`, or nullptr where there is none.
    const char* znajdz(const char* tekst) const;
    // The translation of the text whose singular is `jeden`, in the form
    // that the catalogue's rule picks for the count n, or nullptr where
    // there is none.
    const char* znajdz(const char* jeden, std::uint64_t n) const;

private:
    std::optional<std::string_view> tlumaczenie(std::string_view tekst) const;
    std::vector<std::string_view> oryginaly, tlumaczenia;
    FormyMnogie formy;
};

// A catalogue that the build put in the program: its language, as
// po/LINGUAS names it, and its bytes.
struct WbudowanyKatalog {
    const char* jezyk;
    std::string_view obraz;
};
// Those of this build, where it has no gettext.
extern const std::span<const WbudowanyKatalog> wbudowaneKatalogi;
