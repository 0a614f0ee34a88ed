// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/program_controls.h"
#include "controls/status_bar.h"
#include "controls/system_colours.h"

#include <QApplication>
#include <QFontMetrics>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The program's list with 10-pixel characters and 16-pixel lines: fixed width 6 + 7 + 2 * (7 +
// 32) + (7 + 102) = 200.
StatusBarLayout programLayout(int parentWidth) {
    StatusBarLayout layout(StatusPaneWidths, 10, 16);
    layout.layOut(parentWidth);
    return layout;
}

// Holds one statBarNotify signal with its arguments in the signal's own order. The defaulted
// comparison lets a whole list of notices be checked in one EXPECT_EQ.
struct Notice {
    int keys;
    int pane;
    int message;
    friend bool operator==(const Notice&, const Notice&) = default;
};

// Puts a real status bar in a shown window and records what it signals. A test calls make first,
// since bar is null until then, and reads the outcome from bar, from a grabbed picture of it or
// from notices.
class StatusBarWindow : public ::testing::Test {
protected:
    void make(int width) {
        window = std::make_unique<QWidget>();
        window->resize(width, 300);
        bar = StatusBarCreate(window.get(), StatusFontPoints, StatusPaneWidths);
        QObject::connect(bar, &StatusBarControl::statBarNotify,
                         [this](int keys, int pane, int message) {
                             notices.push_back({keys, pane, message});
                         });
        window->show();
        // A fatal assertion needs a function returning void, so make leaves its results in the
        // members. The wait matters because the tests go on to grab pixels and send mouse events.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    // Gives a point three pixels in from the frame's top left corner, which is within the pane
    // whatever the font. The index is not checked, so it must be one of the laid out panes.
    QPoint inside(int pane) const {
        const StatusPane& p = bar->paneLayout().panes()[pane];
        return {p.frameLeft + 3, p.frameTop + 3};
    }

    std::unique_ptr<QWidget> window;
    StatusBarControl* bar = nullptr;
    std::vector<Notice> notices;
};

} // namespace

// With 600 pixels the stretch pane gets 600 - 200 = 400. Each frame starts one pixel left of its
// text and its right edge is the text's right end; the next frame starts 6 pixels on, so pane 0
// ends at 407 and pane 1 begins at 413. The height is the 16-pixel line plus 7.
TEST(StatusBarLayout, ProgramPanes) {
    const StatusBarLayout layout = programLayout(600);
    EXPECT_EQ(layout.fixedWidth(), 200);
    EXPECT_EQ(layout.stretchCount(), 1);
    EXPECT_EQ(layout.height(), 23);
    const std::vector<StatusPane>& panes = layout.panes();
    ASSERT_EQ(panes.size(), 4u);
    EXPECT_EQ(panes[0].frameLeft, 6);
    EXPECT_EQ(panes[0].textLeft, 7);
    EXPECT_EQ(panes[0].textRight, 7 + 400);
    EXPECT_EQ(panes[0].textX, 9);
    EXPECT_FALSE(panes[0].centred);
    EXPECT_EQ(panes[1].frameLeft, 413);
    EXPECT_EQ(panes[1].frameRight, 414 + 32);
    // A centred pane keeps the middle of its text area, less one pixel: (414 + 446) / 2 - 1 = 429.
    // The stretch pane instead starts its text 2 pixels into the area, at 7 + 2 = 9.
    EXPECT_EQ(panes[1].textX, (414 + 446) / 2 - 1);
    EXPECT_TRUE(panes[1].centred);
    EXPECT_EQ(panes[3].frameRight, 594); // 6 pixels short of the parent's edge
    EXPECT_EQ(panes[3].frameTop, 3);
    EXPECT_EQ(panes[3].frameBottom, 20);
    EXPECT_EQ(panes[3].textTop, 4);
}

// The stretch pane takes what the 200 fixed pixels leave, but no less than 5. A parent of 206
// gives 6, 205 gives exactly the minimum, and anything narrower, even 0, stays at 5.
TEST(StatusBarLayout, StretchWidthRule) {
    const struct {
        int parentWidth;
        int stretch;
    } cases[] = {{600, 400}, {206, 6}, {205, 5}, {100, 5}, {0, 5}};
    for (const auto& c : cases) {
        EXPECT_EQ(programLayout(c.parentWidth).stretchWidth(), c.stretch) << c.parentWidth;
    }
    const StatusBarLayout narrow = programLayout(100);
    // The fixed width counts 6 pixels after the last frame, so that frame ends at 200 - 6 + 5 =
    // 199, well past the parent's 100.
    EXPECT_EQ(narrow.panes()[3].frameRight, 200 - 6 + 5);
}

// A negative entry is a width in pixels, so -40 gives 40. A positive one counts characters and
// adds 2 pixels, so 2 characters of 8 give 18. The 7 after the terminating 0 must not become a
// fifth pane.
TEST(StatusBarLayout, WidthListEntries) {
    const int widths[] = {-40, 2, StatusBarStretch, StatusBarStretch, 0, 7};
    StatusBarLayout layout(widths, 8, 12);
    layout.layOut(300);
    ASSERT_EQ(layout.panes().size(), 4u); // the 0 ends the list
    EXPECT_EQ(layout.panes()[0].width, 40);
    EXPECT_EQ(layout.panes()[1].width, 18);
    // The left margin of 6, then 7 for each pane on top of its own width: 40 + 7, 18 + 7, and a
    // bare 7 for each stretch pane, 92 in all. The two stretch panes share the remaining 208
    // equally, 104 each.
    EXPECT_EQ(layout.fixedWidth(), 6 + 47 + 25 + 7 + 7);
    EXPECT_EQ(layout.stretchWidth(), (300 - 92) / 2);
}

// With nothing to stretch, the spare width stays empty: the pane ends at 47 although the parent
// has 300 pixels.
TEST(StatusBarLayout, NoStretchPanes) {
    const int widths[] = {-40};
    StatusBarLayout layout(widths, 8, 12);
    layout.layOut(300);
    EXPECT_EQ(layout.panes()[0].frameRight, 6 + 1 + 40);
}

// The frame's left and top edges belong to the pane, while its bottom edge at 20 does not. The gap
// between two frames, such as x = 412 just before pane 1, belongs to no pane and gives -1.
TEST(StatusBarLayout, PaneAt) {
    const StatusBarLayout layout = programLayout(600);
    EXPECT_EQ(layout.paneAt(6, 3), 0);
    EXPECT_EQ(layout.paneAt(5, 3), -1);
    EXPECT_EQ(layout.paneAt(412, 10), -1);
    EXPECT_EQ(layout.paneAt(413, 10), 1);
    EXPECT_EQ(layout.paneAt(100, 2), -1);
    EXPECT_EQ(layout.paneAt(100, 20), -1);
}

TEST_F(StatusBarWindow, SitsAtTheParentsBottomAndStretchesPaneZero) {
    make(600);
    const QFontMetrics metrics(bar->paneFont());
    // The same 7 pixels as in the bare layout are added to the line height of the real font. Some
    // fonts report a negative leading, which must not make the bar lower.
    EXPECT_EQ(StatusBarHeight(bar), metrics.height() + std::max(0, metrics.leading()) + 7);
    EXPECT_EQ(bar->geometry(), QRect(0, 300 - StatusBarHeight(bar), 600, StatusBarHeight(bar)));
    const StatusBarLayout& layout = bar->paneLayout();
    EXPECT_EQ(layout.stretchWidth(), 600 - layout.fixedWidth());
    EXPECT_EQ(layout.panes()[3].frameRight, 600 - 6);

    window->resize(800, 400);
    StatusBarResize(bar);
    EXPECT_EQ(bar->geometry().top(), 400 - StatusBarHeight(bar));
    EXPECT_EQ(bar->paneLayout().panes()[3].frameRight, 800 - 6);
    EXPECT_EQ(StatusBarHeight(nullptr), 0);
}

TEST_F(StatusBarWindow, NarrowParentRunsThePanesOffItsEdge) {
    make(150);
    EXPECT_EQ(bar->paneLayout().stretchWidth(), 5);
    EXPECT_GT(bar->paneLayout().panes()[3].frameRight, 150);
}

// A pane number outside the list is ignored when setting and reads back as an empty text, so
// callers need no range check. A null string clears a pane.
TEST_F(StatusBarWindow, TextsAreKeptIgnoredOrClipped) {
    make(600);
    StatusBarSetText(bar, 0, QStringLiteral("Node: NONE"));
    StatusBarSetText(bar, 4, QStringLiteral("nowhere"));
    StatusBarSetText(bar, -1, QStringLiteral("nowhere"));
    EXPECT_EQ(bar->text(0), QStringLiteral("Node: NONE"));
    EXPECT_EQ(bar->text(4), QString());
    StatusBarSetText(bar, 0, QString());
    EXPECT_EQ(bar->text(0), QString());

    StatusBarSetText(bar, 1, QString(40, QChar('W')));
    const QImage picture = bar->grab().toImage();
    const StatusPane& pane = bar->paneLayout().panes()[1];
    const QColor face = SystemColours::of(bar->palette()).buttonFace;
    // These five columns lie between pane 1's frame and the next one, so a letter drawn past the
    // text area would show here as a colour other than the face.
    for (int x = pane.frameRight + 1; x < pane.frameRight + 6; ++x) {
        EXPECT_EQ(picture.pixelColor(x, 10), face) << x;
    }
    // Counts pixels unlike the face inside the text area, so that the clipping check cannot pass
    // merely because no text was drawn.
    int inked = 0;
    for (int y = pane.textTop; y < pane.textBottom; ++y) {
        for (int x = pane.textLeft; x < pane.textRight; ++x) {
            inked += picture.pixelColor(x, y) != face ? 1 : 0;
        }
    }
    EXPECT_GT(inked, 20);
}

// Shortening affects what is shown, not what is stored: text returns the full line while shownText
// has its middle cut out. The room is measured from textX, where the drawing begins, not from
// textLeft.
TEST_F(StatusBarWindow, ALongStatusLineKeepsItsStartAndEndInANarrowWindow) {
    const QString line = QStringLiteral("Layer 1, Node 12, x=1234.5 y=-2345.6 z=12.0 a=123.4 "
                                        "g=1.5%, s=4567.8, Track R2/2 ");
    make(640);
    const QFontMetrics metrics(bar->paneFont());
    const StatusPane& pane = bar->paneLayout().panes()[0];
    ASSERT_GT(metrics.horizontalAdvance(line), pane.textRight - pane.textX);
    StatusBarSetText(bar, 0, line);
    EXPECT_EQ(bar->text(0), line);
    const QString shown = bar->shownText(0);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Layer 1, Node 12, x="))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("s=4567.8, Track R2/2 "))) << shown.toStdString();
    EXPECT_LE(metrics.horizontalAdvance(shown), pane.textRight - pane.textX);
    // A line that fits, and the fixed panes, show their text as it is.
    StatusBarSetText(bar, 0, QStringLiteral("Node: NONE"));
    EXPECT_EQ(bar->shownText(0), QStringLiteral("Node: NONE"));
    StatusBarSetText(bar, 1, QString(40, QChar('W')));
    EXPECT_EQ(bar->shownText(1), QString(40, QChar('W')));
    // In a wide window the whole line shows.
    window->resize(1600, 300);
    StatusBarResize(bar);
    StatusBarSetText(bar, 0, line);
    EXPECT_EQ(bar->shownText(0), line);
}

// The text colour is read before the palette changes and must still be found afterwards, while the
// bar's face takes the new button colour. The point (2, 10) lies left of the first frame, so it
// shows bare face.
TEST_F(StatusBarWindow, TextColourStaysWhileFramesFollowNewColours) {
    make(600);
    // Block characters fill their cells, which gives pixels of the pure text colour to compare
    // with instead of thin, blended strokes.
    StatusBarSetText(bar, 0, QString(30, QChar(0x2588)));
    const QColor text = SystemColours::of(bar->palette()).buttonText;
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Button, QColor(0, 0, 120));
    palette.setColor(QPalette::ButtonText, QColor(250, 250, 0));
    bar->setPalette(palette);
    const QImage picture = bar->grab().toImage();
    EXPECT_EQ(picture.pixelColor(2, 10), QColor(0, 0, 120));
    int textPixels = 0;
    for (int x = 9; x < 100; ++x) {
        textPixels += picture.pixelColor(x, 12) == text ? 1 : 0;
        EXPECT_NE(picture.pixelColor(x, 12), QColor(250, 250, 0));
    }
    EXPECT_GT(textPixels, 0);
}

// Each notice carries the keys held, the pane and the message. The right button counts as 0x02
// while it is down, Shift adds 0x04 to make 0x06 for the double click, and a release reports 0x00.
TEST_F(StatusBarWindow, MouseMessagesInPanesArePosted) {
    make(600);
    QTest::mousePress(bar, Qt::RightButton, Qt::NoModifier, inside(2));
    QTest::mouseRelease(bar, Qt::RightButton, Qt::NoModifier, inside(2));
    QTest::mouseDClick(bar, Qt::RightButton, Qt::ShiftModifier, inside(2));
    QTest::mouseRelease(bar, Qt::RightButton, Qt::NoModifier, inside(2));
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(3, 10)); // left of every pane
    // Notices are posted rather than sent from inside the mouse handler, so none may arrive before
    // the event loop runs. The left click outside the panes adds no fifth one later.
    EXPECT_TRUE(notices.empty());
    QApplication::processEvents();
    EXPECT_EQ(notices,
              (std::vector<Notice>{
                  {0x02, 2, 0x204}, {0x00, 2, 0x205}, {0x06, 2, 0x206}, {0x00, 2, 0x205}}));
}

// The bar must not keep the keyboard focus, whether it is given by code or by a click. Focus
// exists only in an active window, hence the wait before the first setFocus.
TEST_F(StatusBarWindow, FocusGoesBackToTheParent) {
    make(600);
    window->setFocusPolicy(Qt::StrongFocus);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->setFocus();
    bar->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), window.get());
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, inside(0));
    EXPECT_EQ(QApplication::focusWidget(), window.get());
}
