// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_state.h"

#include "app/app_state.h"
#include "app/display_commands.h"
#include "controls/tool_bar.h"

namespace {

constexpr int kOnState = 5;
constexpr int kOffState = 4;

// DisplaySwitch must know each id listed here, because SyncToolbar uses the member pointer it
// returns without testing for null.
constexpr int kSwitchButtons[] = {3011, 3016, 3018, 3020, 3027, 3028, 3033};

// Two buttons that show one flag from opposite sides: whenever one is on, the other is off.
struct ModeButtons {
    bool Switches::*mode;
    int whenOn;
    int whenOff;
};

// With ColorMode set, for example, 2052 takes state 5 and 2051 state 4; with it clear, they change
// places.
constexpr ModeButtons kModeButtons[] = {
    {&Switches::InsertMode, 3019, 3000},
    {&Switches::Projected, 3024, 3029},
    {&Switches::ColorMode, 2052, 2051},
};

// The end is exclusive: first 2021 with count 6 covers 2021 to 2026.
bool inRange(int id, int first, int count) {
    return id >= first && id < first + count;
}

} // namespace

std::optional<bool> MenuCheck(const AppState& state, int id) {
    const Switches& switches = state.switches;
    // Layers count from 0 while the menu texts count from 1, so 2003, "Layer 4", is checked when
    // ActiveLayer is 3.
    if (inRange(id, 2000, kLayerCount)) {
        return id - 2000 == state.layout.ActiveLayer;
    }
    if (inRange(id, 2027, kLayerCount)) {
        return state.layout.LayerShown[id - 2027];
    }
    // The state stores the id of the chosen scale command itself. Custom scaling, 2047, belongs to
    // the same group but lies outside its run of ids.
    if (inRange(id, 2021, 6) || id == 2047) {
        return id == state.view.ScaleCmd;
    }
    if (inRange(id, 2014, 6)) {
        return id == state.print.PrintScaleCmd;
    }
    // 3011 has a display switch, which its toolbar button shows, but as a menu item it gets no
    // check mark: it passes through to the default below and returns none.
    if (id != 3011) {
        if (bool Switches::*flag = DisplaySwitch(id)) {
            return switches.*flag;
        }
    }
    switch (id) {
    case 2039:
        return switches.TrackMenuShown;
    case 2042:
        return switches.ThickTrack;
    case 2045:
        return switches.Projected;
    case 2050:
        return switches.ColorMode;
    // The two unit items read one flag in opposite senses, so exactly one of them is checked.
    case 2061:
        return !switches.InchUnits;
    case 2062:
        return switches.InchUnits;
    default:
        return std::nullopt;
    }
}

void SyncToolbar(ToolBarControl& toolbar, const AppState& state) {
    for (int id : kSwitchButtons) {
        toolbar.setState(id, state.switches.*DisplaySwitch(id) ? kOnState : kOffState);
    }
    for (const ModeButtons& buttons : kModeButtons) {
        const bool on = state.switches.*buttons.mode;
        toolbar.setState(buttons.whenOn, on ? kOnState : kOffState);
        toolbar.setState(buttons.whenOff, on ? kOffState : kOnState);
    }
    // Shown and active are separate properties of a layer, so each button gets both calls and an
    // old mark is cleared when another layer becomes active.
    for (int layer = 0; layer < kLayerCount; ++layer) {
        toolbar.checkButton(3001 + layer, state.layout.LayerShown[layer]);
        toolbar.markButton(3001 + layer, layer == state.layout.ActiveLayer);
    }
}
