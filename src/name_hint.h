// The hint that follows the message for a missing file: a file of a like
// name in the same directory, which the user may have meant.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Whether a user who typed the file name `nazwa` may have meant the file
// named `kandydat`: one whose name is the same but for ASCII case
// (Liczby.txt for liczby.txt), or the name and one more extension
// (liczby.txt.txt, as Explorer hides it), or the same stem with another
// extension or none (liczby.csv, liczby). An extension is a dot and a name
// with no dot. A name is never like itself.
bool podobnaNazwa(std::string_view kandydat, std::string_view nazwa);

// For a file `sciezka` that is missing, the first file in byte order of
// its directory whose name is like its name, as a path in the same form
// as `sciezka`, so that the user can type it back. On Windows, whose
// names ignore case, every rule ignores case (LICZBY.TXT.TXT for
// liczby.txt).
std::optional<std::string> podobnyPlik(const std::string& sciezka);
