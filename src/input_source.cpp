// Where the integers come from: a file named on the command line, or
// liczby.txt, or standard input, opened and read as bytes.
//
// Reading goes through the system's read(), not a stream: a stream buffer
// waits to fill its buffer, and each library fills it differently, where
// read() gives a pipe's bytes as they come, the same way everywhere.
#include "input_source.h"

#include "errors.h"
#include "platform.h"
#include "standard_streams.h"

#include <cerrno>

Wejscie::~Wejscie()
{
    zwolnij();
}

void Wejscie::zwolnij()
{
    if (wlasny) {
        zamknij(deskryptor);
    }
    deskryptor = -1;
    wlasny = false;
    rozmiar_.reset();
}

void Wejscie::otworz(const std::string& sciezka)
{
    zwolnij();
    // As bytes on every system: a Windows text-mode read would end the
    // file at its first byte 0x1A and change its line ends.
    deskryptor = otworzDoCzytania(sciezka);
    if (deskryptor < 0) {
        throw Blad(RodzajBledu::wejscie, errno);
    }
    wlasny = true;
    rozmiar_ = rozmiarPliku(deskryptor);
}

void Wejscie::otworzStandardowe()
{
    zwolnij();
    deskryptor = 0;
    jakoBajty(deskryptor);
    // as a directory opened as a file fails
    if (katalog(deskryptor)) {
        throw Blad(RodzajBledu::wejscie, EISDIR);
    }
    rozmiar_ = rozmiarPliku(deskryptor);
}

void Wejscie::otworzWejscie(const std::string& nazwa)
{
    if (nazwa == "-") {
        otworzStandardowe();
    } else {
        otworz(nazwa);
    }
}

std::size_t Wejscie::czytaj(std::span<char> dokad)
{
    return czytajRaz(deskryptor, dokad);
}

bool Wejscie::maDane() const
{
    return rozmiar_ || ::maDane(deskryptor);
}

bool Wejscie::terminal() const
{
    return ::terminal(deskryptor);
}
