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
