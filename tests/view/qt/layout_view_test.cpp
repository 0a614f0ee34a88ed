// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app_state.h"
#include "model/nodes.h"
#include "support/fake_platform.h"
#include "support/layout_generator.h"
#include "view/projection.h"
#include "view/qt/layout_view.h"
#include "view/recompute.h"
#include "view/view_transform.h"

#include <QAction>
#include <QMenu>
#include <QNativeGestureEvent>
#include <QPaintEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Hands the core's requests for the view to the widget, as the program's platform does.
class ViewPlatform : public FakePlatform {
public:
    // The base call comes first and does not depend on the widget, so a request made before one is
    // attached is still recorded. ScrollingStopsAtTheLimitWithoutRedrawing compares that record
    // before and after a step.
    void invalidateView() override {
        FakePlatform::invalidateView();
        if (view) {
            view->invalidateView();
        }
    }
    void drawFrom(TrackNode* node) override {
        FakePlatform::drawFrom(node);
        if (view) {
            view->drawFrom(node);
        }
    }
    // This request and the two after it go to the widget alone and leave no trace in the fake, so
    // tests read their effect from the widget, as with scroll bar values or the cursor shape.
    void setScrollThumb(bool vertical, int pos) override {
        if (view) {
            view->setScrollThumb(vertical, pos);
        }
    }
    void setHandCursor(bool on) override {
        if (view) {
            view->setHandCursor(on);
        }
    }
    void captureMouse(bool on) override {
        if (view) {
            view->captureMouse(on);
        }
    }

    // Not owned. It is null until SetUp attaches the widget and again after TearDown; requests for
    // thumbs, cursor and capture are dropped meanwhile.
    LayoutView* view = nullptr;
};

// Remembers the parts of the view that were painted.
class PaintWatch : public QObject {
public:
    // A filter sees the event before the viewport does, and returning false passes it on, so the
    // watched surface still paints as usual.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted.push_back(static_cast<QPaintEvent*>(event)->rect());
        }
        return false;
    }
    std::vector<QRect> painted;
};

// At 1:1 on a display of one pixel per mm, world (x, y) is the window pixel
// (x + 50, ViewHeight - 50 - y) before any scroll.
class LayoutViewTest : public ::testing::Test {
protected:
    // The core gets its view size and scale first, then the widget is attached and shown. Thumbs
    // are placed and the layout computed only once the window is exposed, because by then the
    // platform passes the requests on to a widget of its real size. The last event pass delivers
    // the pending paint, so each test starts from a drawn view.
    void SetUp() override {
        straight = AddStraightRow(state.library, "G1", 100.0);
        zero = AddStraightRow(state.library, "Z", 0.0);
        InitView(state.view, 600, 400, {600, 400, 600, 400});
        SetScale(state.view, 1.0);
        NewLayout(state);
        // Takes the place of opening the menu, which would wait for a user. The list is emptied
        // first, so popupItems describes just the latest popup.
        view.setPopupRunner([this](QMenu& menu, QPoint) {
            popupItems.clear();
            for (QAction* action : menu.actions()) {
                popupItems.push_back(action->text() + (action->isEnabled() ? "" : " (grey)"));
            }
            return chooseFromPopup >= 0 ? menu.actions().at(chooseFromPopup) : nullptr;
        });
        platform.view = &view;
        view.resize(600, 400);
        view.show();
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs on a
        // window that never appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        PlaceScrollThumbs(state);
        RecomputeLayout(state);
        view.invalidateView();
        QCoreApplication::processEvents();
    }

    // Members are destroyed in reverse order, the widget before the state and the platform, so the
    // pointer is dropped while the widget still exists.
    void TearDown() override { platform.view = nullptr; }

    // Worked out from the current pan and scale, so a point kept from before a scroll or zoom no
    // longer marks the node.
    QPoint at(const TrackNode* node) const {
        return {NodeWinX(state.view, *node), NodeWinY(state.view, *node)};
    }
    // Layers count from zero here: root(0) belongs to layer 1.
    TrackNode* root(int layer) const { return state.layout.LayerRoot[layer]; }
    QWidget* surface() { return view.viewport(); }
    void click(QPoint p, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(surface(), button, modifiers, p);
    }
    // Window coordinates index the grabbed image directly, which holds at a device pixel ratio of
    // 1.
    QColor pixel(QPoint p) { return view.viewport()->grab().toImage().pixelColor(p); }
    // The colours of the label cell of a node: its marker is drawn in them.
    bool labelHas(const TrackNode* node, QColor colour) {
        const QImage image = view.viewport()->grab().toImage();
        // Searches the 9 by 9 pixels centred on the node. One pixel of exactly the given colour is
        // enough, so the shape of the glyph does not matter and blended edge pixels do not count.
        for (int dx = -4; dx <= 4; ++dx) {
            for (int dy = -4; dy <= 4; ++dy) {
                if (image.pixelColor(NodeWinX(state.view, *node) + dx,
                                     NodeWinY(state.view, *node) + dy) == colour) {
                    return true;
                }
            }
        }
        return false;
    }

    // The order of these three matters: the state is built on the platform and the widget on the
    // state, so each must be declared after what it refers to.
    ViewPlatform platform;
    AppState state{platform};
    LayoutView view{state};
    TrackType* straight = nullptr;
    TrackType* zero = nullptr;
    std::vector<QString> popupItems;
    // Index of the menu entry the popup runner answers with. A negative value closes the menu
    // without a choice; any other must lie inside the menu.
    int chooseFromPopup = -1;
};

// The range is centred on a pan of zero: the horizontal thumb stands at 2500 + XPan and the
// vertical one at 2500 - YPan. Both pans start at -50, which gives 2450 and 2550.
TEST_F(LayoutViewTest, ClientSizeAndThumbsFollowTheView) {
    EXPECT_EQ(state.view.ViewWidth, view.viewport()->width());
    EXPECT_EQ(state.view.ViewHeight, view.viewport()->height());
    EXPECT_EQ(view.horizontalScrollBar()->maximum(), 5000);
    EXPECT_EQ(view.horizontalScrollBar()->value(), 2450);
    EXPECT_EQ(view.verticalScrollBar()->value(), 2550);
    EXPECT_EQ(at(root(0)), QPoint(50, state.view.ViewHeight - 50));
}

TEST_F(LayoutViewTest, LeftClickPicksWithinTwentyPixelsOnTheActiveLayerOnly) {
    TrackNode* end = AppendPiece(state, root(0), straight);
    RecomputeLayout(state);
    const QPoint e = at(end);
    // The limit is included: 21 pixels away misses and leaves the current node alone, 20 hits. The
    // offset (-12, 16) is also exactly 20 away, since 144 + 256 = 400.
    click(e + QPoint(21, 0));
    EXPECT_EQ(state.layout.CurNode, root(0));
    click(e + QPoint(20, 0));
    EXPECT_EQ(state.layout.CurNode, end);
    click(e + QPoint(-12, 16));
    EXPECT_EQ(state.layout.CurNode, end);
    // Layer 2's root lies under the mouse, but the active layer is layer 1.
    click(at(root(1)));
    EXPECT_EQ(state.layout.CurNode, end);
    click(at(root(0)));
    EXPECT_EQ(state.layout.CurNode, root(0));
    EXPECT_NE(platform.status[0].find("Node"), std::string::npos);
}

// The piece of length 0.0 puts its end on top of the root, so both are equally near the click. The
// far node is made current first, so that the root can become current only through the click.
TEST_F(LayoutViewTest, NodesAtOnePositionPickTheOneVisitedFirst) {
    TrackNode* end = AppendPiece(state, root(0), zero);
    TrackNode* last = AppendPiece(state, end, straight);
    RecomputeLayout(state);
    ASSERT_EQ(at(end), at(root(0)));
    state.layout.CurNode = last;
    click(at(end));
    EXPECT_EQ(state.layout.CurNode, root(0));
}

TEST_F(LayoutViewTest, ShiftClickPicksTheShiftNodeAndLeavesTheCurrentOne) {
    TrackNode* end = AppendPiece(state, root(0), straight);
    RecomputeLayout(state);
    click(at(end), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(state.layout.ShiftNode, end);
    EXPECT_EQ(state.layout.CurNode, root(0));
    // The colours tell the two roles apart: teal marks the shift node and red the current one, and
    // both must be visible at once.
    EXPECT_TRUE(labelHas(end, QColor(0, 128, 128)));
    EXPECT_TRUE(labelHas(root(0), QColor(255, 0, 0)));
}

// The layer at index 3 is hidden and is not the active one, yet its root is found from 5 pixels
// away, the length of (3, 4). The number 44 is set by hand so that the last popup line can be
// recognised.
TEST_F(LayoutViewTest, RightClickSearchesEveryLayerAndOffersThePopup) {
    state.layout.LayerShown[3] = false;
    view.invalidateView();
    root(3)->number = 44;
    TrackNode* end = AppendPiece(state, root(0), straight);
    RecomputeLayout(state);
    // The distance runs from the current node to the one hit, so the current node is chosen before
    // the click.
    state.layout.CurNode = end;
    click(at(root(3)) + QPoint(3, 4), Qt::RightButton);
    EXPECT_EQ(state.layout.NodeHit, root(3));
    EXPECT_EQ(popupItems,
              (std::vector<QString>{"&Distance", "&Modify", "&Show", "&Pan", "&Align", "&Join",
                                    "Pr&ofile", "&3D View", "node 44 (grey)"}));
    EXPECT_DOUBLE_EQ(state.window.NodeDistance.xd, 200.0);
    EXPECT_DOUBLE_EQ(state.window.NodeDistance.dd, 200.0);

    // A click on empty space clears the hit and turns the last line into NONE, but the distance
    // measured by the previous hit stays.
    click(QPoint(400, 20), Qt::RightButton);
    EXPECT_EQ(state.layout.NodeHit, nullptr);
    EXPECT_EQ(popupItems.back(), "NONE (grey)");
    EXPECT_DOUBLE_EQ(state.window.NodeDistance.xd, 200.0);
}

// Green wins over red on a node that is both current and hit, and red returns once a miss clears
// the hit. Looking for both colours shows that one replaces the other. Events are processed after
// each click so that pending repaints are done before the look.
TEST_F(LayoutViewTest, TheHitLabelIsGreenUntilTheNextRightClick) {
    view.invalidateView();
    QCoreApplication::processEvents();
    const TrackNode* current = state.layout.CurNode;
    EXPECT_TRUE(labelHas(current, QColor(255, 0, 0)));
    click(at(current), Qt::RightButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(labelHas(current, QColor(0, 255, 0)));
    EXPECT_FALSE(labelHas(current, QColor(255, 0, 0)));
    click(QPoint(400, 20), Qt::RightButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(labelHas(current, QColor(255, 0, 0)));
    EXPECT_FALSE(labelHas(current, QColor(0, 255, 0)));
}

// Entry 0 is a command, entry 8 the disabled line that names the node. Choosing that line must
// send nothing, so after both clicks the count is still 1.
TEST_F(LayoutViewTest, PopupCommandsGoToTheMainWindow) {
    QSignalSpy chosen(&view, &LayoutView::commandTriggered);
    chooseFromPopup = 0;
    click(at(root(0)), Qt::RightButton);
    // The node's own line, after the eight commands.
    chooseFromPopup = 8;
    click(at(root(0)), Qt::RightButton);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toInt(), CommandId(Command::ShowDistance));
}

// The bottom pixel row is ViewHeight - 1, so y is -50 + 1 = -49, while x is 0 - 50 = -50. In
// inches, pixel 305 stands for 255 mm, and 255 / 25.4 = 10.04 is shown as 10.0.
TEST_F(LayoutViewTest, MousePositionInWholeMillimetresOrInches) {
    QTest::mouseMove(surface(), QPoint(0, state.view.ViewHeight - 1));
    EXPECT_EQ(platform.status[1], "-50");
    EXPECT_EQ(platform.status[2], "-49");
    state.units.InchUnits = true;
    QTest::mouseMove(surface(), QPoint(305, state.view.ViewHeight - 1));
    EXPECT_EQ(platform.status[1], "10.0");
}

// A line moves the pan by 50 and a page by 500. The vertical bar runs against YPan: a line up
// takes it from -50 to 0 and shifts the drawing 50 pixels down, then a page down takes it to -500.
// XPan goes with its bar: -50 + 500 + 50 = 500.
TEST_F(LayoutViewTest, ScrollBarsMoveThePanByLinesAndPages) {
    QScrollBar* vertical = view.verticalScrollBar();
    QScrollBar* horizontal = view.horizontalScrollBar();
    const int y0 = NodeWinY(state.view, *root(0));
    vertical->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(state.view.YPan, 0);
    EXPECT_EQ(vertical->value(), 2500);
    EXPECT_EQ(NodeWinY(state.view, *root(0)), y0 + 50);
    vertical->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(state.view.YPan, -500);
    EXPECT_EQ(vertical->value(), 3000);
    horizontal->triggerAction(QAbstractSlider::SliderPageStepAdd);
    horizontal->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(state.view.XPan, 500);
    EXPECT_EQ(horizontal->value(), 3000);
    EXPECT_EQ(NodeWinX(state.view, *root(0)), -500);
    // Tracking and jumps to the ends are not scroll steps: the thumb stays with the pan.
    horizontal->triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(horizontal->value(), 3000);
    EXPECT_EQ(state.view.XPan, 500);
}

TEST_F(LayoutViewTest, ScrollingStopsAtTheLimitWithoutRedrawing) {
    QScrollBar* horizontal = view.horizontalScrollBar();
    // Five pages bring XPan from -50 to 2450. The sixth would reach 2950 and is held at 2500.
    for (int i = 0; i < 6; ++i) {
        horizontal->triggerAction(QAbstractSlider::SliderPageStepAdd);
    }
    EXPECT_EQ(state.view.XPan, 2500);
    EXPECT_EQ(horizontal->value(), 5000);
    // The count is taken once the limit is reached, so it shows that a step which cannot move the
    // pan asks for no redraw.
    const int invalidations = platform.invalidations;
    horizontal->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(platform.invalidations, invalidations);
    EXPECT_EQ(horizontal->value(), 5000);
}

TEST_F(LayoutViewTest, ReleasingTheThumbSetsThePan) {
    QScrollBar* vertical = view.verticalScrollBar();
    // While the slider is held down its position may change, but the pan stays at -50. Letting go
    // applies it: YPan = 2500 - 1200 = 1300.
    vertical->setSliderDown(true);
    vertical->setSliderPosition(1200);
    EXPECT_EQ(state.view.YPan, -50);
    vertical->setSliderDown(false);
    EXPECT_EQ(state.view.YPan, 1300);
    EXPECT_EQ(vertical->value(), 1200);
}

// The press turns the armed pan into a drag, mode 2, and the release ends it with mode 0. Three
// pixels to the right change XPan from -50 to -80, and two pixels up change YPan from -50 to -70,
// which puts the thumb at 2570. The click that drags must not pick a node.
TEST_F(LayoutViewTest, DraggingTheHandPansTenMillimetresPerPixel) {
    ArmPan(state);
    EXPECT_EQ(surface()->cursor().shape(), Qt::OpenHandCursor);
    const TrackNode* current = state.layout.CurNode;
    QTest::mousePress(surface(), Qt::LeftButton, {}, QPoint(300, 200));
    EXPECT_EQ(state.view.PanMode, 2);
    QTest::mouseMove(surface(), QPoint(303, 200));
    EXPECT_EQ(state.view.XPan, -80);
    QTest::mouseMove(surface(), QPoint(303, 198));
    EXPECT_EQ(state.view.YPan, -70);
    EXPECT_EQ(view.verticalScrollBar()->value(), 2570);
    QTest::mouseRelease(surface(), Qt::LeftButton, {}, QPoint(303, 198));
    EXPECT_EQ(state.view.PanMode, 0);
    EXPECT_NE(surface()->cursor().shape(), Qt::OpenHandCursor);
    EXPECT_EQ(state.layout.CurNode, current);
    // After an ordinary click, a further move must leave the pan alone, which shows that the drag
    // has really ended.
    click(at(root(0)) + QPoint(0, 0));
    QTest::mouseMove(surface(), QPoint(310, 198));
    EXPECT_EQ(state.view.XPan, -80);
}

TEST_F(LayoutViewTest, MiddleDragMovesTheDrawingWithThePointerAndLeavesTheCurrentNode) {
    const TrackNode* current = state.layout.CurNode;
    // The world point under the press is kept and must stay under the pointer for the whole drag.
    // One pixel is allowed for rounding. The targets go right and then back left, so an error that
    // added up from move to move would show.
    const double x = WinToWorldX(state.view, 300);
    const double y = WinToWorldY(state.view, 200);
    QTest::mousePress(surface(), Qt::MiddleButton, {}, QPoint(300, 200));
    EXPECT_EQ(surface()->cursor().shape(), Qt::OpenHandCursor);
    for (const QPoint to : {QPoint(303, 198), QPoint(339, 200), QPoint(250, 260)}) {
        QTest::mouseMove(surface(), to);
        EXPECT_LE(std::abs(WorldToWinX(state.view, x) - to.x()), 1) << to.x();
        EXPECT_LE(std::abs(WorldToWinY(state.view, y) - to.y()), 1) << to.y();
    }
    QTest::mouseRelease(surface(), Qt::MiddleButton, {}, QPoint(250, 260));
    EXPECT_EQ(state.view.PanMode, 0);
    EXPECT_NE(surface()->cursor().shape(), Qt::OpenHandCursor);
    EXPECT_EQ(state.layout.CurNode, current);
}

TEST_F(LayoutViewTest, DraggingTheActiveRootMovesItsLayerAndAClickStaysAPick) {
    TrackNode* end = AppendPiece(state, root(0), straight);
    RecomputeLayout(state);
    const QPoint start = at(root(0));
    QTest::mousePress(surface(), Qt::LeftButton, {}, start);
    // Two pixels of movement still count as a click, so the root stays where it is.
    QTest::mouseMove(surface(), start + QPoint(2, 0));
    EXPECT_EQ(root(0)->x, 0.0);
    for (int step = 1; step <= 3; ++step) {
        QTest::mouseMove(surface(), start + QPoint(10 * step, -10 * step));
    }
    EXPECT_EQ(surface()->cursor().shape(), Qt::SizeAllCursor);
    QTest::mouseRelease(surface(), Qt::LeftButton, {}, start + QPoint(30, -30));
    // Window y runs downwards, so 30 pixels right and 30 up become (30, 30) in the world. The rest
    // of the layer follows its root: the end goes from 100 to 130.
    EXPECT_EQ(root(0)->x, 30.0);
    EXPECT_EQ(root(0)->y, 30.0);
    EXPECT_EQ(end->x, 130.0);
    EXPECT_EQ(at(end), at(root(0)) + QPoint(100, 0));
    EXPECT_TRUE(state.layout.Modified);
    EXPECT_EQ(state.layout.CurNode, root(0));
    EXPECT_NE(surface()->cursor().shape(), Qt::SizeAllCursor);

    // The flag is cleared by hand to show that a click which only picks a node does not set it
    // again.
    state.layout.Modified = false;
    click(at(end));
    EXPECT_EQ(state.layout.CurNode, end);
    EXPECT_FALSE(state.layout.Modified);
}

TEST_F(LayoutViewTest, CtrlWheelZoomsAboutTheMouseAndTheWheelScrolls) {
    // The event is sent synchronously, so its effect can be read on the next line. A delta of 120
    // is one notch of the wheel.
    const auto wheel = [this](QPoint p, int delta, Qt::KeyboardModifiers modifiers) {
        QWheelEvent event(p, surface()->mapToGlobal(p), {}, {0, delta}, Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(surface(), &event);
    };
    state.view.ScaleCmd = kScale1to1;
    const QPoint p(420, 130);
    // The world point under the mouse is noted before the zoom and must land within a pixel of the
    // same place afterwards.
    const double x = WinToWorldX(state.view, static_cast<int16_t>(p.x()));
    const double y = WinToWorldY(state.view, static_cast<int16_t>(p.y()));
    wheel(p, -120, Qt::ControlModifier);
    EXPECT_EQ(state.view.ScaleCmd, kScale1to2);
    EXPECT_LE(std::abs(WorldToWinX(state.view, x) - p.x()), 1);
    EXPECT_LE(std::abs(WorldToWinY(state.view, y) - p.y()), 1);
    EXPECT_EQ(view.horizontalScrollBar()->value(), 2500 + state.view.XPan);
    // The position shown for the mouse is still the one from before the zoom, because the point
    // under it did not move.
    EXPECT_EQ(platform.status[1], std::to_string(ClampedInt(x)));
    // Half a notch waits for the other half.
    wheel(p, 60, Qt::ControlModifier);
    EXPECT_EQ(state.view.ScaleCmd, kScale1to2);
    wheel(p, 60, Qt::ControlModifier);
    EXPECT_EQ(state.view.ScaleCmd, kScale1to1);

    const int16_t xPan = state.view.XPan;
    const int16_t yPan = state.view.YPan;
    // Each notch scrolls by 50. Shift turns the wheel sideways, so two notches backwards add 100
    // to XPan.
    wheel(p, 120, Qt::NoModifier);
    EXPECT_EQ(state.view.YPan, yPan + 50);
    wheel(p, -240, Qt::ShiftModifier);
    EXPECT_EQ(state.view.XPan, xPan + 100);
}

// Amounts add up within a gesture: 0.2 is short of a quarter, and 0.2 + 0.1 passes it and zooms in
// one step. In the next gesture -0.6 holds two whole quarters, so the scale goes from 1:1 past 1:2
// to 1:5.
TEST_F(LayoutViewTest, APinchZoomsAStepForEachQuarterAboutItsCentre) {
    state.view.ScaleCmd = kScale1to2;
    // The scale command and the scale itself are set separately, so both are given the same 1:2
    // starting point.
    SetScale(state.view, 2.0);
    const QPoint p(250, 160);
    const double x = WinToWorldX(state.view, static_cast<int16_t>(p.x()));
    const auto pinch = [this, p](Qt::NativeGestureType type, double value) {
        const QPointF global(surface()->mapToGlobal(p));
        QNativeGestureEvent event(type, QPointingDevice::primaryPointingDevice(), 2, QPointF(p),
                                  QPointF(p), global, value, QPointF());
        QCoreApplication::sendEvent(surface(), &event);
    };
    pinch(Qt::BeginNativeGesture, 0.0);
    pinch(Qt::ZoomNativeGesture, 0.2);
    EXPECT_EQ(state.view.ScaleCmd, kScale1to2);
    pinch(Qt::ZoomNativeGesture, 0.1);
    EXPECT_EQ(state.view.ScaleCmd, kScale1to1);
    EXPECT_LE(std::abs(WorldToWinX(state.view, x) - p.x()), 1);
    pinch(Qt::EndNativeGesture, 0.0);
    pinch(Qt::BeginNativeGesture, 0.0);
    pinch(Qt::ZoomNativeGesture, -0.6);
    EXPECT_EQ(state.view.ScaleCmd, kScale1to5);
}

TEST_F(LayoutViewTest, DrawingAfterLayingAPieceUpdatesOnlyWhereItDrew) {
    PaintWatch watch;
    // The filter is installed after SetUp has painted the whole view, so it records only what the
    // new piece causes.
    surface()->installEventFilter(&watch);
    TrackNode* node = state.layout.CurNode;
    TrackNode* end = AppendPiece(state, node, straight);
    RecomputeFrom(state, node);
    state.layout.CurNode = end;
    platform.drawFrom(node);
    QCoreApplication::processEvents();
    ASSERT_FALSE(watch.painted.empty());
    // The piece covers 100 pixels, from x = 50 to 150. The limits leave room for its labels but
    // rule out a paint of the whole view, which is about 600 by 400.
    for (const QRect& rect : watch.painted) {
        EXPECT_LT(rect.width(), 200);
        EXPECT_LT(rect.height(), 60);
    }
    // x = 100 is halfway along the piece, away from the labels at its ends.
    EXPECT_EQ(pixel(QPoint(100, NodeWinY(state.view, *end))), QColor(Qt::black));
}

} // namespace
