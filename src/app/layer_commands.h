// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/command_table.h"

struct AppState;

// Layer menu, ActivateLayer1..ActivateLayer8: activates the layer, showing it when it is hidden.
void ActivateLayerCommand(CommandWindow& window, const CommandEvent& event);
// Display menu, DisplayLayer1..DisplayLayer8: shows or hides the layer; the active layer stays
// shown.
void ShowLayerCommand(CommandWindow& window, const CommandEvent& event);
// Toolbar layer buttons, LayerButton1..LayerButton8: a left click shows or hides, a right click
// activates.
void LayerButtonCommand(CommandWindow& window, const CommandEvent& event);
