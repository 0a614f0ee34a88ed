// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/command_table.h"

void SwitchCommand(CommandWindow& window, const CommandEvent& event);
// ThickTrack
void ThickCommand(CommandWindow& window, const CommandEvent& event);
void ToggleInsertModeCommand(CommandWindow& window, const CommandEvent& event);
// ChangeMode, InsertMode
void InsertModeButtonCommand(CommandWindow& window, const CommandEvent& event);
// ToggleProjected, ProjectedMode, StationMode
void ProjectedCommand(CommandWindow& window, const CommandEvent& event);
// ToggleColors, ColorsOff, ColorsOn
void ColorCommand(CommandWindow& window, const CommandEvent& event);
// UnitsMm, UnitsInch
void UnitsCommand(CommandWindow& window, const CommandEvent& event);
// ShowTrackMenu
void TrackMenuCommand(CommandWindow& window, const CommandEvent& event);
// ShowMemory
void MemoryCommand(CommandWindow& window, const CommandEvent& event);
// The layout in 3D (View3D), or about the node picked with the right button
// (View3DAtSelected).
void View3DCommand(CommandWindow& window, const CommandEvent& event);
