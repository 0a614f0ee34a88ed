// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/display_switch.h"

namespace {

// Pairs switch commands with the flags they invert, held as pointers to members, so the table
// needs no DisplaySwitches object and the caller applies the answer to its own. DisplaySwitch
// searches the rows in order, and a command without a row gives null, which must not be
// dereferenced.
struct SwitchRow {
    Command id;
    bool DisplaySwitches::*flag;
};

constexpr SwitchRow kSwitchRows[] = {
    {Command::ShowCentres, &DisplaySwitches::ShowCentres},
    {Command::ShowFrame, &DisplaySwitches::ShowFrame},
    {Command::ShowGrid, &DisplaySwitches::ShowGrid},
    {Command::ShowBoxes, &DisplaySwitches::ShowBoxes},
    {Command::ShowLegend, &DisplaySwitches::ShowLegend},
    {Command::ShowNumbers, &DisplaySwitches::ShowNumbers},
    {Command::ShowText, &DisplaySwitches::ShowText},
    {Command::ShowGrades, &DisplaySwitches::ShowGrades},
    {Command::ShowRails, &DisplaySwitches::ShowRails},
};

} // namespace

bool DisplaySwitches::*DisplaySwitch(Command id) {
    for (const SwitchRow& row : kSwitchRows) {
        if (row.id == id) {
            return row.flag;
        }
    }
    return nullptr;
}
