// The message catalogues that a build without gettext holds in the program
// (Windows): made from po/LANGUAGE.po by tools/make_catalogue.py at build
// time, with the lookup that answers from them as gettext would from the
// same catalogue, and the system's reasons, which such a build words
// itself.
#pragma once

#include "translation.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

// The most plural forms a catalogue may have (Arabic has six).
inline constexpr std::size_t najwiecejForm = 6;

// A text of the program and its translation: one, or one for each plural
// form of the catalogue, nullptr after the last.
struct Wpis {
    const char* oryginal;
    const char* formy[najwiecejForm];
};

// The catalogue of one language.
struct Katalog {
    const char* jezyk; // as po/LINGUAS names it
    std::span<const Wpis> wpisy;
    std::size_t ileForm;
    std::size_t (*forma)(std::uint64_t n); // the form for the count n, by its Plural-Forms rule
};

// The catalogues of this build, one for each language of po/LINGUAS; none
// in a build that speaks English alone.
extern const std::span<const Katalog> katalogiProgramu;

// The entry of `tekst` in `katalog`, or nullptr where it has none.
inline const Wpis* wpis(const Katalog& katalog, const char* tekst)
{
    for (const Wpis& w : katalog.wpisy) {
        if (std::strcmp(w.oryginal, tekst) == 0) {
            return &w;
        }
    }
    return nullptr;
}

// The translation of `tekst` in `katalog`, or nullptr where there is none;
// the second in the form for the count `n`, or nullptr where the rule
// gives a form that the entry lacks.
inline const char* przetlumaczone(const Katalog& katalog, const char* tekst)
{
    const Wpis* const w = wpis(katalog, tekst);
    return w != nullptr ? w->formy[0] : nullptr;
}

inline const char* przetlumaczone(const Katalog& katalog, const char* jeden, std::uint64_t n)
{
    const Wpis* const w = wpis(katalog, jeden);
    const std::size_t forma = katalog.forma(n);
    return w != nullptr && forma < katalog.ileForm ? w->formy[forma] : nullptr;
}
