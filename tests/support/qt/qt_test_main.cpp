// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/application.h"
#include "support/qt/answer_boxes.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// Qt tests run inside the program's own application object on the offscreen platform, whatever
// the environment says, and whatever they remember goes to scratch folders, never to the user's
// own. A message box that a test does not answer fails it.
int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir scratch;
    qputenv("XDG_CONFIG_HOME", (scratch.path() + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_STATE_HOME", (scratch.path() + QStringLiteral("/state")).toLocal8Bit());
    Application app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    FailUnansweredBoxes();
    return RUN_ALL_TESTS();
}
