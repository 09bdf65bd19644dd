// The locale's character set UTF-8 for as long as a test needs it, as the
// catalogues' texts are, where the tests run in the C locale: C.UTF-8 on
// Unix, nothing to change on Windows, which shows every text in UTF-8.
#pragma once

#include "platform.h"
#include "quoting.h"

#include <gtest/gtest.h>

#include <clocale>

class Utf8Locale {
public:
    Utf8Locale()
    {
        przygotujZnaki(); // once, before the test changes LC_CTYPE
        if (!naWindows) {
            EXPECT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr) << "no C.UTF-8 locale";
        }
    }
    ~Utf8Locale() { std::setlocale(LC_CTYPE, "C"); }
    Utf8Locale(const Utf8Locale&) = delete;
    Utf8Locale& operator=(const Utf8Locale&) = delete;
};
