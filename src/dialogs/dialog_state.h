// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <map>
#include <string>

// What the numeric dialogs keep between openings: the edit field last left in each dialog
// with a "&More..." button (by template name), and the name the coordinates picker gave back.
struct DialogState {
    std::map<std::string, int> LastField{
        {"CALCBOX", 415},   {"ZRANGEBOX", 332}, {"FLEXBOX", 410},
        {"ROTATEBOX", 410}, {"MODIFYBOX", 413},
    };
    std::string PickerText;
};
