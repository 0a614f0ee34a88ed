// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/command.h"

#include <optional>
#include <string>

struct AppState;
class ToolBarControl;

// Whether the menu item of that command bears a check mark in this state; none for items without
// one.
std::optional<bool> MenuCheck(const AppState& state, Command id);

// Why the command is greyed in this state, for its tooltip and the message pane; empty while it
// is not greyed or has no reason to give.
std::string WhyGreyed(const AppState& state, Command id);

// Brings the layer, switch and mode buttons in line with the state: the switch and mode buttons
// take state 5 when on and 4 when off, the layer buttons are checked while shown and the active
// layer's button is marked.
void SyncToolbar(ToolBarControl& toolbar, const AppState& state);
