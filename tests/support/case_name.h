// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cctype>
#include <string>

// A case's name as a parameterised test name, which may hold only letters, digits and '_'.
inline std::string CaseName(std::string name) {
    for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) {
            ch = '_';
        }
    }
    return name;
}
