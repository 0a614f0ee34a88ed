// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/command_table.h"

// The profile from the current node (Profile) or from the node picked with the right button
// (ProfileFromSelected).
void ProfileCommand(CommandWindow& window, const CommandEvent& event);
void CheckLayoutCommand(CommandWindow& window, const CommandEvent& event);
