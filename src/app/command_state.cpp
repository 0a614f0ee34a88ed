// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_state.h"

#include "app/app_state.h"
#include "app/display_switch.h"
#include "controls/tool_bar.h"

namespace {

// Works out from the state alone what the menus, tooltips and toolbar show for a command.
// MenuCheck and WhyGreyed answer for one command when asked, while SyncToolbar writes into the
// buttons, which keep what they were given until it runs again. Nothing here changes the state, so
// whoever changes it has to call SyncToolbar afterwards.
constexpr int kOnState = 5;
constexpr int kOffState = 4;
// Serves both the view scales and the print scales, so the two runs must stay equally long and
// their ids consecutive.
constexpr int kScaleCount = 6;

// SyncToolbar uses the flag of each entry without a null test, so a command may stand here only if
// DisplaySwitch knows it.
constexpr Command kSwitchButtons[] = {
    Command::ShowCentres, Command::ShowFrame,   Command::ShowGrid, Command::ShowBoxes,
    Command::ShowLegend,  Command::ShowNumbers, Command::ShowText};

// Two buttons for the two sides of one mode; SyncToolbar gives them opposite states, so one of
// them is always on.
struct ModeButtons {
    bool (*on)(const AppState& state);
    Command whenOn;
    Command whenOff;
};

constexpr ModeButtons kModeButtons[] = {
    {[](const AppState& state) { return state.editMode.InsertMode; }, Command::InsertMode,
     Command::ChangeMode},
    {[](const AppState& state) { return state.display.Projected; }, Command::ProjectedMode,
     Command::StationMode},
    {[](const AppState& state) { return state.display.ColorMode; }, Command::ColorsOn,
     Command::ColorsOff},
};

// The place of the command in the run of `count` commands from `first`, if it is one of them.
std::optional<int> inRun(Command id, Command first, int count) {
    const int offset = CommandOffset(id, first);
    // Both ends are tested because an id below the first gives a negative offset. DisplayLayer3
    // counted from DisplayLayer1 gives 2, the index of its layer.
    return offset >= 0 && offset < count ? std::optional<int>(offset) : std::nullopt;
}

} // namespace

// Tries the runs of numbered commands first, then the display switches, then the single items. No
// value means an item without a check mark, which is not the same as false, an item that is
// unchecked now.
std::optional<bool> MenuCheck(const AppState& state, Command id) {
    const DisplaySwitches& display = state.display;
    // The condition asks whether there is an offset, not whether it is nonzero, so layer 1 with
    // offset 0 is found too.
    if (const std::optional<int> layer = inRun(id, Command::ActivateLayer1, kLayerCount)) {
        return *layer == state.layout.ActiveLayer;
    }
    if (const std::optional<int> layer = inRun(id, Command::DisplayLayer1, kLayerCount)) {
        return state.layout.LayerShown[*layer];
    }
    // CustomScale lies outside the run and is compared on its own; as ScaleCmd holds one id, one
    // scale at most is checked.
    if (inRun(id, Command::Scale1to1, kScaleCount) || id == Command::CustomScale) {
        return CommandId(id) == state.view.ScaleCmd;
    }
    if (inRun(id, Command::PrintScale1to1, kScaleCount)) {
        return CommandId(id) == state.print.PrintScaleCmd;
    }
    // The centres have a toolbar button only.
    if (id != Command::ShowCentres) {
        // A null member pointer means that the command is no display switch, and the search goes
        // on below.
        if (bool DisplaySwitches::*flag = DisplaySwitch(id)) {
            return display.*flag;
        }
    }
    switch (id) {
    case Command::ShowTrackMenu:
        return state.trackMenu.TrackMenuShown;
    case Command::ThickTrack:
        return display.ThickTrack;
    case Command::ToggleProjected:
        return display.Projected;
    case Command::ToggleColors:
        return display.ColorMode;
    case Command::PrintPieceNames:
        return state.print.PrintPieceNames;
    case Command::UnitsMm:
        return !state.units.InchUnits;
    case Command::UnitsInch:
        return state.units.InchUnits;
    default:
        return std::nullopt;
    }
}

std::string WhyGreyed(const AppState& state, Command id) {
    // Laid pieces refer to the rows of the library, so it may change only while there are none.
    if ((id == Command::LoadTrack || id == Command::ImportTrack) &&
        !state.libraryLock.TrackLibraryChangeable) {
        return "A library changes only while no piece is laid";
    }
    return {};
}

// Sets every button afresh instead of tracking changes, so it may be called at any time and
// repeated without harm.
void SyncToolbar(ToolBarControl& toolbar, const AppState& state) {
    for (Command id : kSwitchButtons) {
        toolbar.setState(CommandId(id), state.display.*DisplaySwitch(id) ? kOnState : kOffState);
    }
    for (const ModeButtons& buttons : kModeButtons) {
        const bool on = buttons.on(state);
        toolbar.setState(CommandId(buttons.whenOn), on ? kOnState : kOffState);
        toolbar.setState(CommandId(buttons.whenOff), on ? kOffState : kOnState);
    }
    // Shown and active are set separately: a layer can be shown without being active, and its
    // button then is checked but not marked.
    for (int layer = 0; layer < kLayerCount; ++layer) {
        const int button = CommandId(NthCommand(Command::LayerButton1, layer));
        toolbar.checkButton(button, state.layout.LayerShown[layer]);
        toolbar.markButton(button, layer == state.layout.ActiveLayer);
    }
}
