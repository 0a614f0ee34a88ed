// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/pixel_art.h"
#include "controls/program_controls.h"
#include "controls/tool_bar.h"
#include "platform/command.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

using E = ToolBarEvent;

// Shows the program's tool bar in an 800-pixel window, too narrow for its row, and stands in for
// the person using the overflow menu. A test sets choose to an entry's text, opens the menu and
// then looks at offered, the entries as listed, and events, the commands that came of it.
class ToolBarOverflow : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<QWidget>();
        window->resize(800, 200);
        toolbar = ToolBarCreate(window.get(), ToolbarControlId, ToolbarGlyphCount,
                                ToolbarGlyphResource, ProgramToolbarButtons);
        // Entries are named by their command number, so the tests can compare and choose them
        // without the program's wording.
        toolbar->setCommandText([](int command) { return QString::number(command); });
        // Replaces the display of the menu, which would otherwise wait for a person. Each opening
        // starts a new list, with "-" for a separator and a trailing "*" for a checked entry. The
        // star is not part of the text compared with choose. With no match, as when choose is
        // empty, null is returned and the menu counts as dismissed.
        toolbar->setMenuRunner([this](QMenu& menu, QPoint) {
            offered.clear();
            QAction* chosen = nullptr;
            for (QAction* action : menu.actions()) {
                if (action->isSeparator()) {
                    offered << QStringLiteral("-");
                    continue;
                }
                offered << action->text() + (action->isChecked() ? QStringLiteral("*") : QString());
                if (action->text() == choose) {
                    chosen = action;
                }
            }
            return chosen;
        });
        QObject::connect(toolbar, &ToolBarControl::commandTriggered,
                         [this](int command, int state) {
                             events.push_back({E::Command, command, state});
                         });
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    int index(int command) const { return toolbar->commandToIndex(command); }
    void openOverflow() {
        QTest::mouseClick(toolbar, Qt::LeftButton, {}, toolbar->overflowGeometry().center());
    }

    std::unique_ptr<QWidget> window;
    ToolBarControl* toolbar = nullptr;
    std::vector<ToolBarEvent> events;
    QStringList offered;
    QString choose;
};

// The row ends at 900 + 24 = 924, so at 1100 pixels it fits and no overflow button takes up room.
TEST_F(ToolBarOverflow, EveryButtonShowsOnAWideBar) {
    window->resize(1100, 200);
    EXPECT_TRUE(toolbar->overflowGeometry().isEmpty());
    for (int i = 0; i < toolbar->buttonCount(); ++i) {
        EXPECT_FALSE(toolbar->isOverflowed(i)) << i;
    }
}

TEST_F(ToolBarOverflow, ButtonsPastTheNarrowBarAreReachedThroughItsMenu) {
    const QRect overflow = toolbar->overflowGeometry();
    ASSERT_FALSE(overflow.isEmpty());
    EXPECT_LE(overflow.right(), toolbar->width() - 2);
    for (int i = 0; i < toolbar->buttonCount(); ++i) {
        // A button overflows as soon as its right edge reaches the overflow button, even if part
        // of it could still be drawn, so none is left half covered.
        EXPECT_EQ(toolbar->isOverflowed(i), toolbar->buttonGeometry(i).right() >= overflow.left())
            << i;
    }
    EXPECT_FALSE(toolbar->isOverflowed(index(CommandId(Command::LayerButton6))));
    openOverflow();
    // The row's last seven entries, indices 38 to 44, are offered in order with their check marks.
    // The first of them starts at 900 - 5 * 23 - 8 = 777 and would run past the 800-pixel window.
    EXPECT_EQ(offered, QStringList({"3007*", "3008*", "-", "3010", "3023", "3009", "3015"}));
    EXPECT_TRUE(events.empty());

    choose = QStringLiteral("3023");
    openOverflow();
    EXPECT_EQ(events, (std::vector<E>{{E::Command, CommandId(Command::Print), 0x04}}));
}

// A choice from the menu goes through the same toggling as a click: 3008 starts checked, the first
// choice sends 0x04, the next opening lists it without its star, and the second choice sends 0x05.
TEST_F(ToolBarOverflow, ChosenCheckButtonTogglesAsAClickWould) {
    choose = QStringLiteral("3008");
    openOverflow();
    EXPECT_EQ(events, (std::vector<E>{{E::Command, CommandId(Command::LayerButton8), 0x04}}));
    choose.clear();
    openOverflow();
    EXPECT_EQ(offered.at(1), QStringLiteral("3008")) << "the menu shows the button's state";
    choose = QStringLiteral("3008");
    openOverflow();
    EXPECT_EQ(events.back(), (E{E::Command, CommandId(Command::LayerButton8), 0x05}));
}

// A script's click goes to the button itself, so that a story plays the same on any width.
TEST_F(ToolBarOverflow, ClickNotFromTheMouseReachesTheButtonUnderTheOverflowButton) {
    const QPoint at = toolbar->buttonGeometry(index(CommandId(Command::LayerButton7))).center();
    ASSERT_TRUE(toolbar->overflowGeometry().contains(at));
    // sendEvent delivers these events as not spontaneous, while QTest::mouseClick in openOverflow
    // imitates real input. The same point would otherwise open the menu, so offered must stay
    // empty.
    QMouseEvent press(QEvent::MouseButtonPress, at, toolbar->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, {});
    QMouseEvent release(QEvent::MouseButtonRelease, at, toolbar->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, {});
    QApplication::sendEvent(toolbar, &press);
    QApplication::sendEvent(toolbar, &release);
    EXPECT_EQ(events, (std::vector<E>{{E::Command, CommandId(Command::LayerButton7), 0x04}}));
    EXPECT_TRUE(offered.isEmpty());
}

// Enlarging may move the edges of a stair step but must not blend colours, so each result pixel is
// pure black or pure white. The scale is also stored as the device pixel ratio, which keeps the
// size in layout units at 2 by 2.
TEST(PixelArt, DoublingKeepsColoursAndRoundsStairSteps) {
    QImage stair(2, 2, QImage::Format_ARGB32);
    stair.fill(Qt::white);
    stair.setPixel(0, 0, qRgb(0, 0, 0));
    const QImage doubled = ScalePixelArt(stair, 2.0);
    ASSERT_EQ(doubled.size(), QSize(4, 4));
    EXPECT_EQ(doubled.devicePixelRatio(), 2.0);
    EXPECT_EQ(doubled.deviceIndependentSize(), QSizeF(2, 2));
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            const QRgb pixel = doubled.pixel(x, y) & RGB_MASK;
            EXPECT_TRUE(pixel == 0 || pixel == 0xFFFFFF) << x << "," << y;
        }
    }
    EXPECT_EQ(ScalePixelArt(stair, 1.5).size(), QSize(3, 3));
    EXPECT_EQ(ScalePixelArt(stair, 1.0).size(), QSize(2, 2));
    // A checkerboard, as the checked buttons' background, stays one of whole pixels.
    QImage checker(4, 4, QImage::Format_ARGB32);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            checker.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
        }
    }
    const QImage board = ScalePixelArt(checker, 2.0);
    // Only the inner pixels are compared, leaving out a border of two. Each source pixel there
    // must become an unchanged 2 by 2 block, as smoothing the diagonals would break up the
    // pattern.
    for (int y = 2; y < 6; ++y) {
        for (int x = 2; x < 6; ++x) {
            EXPECT_EQ(board.pixel(x, y), checker.pixel(x / 2, y / 2)) << x << "," << y;
        }
    }
}

} // namespace
