// libFuzzer target for the input reader. For every input, read in pieces
// of every size, for 2001 integers, for all of them and for a count that
// the input's first byte gives, the reader must hand over at most that
// many integers from 1 to 18446744073709551615, each with its line, and then either
// end or name exactly one bad item, in one of its two message forms; and
// what it hands over and says must be what a plain re-reading of the
// text, below, gives. In the C locale the message is known to the byte; in
// C.UTF-8, where what prints is the C library's to say, the item shown
// must be its first bytes, every one that begins no character as \xHH,
// cut only before a character that would pass the 40th byte.
#include "errors.h"
#include "integer_reader.h"
#include "parallel_reader.h"
#include "quoting.h"
#include "run_output.h"
#include "text_source.h"

#include <algorithm>
#include <cctype>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

// What reading a text should give: the integers and their lines, then
// the error message if there is one: `head`, the item between quotes and
// `tail`.
struct Reading {
    std::vector<std::uint64_t> liczby;
    std::vector<std::uint64_t> wiersze;
    std::string head;
    std::string item;
    std::string tail;

    bool bad() const { return !head.empty(); }
};

void require(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "property broken: %s\n", what);
        std::abort();
    }
}

bool whitespace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string shown(const std::string& item)
{
    std::string text;
    for (std::size_t k = 0; k < item.size() && k < 40; ++k) {
        const auto byte = static_cast<unsigned char>(item[k]);
        if (byte < 0x20 || byte > 0x7e || byte == '"' || byte == '\\') {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            text += escaped;
        } else {
            text += item[k];
        }
    }
    return item.size() > 40 ? text + "..." : text;
}

void appendUtf8(std::string& text, std::uint32_t c)
{
    if (c < 0x80) {
        text += static_cast<char>(c);
        return;
    }
    const int continuations = c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
    const std::uint32_t lead[] = {0, 0xC0, 0xE0, 0xF0};
    text += static_cast<char>(lead[continuations] | c >> (6 * continuations));
    for (int k = continuations - 1; k >= 0; --k) {
        text += static_cast<char>(0x80 | ((c >> (6 * k)) & 0x3F));
    }
}

// The whole input as the reader should see its text: a UTF-8 byte-order
// mark dropped, and then one final 0x1A; after a UTF-16 one the code units
// decoded, with U+FFFD for a lone surrogate and an odd final byte but for
// a 0x1A, and then one final U+001A dropped.
std::string plainText(std::string bytes)
{
    const bool little = bytes.starts_with("\xff\xfe");
    if (!little && !bytes.starts_with("\xfe\xff")) {
        if (bytes.starts_with("\xef\xbb\xbf")) {
            bytes.erase(0, 3);
        }
        if (!bytes.empty() && bytes.back() == '\x1a') {
            bytes.pop_back();
        }
        return bytes;
    }
    std::vector<std::uint32_t> units;
    for (std::size_t k = 2; k + 1 < bytes.size(); k += 2) {
        const auto first = static_cast<unsigned char>(bytes[k]);
        const auto second = static_cast<unsigned char>(bytes[k + 1]);
        units.push_back(little ? second * 256U + first : first * 256U + second);
    }
    std::string text;
    for (std::size_t k = 0; k < units.size(); ++k) {
        const std::uint32_t u = units[k];
        const bool high = u >= 0xD800 && u <= 0xDBFF;
        if (high && k + 1 < units.size() && units[k + 1] >= 0xDC00 && units[k + 1] <= 0xDFFF) {
            appendUtf8(text, 0x10000 + (u - 0xD800) * 0x400 + (units[k + 1] - 0xDC00));
            ++k;
        } else {
            appendUtf8(text, u >= 0xD800 && u <= 0xDFFF ? 0xFFFD : u);
        }
    }
    if (bytes.size() % 2 == 1 && bytes.back() != '\x1a') {
        appendUtf8(text, 0xFFFD);
    }
    if (!text.empty() && text.back() == '\x1a') {
        text.pop_back();
    }
    return text;
}

// Splits the text into items and takes the first `limit` one by one, as
// simply as possible: whole strings, std::stoull on the digits.
Reading plainReading(const std::string& input, std::uint64_t limit)
{
    Reading reading;
    const std::string text = plainText(input);
    std::size_t line = 1;
    std::size_t at = 0;
    while (reading.liczby.size() < limit) {
        for (; at < text.size() && whitespace(text[at]); ++at) {
            line += text[at] == '\n';
        }
        if (at == text.size()) {
            break;
        }
        std::size_t end = at;
        while (end < text.size() && !whitespace(text[end])) {
            ++end;
        }
        const std::string item = text.substr(at, end - at);
        at = end;

        const std::size_t signs = item[0] == '+' || item[0] == '-' ? 1 : 0;
        const std::string digits = item.substr(signs);
        const std::string head = "liczby.txt:" + std::to_string(line) + ": ";
        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) {
            reading = {reading.liczby, reading.wiersze, head, item, " is not an integer"};
            break;
        }
        const std::size_t first = digits.find_first_not_of('0');
        const std::string significant = first == std::string::npos ? "0" : digits.substr(first);
        // compared as decimal strings: 20 digits and no more than 2^64 - 1
        const std::string najwieksza = "18446744073709551615";
        const bool wZakresie = significant.size() < najwieksza.size() ||
                               (significant.size() == najwieksza.size() && significant <= najwieksza);
        if (item[0] == '-' || significant == "0" || !wZakresie) {
            reading = {reading.liczby, reading.wiersze, head, item, " is out of range 1 to 18446744073709551615"};
            break;
        }
        reading.liczby.push_back(std::stoull(significant));
        reading.wiersze.push_back(line);
    }
    return reading;
}

// How many bytes of the item a shown text stands for: \xHH is one.
std::size_t shownBytes(const std::string& text)
{
    std::size_t bytes = 0;
    for (std::size_t k = 0; k < text.size(); k += text[k] == '\\' ? 4 : 1) {
        ++bytes;
    }
    return bytes;
}

void checkMessageForm(const std::string& message)
{
    for (const char c : message) {
        require(c >= 0x20 && c <= 0x7e, "the message is printable ASCII");
    }
    const std::string head = "liczby.txt:";
    require(message.compare(0, head.size(), head) == 0, "the message names the file");
    const std::size_t open = message.find(": \"");
    require(open != std::string::npos, "the message quotes the item");
    const std::size_t close = message.rfind("\" is ");
    require(close != std::string::npos && close >= open + 3, "the item is quoted");
    const std::string tail = message.substr(close + 1);
    require(tail == " is not an integer" || tail == " is out of range 1 to 18446744073709551615",
            "the message says what is wrong");

    // At most 40 bytes of the item are shown, then "..." if it was cut.
    const std::string item = message.substr(open + 3, close - open - 3);
    const bool cut = item.size() >= 3 && item.compare(item.size() - 3, 3, "...") == 0 &&
                     shownBytes(item.substr(0, item.size() - 3)) == 40;
    require(cut || shownBytes(item) <= 40, "at most 40 bytes of the item are shown");
}


// The length of the character of strict UTF-8 that `text` begins with at
// `at`, or 0 when the bytes there begin none (the Unicode standard's
// table of well-formed byte sequences).
std::size_t utf8Length(const std::string& text, std::size_t at)
{
    const auto byte = [&text](std::size_t k) { return k < text.size() ? static_cast<unsigned char>(text[k]) : 0u; };
    const unsigned first = byte(at);
    std::size_t length = 3;
    unsigned low = 0x80; // the range of the second byte
    unsigned high = 0xBF;
    if (first < 0x80) {
        return 1;
    } else if (first >= 0xC2 && first <= 0xDF) {
        length = 2;
    } else if (first == 0xE0) {
        low = 0xA0;
    } else if (first == 0xED) {
        high = 0x9F;
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4;
        low = first == 0xF0 ? 0x90 : 0x80;
        high = first == 0xF4 ? 0x8F : 0xBF;
    } else if (first < 0xE1 || first > 0xEF) {
        return 0;
    }
    if (byte(at + 1) < low || byte(at + 1) > high) {
        return 0;
    }
    for (std::size_t k = 2; k < length; ++k) {
        if ((byte(at + k) & 0xC0) != 0x80) {
            return 0;
        }
    }
    return length;
}

// What `message`, which must begin with `want`'s head and end with its
// tail, quotes between them.
std::string quotedItem(const std::string& message, const Reading& want)
{
    const std::string open = want.head + "\"";
    const std::string close = (want.item.size() > 40 ? "...\"" : "\"") + want.tail;
    require(message.size() >= open.size() + close.size() && message.starts_with(open) && message.ends_with(close),
            "the message names the file, the line and what is wrong");
    return message.substr(open.size(), message.size() - open.size() - close.size());
}

// The message in C.UTF-8: the head and tail of `want`'s, and between its
// quotes the item's first bytes, each as itself or as \xHH: ASCII as the C
// locale shows it, no control character as itself, and only a character
// that would pass the 40th byte left out.
void checkUtf8Message(const std::string& message, const Reading& want)
{
    const std::string quoted = quotedItem(message, want);
    std::string bytes; // those of the item that `quoted` stands for
    for (std::size_t k = 0; k < quoted.size();) {
        const auto c = static_cast<unsigned char>(quoted[k]);
        if (c == '\\') {
            require(quoted.compare(k, 2, "\\x") == 0 && k + 4 <= quoted.size() && std::isxdigit(quoted[k + 2]) &&
                        std::isxdigit(quoted[k + 3]),
                    "a backslash begins \\xHH");
            const auto escaped = static_cast<unsigned char>(std::stoi(quoted.substr(k + 2, 2), nullptr, 16));
            require(escaped >= 0x80 || quoted.substr(k, 4) == shown(std::string(1, static_cast<char>(escaped))),
                    "an ASCII byte is escaped as in the C locale");
            bytes += static_cast<char>(escaped);
            k += 4;
            continue;
        }
        const std::size_t length = utf8Length(quoted, k);
        require(length > 0, "what is not \\xHH is UTF-8");
        require(length > 1 ? quoted.compare(k, 2, "\xc2\x80") < 0 || quoted.compare(k, 2, "\xc2\xa0") >= 0
                           : quoted.substr(k, 1) == shown(quoted.substr(k, 1)),
                "no control character or quote is shown as itself");
        bytes.append(quoted, k, length);
        k += length;
    }
    require(want.item.starts_with(bytes), "the item's bytes are shown in order");
    std::size_t boundary = 0;
    while (boundary < bytes.size()) {
        boundary += std::max<std::size_t>(utf8Length(want.item, boundary), 1);
    }
    require(boundary == bytes.size(), "no character is shown in part");
    const std::size_t next = utf8Length(want.item, bytes.size());
    require(bytes.size() == std::min<std::size_t>(want.item.size(), 40) || (next > 1 && bytes.size() + next > 40),
            "only a character that the cut splits is left out");
}

// The message in ISO-8859-2, one byte a character: the head and tail of
// `want`'s, and between its quotes the item's first 40 bytes or fewer, all
// of them, each as itself or as \xHH: ASCII as the C locale shows it, and
// above it only the letters and signs, never a C1 control (0x80 to 0x9F),
// the no-break space (0xA0) or the soft hyphen (0xAD).
void checkLatin2Message(const std::string& message, const Reading& want)
{
    const std::string quoted = quotedItem(message, want);
    std::string bytes;
    for (std::size_t k = 0; k < quoted.size();) {
        const auto c = static_cast<unsigned char>(quoted[k]);
        if (c == '\\') {
            require(quoted.compare(k, 2, "\\x") == 0 && k + 4 <= quoted.size(), "a backslash begins \\xHH");
            bytes += static_cast<char>(std::stoi(quoted.substr(k + 2, 2), nullptr, 16));
            k += 4;
            continue;
        }
        require(c < 0x80 ? quoted.substr(k, 1) == shown(quoted.substr(k, 1)) : c > 0xA0 && c != 0xAD,
                "no control character, quote or blank is shown as itself");
        bytes += quoted[k++];
    }
    require(bytes == want.item.substr(0, 40), "the item's first 40 bytes are shown, in order");
}

// The table that `want` makes, as the single-thread run writes it.
std::string wantedTable(const Reading& want)
{
    Wyniki wyniki(Forma::tabela);
    std::vector<std::uint16_t> kroki;
    wyniki.klasyfikuj(partiaZ(want.liczby, want.wiersze, kroki));
    return std::string(wyniki.gotowe());
}

// The same text in pieces of `cut` bytes and more, on the caller's
// thread alone and on three, read in pieces of `piece` bytes: the same
// table, the same count and the same message, in the C locale.
void checkThreads(const std::string& text, std::uint64_t limit, std::size_t piece, std::size_t cut,
                  const Reading& want, const std::string& table, unsigned threads)
{
    const InPieces got = readInPieces(text, piece, limit, threads, cut);
    require(got.output == table, "in pieces, the table is the plain reader's");
    require(got.count == want.liczby.size(), "in pieces, the count is the plain reader's");
    require(got.message == (want.bad() ? want.head + "\"" + shown(want.item) + "\"" + want.tail : ""),
            "in pieces, the message is the plain reader's");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Messages show items by the locale's character set, which the
    // checks below set, whatever the environment says.
    static const bool cLocale = [] {
        setenv("LC_ALL", "C", 1);
        przygotujZnaki();
        return true;
    }();
    (void)cLocale;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::uint64_t limits[] = {2001, std::numeric_limits<std::uint64_t>::max(),
                                    size > 0 ? 1u + data[0] % 100u : 1u};
    // On threads, with pieces of the text cut small: for each count of
    // integers, reads of one size and cuts of another, as threads cost
    // the fuzzer more than reading does.
    const std::size_t threadPieces[][2] = {{1, 1}, {3, 5}, {rozmiarBloku, 64}};
    for (std::size_t k = 0; k < std::size(limits); ++k) {
        const std::uint64_t limit = limits[k];
        const Reading want = plainReading(text, limit);
        std::setlocale(LC_CTYPE, "C");
        const std::string table = wantedTable(want);
        for (const unsigned threads : {0U, 3U}) {
            checkThreads(text, limit, threadPieces[k][0], threadPieces[k][1], want, table, threads);
        }
        // Inputs are short, so small pieces stand in for the 64 KiB blocks
        // of a file: an item is the same wherever a read cuts it.
        for (const std::size_t piece : pieceSizes) {
            // the program's own producer, on the caller's thread, at every
            // size of read and of piece
            std::setlocale(LC_CTYPE, "C");
            checkThreads(text, limit, piece, piece, want, table, 0);
            // pl_PL.ISO-8859-2 where it is installed, as CI installs it
            for (const char* const locale : {"C", "C.UTF-8", "pl_PL.ISO-8859-2"}) {
                if (std::setlocale(LC_CTYPE, locale) == nullptr) {
                    require(locale == std::string_view("pl_PL.ISO-8859-2"), "the locale is there");
                    continue;
                }
                TextSource source{text, piece};
                Reading got;
                try {
                    PlainReader strumien(std::ref(source), "liczby.txt", limit);
                    while (const std::optional<Partia> partia = strumien.nastepna()) {
                        checkPartia(*partia); // throws std::logic_error, which aborts
                        got.liczby.insert(got.liczby.end(), partia->liczby.begin(), partia->liczby.end());
                        got.wiersze.insert(got.wiersze.end(), partia->wiersze.begin(), partia->wiersze.end());
                    }
                    require(!want.bad(), "a bad item is reported");
                    require(strumien.ile() == got.liczby.size(), "the count is of the integers handed over");
                } catch (const Blad& blad) {
                    require(want.bad() && blad.rodzaj() == RodzajBledu::dane, "no error where there is none");
                    if (locale == std::string_view("C")) {
                        checkMessageForm(blad.tekst());
                        require(blad.tekst() == want.head + "\"" + shown(want.item) + "\"" + want.tail,
                                "the message names the first bad item");
                    } else if (locale == std::string_view("C.UTF-8")) {
                        checkUtf8Message(blad.tekst(), want);
                    } else {
                        checkLatin2Message(blad.tekst(), want);
                    }
                }
                require(got.liczby.size() <= limit, "no more integers are read than asked for");
                for (const std::uint64_t a : got.liczby) {
                    require(a >= 1, "every integer is at least 1");
                }
                require(got.liczby == want.liczby, "the integers are those of the text, up to a bad item");
                require(got.wiersze == want.wiersze, "each integer's line is its line in the text");
            }
        }
    }
    return 0;
}
