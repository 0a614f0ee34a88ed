// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_state.h"

#include "app/app_state.h"
#include "app/display_switch.h"
#include "controls/tool_bar.h"

namespace {

constexpr int kOnState = 5;
constexpr int kOffState = 4;
constexpr int kScaleCount = 6;

constexpr Command kSwitchButtons[] = {
    Command::ShowCentres, Command::ShowFrame,   Command::ShowGrid, Command::ShowBoxes,
    Command::ShowLegend,  Command::ShowNumbers, Command::ShowText};

struct ModeButtons {
    bool Switches::*mode;
    Command whenOn;
    Command whenOff;
};

constexpr ModeButtons kModeButtons[] = {
    {&Switches::InsertMode, Command::InsertMode, Command::ChangeMode},
    {&Switches::Projected, Command::ProjectedMode, Command::StationMode},
    {&Switches::ColorMode, Command::ColorsOn, Command::ColorsOff},
};

// The place of the command in the run of `count` commands from `first`, if it is one of them.
std::optional<int> inRun(Command id, Command first, int count) {
    const int offset = CommandOffset(id, first);
    return offset >= 0 && offset < count ? std::optional<int>(offset) : std::nullopt;
}

} // namespace

std::optional<bool> MenuCheck(const AppState& state, Command id) {
    const Switches& switches = state.switches;
    if (const std::optional<int> layer = inRun(id, Command::ActivateLayer1, kLayerCount)) {
        return *layer == state.layout.ActiveLayer;
    }
    if (const std::optional<int> layer = inRun(id, Command::DisplayLayer1, kLayerCount)) {
        return state.layout.LayerShown[*layer];
    }
    if (inRun(id, Command::Scale1to1, kScaleCount) || id == Command::CustomScale) {
        return CommandId(id) == state.view.ScaleCmd;
    }
    if (inRun(id, Command::PrintScale1to1, kScaleCount)) {
        return CommandId(id) == state.print.PrintScaleCmd;
    }
    // The centres have a toolbar button only.
    if (id != Command::ShowCentres) {
        if (bool Switches::*flag = DisplaySwitch(id)) {
            return switches.*flag;
        }
    }
    switch (id) {
    case Command::ShowTrackMenu:
        return switches.TrackMenuShown;
    case Command::ThickTrack:
        return switches.ThickTrack;
    case Command::ToggleProjected:
        return switches.Projected;
    case Command::ToggleColors:
        return switches.ColorMode;
    case Command::UnitsMm:
        return !switches.InchUnits;
    case Command::UnitsInch:
        return switches.InchUnits;
    default:
        return std::nullopt;
    }
}

void SyncToolbar(ToolBarControl& toolbar, const AppState& state) {
    for (Command id : kSwitchButtons) {
        toolbar.setState(CommandId(id), state.switches.*DisplaySwitch(id) ? kOnState : kOffState);
    }
    for (const ModeButtons& buttons : kModeButtons) {
        const bool on = state.switches.*buttons.mode;
        toolbar.setState(CommandId(buttons.whenOn), on ? kOnState : kOffState);
        toolbar.setState(CommandId(buttons.whenOff), on ? kOffState : kOnState);
    }
    for (int layer = 0; layer < kLayerCount; ++layer) {
        const int button = CommandId(NthCommand(Command::LayerButton1, layer));
        toolbar.checkButton(button, state.layout.LayerShown[layer]);
        toolbar.markButton(button, layer == state.layout.ActiveLayer);
    }
}
