// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/display_commands.h"

#include "app/app_state.h"
#include "app/main_window.h"
#include "platform/reports.h"
#include "view/recompute.h"

namespace {

// Handlers that change the display switches of the window's state. Plain on/off switches share
// SwitchCommand, which finds its flag through a table of ids and member pointers; the others test
// the event's id to tell a menu toggle from a button or item that sets a fixed value. Switches
// that affect the drawing end in a repaint, insert mode changes without one, and the track menu
// tiles the window again.
struct SwitchRow {
    int id;
    bool Switches::*flag;
};

// SwitchCommand uses the pointer found here without a null test, so a command routed to it needs a
// row.
constexpr SwitchRow kSwitchRows[] = {
    {3011, &Switches::ShowCentres}, {3016, &Switches::ShowFrame},  {3018, &Switches::ShowGrid},
    {3020, &Switches::ShowBoxes},   {3027, &Switches::ShowLegend}, {3028, &Switches::ShowNumbers},
    {3033, &Switches::ShowText},    {4201, &Switches::ShowGrades},
};

} // namespace

bool Switches::*DisplaySwitch(int id) {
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
    // 3019 turns insert mode on; 3000 fails the comparison and turns it off.
    window.state().switches.InsertMode = event.id == 3019;
}

void ProjectedCommand(MainWindow& window, const CommandEvent& event) {
    AppState& state = window.state();
    bool& projected = state.switches.Projected;
    // 2045 inverts the switch, 3024 sets it, and 3029 fails both comparisons and clears it.
    projected = event.id == 2045 ? !projected : event.id == 3024;
    // Recomputed before the repaint, so that the view draws the new positions.
    RecomputeLayout(state);
    state.platform->invalidateView();
}

void ColorCommand(MainWindow& window, const CommandEvent& event) {
    AppState& state = window.state();
    bool& color = state.switches.ColorMode;
    // 2050 inverts, 2052 turns color on, 2051 turns it off.
    color = event.id == 2050 ? !color : event.id == 2052;
    state.platform->invalidateView();
}

void UnitsCommand(MainWindow& window, const CommandEvent& event) {
    AppState& state = window.state();
    state.switches.InchUnits = event.id == 2062;
    state.platform->invalidateView();
}

void TrackMenuCommand(MainWindow& window, const CommandEvent&) {
    Switches& switches = window.state().switches;
    switches.TrackMenuShown = !switches.TrackMenuShown;
    // Showing or hiding the pane changes the view's width, so the window is tiled again, which
    // also takes care of the repaint.
    window.layoutChildren();
}

void MemoryCommand(MainWindow& window, const CommandEvent&) {
    AppState& state = window.state();
    SetStatusText(state, FormatText("Menu: %d", state.library.TrackTypeCount));
}
