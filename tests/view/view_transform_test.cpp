// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app_state.h"
#include "model/nodes.h"
#include "support/fake_platform.h"
#include "support/layout_generator.h"
#include "view/recompute.h"
#include "view/view_transform.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// The expected scroll bar pan for a view origin: whole millimetres, halves away from zero, then
// held to ±2500. An origin of 1234.6 gives 1235 and one of 30000 gives 2500. After the clamp the
// value fits int16_t, so the cast loses nothing.
int16_t ClampPan(double origin) {
    return static_cast<int16_t>(std::clamp<int>(ClampedInt(origin), -2500, 2500));
}

// Each test starts from a new view of 800 by 600 pixels on a screen of 320 by 240 mm and 1024 by
// 768 pixels. That makes 3.2 pixels per millimetre at 1:1, the number behind the expected scales
// below. The view opens at 1:10 with both origins at -50 mm. Tests that loop over a case table
// keep one state throughout, so what a case doesn't set itself carries over from the one before.
class ViewTransform : public ::testing::Test {
protected:
    ViewTransform() {
        InitView(state.view, 800, 600, {320, 240, 1024, 768});
        NewLayout(state);
        // Cleared last, so that redraws requested during the set-up don't count and a test can
        // expect an exact number.
        platform.invalidations = 0;
    }

    // Must stay declared before state, which takes a reference to it: members are built in this
    // order and destroyed in reverse.
    FakePlatform platform;
    AppState state{platform};
};

TEST(ClampedInt, RoundsHalvesAwayFromZeroWithinTheWindowRange) {
    // The halves -1.5 and 2.5 tell rounding away from zero apart from truncation and from rounding
    // to even. 32000.4 and ±40000 check that the result stays within ±32000.
    const std::pair<double, int> cases[] = {{-0.7, -1},       {-1.5, -2},       {2.5, 3},
                                            {2.4, 2},         {40000.0, 32000}, {-40000.0, -32000},
                                            {32000.4, 32000}, {0.0, 0}};
    for (const auto& [v, want] : cases) {
        EXPECT_EQ(ClampedInt(v), want) << v;
    }
}

TEST(ClampedSize, AWindowBeyondTheRangeCountsAsThatLargeAndNeverWraps) {
    // Cut to 16 signed bits, 40000 would turn into -25536 and 70000 into 4464, which would pass
    // for a small window. Negative sizes become 0.
    const std::pair<int, int> cases[] = {{0, 0},         {800, 800},     {32000, 32000},
                                         {40000, 32000}, {70000, 32000}, {-5, 0}};
    for (const auto& [px, want] : cases) {
        EXPECT_EQ(ClampedSize(px), want) << px;
    }
}

TEST_F(ViewTransform, WorldAndWindowAtOneToTen) {
    const ViewState& view = state.view;
    EXPECT_DOUBLE_EQ(view.XScale, 0.32);
    EXPECT_EQ(view.ScaleCmd, kScale1to10);
    // (100 - (-50)) mm times 0.32 pixels per mm is 48 pixels from the left edge. In y the same 48
    // is measured up from the bottom, hence 600 - 48: world y grows upwards and window y
    // downwards.
    EXPECT_EQ(WorldToWinX(view, 100.0), 48);
    EXPECT_EQ(WorldToWinY(view, 100.0), 600 - 48);
    EXPECT_DOUBLE_EQ(WinToWorldX(view, 48), 100.0);
    EXPECT_DOUBLE_EQ(WinToWorldY(view, 600 - 48), 100.0);
    // The clamp holds for the distance from the bottom edge.
    EXPECT_EQ(WorldToWinY(view, 1e9), 600 - 32000);
    EXPECT_EQ(WorldToWinX(view, -1e9), -32000);
}

TEST_F(ViewTransform, ScaleMenuChecksOneItemAndRecomputes) {
    SelectScale(state, kScale1to2);
    EXPECT_EQ(state.view.ScaleCmd, kScale1to2);
    // 3.2 pixels per mm divided by the scale factor 2.
    EXPECT_DOUBLE_EQ(state.view.XScale, 1.6);
    EXPECT_DOUBLE_EQ(state.view.YScale, 1.6);
    EXPECT_EQ(platform.checkedItems, std::set<int>{kScale1to2});
    EXPECT_EQ(platform.invalidations, 1);
    // The root of the second layer lies at x = 100, so its window position must agree with a
    // direct conversion at the new scale.
    EXPECT_EQ(NodeWinX(state.view, *state.layout.LayerRoot[1]), WorldToWinX(state.view, 100.0));
}

// Steps through the fixed scales from 1:1 to 1:50. At either end the command stays as it is, and a
// custom scale steps as if it were 1:10, to 1:5 or 1:20.
TEST_F(ViewTransform, ZoomSteps) {
    struct Case {
        uint16_t from;
        uint16_t in;
        uint16_t out;
    };
    const Case cases[] = {
        {kScale1to1, kScale1to1, kScale1to2},    {kScale1to2, kScale1to1, kScale1to5},
        {kScale1to5, kScale1to2, kScale1to10},   {kScale1to10, kScale1to5, kScale1to20},
        {kScale1to20, kScale1to10, kScale1to50}, {kScale1to50, kScale1to20, kScale1to50},
        {kScaleCustom, kScale1to5, kScale1to20}};
    for (const Case& c : cases) {
        // Only the command is set here, not XScale, because the next step is chosen from the
        // command. It is set again before ZoomOut since ZoomIn has changed it.
        state.view.ScaleCmd = c.from;
        ZoomIn(state);
        EXPECT_EQ(state.view.ScaleCmd, c.in) << c.from;
        state.view.ScaleCmd = c.from;
        ZoomOut(state);
        EXPECT_EQ(state.view.ScaleCmd, c.out) << c.from;
    }
    // Zooming in at 1:1 must not even request a redraw, so the count starts again from zero.
    platform.invalidations = 0;
    state.view.ScaleCmd = kScale1to1;
    ZoomIn(state);
    EXPECT_EQ(platform.invalidations, 0);
}

TEST_F(ViewTransform, CustomScale) {
    SelectScale(state, kScale1to20);
    double typed = 3.0;
    int answer = 1;
    // Plays the user: it runs while the command waits for the dialog, writes the typed factor
    // straight into the view and returns 1 for OK or 0 for cancel. The check inside shows that the
    // dialog opens with the factor of the current scale, 20 for 1:20.
    platform.onDialog = [&](const std::string&) {
        EXPECT_EQ(state.view.CustomScale, 20.0);
        state.view.CustomScale = typed;
        return answer;
    };
    CustomScaleCommand(state);
    EXPECT_EQ(platform.dialogs, std::vector<std::string>{"SCALEDLG"});
    EXPECT_EQ(state.view.ScaleCmd, kScaleCustom);
    EXPECT_EQ(platform.checkedItems, std::set<int>{kScaleCustom});
    EXPECT_DOUBLE_EQ(state.view.XScale, 3.2 / 3.0);
    ZoomIn(state);
    EXPECT_EQ(state.view.ScaleCmd, kScale1to5);

    // Cancelled: scale and check marks stay as they were.
    answer = 0;
    // The factor is overwritten even though the dialog is then cancelled, so the checks below
    // prove that the command goes by the answer and not by a changed CustomScale.
    platform.onDialog = [&](const std::string&) {
        state.view.CustomScale = 7.0;
        return answer;
    };
    CustomScaleCommand(state);
    EXPECT_EQ(state.view.ScaleCmd, kScale1to5);
    EXPECT_EQ(platform.checkedItems, std::set<int>{kScale1to5});
    EXPECT_DOUBLE_EQ(state.view.XScale, 3.2 / 5.0);
}

// The scale is 3.2 divided by the factor, so zero has no usable result. Even when the dialog is
// confirmed, the command beeps, puts the factor back to 10 and leaves the 1:10 scale in force.
TEST_F(ViewTransform, AScaleFactorOfZeroIsRefused) {
    platform.onDialog = [&](const std::string&) {
        state.view.CustomScale = 0.0;
        return 1;
    };
    CustomScaleCommand(state);
    EXPECT_EQ(platform.beeps, 1);
    EXPECT_EQ(state.view.ScaleCmd, kScale1to10);
    EXPECT_EQ(state.view.CustomScale, 10.0);
    EXPECT_DOUBLE_EQ(state.view.XScale, 0.32);
}

TEST_F(ViewTransform, ScrollBars) {
    ViewState& view = state.view;
    PlaceScrollThumbs(state);
    // The thumbs run from 0 to 5000 with pan 0 in the middle: 2500 + XPan is 2450. The vertical
    // one is mirrored, 2500 - YPan, so that moving it down shows smaller y.
    EXPECT_EQ(platform.thumb[0], 2450);
    EXPECT_EQ(platform.thumb[1], 2550);
    struct Case {
        bool vertical;
        ScrollCode code;
        int pos;
        int pan;
        int thumb;
    };
    // The rows build on each other and must keep their order. From -50, a line up adds 50 to YPan
    // and gives 0, then a page down takes off 500. The thumb at 1000 means a pan of 2500 - 1000 =
    // 1500, which the Other code leaves alone. Horizontally, -50 goes to -100 by a line and to 400
    // by a page.
    const Case cases[] = {
        {true, ScrollCode::LineUp, 0, 0, 2500}, // the view shows larger y
        {true, ScrollCode::PageDown, 0, -500, 3000},
        {true, ScrollCode::ThumbPosition, 1000, 1500, 1000},
        {true, ScrollCode::Other, 1234, 1500, 1000},
        {false, ScrollCode::LineUp, 0, -100, 2400},
        {false, ScrollCode::PageDown, 0, 400, 2900},
        {false, ScrollCode::ThumbPosition, 5000, 2500, 5000},
    };
    for (const Case& c : cases) {
        if (c.vertical) {
            VScroll(state, c.code, c.pos);
            EXPECT_EQ(view.YPan, c.pan);
            EXPECT_EQ(view.YOrigin, c.pan);
        } else {
            HScroll(state, c.code, c.pos);
            EXPECT_EQ(view.XPan, c.pan);
            EXPECT_EQ(view.XOrigin, c.pan);
        }
        EXPECT_EQ(platform.thumb[c.vertical ? 1 : 0], c.thumb);
    }
    // At the limit nothing moves and nothing is redrawn.
    const int redraws = platform.invalidations;
    ScrollX(state, 50);
    EXPECT_EQ(view.XPan, 2500);
    EXPECT_EQ(platform.invalidations, redraws);
}

TEST_F(ViewTransform, PanningWithTheHand) {
    ArmPan(state);
    EXPECT_EQ(state.view.PanMode, 1);
    EXPECT_TRUE(platform.handCursor);
    EXPECT_TRUE(platform.mouseCaptured);
    // In mode 1 the hand is armed but no button is down, so a move must not pan.
    PanMove(state, 10, 10);
    EXPECT_EQ(state.view.XPan, -50);
    PanButtonDown(state, 100, 100);
    EXPECT_EQ(state.view.PanMode, 2);
    PanMove(state, 103, 98);
    // Three pixels to the right take 30 mm off XPan, from -50 to -80, and two pixels up take 20 mm
    // off YPan. This drag moves 10 mm per pixel, not the 3.125 mm that a pixel covers at 0.32,
    // unlike the middle drag tested next.
    EXPECT_EQ(state.view.XPan, -80);
    EXPECT_EQ(state.view.YPan, -70);
    PanButtonUp(state);
    EXPECT_EQ(state.view.PanMode, 0);
    EXPECT_FALSE(platform.handCursor);
    EXPECT_FALSE(platform.mouseCaptured);
}

TEST_F(ViewTransform, MiddleDragHoldsThePressedPointUnderThePointerAtEveryScale) {
    struct Case {
        uint16_t scale;
        int16_t fromX, fromY, toX, toY;
    };
    const Case cases[] = {
        {kScale1to1, 100, 100, 139, 100},  {kScale1to2, 400, 300, 300, 450},
        {kScale1to5, 10, 590, 790, 10},    {kScale1to10, 100, 100, 139, 100},
        {kScale1to10, 700, 50, 20, 580},   {kScale1to20, 300, 300, 301, 299},
        {kScale1to50, 500, 400, 440, 330}, {kScaleCustom, 200, 400, 650, 120},
    };
    for (const Case& c : cases) {
        state.view.CustomScale = 3.0;
        // The custom case sets the command and the scale directly, giving 3.2 / 3 pixels per mm
        // with no dialog involved.
        if (c.scale == kScaleCustom) {
            state.view.ScaleCmd = kScaleCustom;
            SetScale(state.view, state.view.CustomScale);
        } else {
            SelectScale(state, c.scale);
        }
        // Shifts the origin by an uneven amount, so that the cases don't all work from round
        // numbers.
        ScrollX(state, 37);
        // The world point under the pointer is noted before the drag begins. Every later step
        // converts it back to the window and compares it with the pointer.
        const double x = WinToWorldX(state.view, c.fromX);
        const double y = WinToWorldY(state.view, c.fromY);
        const HandGrip grip = StartHandDrag(state, c.fromX, c.fromY);
        EXPECT_EQ(state.view.PanMode, 2);
        EXPECT_TRUE(platform.handCursor);
        // The pointer travels in steps, as a real drag reports it.
        for (int step = 1; step <= 8; ++step) {
            const auto px = static_cast<int16_t>(c.fromX + (c.toX - c.fromX) * step / 8);
            const auto py = static_cast<int16_t>(c.fromY + (c.toY - c.fromY) * step / 8);
            // The grip from the press is passed unchanged to each step, so the target is always
            // worked out from the same start and rounding can't add up. One pixel of tolerance
            // covers the conversion to whole pixels.
            HandDragTo(state, grip, px, py);
            EXPECT_LE(std::abs(WorldToWinX(state.view, x) - px), 1) << c.scale << " " << step;
            EXPECT_LE(std::abs(WorldToWinY(state.view, y) - py), 1) << c.scale << " " << step;
        }
        // Plain ClampedInt is enough here because these drags keep the origin within the ±2500 mm
        // of the pan. Tests that go further clamp the expected value as well.
        EXPECT_EQ(state.view.XPan, ClampedInt(state.view.XOrigin));
        EXPECT_EQ(platform.thumb[0], 2500 + state.view.XPan);
        EXPECT_EQ(platform.thumb[1], 2500 - state.view.YPan);
        PanButtonUp(state);
        EXPECT_EQ(state.view.PanMode, 0);
        EXPECT_FALSE(platform.handCursor);
    }
}

TEST_F(ViewTransform, TouchpadSlideMovesTheDrawingWithTheFingersAtEveryScale) {
    struct Case {
        uint16_t scale;
        int16_t px, py;
        int dx, dy;
    };
    const Case cases[] = {
        {kScale1to1, 100, 100, 39, 0},       {kScale1to2, 400, 300, -100, 150},
        {kScale1to5, 10, 590, 780, -580},    {kScale1to10, 700, 50, -1, 1},
        {kScale1to20, 300, 300, 3, -7},      {kScale1to50, 500, 400, -60, -70},
        {kScaleCustom, 200, 400, 450, -280},
    };
    for (const Case& c : cases) {
        state.view.CustomScale = 3.0;
        if (c.scale == kScaleCustom) {
            state.view.ScaleCmd = kScaleCustom;
            SetScale(state.view, state.view.CustomScale);
        } else {
            SelectScale(state, c.scale);
        }
        ScrollX(state, 37);
        const double x = WinToWorldX(state.view, c.px);
        const double y = WinToWorldY(state.view, c.py);
        const int redraws = platform.invalidations;
        // A touchpad reports the travel in many small steps, which add up without drift.
        int sentX = 0;
        int sentY = 0;
        for (int step = 1; step <= 16; ++step) {
            // The share of the whole travel reached so far, cut to whole pixels. Sending
            // differences of these totals makes the steps sum exactly to dx: for dx = 3 the first
            // five steps send 0 and the sixth sends 1.
            const int reachedX = c.dx * step / 16;
            const int reachedY = c.dy * step / 16;
            SlideView(state, reachedX - sentX, reachedY - sentY);
            sentX = reachedX;
            sentY = reachedY;
            EXPECT_LE(std::abs(WorldToWinX(state.view, x) - (c.px + sentX)), 1) << c.scale;
            EXPECT_LE(std::abs(WorldToWinY(state.view, y) - (c.py + sentY)), 1) << c.scale;
        }
        EXPECT_GT(platform.invalidations, redraws);
        EXPECT_EQ(state.view.XPan, ClampedInt(state.view.XOrigin));
        EXPECT_EQ(platform.thumb[0], 2500 + state.view.XPan);
        EXPECT_EQ(platform.thumb[1], 2500 - state.view.YPan);
        // A slide needs no button and no grip, so it must leave the hand mode off.
        EXPECT_EQ(state.view.PanMode, 0);
    }
    const int redraws = platform.invalidations;
    // A report without travel must not cause a redraw.
    SlideView(state, 0, 0);
    EXPECT_EQ(platform.invalidations, redraws);
}

TEST_F(ViewTransform, MiddleDragRedrawsOnlyWhenThePointerMovedAndPassesThePanLimit) {
    const double x = WinToWorldX(state.view, 400);
    const HandGrip grip = StartHandDrag(state, 400, 300);
    const int redraws = platform.invalidations;
    // The pointer is still where it was pressed, so the view is already right.
    HandDragTo(state, grip, 400, 300);
    EXPECT_EQ(platform.invalidations, redraws);
    // Far to the right at 1:10 needs an origin of about -95 m; the thumb stays at its end.
    HandDragTo(state, grip, 30000, 300);
    EXPECT_EQ(state.view.XPan, -2500);
    // The pointer travels 29600 pixels, which at 0.32 pixels per mm is 92500 mm. From -50 the
    // origin goes to about -92550, while the pan stops at -2500.
    EXPECT_LT(state.view.XOrigin, -90000.0);
    EXPECT_LE(std::abs(WorldToWinX(state.view, x) - 30000), 1);
    PanButtonUp(state);
}

// A step of -1 zooms in and 1 zooms out. The world point under the mouse must stay there, and the
// pan, the thumbs and the node positions must follow the new origin.
TEST_F(ViewTransform, ZoomAboutKeepsThePointUnderTheMouseWithinAPixel) {
    struct Case {
        uint16_t from;
        int step;
        int16_t px;
        int16_t py;
        uint16_t to;
    };
    const Case cases[] = {
        {kScale1to10, -1, 400, 300, kScale1to5}, {kScale1to10, -1, 3, 597, kScale1to5},
        {kScale1to2, -1, 799, 1, kScale1to1},    {kScale1to1, 1, 123, 457, kScale1to2},
        {kScale1to20, 1, 100, 500, kScale1to50}, {kScaleCustom, -1, 200, 200, kScale1to5},
    };
    for (const Case& c : cases) {
        SelectScale(state, kScale1to10);
        ScrollX(state, 137);
        state.view.ScaleCmd = c.from;
        // For the custom case the view keeps the 1:10 factor while the command says custom, so the
        // step to 1:5 can only come from the command.
        SetScale(state.view,
                 ScaleFactor(state.view, c.from == kScaleCustom ? kScale1to10 : c.from));
        const double x = WinToWorldX(state.view, c.px);
        const double y = WinToWorldY(state.view, c.py);
        ZoomAbout(state, c.step, c.px, c.py);
        EXPECT_EQ(state.view.ScaleCmd, c.to) << c.px;
        EXPECT_LE(std::abs(WorldToWinX(state.view, x) - c.px), 1) << c.px;
        EXPECT_LE(std::abs(WorldToWinY(state.view, y) - c.py), 1) << c.py;
        EXPECT_EQ(state.view.XPan, ClampedInt(state.view.XOrigin));
        EXPECT_EQ(platform.thumb[0], 2500 + state.view.XPan);
        EXPECT_EQ(platform.thumb[1], 2500 - state.view.YPan);
        EXPECT_EQ(NodeWinX(state.view, *state.layout.LayerRoot[1]), WorldToWinX(state.view, 100.0));
    }
}

TEST_F(ViewTransform, ZoomAboutStopsAtTheEndsAndPassesThePanLimit) {
    SelectScale(state, kScale1to1);
    const int redraws = platform.invalidations;
    ZoomAbout(state, -1, 10, 10);
    EXPECT_EQ(platform.invalidations, redraws);
    // The pan would be 4950 but stops at 2500, so the zoom below starts with the thumb already at
    // its end.
    ScrollX(state, 5000);
    SelectScale(state, kScale1to50);
    const double x = WinToWorldX(state.view, 790);
    ZoomAbout(state, -1, 790, 300);
    EXPECT_EQ(state.view.ScaleCmd, kScale1to20);
    // The thumb stays at its end while the origin goes on.
    EXPECT_EQ(state.view.XPan, 2500);
    // At 1:50 pixel 790 lies 790 / 0.064 = 12344 mm right of the origin, at 1:20 only 4938 mm.
    // Holding the point there moves the origin from 2500 to about 9906.
    EXPECT_GT(state.view.XOrigin, 2500.0);
    EXPECT_LE(std::abs(WorldToWinX(state.view, x) - 790), 1);
}

// A layout of tens of metres, fitted at a custom scale, zoomed step by step about points in
// every part of the view, far outside the pan's range of the scroll bars.
TEST_F(ViewTransform, ZoomAboutHoldsAnyPointOfTheViewWhereverTheOriginIs) {
    struct Case {
        double originX, originY;
        int16_t px, py;
    };
    const Case cases[] = {
        {-2500.0, -2500.0, 300, 357},  {20000.0, 28000.0, 799, 0}, {-30000.0, 15000.0, 0, 599},
        {26000.0, -31000.0, 400, 300}, {1000.0, -800.0, 790, 5},   {-12000.0, -9000.0, 5, 5},
    };
    const uint16_t fromScales[] = {kScaleCustom, kScale1to50, kScale1to20, kScale1to10,
                                   kScale1to5,   kScale1to2,  kScale1to1};
    for (const Case& c : cases) {
        for (const uint16_t from : fromScales) {
            for (const int step : {-1, 1}) {
                // Beyond the ends of the zoom nothing moves.
                if ((from == kScale1to1 && step < 0) || (from == kScale1to50 && step > 0)) {
                    continue;
                }
                // At 361 the whole width of 800 pixels covers about 90 m. The factor is set again
                // on each pass, before ScaleFactor reads it for the custom scale.
                state.view.CustomScale = 361.0;
                state.view.ScaleCmd = from;
                SetScale(state.view, ScaleFactor(state.view, from));
                // The origin is written without its pan, which is left over from the pass before.
                // The pan checks at the end therefore show that ZoomAbout derives it anew from the
                // origin.
                state.view.XOrigin = c.originX;
                state.view.YOrigin = c.originY;
                const double x = WinToWorldX(state.view, c.px);
                const double y = WinToWorldY(state.view, c.py);
                ZoomAbout(state, step, c.px, c.py);
                EXPECT_LE(std::abs(WorldToWinX(state.view, x) - c.px), 1)
                    << c.originX << " " << from << " " << step;
                EXPECT_LE(std::abs(WorldToWinY(state.view, y) - c.py), 1)
                    << c.originY << " " << from << " " << step;
                EXPECT_EQ(state.view.XPan,
                          std::clamp<int>(ClampedInt(state.view.XOrigin), -2500, 2500));
                EXPECT_EQ(state.view.YPan,
                          std::clamp<int>(ClampedInt(state.view.YOrigin), -2500, 2500));
            }
        }
    }
}

// The pan decides whether and how far a scroll goes, and past its range the origin moves by the
// same amount. From 30000 a scroll of -50 takes the pan from 2500 to 2450 and the origin to 29950.
// Within the range the origin takes the pan's value instead: 1234.6 has pan 1235, so 50 more gives
// 1285 and not 1284.6.
TEST_F(ViewTransform, PastThePanRangeAScrollMovesTheViewFromWhereItStands) {
    struct Case {
        double origin;
        int delta;
        double wantOrigin;
        int16_t wantPan;
    };
    const Case cases[] = {
        {30000.0, -50, 29950.0, 2450}, // the pan stands at its end
        {30000.0, 50, 30000.0, 2500},  // and goes no further
        {-7000.4, 500, -6500.4, -2000},
        {1234.6, 50, 1285.0, 1285}, // within the range the pan's whole mm, as ever
        {-2500.0, -50, -2500.0, -2500},
    };
    for (const Case& c : cases) {
        state.view.XOrigin = c.origin;
        // Pan and origin have to agree before the scroll, so both are set, the pan as the clamped
        // origin.
        state.view.XPan = ClampPan(c.origin);
        state.view.YOrigin = c.origin;
        state.view.YPan = ClampPan(c.origin);
        ScrollX(state, c.delta);
        ScrollY(state, c.delta);
        EXPECT_DOUBLE_EQ(state.view.XOrigin, c.wantOrigin) << c.origin << " " << c.delta;
        EXPECT_EQ(state.view.XPan, c.wantPan) << c.origin << " " << c.delta;
        EXPECT_DOUBLE_EQ(state.view.YOrigin, c.wantOrigin) << c.origin << " " << c.delta;
        EXPECT_EQ(state.view.YPan, c.wantPan) << c.origin << " " << c.delta;
    }
}

TEST_F(ViewTransform, FitLayoutPicksTheLargestScaleThatShowsEveryDisplayedNode) {
    struct Case {
        std::array<bool, kLayerCount> shown;
        double farX; // the root of layer 8 moved there
        uint16_t scale;
    };
    // The width in pixels against the 800 of the window decides. 700 mm takes 1120 pixels at 1:2
    // but 448 at 1:5. 7000 mm takes 1120 at 1:20 but 448 at 1:50. 20000 mm still takes 1280 at
    // 1:50, so a custom factor is needed. Hidden layers don't count: with only the first two
    // shown, 100 mm fits at 1:1.
    const Case cases[] = {
        {{true, false, false, false, false, false, false, false}, 700.0, kScale1to1},
        {{true, true, false, false, false, false, false, false}, 700.0, kScale1to1},
        {{true, true, true, true, true, true, true, true}, 700.0, kScale1to5},
        {{true, false, false, false, false, false, false, true}, 7000.0, kScale1to50},
        {{true, false, false, false, false, false, false, true}, 20000.0, kScaleCustom},
    };
    for (const Case& c : cases) {
        state.layout.LayerShown = c.shown;
        state.layout.LayerRoot[7]->x = c.farX;
        RecomputeLayout(state);
        FitLayout(state);
        EXPECT_EQ(state.view.ScaleCmd, c.scale) << c.farX;
        EXPECT_EQ(platform.checkedItems, std::set<int>{c.scale}) << c.farX;
        // Whole millimetres; the pan as near as its range allows.
        EXPECT_EQ(state.view.XOrigin, std::round(state.view.XOrigin));
        EXPECT_EQ(state.view.XPan, std::clamp<int>(ClampedInt(state.view.XOrigin), -2500, 2500));
        for (int layer = 0; layer < kLayerCount; ++layer) {
            const TrackNode* root = state.layout.LayerRoot[layer];
            // Shown roots must lie strictly inside the window, not on its edge. Hidden ones may
            // fall anywhere.
            if (c.shown[layer]) {
                EXPECT_GT(NodeWinX(state.view, *root), 0) << layer;
                EXPECT_LT(NodeWinX(state.view, *root), 800) << layer;
                EXPECT_GT(NodeWinY(state.view, *root), 0) << layer;
                EXPECT_LT(NodeWinY(state.view, *root), 600) << layer;
            }
        }
    }
    // 20 m is wider than the pan's 5 m: the origin goes past it to show the whole width.
    EXPECT_DOUBLE_EQ(state.view.CustomScale, 88.0);
}

TEST_F(ViewTransform, ExtentOfTheDisplayedLayers) {
    ComputeExtent(state);
    EXPECT_EQ(state.view.XMin, 0.0);
    EXPECT_EQ(state.view.XMax, 700.0);
    EXPECT_EQ(state.view.YMin, 0.0);
    EXPECT_EQ(state.view.YMax, 0.0);
    EXPECT_EQ(state.view.ZMax, 0.0);
    state.layout.LayerShown = {true, false, false, false, false, false, false, true};
    ShowExtent(state);
    EXPECT_EQ(platform.status[0], "Extent: 0.0:0.0:0.0 700.0:0.0:0.0");
    state.layout.LayerShown.fill(false);
    ComputeExtent(state);
    // With no layer shown the limits keep their starting values, the minimum above the maximum.
    // Code that reads the extent has to expect this inverted range for an empty view.
    EXPECT_EQ(state.view.XMin, 999999.0);
    EXPECT_EQ(state.view.ZMax, -999999.0);
}

TEST_F(ViewTransform, ExtentCoversBranchesAndOpenEnds) {
    FakePlatform otherPlatform;
    AppState generated(otherPlatform);
    GenerateLayout(generated, 1000);
    double xMax = -1e9;
    // Finds the largest x by visiting the nodes directly, independently of ComputeExtent. Both
    // only pick one of the stored values, so exact equality is right.
    WalkLayout(generated.layout, [&xMax](TrackNode* node) { xMax = std::max(xMax, node->x); });
    ComputeExtent(generated);
    EXPECT_EQ(generated.view.XMax, xMax);
}

// A segment counts as visible when at least one of its ends is within the z range. The limit
// itself is outside: -99 is visible, -100 is not. With both ends outside the segment is hidden,
// even though it runs from -100 to 1000 and so crosses the whole range.
TEST_F(ViewTransform, ZRange) {
    TrackNode low;
    TrackNode high;
    low.z = -99.0;
    high.z = 1000.0;
    EXPECT_TRUE(NodeVisible(state.view, low));
    EXPECT_FALSE(NodeVisible(state.view, high));
    EXPECT_TRUE(SegmentVisible(state.view, low, high));
    low.z = -100.0;
    EXPECT_FALSE(SegmentVisible(state.view, low, high));
}

TEST_F(ViewTransform, ScalingLine) {
    ShowScaling(state);
    // The offset printed is the view origin, -50 mm on both axes at the start, with four decimals
    // like the scale.
    EXPECT_EQ(platform.status[0], "Scale: 0.3200 0.3200, Offset: -50.0000 -50.0000");
}

} // namespace
