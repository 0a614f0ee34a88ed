// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/export_box.h"
#include "support/fake_platform.h"

#include <QCheckBox>
#include <gtest/gtest.h>

namespace {

// Checks that the export dialog shows the options it was given and returns the ticks as they stand
// when it is accepted. The check boxes are found through their controlId property, and null means
// that there is none with that id.
QCheckBox* box(ExportBox& dialog, int id) {
    for (QCheckBox* check : dialog.findChildren<QCheckBox*>()) {
        if (check->property("controlId").toInt() == id) {
            return check;
        }
    }
    return nullptr;
}

} // namespace

// The track group starts from the options given and hands back what was ticked.
TEST(ExportBoxTrack, RailsAndNamesStartAsGivenAndComeBackAsTicked) {
    FakePlatform platform;
    // Both starting values are tried, because a box that ignored its option would still pass with
    // one of them.
    for (const bool rails : {false, true}) {
        ExportOptions start;
        start.layers.fill(true);
        start.rails = rails;
        ExportBox dialog(platform, start, nullptr);
        QCheckBox* railsBox = box(dialog, ExportBox::kRails);
        QCheckBox* labelsBox = box(dialog, ExportBox::kLabels);
        ASSERT_NE(railsBox, nullptr);
        ASSERT_NE(labelsBox, nullptr);
        EXPECT_EQ(railsBox->isChecked(), rails);
        EXPECT_FALSE(labelsBox->isChecked());
        // Set to the opposite of the start, so returning the old options unchanged would fail.
        railsBox->setChecked(!rails);
        labelsBox->setChecked(true);
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.options().rails, !rails);
        EXPECT_TRUE(dialog.options().labels);
    }
}
