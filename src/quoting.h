// How a message shows the names and items it quotes: by the locale's
// character set, with every byte that could fool a reader or drive the
// terminal as \xHH.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Takes the character set of messages (LC_CTYPE) from the environment,
// once; the first message that needs it calls this. Elsewhere the program
// stays in the C locale, so its data never depends on the locale.
void przygotujZnaki();

// The start of `tekst` that fits in `kolumn` columns of a terminal, in
// whole characters of the locale's character set: its bytes, and the
// columns they take.
struct Wycinek {
    std::size_t bajty;
    std::size_t kolumny;
};
Wycinek wKolumnach(std::string_view tekst, std::size_t kolumn);

// Whether `tekst`, from outside the program (a translation, a locale's
// separator), may be shown as it stands in the locale's character set
// (UTF-8 on Windows): each of its characters valid in it, and none a
// control character but the line feed (C0, DEL, or C1 in any character
// set), a bidirectional control or a line or paragraph separator, nor,
// where `bezNiewidocznych`, one that prints as nothing or a blank but
// the space.
bool pokazywalnyTekst(std::string_view tekst, bool bezNiewidocznych);

// A name (of a file, an option or an operand) as the message whose
// format is `wzor` shows it, bare after a colon or in the message's
// quotes: printable ASCII as itself, a character that the locale's
// character set prints as itself (ż in a UTF-8 locale), but for those
// that print as nothing or a blank and for the quote characters that
// `wzor` holds, which would make the name's end unclear; every other byte
// as \xHH, so that no byte of it can break the message's line or drive
// the terminal. In the C locale every byte above 0x7E is \xHH. On Windows
// the character set is UTF-8, in which the program keeps names.
std::string pokazNazwe(std::string_view nazwa, std::string_view wzor = {});

// How many bytes the character that `tekst` begins with takes in the
// locale's character set (UTF-8 on Windows): 1 for a byte that begins
// none, and for an empty `tekst`.
std::size_t dlugoscZnaku(std::string_view tekst);

// An item of the input as the message whose format is `wzor` shows it
// between its quotes: as pokazNazwe, and the backslash as \xHH too, so
// that the item's escapes are plain to see; at most `najwyzej` bytes of
// it, where a character that would pass them is left out, and bytes
// before it that begin none still show as \xHH. `poczatek` is the item,
// or its first `najwyzej` + MB_LEN_MAX bytes or more, enough to tell what
// the bytes at the cut begin.
std::string pokazElement(std::string_view poczatek, std::string_view wzor,
                         std::size_t najwyzej = std::string_view::npos);
