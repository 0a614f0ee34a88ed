// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/command_table.h"

// UserGuide
void GuideCommand(CommandWindow& window, const CommandEvent& event);
// KeysAndMouse
void KeysCommand(CommandWindow& window, const CommandEvent& event);
