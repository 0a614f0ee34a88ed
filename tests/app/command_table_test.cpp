// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_table.h"
#include "app/main_menu.h"

#include <gtest/gtest.h>

namespace {

// Holds the command table to its callers: ids ascend, the lookup returns the table's own row for
// each id, menu entries have rows with text, and help texts stay within 49 characters. Addresses
// are compared, so the table handed out and the one searched must be the same storage.
TEST(CommandTable, IdsAscendSoThatLookupFindsEveryRow) {
    const auto table = CommandTable();
    for (size_t i = 1; i < table.size(); ++i) {
        EXPECT_LT(table[i - 1].id, table[i].id) << table[i].id;
    }
    for (const Command& row : table) {
        EXPECT_EQ(FindCommand(row.id), &row) << row.id;
    }
    // 2054 probes a gap between the used ids 2053 and 2055, and 1999 the place just before 2000.
    for (int id : {0, 666, 1999, 2054, 3034, 9999}) {
        EXPECT_EQ(FindCommand(id), nullptr) << id;
    }
}

TEST(CommandTable, EveryMenuItemHasARowWithItsText) {
    for (const MenuLayout& menu : FerrovelMenu()) {
        for (int id : menu.items) {
            if (id == 0) {
                continue;
            }
            const Command* row = FindCommand(id);
            ASSERT_NE(row, nullptr) << id;
            EXPECT_NE(row->text, nullptr) << id;
        }
    }
}

TEST(CommandTable, HelpTextsAsThePaneShowsThem) {
    EXPECT_EQ(CommandHelp(3024), "Show in procjected mode");
    EXPECT_EQ(CommandHelp(2040), "Swap node 1 & 2 on turnout");
    EXPECT_EQ(CommandHelp(3033), "");
    EXPECT_EQ(CommandHelp(4242), "");
    for (const Command& row : CommandTable()) {
        EXPECT_LE(CommandHelp(row.id).size(), 49u) << row.id;
    }
}

} // namespace
