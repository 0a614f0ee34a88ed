// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <clocale>
#include <string>

// Puts the process under the German locale, whose decimal separator is a comma, as a program
// whose user has LANG=de_DE.UTF-8 is once its toolkit took the locale from the environment;
// the locale found before is put back at the end. A test skips when taken() is false.
class CommaLocale {
public:
    static constexpr const char* kMissing =
        "the locale de_DE.UTF-8 is not installed (tools/install-deps makes it)";

    CommaLocale() : previous_(std::setlocale(LC_ALL, nullptr)) {
        // Without a comma as the separator the test would show nothing.
        taken_ = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr &&
                 std::string(std::localeconv()->decimal_point) == ",";
    }
    ~CommaLocale() { std::setlocale(LC_ALL, previous_.c_str()); }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    bool taken() const { return taken_; }

private:
    std::string previous_;
    bool taken_ = false;
};
