// The names of the files a run reads when --files0-from gives them.
#include "file_list.h"

#include "errors.h"
#include "input_source.h"
#include "messages.h"
#include "quoting.h"

#include <algorithm>
#include <span>

// Splits a NUL-separated list into names, refilling one buffer only when its bytes are used up.
// The name is built outside the buffer, so it may span reads. Empty names come out unchecked;
// sprawdzNazwe() is what rejects them.
ListaNazw::ListaNazw(const std::string& lista)
{
    wejscie.otworzWejscie(lista);
}

std::optional<std::string> ListaNazw::nastepna()
{
    std::string nazwa;
    bool wNazwie = false; // bytes of a name not yet ended
    while (true) {
        if (od == ile) {
            // Once the end is seen the list is not read again, so further calls keep returning
            // nothing.
            ile = koniec ? 0 : wejscie.czytaj(std::span(bufor.get(), rozmiar));
            od = 0;
            if (ile == 0) {
                koniec = true;
                // For "a\0b" the unended "b" is still a name; after "a\0" nothing is left to
                // return.
                return wNazwie ? std::optional(std::move(nazwa)) : std::nullopt;
            }
        }
        const char* const poczatek = bufor.get() + od;
        const char* const przeczytane = bufor.get() + ile;
        const char* const nul = std::find(poczatek, przeczytane, '\0');
        nazwa.append(poczatek, nul);
        wNazwie = true;
        od = static_cast<std::size_t>(nul - bufor.get());
        if (od < ile) {
            ++od; // past the NUL
            return nazwa;
        }
    }
}

bool ListaNazw::czeka() const
{
    // A partial name in the buffer doesn't count, since finishing it takes another read.
    return !koniec && std::find(bufor.get() + od, bufor.get() + ile, '\0') == bufor.get() + ile && !wejscie.maDane();
}

void sprawdzNazwe(const std::string& lista, std::uint64_t numer, const std::string& nazwa)
{
    if (nazwa.empty()) {
        throw Blad(RodzajBledu::dane,
                   sformatuj(_("%s:%llu: invalid zero-length file name"), pokazWejscie(lista).c_str(),
                             static_cast<unsigned long long>(numer)));
    }
    // Here "-" would name the very stream the names are coming from.
    if (nazwa == "-" && lista == "-") {
        const char* const wzor = _("when reading file names from standard input, no file name of '%s' allowed");
        throw Blad(RodzajBledu::dane, sformatuj(wzor, pokazNazwe(nazwa, wzor).c_str()));
    }
}
