// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/command_table.h"

struct AppState;

// Layer menu 2000..2007: activates the layer, showing it when it is hidden.
void ActivateLayerCommand(MainWindow& window, const CommandEvent& event);
// Display menu 2027..2034: shows or hides the layer; the active layer stays shown.
void ShowLayerCommand(MainWindow& window, const CommandEvent& event);
// Toolbar layer buttons 3001..3008: a left click shows or hides, a right click activates.
void LayerButtonCommand(MainWindow& window, const CommandEvent& event);
