// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <map>
#include <string>

// What the numeric dialogs keep between openings: the edit field last left in each dialog
// with a "&More..." button (by template name), the name the coordinates picker gave back and
// the frame file that new layouts start on.
struct DialogState {
    std::map<std::string, int> LastField{
        {"CALCBOX", 415},   {"ZRANGEBOX", 332}, {"FLEXBOX", 410},
        {"ROTATEBOX", 410}, {"MODIFYBOX", 413},
    };
    std::string PickerText;
    // Empty while new layouts keep the frame shown.
    std::string NewLayoutFrame;
};
