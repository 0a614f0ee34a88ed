// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/display_switch.h"

namespace {

struct SwitchRow {
    Command id;
    bool Switches::*flag;
};

constexpr SwitchRow kSwitchRows[] = {
    {Command::ShowCentres, &Switches::ShowCentres}, {Command::ShowFrame, &Switches::ShowFrame},
    {Command::ShowGrid, &Switches::ShowGrid},       {Command::ShowBoxes, &Switches::ShowBoxes},
    {Command::ShowLegend, &Switches::ShowLegend},   {Command::ShowNumbers, &Switches::ShowNumbers},
    {Command::ShowText, &Switches::ShowText},       {Command::ShowGrades, &Switches::ShowGrades},
};

} // namespace

bool Switches::*DisplaySwitch(Command id) {
    for (const SwitchRow& row : kSwitchRows) {
        if (row.id == id) {
            return row.flag;
        }
    }
    return nullptr;
}
