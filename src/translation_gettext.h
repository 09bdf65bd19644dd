// The gettext back-end's check of a catalogue's translations.
#pragma once

#include <string_view>

// Whether `tlumaczenie` may stand for the format `oryginal`: whether it has
// the same conversion directives, each with the same flags, width,
// precision and length, in the same order ("%%" aside), and none that
// could write to memory or read arguments out of turn (%n, a width or
// precision from an argument, a positional %N$). A catalogue that gettext
// reads is input like any other: one that fails this could crash the
// program or show its memory, and its English original is used instead.
bool zgodneDyrektywy(const char* oryginal, const char* tlumaczenie);

// Whether `tlumaczenie` holds as many line feeds as `oryginal` and no
// other control character: no byte below 0x20 but the line feed, no DEL,
// and none of U+0080 to U+009F in UTF-8. A translation that fails this
// could add a line that looks like another message, or drive the
// terminal (retitle it, erase the line before), and its English original
// is used instead.
bool zgodneZnakiSterujace(std::string_view oryginal, std::string_view tlumaczenie);
