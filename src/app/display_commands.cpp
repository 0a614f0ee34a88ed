// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/display_commands.h"

#include "app/app_state.h"
#include "app/command_window.h"
#include "app/display_switch.h"
#include "platform/reports.h"
#include "view/recompute.h"

// Handlers that change one display or editing setting in the window's AppState. Those that affect
// the drawing invalidate the view after the change, so that the next paint shows it; the insert
// mode handlers only store their flag, and the track menu handler has the children placed again.
// SwitchCommand needs an id that DisplaySwitch has a row for, as the answer is applied at once as
// a member pointer.
void SwitchCommand(CommandWindow& window, const CommandEvent& event) {
    AppState& state = window.state();
    bool& flag = state.display.*DisplaySwitch(event.id);
    flag = !flag;
    state.platform->invalidateView();
}

void ThickCommand(CommandWindow& window, const CommandEvent&) {
    AppState& state = window.state();
    state.display.ThickTrack = !state.display.ThickTrack;
    state.platform->invalidateView();
}

void ToggleInsertModeCommand(CommandWindow& window, const CommandEvent&) {
    bool& insert = window.state().editMode.InsertMode;
    insert = !insert;
}

void InsertModeButtonCommand(CommandWindow& window, const CommandEvent& event) {
    window.state().editMode.InsertMode = event.id == Command::InsertMode;
}

void ProjectedCommand(CommandWindow& window, const CommandEvent& event) {
    AppState& state = window.state();
    bool& projected = state.display.Projected;
    // The toggle inverts the present value; any other id sets it outright, so ProjectedMode gives
    // true and StationMode false, however often they are sent.
    projected =
        event.id == Command::ToggleProjected ? !projected : event.id == Command::ProjectedMode;
    // Recomputed before the view is invalidated, so that the repaint finds the layout already
    // worked out for the new mode.
    RecomputeLayout(state);
    state.platform->invalidateView();
}

void ColorCommand(CommandWindow& window, const CommandEvent& event) {
    AppState& state = window.state();
    bool& color = state.display.ColorMode;
    color = event.id == Command::ToggleColors ? !color : event.id == Command::ColorsOn;
    state.platform->invalidateView();
}

void UnitsCommand(CommandWindow& window, const CommandEvent& event) {
    AppState& state = window.state();
    state.units.InchUnits = event.id == Command::UnitsInch;
    state.platform->invalidateView();
}

void TrackMenuCommand(CommandWindow& window, const CommandEvent&) {
    bool& shown = window.state().trackMenu.TrackMenuShown;
    shown = !shown;
    window.layoutChildren();
}

void MemoryCommand(CommandWindow& window, const CommandEvent&) {
    AppState& state = window.state();
    SetStatusText(state, FormatText("Menu: %d", state.library.TrackTypeCount));
}

void View3DCommand(CommandWindow& window, const CommandEvent& event) {
    // The node may be null, and then View3DAtSelected opens the view just as View3D does.
    const TrackNode* here = window.state().layout.NodeHit;
    window.show3DView(event.id == Command::View3DAtSelected ? here : nullptr);
}
