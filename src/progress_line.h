// A line on standard error that tells a person at a terminal how a long
// run goes: how many integers are done and, for a file, how much of it is
// read and how long the rest will take.
#pragma once

#include "input_source.h"
#include "platform.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// `liczba` in decimal, its digits grouped by `grupowanie`, where its
// separator is one that a message may show (see pokazywalnyTekst).
std::string pogrupowana(std::uint64_t liczba, const Grupowanie& grupowanie);

// The line for `liczby` integers done and `bajty` read in `sekundy`, of a
// file of `rozmiar` bytes where it is one: how many, how much of the file
// (the whole percent reached) and the time left at that pace, rounded to
// the second.
std::string liniaPostepu(std::uint64_t liczby, std::uint64_t bajty, std::optional<std::uint64_t> rozmiar,
                         double sekundy, const Grupowanie& grupowanie);

// `sekundy` as a person reads a time left, in the user's language:
// minutes and seconds, and hours before them past 59 minutes.
std::string czasPozostaly(unsigned long long sekundy);

class Postep {
public:
    // A line that shows only when `widoczny`, once the run has gone on for
    // a second, for the input `wejscie`. A run that shows none asks the
    // system nothing for it.
    Postep(bool widoczny, const Wejscie& wejscie);
    ~Postep();
    Postep(const Postep&) = delete;
    Postep& operator=(const Postep&) = delete;

    // Redraws the line for `liczby` integers done and `bajty` bytes read,
    // when it is time to: at most a few times a second, and never in the
    // run's first second. Costs nearly nothing when it is not.
    void pokaz(std::uint64_t liczby, std::uint64_t bajty);

    // Erases the line, so that a message or the shell's prompt takes its
    // place; it shows again at the next redraw.
    void wymaz();

private:
    // The widest line that the terminal shows as it is now, one column
    // short of its width, so that the line never wraps.
    static std::size_t najszerzej();

    using Zegar = std::chrono::steady_clock;
    bool widoczny;
    std::optional<std::uint64_t> rozmiar;
    Grupowanie grupowanie;
    Zegar::time_point poczatek;
    Zegar::time_point nastepny;
    std::size_t szerokosc = 0; // in columns, of the line on the terminal now, 0 for none
};
