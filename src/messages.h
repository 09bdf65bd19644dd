// The program's messages: how one is put together, in the user's language
// (translation.h), and how it reaches standard error; the names and items
// it quotes are shown as quoting.h says.
#pragma once

#include "platform.h"
#include "translation.h"

#include <cstdio>
#include <string>
#include <string_view>

// printf for a std::string. Throws a Blad of kind dane, worded, when the
// text cannot be made (an argument the locale's character set cannot
// hold).
[[gnu::format(WESOLE_PRINTF, 1, 2)]] std::string sformatuj(const char* wzor, ...);

// The input as messages name it: "standard input", in the user's language,
// for "-", and otherwise the file's name as pokazNazwe shows it. Only a
// message asks for it, so a run that writes none sets up no language.
std::string pokazWejscie(std::string_view plik);

// Writes "wesole: ", `tekst` and a line feed to standard error.
void zglos(const std::string& tekst);
