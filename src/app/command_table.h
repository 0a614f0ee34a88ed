// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/command.h"

#include <cstdint>
#include <span>
#include <string>

class CommandWindow;

// A command as it reaches the main window: which one, and for a toolbar button the button's state
// byte (0x01 checked, 0x20 marked, 0x80 right click); 0 from menus and keys.
struct CommandEvent {
    Command id{};
    uint8_t state = 0;
};

using CommandHandler = void (*)(CommandWindow& window, const CommandEvent& event);

// One row of the command table, from which the menus, the accelerators, the help texts of the
// menu and the toolbar and the dispatch are made. Missing texts are null. The texts are the
// English sources, marked for lupdate and translated where they are shown, in the context
// "Command".
struct CommandRow {
    Command id;
    const char* text;       // the "Ferrovel" menu item; null for keys and buttons only
    const char* key;        // the accelerators, in QKeySequence's portable form, "; " between
    const char* help;       // shown in the message pane while the item or button is held
    CommandHandler handler; // null: the command does nothing
};

std::span<const CommandRow> CommandTable();

// The row of that command, or null: commands without a row are ignored.
const CommandRow* FindCommand(Command id);

// The help text of that command, translated and cut to the 49 characters that the message pane
// takes; empty when the command has none.
std::string CommandHelp(Command id);
