// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/tool_bar_buttons.h"

#include <array>

// The main window's toolbar and status bar as the program creates them.
inline constexpr int ToolbarControlId = 666;
inline constexpr int ToolbarGlyphCount = 64;
inline constexpr const char* ToolbarGlyphResource = ":/toolbar_glyphs.xpm";
extern const std::array<ToolBarButton, 45> ProgramToolbarButtons;

inline constexpr int StatusFontPoints = 10;
inline constexpr std::array<int, 4> StatusPaneWidths{32760, 3, 3, 10};
