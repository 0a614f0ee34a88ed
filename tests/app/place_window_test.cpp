// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/control_id.h"
#include "platform/qt/place_window.h"

#include <QCursor>
#include <QDialog>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

// Tests where windows land on the screen. ClampToScreen is checked first as plain arithmetic on a
// position, a size and a screen rectangle. The fixture then builds a dialog with one button, and
// its tests move the pointer, place the dialog and compare global coordinates. The pointer has to
// be set before the placement wherever the result depends on it.
struct ClampCase {
    QPoint position;
    QSize size;
    QPoint expected;
};

TEST(PlaceWindow, ClampKeepsTheWindowOnTheScreen) {
    const QRect screen(0, 0, 800, 600);
    const ClampCase cases[] = {
        {{100, 100}, {200, 100}, {100, 100}},     // inside: unchanged
        {{700, 550}, {200, 100}, {600, 500}},     // past the right and bottom edges
        {{32000, 32000}, {200, 100}, {600, 500}}, // the bottom-right corner request
        {{-40, -10}, {200, 100}, {0, 0}},         // never negative
        {{300, 300}, {900, 700}, {0, 0}},         // larger than the screen: top-left corner
        {{600, 500}, {200, 100}, {600, 500}},     // exactly touching the corner
    };
    // In the second case 700 + 200 passes 800, so x becomes 800 - 200 = 600, and 550 + 100 passes
    // 600, so y becomes 500.
    for (const ClampCase& c : cases) {
        EXPECT_EQ(ClampToScreen(c.position, c.size, screen), c.expected)
            << c.position.x() << "," << c.position.y();
    }
}

TEST(PlaceWindow, ClampHonoursAScreenOffset) {
    // The right edge lies at 800 + 1024 = 1824, so x is at most 1824 - 100 = 1724.
    EXPECT_EQ(ClampToScreen({5000, -5}, {100, 50}, QRect(800, 0, 1024, 768)), QPoint(1724, 0));
}

class PlaceDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        dialog.setGeometry(0, 0, 300, 200);
        // The dialog is the parent and deletes the button.
        button = new QPushButton(QStringLiteral("Cancel"), &dialog);
        button->setGeometry(200, 150, 80, 30);
        // The tests pass this number to PlaceDialog to name the button.
        SetControlId(button, 2);
        screen = dialog.screen()->geometry();
    }

    QDialog dialog;
    QPushButton* button = nullptr;
    QRect screen;
};

TEST_F(PlaceDialogTest, PutsTheNamedControlUnderThePointer) {
    QCursor::setPos(screen.center());
    PlaceDialog(&dialog, 2);
    EXPECT_EQ(button->mapToGlobal(button->rect().center()), screen.center());
}

TEST_F(PlaceDialogTest, WithoutSuchControlCentresTheDialog) {
    QCursor::setPos(screen.center());
    // No control has the number 999, so the dialog's own centre goes under the pointer.
    PlaceDialog(&dialog, 999);
    EXPECT_EQ(dialog.mapToGlobal(dialog.rect().center()), screen.center());
}

TEST_F(PlaceDialogTest, NearTheBottomRightEdgeStaysFullyOnTheScreen) {
    // With the button's centre on the last pixel, 60 columns and 35 rows of the dialog would lie
    // off the screen, so it has to be pushed back.
    QCursor::setPos(screen.bottomRight());
    PlaceDialog(&dialog, 2);
    const QRect frame = dialog.frameGeometry();
    EXPECT_EQ(frame.right(), screen.right());
    EXPECT_EQ(frame.bottom(), screen.bottom());
}

TEST_F(PlaceDialogTest, NearTheTopLeftEdgeNeverGoesNegative) {
    QCursor::setPos(screen.topLeft());
    PlaceDialog(&dialog, 2);
    EXPECT_EQ(dialog.frameGeometry().topLeft(), screen.topLeft());
}

TEST_F(PlaceDialogTest, GroupPlacementUsesTheFirstChoiceButton) {
    // The push button from SetUp was created earlier, yet the radio button is the one expected
    // under the pointer.
    auto* choice = new QRadioButton(QStringLiteral("mm"), &dialog);
    choice->setGeometry(20, 40, 60, 20);
    SetControlId(choice, 301);
    QCursor::setPos(screen.center());
    PlaceWindow(&dialog, kPlaceGroupButton, nullptr);
    EXPECT_EQ(choice->mapToGlobal(choice->rect().center()), screen.center());
}

TEST_F(PlaceDialogTest, BottomRightRequestGoesToTheCorner) {
    PlaceWindow(&dialog, kPlaceBottomRight, nullptr);
    EXPECT_EQ(dialog.frameGeometry().bottomRight(), screen.bottomRight());
}

} // namespace
