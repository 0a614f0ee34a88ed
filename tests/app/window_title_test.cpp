// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window_title.h"
#include "support/qt/qt_print.h"

#include <gtest/gtest.h>

namespace {

// Tests the window title, made of the last part of the path up to its first dot. Both slashes
// separate folders, and a dot in a folder name does not count.
TEST(WindowTitle, BaseNameCutAtTheFirstDot) {
    const struct {
        // The byte e9 alone is not valid UTF-8 and is read as Latin-1.
        const char* path;
        const char* title;
    } cases[] = {
        {"", "Ferrovel - (untitled)"},
        {"D:\\LAYOUTS\\YARD.LOT", "Ferrovel - YARD"},
        {"YARD.V2.LOT", "Ferrovel - YARD"},
        {"/home/anna/layouts/yard.lot", "Ferrovel - yard"},
        {"C:/mixed\\dirs/station.lot", "Ferrovel - station"},
        {"/home/anna/v1.5/shed", "Ferrovel - shed"},
        {"plain", "Ferrovel - plain"},
        {"/home/anna/caf\xc3\xa9.lot", "Ferrovel - caf\xc3\xa9"},
        {"/home/anna/caf\xe9.lot", "Ferrovel - caf\xc3\xa9"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WindowTitle(c.path), QString::fromUtf8(c.title)) << c.path;
    }
}

} // namespace
