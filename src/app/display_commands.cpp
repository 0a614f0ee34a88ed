// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/display_commands.h"

#include "app/app_state.h"
#include "app/main_window.h"
#include "platform/reports.h"
#include "view/recompute.h"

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

void SwitchCommand(MainWindow& window, const CommandEvent& event) {
    AppState& state = window.state();
    bool& flag = state.switches.*DisplaySwitch(event.id);
    flag = !flag;
    state.platform->invalidateView();
}

void ThickCommand(MainWindow& window, const CommandEvent&) {
    AppState& state = window.state();
    state.switches.ThickTrack = !state.switches.ThickTrack;
    state.platform->invalidateView();
}

void ToggleInsertModeCommand(MainWindow& window, const CommandEvent&) {
    Switches& switches = window.state().switches;
    switches.InsertMode = !switches.InsertMode;
}

void InsertModeButtonCommand(MainWindow& window, const CommandEvent& event) {
    window.state().switches.InsertMode = event.id == Command::InsertMode;
}

void ProjectedCommand(MainWindow& window, const CommandEvent& event) {
    AppState& state = window.state();
    bool& projected = state.switches.Projected;
    projected =
        event.id == Command::ToggleProjected ? !projected : event.id == Command::ProjectedMode;
    RecomputeLayout(state);
    state.platform->invalidateView();
}

void ColorCommand(MainWindow& window, const CommandEvent& event) {
    AppState& state = window.state();
    bool& color = state.switches.ColorMode;
    color = event.id == Command::ToggleColors ? !color : event.id == Command::ColorsOn;
    state.platform->invalidateView();
}

void UnitsCommand(MainWindow& window, const CommandEvent& event) {
    AppState& state = window.state();
    state.switches.InchUnits = event.id == Command::UnitsInch;
    state.platform->invalidateView();
}

void TrackMenuCommand(MainWindow& window, const CommandEvent&) {
    Switches& switches = window.state().switches;
    switches.TrackMenuShown = !switches.TrackMenuShown;
    window.layoutChildren();
}

void MemoryCommand(MainWindow& window, const CommandEvent&) {
    AppState& state = window.state();
    SetStatusText(state, FormatText("Menu: %d", state.library.TrackTypeCount));
}
