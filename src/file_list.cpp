// The names of the files a run reads when --files0-from gives them.
#include "file_list.h"

#include "errors.h"
#include "input_source.h"
#include "messages.h"
#include "quoting.h"

#include <array>
#include <span>

std::vector<std::string> nazwyZListy(const std::string& lista)
{
    Wejscie wejscie;
    wejscie.otworzWejscie(lista);
    std::vector<std::string> nazwy;
    std::string nazwa;
    bool wNazwie = false; // bytes of a name not yet ended
    std::array<char, 1 << 16> bufor;
    for (std::size_t ile; (ile = wejscie.czytaj(bufor)) > 0;) {
        for (const char bajt : std::span(bufor).first(ile)) {
            if (bajt == '\0') {
                nazwy.push_back(std::move(nazwa));
                nazwa.clear();
                wNazwie = false;
            } else {
                nazwa += bajt;
                wNazwie = true;
            }
        }
    }
    if (wNazwie) {
        nazwy.push_back(std::move(nazwa));
    }
    return nazwy;
}

void sprawdzNazwe(const std::string& lista, std::uint64_t numer, const std::string& nazwa)
{
    if (nazwa.empty()) {
        throw Blad(RodzajBledu::dane,
                   sformatuj(_("%s:%llu: invalid zero-length file name"), pokazWejscie(lista).c_str(),
                             static_cast<unsigned long long>(numer)));
    }
    if (nazwa == "-" && lista == "-") {
        const char* const wzor = _("when reading file names from standard input, no file name of '%s' allowed");
        throw Blad(RodzajBledu::dane, sformatuj(wzor, pokazNazwe(nazwa, wzor).c_str()));
    }
}
