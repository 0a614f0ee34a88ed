// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/display_commands.h"

#include "app/app_state.h"
#include "app/command_window.h"
#include "app/display_switch.h"
#include "platform/reports.h"
#include "view/recompute.h"

void SwitchCommand(CommandWindow& window, const CommandEvent& event) {
    AppState& state = window.state();
    bool& flag = state.switches.*DisplaySwitch(event.id);
    flag = !flag;
    state.platform->invalidateView();
}

void ThickCommand(CommandWindow& window, const CommandEvent&) {
    AppState& state = window.state();
    state.switches.ThickTrack = !state.switches.ThickTrack;
    state.platform->invalidateView();
}

void ToggleInsertModeCommand(CommandWindow& window, const CommandEvent&) {
    Switches& switches = window.state().switches;
    switches.InsertMode = !switches.InsertMode;
}

void InsertModeButtonCommand(CommandWindow& window, const CommandEvent& event) {
    window.state().switches.InsertMode = event.id == Command::InsertMode;
}

void ProjectedCommand(CommandWindow& window, const CommandEvent& event) {
    AppState& state = window.state();
    bool& projected = state.switches.Projected;
    projected =
        event.id == Command::ToggleProjected ? !projected : event.id == Command::ProjectedMode;
    RecomputeLayout(state);
    state.platform->invalidateView();
}

void ColorCommand(CommandWindow& window, const CommandEvent& event) {
    AppState& state = window.state();
    bool& color = state.switches.ColorMode;
    color = event.id == Command::ToggleColors ? !color : event.id == Command::ColorsOn;
    state.platform->invalidateView();
}

void UnitsCommand(CommandWindow& window, const CommandEvent& event) {
    AppState& state = window.state();
    state.switches.InchUnits = event.id == Command::UnitsInch;
    state.platform->invalidateView();
}

void TrackMenuCommand(CommandWindow& window, const CommandEvent&) {
    Switches& switches = window.state().switches;
    switches.TrackMenuShown = !switches.TrackMenuShown;
    window.layoutChildren();
}

void MemoryCommand(CommandWindow& window, const CommandEvent&) {
    AppState& state = window.state();
    SetStatusText(state, FormatText("Menu: %d", state.library.TrackTypeCount));
}
