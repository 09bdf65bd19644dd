// Where the integers come from: a file named on the command line, or
// liczby.txt, or standard input, opened and read as bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

// An input, read with one system read at a time, so that a pipe or a
// terminal gives what it has as soon as it has it. Not open at first; a
// file that it opened is closed with it.
class Wejscie {
public:
    Wejscie() = default;
    Wejscie(const Wejscie&) = delete;
    Wejscie& operator=(const Wejscie&) = delete;
    ~Wejscie();

    // Opens the file `sciezka` for reading, in place of the input it had.
    // Throws a Blad of kind wejscie with the system's reason when it
    // cannot, as for a directory.
    void otworz(const std::string& sciezka);

    // Reads standard input, in place of the input it had; throws as otworz
    // does where it is a directory.
    void otworzStandardowe();

    // Opens the input that a command names: standard input for "-", else
    // the file of that name.
    void otworzWejscie(const std::string& nazwa);

    // Reads into `dokad` what the input has at hand, at least one byte
    // unless it has ended, and says how many; 0 at its end. Throws a Blad
    // of kind wejscie when the read fails.
    std::size_t czytaj(std::span<char> dokad);

    // Whether the input is a terminal, and its size in bytes when it is a
    // regular file, as it was opened.
    bool terminal() const;
    std::optional<std::uint64_t> rozmiar() const { return rozmiar_; }

    // Whether a read would return at once (platform.h's maDane), as a
    // regular file's always does, with no call to ask.
    bool maDane() const;

private:
    void zwolnij();

    int deskryptor = -1;
    bool wlasny = false; // whether this object opened it, and so closes it
    std::optional<std::uint64_t> rozmiar_;
};
