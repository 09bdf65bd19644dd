// Opening the input: a missing file is missing, whatever units its name
// holds, and gives no hint to a name like it.
#include "errors.h"
#include "input_source.h"
#include "name_hint.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <system_error>

namespace {

TEST(Wejscie, AMissingFileIsMissingWhateverItsName)
{
    const char* const names[] = {
        "brak.txt",
        "\xed\xa0\x80.txt", // a lone surrogate, which a Windows name may hold
        "\xed\xb0\x80\xed\xb0\x80", // two lone low ones
        "\xff.txt",                  // no character
    };
    for (const char* const name : names) {
        Wejscie wejscie;
        try {
            wejscie.otworz(name);
            ADD_FAILURE() << "opened " << name;
        } catch (const Blad& blad) {
            // the system's own reason, not a filesystem library's error
            EXPECT_EQ(blad.rodzaj(), RodzajBledu::wejscie) << name;
            EXPECT_EQ(blad.kod(), std::error_code(ENOENT, std::generic_category())) << name;
        }
        EXPECT_EQ(podobnyPlik(name), std::nullopt) << name;
    }
}

} // namespace
