// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/layer_commands.h"

#include "app/app_state.h"
#include "app/command_window.h"
#include "view/node_info.h"

namespace {

// Switches layers on and off and moves the active one, for the menus and the toolbar buttons. Each
// handler gets the layer's index from the distance between its command and the first of its range,
// so those ids must stay consecutive.
constexpr uint8_t kChecked = 0x01;
constexpr uint8_t kMarked = 0x20;
constexpr uint8_t kRightClick = 0x80;

} // namespace

void ActivateLayerCommand(CommandWindow& window, const CommandEvent& event) {
    AppState& state = window.state();
    const int layer = CommandOffset(event.id, Command::ActivateLayer1);
    if (layer == state.layout.ActiveLayer) {
        return;
    }
    ActivateLayer(state, layer);
    state.platform->invalidateView();
}

void ShowLayerCommand(CommandWindow& window, const CommandEvent& event) {
    AppState& state = window.state();
    const int layer = CommandOffset(event.id, Command::DisplayLayer1);
    bool& shown = state.layout.LayerShown[layer];
    // Only hiding is refused for the active layer; when it is hidden, it can still be shown.
    if (shown && layer == state.layout.ActiveLayer) {
        return;
    }
    shown = !shown;
    state.platform->invalidateView();
}

void LayerButtonCommand(CommandWindow& window, const CommandEvent& event) {
    AppState& state = window.state();
    const int layer = CommandOffset(event.id, Command::LayerButton1);
    bool checked = (event.state & kChecked) != 0;
    // A right click on another layer's button activates and shows that layer, even if the checked
    // bit is clear: 0x80 alone gives checked = true.
    if ((event.state & kRightClick) && layer != state.layout.ActiveLayer) {
        ActivateLayer(state, layer);
        checked = true;
    } else if (layer == state.layout.ActiveLayer && (event.state & kMarked)) {
        // With the marked bit set, as in 0x20, the active layer stays shown although the button
        // came up unchecked.
        checked = true;
    }
    state.layout.LayerShown[layer] = checked;
    state.platform->invalidateView();
}
