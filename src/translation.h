// The program's texts in the user's language. Each way of translating them
// is a back-end of its own, which the build chooses (WESOLE_MESSAGES):
// gettext (translation_gettext.cpp), or the catalogues made into the
// program, none in a build that speaks English alone
// (translation_table.cpp); which language the user asks for is the same
// for both (translation_language.cpp).
#pragma once

#include <cerrno>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// One of the program's own texts in the language that LANGUAGE, LC_ALL,
// LC_MESSAGES or LANG ask for (see jezykiKomunikatow), where this build
// has a catalogue for that language, and as it stands otherwise; the
// second for a count `n`, whose form the language chooses (Polish has
// three). Data the program writes never goes through these.
[[gnu::format_arg(1)]] const char* przetlumacz(const char* tekst);
[[gnu::format_arg(1)]] [[gnu::format_arg(2)]] const char* przetlumacz(const char* jeden, const char* wiele,
                                                                      std::size_t n);
#define _(tekst) przetlumacz(tekst)
// A text to translate where it is used, not where it stands.
#define N_(tekst) tekst

// Whether `tlumaczenie`, in the locale's character set, may stand for
// `oryginal` as every back-end shows it: pokazywalnyTekst, with nothing
// that prints as nothing either (quoting.h), so that it can neither drive
// the terminal nor hide or reorder what it says; on one line where the
// original is one line, so that it adds no line that looks like another
// message; and with a final line feed where, and only where, the original
// has one. A paragraph may be wrapped into more lines or fewer. A
// translation that fails this is passed over for its original.
bool bezpieczneTlumaczenie(std::string_view oryginal, std::string_view tlumaczenie);

// The system's reason for the error `kod`, in glibc's words in every
// build, in the language that this program's own texts are found in, so
// that a message never mixes two: the English words of powodyBledow, as
// each catalogue translates them, or the system's English words for an
// error of no row there.
std::string powod(int kod);

// An error the program reports, with glibc's English words for it, which
// each po/LANGUAGE.po translates as glibc's catalogue of that language
// does, so that a build without gettext words a reason as glibc would.
struct PowodBledu {
    int kod;
    const char* tekst;
};

inline constexpr PowodBledu powodyBledow[] = {
    /* TRANSLATORS: the reasons for errors, each as glibc's catalogue of
       your language words it (msgunfmt /usr/share/locale/LANGUAGE/LC_MESSAGES/libc.mo),
       so that every build of the program gives the same reason. */
    {ENOENT, N_("No such file or directory")},
    {EACCES, N_("Permission denied")},
    {EISDIR, N_("Is a directory")},
    {EIO, N_("Input/output error")},
    {ENOSPC, N_("No space left on device")},
    {EINVAL, N_("Invalid argument")},
    {EBADF, N_("Bad file descriptor")},
    {EPIPE, N_("Broken pipe")},
    {EILSEQ, N_("Invalid or incomplete multibyte or wide character")},
    {ENAMETOOLONG, N_("File name too long")},
    {EMFILE, N_("Too many open files")},
    {ENOMEM, N_("Cannot allocate memory")},
    {EFBIG, N_("File too large")},
};

// How this build chooses the language of its messages, as --help says it.
enum class WyborJezyka {
    zeZmiennych,          // by LANGUAGE, LC_ALL, LC_MESSAGES or LANG
    zeZmiennychIWindows,  // by those, or else by the Windows display language
    tylkoAngielski,       // a build with no catalogues
};
WyborJezyka wyborJezyka();

// The languages that messages are asked in, the first preferred, as
// gettext reads the environment that `zmienna` gives: the colon-separated
// list of LANGUAGE (as bezpiecznaListaJezykow leaves it), unless the
// locale is C or POSIX; then the locale's language, from the first of
// LC_ALL, LC_MESSAGES and LANG that is set, or else `systemowy` (on
// Windows, the user's display language). Each as a catalogue's language
// is named: "pl_PL.UTF-8" gives "pl_PL", then "pl"; never C or POSIX,
// which are English, and an entry C or POSIX ends the list. None when the
// locale is C.
using Zmienna = const char* (*)(const char* nazwa); // the value of a variable, or nullptr
std::vector<std::string> jezykiKomunikatow(Zmienna zmienna, std::string_view systemowy);

// LANGUAGE's colon-separated `lista` without the entries that no language
// is named like, those holding "/" or starting with ".", which would lead
// gettext's path to a catalogue out of its folder.
std::string bezpiecznaListaJezykow(std::string_view lista);

// The process's environment, as jezykiKomunikatow reads it.
const char* zmiennaSrodowiska(const char* nazwa);
