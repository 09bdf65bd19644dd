// Standard output in byte mode: on Windows, whatever it is, even a
// character device that is no console (NUL, COM1, LPT1, PRN), which
// _isatty calls a terminal too.
#include "platform.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>

namespace {

TEST(JakoBajty, PutsStandardOutputToADeviceInByteMode)
{
    const int urzadzenie = _open("NUL", _O_WRONLY);
    ASSERT_GE(urzadzenie, 0);
    ASSERT_NE(_isatty(urzadzenie), 0) << "NUL is no character device here";
    const int zapasowe = _dup(1);
    ASSERT_GE(zapasowe, 0);
    _dup2(urzadzenie, 1);
    _setmode(1, _O_TEXT);
    jakoBajty(1);
    const int tryb = _setmode(1, _O_BINARY); // gives the mode it was in
    _dup2(zapasowe, 1);
    _close(zapasowe);
    _close(urzadzenie);
    EXPECT_EQ(tryb, _O_BINARY);
}

} // namespace
#endif
