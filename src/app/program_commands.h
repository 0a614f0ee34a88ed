// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/command_table.h"

void NewCommand(CommandWindow& window, const CommandEvent& event);
void ExitCommand(CommandWindow& window, const CommandEvent& event);
// ModifyCurrent, ModifyCurrentKey
void ModifyCurrentCommand(CommandWindow& window, const CommandEvent& event);
// ModifySelected
void ModifyHitCommand(CommandWindow& window, const CommandEvent& event);
void RotateCommand(CommandWindow& window, const CommandEvent& event);
void GotoCommand(CommandWindow& window, const CommandEvent& event);
void AboutCommand(CommandWindow& window, const CommandEvent& event);
// EditBaseboard: the dialog puts its board in place of the frame itself.
void BaseboardCommand(CommandWindow& window, const CommandEvent& event);
void CalculatorCommand(CommandWindow& window, const CommandEvent& event);
void ZRangeCommand(CommandWindow& window, const CommandEvent& event);
// Join Settings: the minimum radius, the easements and the tolerance of a closing, kept for
// the next run.
void JoinSettingsCommand(CommandWindow& window, const CommandEvent& event);
void OpenCommand(CommandWindow& window, const CommandEvent& event);
void SaveCommand(CommandWindow& window, const CommandEvent& event);
void SaveAsCommand(CommandWindow& window, const CommandEvent& event);
void LoadFrameAndRedraw(CommandWindow& window, const CommandEvent& event);
// LoadTrack
void LoadLibraryAndRetile(CommandWindow& window, const CommandEvent& event);
// Scale1to1..Scale1to50
void SelectScaleCommand(CommandWindow& window, const CommandEvent& event);
// SwapEnds12, SwapEnds23
void SwapCommand(CommandWindow& window, const CommandEvent& event);
// StepUp, StepLeft, StepRight
void StepCommand(CommandWindow& window, const CommandEvent& event);
// ShowSelected
void ShowHitCommand(CommandWindow& window, const CommandEvent& event);
void CopyCommand(CommandWindow& window, const CommandEvent& event);
