// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_table.h"
#include "app/main_menu.h"

#include <gtest/gtest.h>

namespace {

// Checks the command table against its lookup, the main menu and the help texts. The ids must
// ascend strictly, which also rules out duplicates, and FindCommand must return the address of the
// table's own row, not just an equal one. Menu items other than separators need a row with a text,
// and ids without a row must give a null row and an empty help text.
TEST(CommandTable, IdsAscendSoThatLookupFindsEveryRow) {
    const auto table = CommandTable();
    for (size_t i = 1; i < table.size(); ++i) {
        EXPECT_LT(table[i - 1].id, table[i].id) << CommandId(table[i].id);
    }
    for (const CommandRow& row : table) {
        EXPECT_EQ(FindCommand(row.id), &row) << CommandId(row.id);
    }
    // Numbers that no command has: the toolbar's control id, gaps and ids out of range.
    for (int id : {0, 666, 1999, 2054, 3034, 9999}) {
        EXPECT_EQ(FindCommand(static_cast<Command>(id)), nullptr) << id;
    }
}

TEST(CommandTable, EveryMenuItemHasARowWithItsText) {
    for (const MenuLayout& menu : FerrovelMenu()) {
        for (Command id : menu.items) {
            if (id == kSeparator) {
                continue;
            }
            const CommandRow* row = FindCommand(id);
            // Stops the test here, since the next line reads through row.
            ASSERT_NE(row, nullptr) << CommandId(id);
            EXPECT_NE(row->text, nullptr) << CommandId(id);
        }
    }
}

TEST(CommandTable, HelpTextsAsThePaneShowsThem) {
    EXPECT_EQ(CommandHelp(Command::ProjectedMode), "Show in procjected mode");
    EXPECT_EQ(CommandHelp(Command::SwapEnds12), "Swap node 1 & 2 on turnout");
    EXPECT_EQ(CommandHelp(Command::ShowText), "");
    EXPECT_EQ(CommandHelp(static_cast<Command>(4242)), "");
    for (const CommandRow& row : CommandTable()) {
        EXPECT_LE(CommandHelp(row.id).size(), 49u) << CommandId(row.id);
    }
}

} // namespace
