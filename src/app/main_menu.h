// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>

// One drop-down of the "Ferrovel" menu: its title and its items' command ids in order, 0 for a
// separator. Item texts come from the command table.
struct MenuLayout {
    const char* title;
    std::span<const int> items;
};

std::span<const MenuLayout> FerrovelMenu();

inline constexpr int kFileMenu = 0;
inline constexpr int kEditMenu = 1;
inline constexpr int kDisplayMenu = 3;
inline constexpr int kRecentFilesMenu = 4110;
inline constexpr int kFirstRecentFile = 4111;
