// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/command.h"

#include <span>

// Stands in a drop-down's items for a separator; no command has its number.
inline constexpr Command kSeparator{0};

// One drop-down of the "Ferrovel" menu: its title and its items' commands in order, kSeparator
// for a separator. Item texts come from the command table.
struct MenuLayout {
    const char* title;
    std::span<const Command> items;
};

std::span<const MenuLayout> FerrovelMenu();

inline constexpr int kFileMenu = 0;
inline constexpr int kEditMenu = 1;
inline constexpr int kDisplayMenu = 3;
