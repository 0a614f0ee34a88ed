// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app_state.h"
#include "platform/reports.h"
#include "support/fake_platform.h"
#include "support/recording_canvas.h"
#include "view/grade_bands.h"
#include "view/projection.h"
#include "view/track_drawing.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// Checks which primitives, pens, fonts and texts the drawing code sends to the canvas for single
// pieces, labels and whole layouts. The fixture builds nodes by hand from pixel positions, so
// expected strings can be read as screen coordinates, and it owns these nodes while the layout's
// roots only point at them. A test sets its display options, prepares a ViewDC from the state,
// draws, and compares the canvas's record; the record grows until it is cleared. The derived
// LayoutDrawing adds two small layers for the tests that draw by layer or by chain.
class TrackDrawing : public ::testing::Test {
protected:
    // One pixel per mm, the world origin 450 pixels below the window's top.
    TrackDrawing() {
        state.view.XScale = state.view.YScale = 1.0;
        state.view.XOrigin = state.view.YOrigin = 0.0;
        state.view.ViewHeight = 450;
    }
    // The roots point at nodes owned by this fixture, and `nodes` is destroyed before `state`.
    // Clearing the roots first leaves the state no dangling pointers when its turn comes.
    ~TrackDrawing() override { state.layout.LayerRoot.fill(nullptr); }

    // Fills the next free library entry in place, so pointers from earlier calls stay usable while
    // more rows are added. Each call uses up another entry, also inside a loop over cases.
    TrackType* row(int16_t kind, uint8_t ends, std::string name = "piece") {
        TrackType& type = state.library.TrackTypes[state.library.TrackTypeCount++];
        type.kind = kind;
        type.ends = ends;
        type.name = std::move(name);
        return &type;
    }

    // A node in the world where the view shows it at (sx, sy).
    TrackNode* node(int sx, int sy, TrackType* type = nullptr) {
        // Held through unique_ptr so that a node's address survives the growth of the vector;
        // other nodes and the layer roots keep raw pointers to it.
        nodes.push_back(std::make_unique<TrackNode>());
        TrackNode* n = nodes.back().get();
        const ViewState& view = state.view;
        // Inverts the projection with the scale in force at the time of the call: sx 100 gives x =
        // 100 at scale 1 and x = 200 at scale 0.5. The scale therefore has to be set before nodes
        // are made.
        n->x = view.XOrigin + sx / view.XScale;
        n->y = view.YOrigin + (view.ViewHeight - sy) / view.YScale;
        n->type = type ? type : state.library.endType();
        // Four empty follower slots, so a test can assign next[0] and up without resizing.
        n->next.assign(4, nullptr);
        return n;
    }

    // A piece at P = (10, 50) whose followers lie at N0 = (110, 50), N1 = (110, 30) and
    // N2 = (110, 70), of radius 20 and second radius 40, so that its two arc boxes differ.
    TrackNode* piece(int16_t kind, uint8_t ends, uint8_t shape) {
        TrackType* type = row(kind, ends);
        type->radius = 20.0;
        type->aux = 40.0;
        TrackNode* p = node(10, 50, type);
        p->shape = shape;
        const int ys[] = {50, 30, 70};
        // Only as many followers are made as the kind has ends: one end gives N0 alone, none
        // leaves all slots null. More than three would run past ys.
        for (int i = 0; i < ends; ++i) {
            p->next[i] = node(110, ys[i]);
        }
        return p;
    }

    // Writes the box in the order the canvas records an arc or ellipse, left, top, right, bottom,
    // so that drawPiece() can match it as a prefix.
    static std::string boxText(const WinRect& box) {
        return FormatText("%d %d %d %d", box.left, box.top, box.right, box.bottom);
    }

    // What was drawn, with the piece's first arc box named "1 2 3 4" and its second
    // "5 6 7 8", so that a case says which box an arc was drawn in.
    Strings drawPiece(int16_t kind, uint8_t ends, uint8_t shape) {
        TrackNode* p = piece(kind, ends, shape);
        ViewDC dc = PrepareViewDC(canvas, state);
        DrawPiece(dc, *p);
        HeadingMemo headings;
        // The boxes are computed from the same node, view and display as the drawing, so the test
        // pins down which box is used and not where it lies.
        const std::string first = boxText(NodeArcBox(state.view, state.display, *p, 0, headings));
        const std::string second = boxText(NodeArcBox(state.view, state.display, *p, 1, headings));
        Strings drawn = canvas.drawn();
        for (std::string& line : drawn) {
            for (const std::string word : {"arc ", "ellipse "}) {
                // For a left curve of radius 20 the record "arc -10 10 30 50 from 10 50 to 110 50"
                // becomes "arc 1 2 3 4 from 10 50 to 110 50". The first box is tried first, so
                // equal boxes would all be named as the first; the two radii in piece() prevent
                // that. Plain lines match neither word and stay as they are.
                if (line.starts_with(word + first)) {
                    line = word + "1 2 3 4" + line.substr(word.size() + first.size());
                } else if (line.starts_with(word + second)) {
                    line = word + "5 6 7 8" + line.substr(word.size() + second.size());
                }
            }
        }
        return drawn;
    }

    FakePlatform platform;
    AppState state{platform};
    RecordingCanvas canvas;
    std::vector<std::unique_ptr<TrackNode>> nodes;
};

// One shape value and the primitives it should give, in drawing order. An empty list means that
// the shape draws nothing.
struct ShapeCase {
    uint8_t shape;
    Strings drawn;
};

// Values 0 to 2 choose which points the routes join: 0 has the arc P to N1 and 1 the arc N0 to N1,
// both with the line P to N0, while 2 has the arc N0 to P and the line N0 to N1. Adding 128 swaps
// the arc's start and end and leaves the line alone. Shapes 3 and 131 draw nothing.
TEST_F(TrackDrawing, TurnoutArcAndStraightByShape) {
    const std::vector<ShapeCase> cases = {
        {0, {"arc 1 2 3 4 from 10 50 to 110 30", "line 10 50 110 50"}},
        {1, {"arc 1 2 3 4 from 110 50 to 110 30", "line 10 50 110 50"}},
        {2, {"arc 1 2 3 4 from 110 50 to 10 50", "line 110 50 110 30"}},
        {128, {"arc 1 2 3 4 from 110 30 to 10 50", "line 10 50 110 50"}},
        {129, {"arc 1 2 3 4 from 110 30 to 110 50", "line 10 50 110 50"}},
        {130, {"arc 1 2 3 4 from 10 50 to 110 50", "line 110 50 110 30"}},
        {3, {}},
        {131, {}},
    };
    for (const ShapeCase& c : cases) {
        // The fixture's canvas is shared by all cases, so without this the earlier pieces would
        // still be in the record.
        canvas.clear();
        // The cast makes a failure print the shape as a number, since a uint8_t is streamed as a
        // character.
        EXPECT_EQ(drawPiece(KindTurnout, 2, c.shape), c.drawn) << "shape " << int(c.shape);
    }
}

// Both routes are arcs, the first box always drawn before the second. From shape 1 to shape 2 the
// boxes trade routes: N0 to P is in the first box for 1 and in the second for 2. Adding 128
// reverses both arcs.
TEST_F(TrackDrawing, TurnoutBTwoArcsByShape) {
    const std::vector<ShapeCase> cases = {
        {0, {"arc 1 2 3 4 from 10 50 to 110 50", "arc 5 6 7 8 from 10 50 to 110 30"}},
        {1, {"arc 1 2 3 4 from 110 50 to 10 50", "arc 5 6 7 8 from 110 50 to 110 30"}},
        {2, {"arc 1 2 3 4 from 110 50 to 110 30", "arc 5 6 7 8 from 110 50 to 10 50"}},
        {128, {"arc 1 2 3 4 from 110 50 to 10 50", "arc 5 6 7 8 from 110 30 to 10 50"}},
        {129, {"arc 1 2 3 4 from 10 50 to 110 50", "arc 5 6 7 8 from 110 30 to 110 50"}},
        {130, {"arc 1 2 3 4 from 110 30 to 110 50", "arc 5 6 7 8 from 10 50 to 110 50"}},
        {4, {}},
    };
    for (const ShapeCase& c : cases) {
        canvas.clear();
        EXPECT_EQ(drawPiece(KindTurnoutB, 2, c.shape), c.drawn) << "shape " << int(c.shape);
    }
}

// The two arcs bend to opposite sides, so one starts at the point they share and the other ends
// there: for shape 0 the first runs from P to N1 and the second from N2 to P. Shapes 0 to 3 cover
// entry at each of the four ends, and 128 draws nothing, unlike for the two-way turnouts.
TEST_F(TrackDrawing, Turnout3TwoArcsAndStraightByShape) {
    const std::vector<ShapeCase> cases = {
        {0,
         {"arc 1 2 3 4 from 10 50 to 110 30", "arc 5 6 7 8 from 110 70 to 10 50",
          "line 10 50 110 50"}},
        {1,
         {"arc 1 2 3 4 from 110 50 to 110 70", "arc 5 6 7 8 from 110 30 to 110 50",
          "line 10 50 110 50"}},
        {2,
         {"arc 1 2 3 4 from 110 50 to 10 50", "arc 5 6 7 8 from 110 70 to 110 50",
          "line 110 50 110 30"}},
        {3,
         {"arc 1 2 3 4 from 110 50 to 110 70", "arc 5 6 7 8 from 10 50 to 110 50",
          "line 110 50 110 30"}},
        {128, {}},
    };
    for (const ShapeCase& c : cases) {
        canvas.clear();
        EXPECT_EQ(drawPiece(KindTurnout3, 3, c.shape), c.drawn) << "shape " << int(c.shape);
    }
}

// A KindCrossOut draws its two connecting lines before the two crossing tracks: P to N2 and N0 to
// N1 for shape 0, P to N1 and N0 to N2 for shape 1, and none for shape 2. A turntable gives one
// ellipse in the first arc box and nothing for its followers.
TEST_F(TrackDrawing, OtherKinds) {
    struct Case {
        int16_t kind;
        uint8_t ends;
        uint8_t shape;
        Strings drawn;
    };
    const std::vector<Case> cases = {
        {KindEnd, 0, 0, {}},
        {KindStraight, 1, 0, {"line 10 50 110 50"}},
        {KindFlex, 1, 0, {"line 10 50 110 50"}},
        {KindCurve, 1, 0, {"arc 1 2 3 4 from 10 50 to 110 50"}},
        {KindCurve, 1, 1, {"arc 1 2 3 4 from 110 50 to 10 50"}},
        {KindCurve, 1, 2, {}},
        {KindCross, 3, 0, {"line 10 50 110 50", "line 110 30 110 70"}},
        {KindCrossOut,
         3,
         0,
         {"line 10 50 110 70", "line 110 50 110 30", "line 10 50 110 50", "line 110 30 110 70"}},
        {KindCrossOut,
         3,
         1,
         {"line 10 50 110 30", "line 110 50 110 70", "line 10 50 110 50", "line 110 30 110 70"}},
        {KindCrossOut, 3, 2, {"line 10 50 110 50", "line 110 30 110 70"}},
        {KindTurntable, 3, 0, {"ellipse 1 2 3 4"}},
        {KindText, 0, 0, {}},
    };
    for (const Case& c : cases) {
        canvas.clear();
        EXPECT_EQ(drawPiece(c.kind, c.ends, c.shape), c.drawn) << "kind " << c.kind;
    }
}

TEST_F(TrackDrawing, CentreCrossesInTheCrossPenAfterArcsAndTurntables) {
    state.display.ShowCentres = true;
    state.display.ColorMode = true;
    // A left curve of radius 20 heading east from (10, 50): its centre lies 20 pixels above.
    TrackNode* p = piece(KindCurve, 1, 0);
    ViewDC dc = PrepareViewDC(canvas, state);
    // A coloured layer pen tells the arc from the black cross, and gives the last check a pen that
    // must be back in place afterwards.
    canvas.setPen(dc.LayerPens[1]);
    DrawPiece(dc, *p);
    // The centre is at pixel (10, 30), the middle of the arc's box. Both strokes start 2 pixels to
    // its left and end 3 to its right.
    EXPECT_EQ(canvas.drawnWithPens(),
              (Strings{"arc -10 10 30 50 from 10 50 to 110 50 @0,191,191 w0 solid",
                       "line 8 28 13 33 @0,0,0 w0 solid", "line 8 32 13 27 @0,0,0 w0 solid"}));
    EXPECT_EQ(canvas.pen(), dc.LayerPens[1]);
}

// A straight or curve is drawn as soon as P or N0 lies in the range. Having one end below and the
// other above is not enough: the curve from -1 to 11 is skipped although it passes through 0 to
// 10. A turntable goes by its own height alone, whatever its followers have.
TEST_F(TrackDrawing, ZRangeSkipsPiecesWithBothEndsOutside) {
    state.view.ZLow = 0.0;
    state.view.ZHigh = 10.0;
    struct Case {
        int16_t kind;
        uint8_t ends;
        double zP;
        double zN0;
        size_t primitives;
    };
    const std::vector<Case> cases = {
        {KindStraight, 1, 5.0, 50.0, 1},  {KindStraight, 1, 50.0, 5.0, 1},
        {KindStraight, 1, 50.0, 60.0, 0}, {KindStraight, 1, 10.0, -0.0, 1},
        {KindCurve, 1, -1.0, 11.0, 0},    {KindTurntable, 3, 5.0, 50.0, 1},
        {KindTurntable, 3, 50.0, 5.0, 0},
    };
    for (const Case& c : cases) {
        canvas.clear();
        TrackNode* p = piece(c.kind, c.ends, 0);
        p->z = c.zP;
        for (int i = 0; i < c.ends; ++i) {
            p->next[i]->z = c.zN0;
        }
        ViewDC dc = PrepareViewDC(canvas, state);
        DrawPiece(dc, *p);
        EXPECT_EQ(canvas.ops.size(), c.primitives) << "kind " << c.kind << " z " << c.zP;
    }
}

// The code is 112 plus the heading's eighth of a circle, with 8 more for a fixed height. The
// eighth changes between 21 and 22 degrees and wraps to 0 between 336 and 337; 315 degrees is
// eighth 7, giving 119, or 127 when fixed.
TEST_F(TrackDrawing, MarkerGlyphFollowsHeadingAndFixedHeight) {
    struct Case {
        int angle;
        bool fixedZ;
        int code;
    };
    const std::vector<Case> cases = {
        {0, false, 112},   {21, false, 112},  {22, false, 113},  {90, false, 114},
        {180, false, 116}, {315, false, 119}, {336, false, 119}, {337, false, 112},
        {340, false, 112}, {90, true, 122},   {0, true, 120},    {315, true, 127},
    };
    for (const Case& c : cases) {
        canvas.clear();
        TrackNode* n = node(100, 200);
        n->angle = DegToRad(c.angle);
        n->flags = c.fixedZ ? kFixedZ : 0;
        ViewDC dc = PrepareViewDC(canvas, state);
        DrawLabel(dc, *n, LabelColour);
        // The glyph is centred on the node: the cell is 6 by 10 on the recording canvas.
        EXPECT_EQ(canvas.drawn(), Strings{"text 97 195 " + std::string(1, char(c.code))})
            << c.angle;
    }
}

// The glyph z is code 122: 112, plus 2 for 90 degrees, plus 8 for the fixed height. The colon
// after the number appears only when the legend follows it. With the boxes off, the number starts
// at x 103, right of the space the glyph would fill.
TEST_F(TrackDrawing, LabelModes) {
    TrackNode* n = node(100, 200, row(KindStraight, 1, "G1"));
    n->number = 12;
    n->x = 100.0;
    // Not a whole number, so that rounding shows: 250 in mm and 250.4 / 25.4 = 9.9 in inches. The
    // node still lands on pixel row 200, as 450 - 250.4 is 199.6.
    n->y = 250.4;
    n->z = 0.0;
    n->angle = DegToRad(90.0);
    n->flags = kFixedZ;
    struct Case {
        bool boxes;
        bool numbers;
        bool legend;
        bool inch;
        Strings texts;
    };
    const std::vector<Case> cases = {
        {true, false, false, false, {"text 97 195 z @255,0,0 FERROVEL"}},
        {true, true, false, false, {"text 97 195 z12 @255,0,0 FERROVEL"}},
        {true, false, true, false, {"text 97 195 z100 250 0 90\xC2\xB0 @255,0,0 FERROVEL"}},
        {true, true, true, false, {"text 97 195 z12: 100 250 0 90\xC2\xB0 @255,0,0 FERROVEL"}},
        {true, true, true, true, {"text 97 195 z12: 3.9 9.9 0.0 90\xC2\xB0 @255,0,0 FERROVEL"}},
        {false, true, false, false, {"text 103 195 12 @255,0,0 FERROVEL"}},
        {false, false, false, false, {}},
    };
    for (const Case& c : cases) {
        canvas.clear();
        state.display.ShowBoxes = c.boxes;
        state.display.ShowNumbers = c.numbers;
        state.display.ShowLegend = c.legend;
        state.units.InchUnits = c.inch;
        // Prepared again for each case, after the options are set.
        ViewDC dc = PrepareViewDC(canvas, state);
        DrawLabel(dc, *n, CurrentColour);
        EXPECT_EQ(canvas.texts(), c.texts);
    }
}

// The name is drawn 5 pixels above the label, at 190 instead of 195, in the label's colour but in
// another font. A flex piece shows its length to one decimal in place of its name, and a node of
// the end type shows no name.
TEST_F(TrackDrawing, PieceNamesAboveTheLabel) {
    state.display.ShowText = true;
    TrackType* flex = row(KindFlex, 1, "FLEX");
    struct Case {
        TrackType* type;
        double flexLength;
        Strings texts;
    };
    const std::vector<Case> cases = {
        {row(KindStraight, 1, "G1"),
         0.0,
         {"text 97 195 p @0,255,0 FERROVEL", "text 97 190 G1 @0,255,0 arial"}},
        {flex, 123.46, {"text 97 195 p @0,255,0 FERROVEL", "text 97 190 123.5 @0,255,0 arial"}},
        {nullptr, 0.0, {"text 97 195 p @0,255,0 FERROVEL"}},
    };
    for (const Case& c : cases) {
        canvas.clear();
        TrackNode* n = node(100, 200, c.type);
        n->flexLength = c.flexLength;
        ViewDC dc = PrepareViewDC(canvas, state);
        DrawLabel(dc, *n, HitColour);
        EXPECT_EQ(canvas.texts(), c.texts);
        // The font switch for the name must be undone, or the next label's glyphs would come out
        // in the wrong face.
        EXPECT_EQ(canvas.font().face, "FERROVEL");
    }
}

// The name is black although the current node's colour is asked for, because here there is no
// label whose colour it could share. It starts at x 103, where a number without a glyph would.
TEST_F(TrackDrawing, WithoutLabelTextThePieceNameIsBlack) {
    state.display.ShowBoxes = false;
    state.display.ShowText = true;
    TrackNode* n = node(100, 200, row(KindStraight, 1, "G1"));
    ViewDC dc = PrepareViewDC(canvas, state);
    DrawLabel(dc, *n, CurrentColour);
    EXPECT_EQ(canvas.texts(), Strings{"text 103 190 G1 @0,0,0 arial"});
}

TEST_F(TrackDrawing, OnPaperACrossMarksTheNodeAndTheLabelStartsBesideIt) {
    state.display.ShowNumbers = true;
    TrackNode* n = node(100, 200);
    n->number = 7;
    ViewDC dc = PrepareViewDC(canvas, state);
    // Set on the prepared ViewDC, replacing the 6 by 10 cell of the recording canvas with one
    // whose size can be recognised in the expected coordinates.
    dc.paper = true;
    dc.CharWidth = 12;
    dc.CharHeight = 18;
    DrawLabel(dc, *n, LabelColour);
    // The cross reaches 4 pixels sideways and 6 up and down, a third of the 12 by 18 cell. The
    // number starts half a cell width to the right, at 106, and level with the node instead of
    // being raised by half a cell.
    EXPECT_EQ(canvas.drawn(),
              (Strings{"line 96 206 104 194", "line 96 194 104 206", "text 106 200 7"}));
}

TEST_F(TrackDrawing, LabelsOutsideTheZRangeAreSkipped) {
    state.view.ZHigh = 10.0;
    TrackNode* n = node(100, 200);
    // Just above ZHigh. A label depends on its own node's height only, while a straight is also
    // kept by its other end.
    n->z = 10.5;
    ViewDC dc = PrepareViewDC(canvas, state);
    DrawLabel(dc, *n, LabelColour);
    EXPECT_TRUE(canvas.ops.empty());
}

class LayoutDrawing : public TrackDrawing {
protected:
    // Layer 1: a straight from the root to an open end; layer 2: a hidden straight.
    void SetUp() override {
        state.library.TrackGauge = 9.0;
        // Set before any node is made, because node() divides by it: the straight from pixel 0 to
        // 100 is 200 mm long in the world. The vertical scale stays at 1.
        state.view.XScale = 0.5;
        state.display.ShowGrid = false;
        state.display.ShowFrame = false;
        state.display.ShowBoxes = false;
        TrackType* straight = row(KindStraight, 1, "G1");
        TrackNode* a = node(0, 0, straight);
        a->next[0] = node(100, 0);
        TrackNode* b = node(0, 50, straight);
        // Layers count from 0 in the code, so this node's layer matches LayerRoot[1].
        b->layer = 1;
        b->flags = kHidden;
        b->next[0] = node(100, 50);
        b->next[0]->layer = 1;
        state.layout.LayerRoot[0] = a;
        state.layout.LayerRoot[1] = b;
    }
};

// A hidden piece is dotted and black even in colour mode; its layer's colour appears once the flag
// is cleared. The flag is read while drawing, so the same ViewDC serves again, but after ColorMode
// changes a new one is prepared.
TEST_F(LayoutDrawing, ColourModeDrawsEachLayerInItsPen) {
    ViewDC dc = PrepareViewDC(canvas, state);
    DrawLayout(dc);
    EXPECT_EQ(canvas.drawnWithPens(),
              (Strings{"line 0 0 100 0 @0,0,0 w0 solid", "line 0 50 100 50 @0,0,0 w0 dotted"}));
    state.layout.LayerRoot[1]->flags = 0;
    canvas.clear();
    DrawLayout(dc);
    EXPECT_EQ(canvas.drawnWithPens()[1], "line 0 50 100 50 @0,191,191 w0 solid");
    state.display.ColorMode = false;
    canvas.clear();
    dc = PrepareViewDC(canvas, state);
    DrawLayout(dc);
    EXPECT_EQ(canvas.drawnWithPens()[1], "line 0 50 100 50 @0,0,0 w0 solid");
}

// The whole layout is drawn in wide grey first and then again in thin pens, so no band covers a
// neighbour's line. The hidden straight gets no band and is drawn dotted in both passes.
TEST_F(LayoutDrawing, ThickModeDrawsEveryPieceTwice) {
    state.display.ThickTrack = true;
    ViewDC dc = PrepareViewDC(canvas, state);
    const Pen before{{1, 2, 3}, 4};
    canvas.setPen(before);
    DrawLayout(dc);
    EXPECT_EQ(canvas.drawnWithPens(),
              (Strings{"line 0 0 100 0 @192,192,192 w5 solid", "line 0 50 100 50 @0,0,0 w0 dotted",
                       "line 0 0 100 0 @0,0,0 w0 solid", "line 0 50 100 50 @0,0,0 w0 dotted"}));
    EXPECT_EQ(canvas.pen(), before);
}

TEST_F(LayoutDrawing, HiddenLayersAreNotDrawn) {
    // Leaves out the whole layer, whereas kHidden on a node only makes its piece dotted.
    state.layout.LayerShown[1] = false;
    ViewDC dc = PrepareViewDC(canvas, state);
    DrawLayout(dc);
    EXPECT_EQ(canvas.drawn(), Strings{"line 0 0 100 0"});
}

// The current node's red label comes last, so nothing drawn later can cover it. Its node is at
// pixel (100, 0), and the text starts 3 pixels to the right and 5 above. The canvas's font must be
// back to the default afterwards.
TEST_F(LayoutDrawing, PaintLabelsTheCurrentNodeLast) {
    state.display.ShowNumbers = true;
    state.layout.LayerRoot[0]->number = 1;
    state.layout.LayerRoot[0]->next[0]->number = 2;
    state.layout.LayerRoot[1]->number = 3;
    state.layout.LayerRoot[1]->next[0]->number = 4;
    state.layout.CurNode = state.layout.LayerRoot[0]->next[0];
    PaintLayout(canvas, state);
    const Strings texts = canvas.texts();
    ASSERT_EQ(texts.size(), 7u);
    EXPECT_EQ(texts.front(), "text 3 -5 1 @0,0,0 FERROVEL");
    EXPECT_EQ(texts.back(), "text 103 -5 2 @255,0,0 FERROVEL");
    EXPECT_EQ(canvas.font(), Font{});
}

TEST_F(LayoutDrawing, DrawFromDrawsOneChainInItsLayerPen) {
    state.layout.LayerRoot[1]->flags = 0;
    state.display.ShowNumbers = true;
    TrackNode* b = state.layout.LayerRoot[1];
    b->number = 3;
    b->next[0]->number = 4;
    state.layout.CurNode = b->next[0];
    DrawFrom(canvas, state, b);
    // The colour after @ is that of the pen in use, also for texts; their own colour appears in
    // texts(). The last label is therefore listed with a black pen here and as red in the check
    // below.
    EXPECT_EQ(canvas.drawnWithPens(),
              (Strings{"text 3 45 3 @0,0,0 w0 solid", "line 0 50 100 50 @0,191,191 w0 solid",
                       "text 3 45 3 @0,191,191 w0 solid", "text 103 45 4 @0,191,191 w0 solid",
                       "text 103 45 4 @0,0,0 w0 solid"}));
    EXPECT_EQ(canvas.texts().back(), "text 103 45 4 @255,0,0 FERROVEL");
}

TEST_F(LayoutDrawing, DrawFromInThickModeDrawsTheChainWideThenThin) {
    state.display.ThickTrack = true;
    // Only the chain of the given root is drawn: the second layer's straight appears in neither
    // pass.
    DrawFrom(canvas, state, state.layout.LayerRoot[0]);
    EXPECT_EQ(canvas.drawnWithPens(),
              (Strings{"line 0 0 100 0 @192,192,192 w5 solid", "line 0 0 100 0 @0,0,0 w0 solid"}));
}

TEST_F(LayoutDrawing, RelabelTurnsTheOldLabelBlackAndTheNewOneToItsColour) {
    state.display.ShowNumbers = true;
    TrackNode* a = state.layout.LayerRoot[0];
    TrackNode* b = state.layout.LayerRoot[1];
    a->number = 1;
    b->number = 3;
    // CurNode already holds the new node when RelabelCurrent() is called, and the node that was
    // current before is passed as the argument.
    state.layout.CurNode = b;
    RelabelCurrent(canvas, state, a);
    EXPECT_EQ(canvas.texts(),
              (Strings{"text 3 -5 1 @0,0,0 FERROVEL", "text 3 45 3 @255,0,0 FERROVEL"}));
    canvas.clear();
    state.layout.ShiftNode = a;
    // A null old node means there is no label to turn black. With ShiftNode null as well, nothing
    // at all is drawn.
    RelabelShift(canvas, state, nullptr);
    EXPECT_EQ(canvas.texts(), Strings{"text 3 -5 1 @0,128,128 FERROVEL"});
    canvas.clear();
    state.layout.ShiftNode = nullptr;
    RelabelShift(canvas, state, nullptr);
    EXPECT_TRUE(canvas.ops.empty());
}

} // namespace

TEST(GradeBands, EdgesBelongToTheSteeperBand) {
    // The sign of the grade does not matter, so -1.5 falls in band 1 and -12 in band 4, which has
    // no upper limit. A grade that is not a number gets band 0.
    const std::pair<double, int> cases[] = {{0.0, 0},  {0.99, 0},  {1.0, 1},
                                            {-1.5, 1}, {2.0, 2},   {3.99, 3},
                                            {4.0, 4},  {-12.0, 4}, {std::nan(""), 0}};
    for (const auto& [percent, band] : cases) {
        EXPECT_EQ(GradeBand(percent), band) << percent;
    }
}

TEST_F(LayoutDrawing, GradesColourEachPieceByItsBandStillDottedWhenHidden) {
    state.display.ShowGrades = true;
    TrackNode* a = state.layout.LayerRoot[0];
    // Grade is height over the distance given by the stations: 3.5 over 100 is 3.5 %, band 3. The
    // other straight rises 0 over 100 and gets the colour of band 0.
    a->next[0]->station = 100.0;
    a->next[0]->z = 3.5;
    state.layout.LayerRoot[1]->next[0]->station = 100.0;
    ViewDC dc = PrepareViewDC(canvas, state);
    DrawLayout(dc);
    EXPECT_EQ(canvas.drawnWithPens(), (Strings{"line 0 0 100 0 @213,94,0 w2 solid",
                                               "line 0 50 100 50 @0,114,178 w2 dotted"}));
    canvas.clear();
    // Changed in the ViewDC itself, so no new one is needed. The wide pass comes out as without
    // grades, and the grade colours belong to the second pass.
    dc.display.ThickTrack = true;
    DrawLayout(dc);
    EXPECT_EQ(
        canvas.drawnWithPens(),
        (Strings{"line 0 0 100 0 @192,192,192 w5 solid", "line 0 50 100 50 @0,0,0 w0 dotted",
                 "line 0 0 100 0 @213,94,0 w2 solid", "line 0 50 100 50 @0,114,178 w2 dotted"}));
}

TEST_F(LayoutDrawing, TheLegendNamesEveryBandInItsColour) {
    state.display.ShowGrades = true;
    state.view.ViewWidth = 400;
    PaintLayout(canvas, state);
    std::vector<std::string> legend;
    for (const std::string& text : canvas.texts()) {
        // Keeps only black texts in the name font, which are the legend's here, and cuts off
        // colour and font so that position and wording are compared.
        if (text.find(" @0,0,0 arial") != std::string::npos) {
            legend.push_back(text.substr(0, text.find(" @")));
        }
    }
    // The rows start 80 pixels from the right edge of the 400 pixel view and are 10 apart. The
    // literals are split after the dash because a hex escape takes in every hex digit that
    // follows, so the upper limit would become part of it.
    EXPECT_EQ(legend, (Strings{"text 320 8 below 1 %",
                               "text 320 18 1\xE2\x80\x93"
                               "2 %",
                               "text 320 28 2\xE2\x80\x93"
                               "3 %",
                               "text 320 38 3\xE2\x80\x93"
                               "4 %",
                               "text 320 48 4 % and more"}));
}

// Both rails half the gauge from the centre line, in the layer's pen, dotted when hidden; at
// half a pixel to the mm the sleepers would run together and are left out.
TEST_F(LayoutDrawing, RailsInPlaceOfTheCentreLine) {
    state.display.ShowRails = true;
    ViewDC dc = PrepareViewDC(canvas, state);
    DrawLayout(dc);
    // Half the gauge is 4.5 pixels, and halves go to the smaller row number: -4.5 becomes -5 and
    // 4.5 becomes 4, which keeps the rails 9 pixels apart.
    EXPECT_EQ(canvas.drawnWithPens(),
              (Strings{"line 0 -5 100 -5 @0,0,0 w0 solid", "line 0 4 100 4 @0,0,0 w0 solid",
                       "line 0 45 100 45 @0,0,0 w0 dotted", "line 0 54 100 54 @0,0,0 w0 dotted"}));
    // Thick track lays its band under them.
    state.display.ThickTrack = true;
    canvas.clear();
    dc = PrepareViewDC(canvas, state);
    DrawLayout(dc);
    const Strings drawn = canvas.drawnWithPens();
    // Two lines from the wide pass, one for each straight, then two rails for each. The first rail
    // is therefore at index 2.
    ASSERT_EQ(drawn.size(), 6u);
    EXPECT_EQ(drawn[0], "line 0 0 100 0 @192,192,192 w5 solid");
    EXPECT_EQ(drawn[2], "line 0 -5 100 -5 @0,0,0 w0 solid");
}

// Rails less than two pixels apart are drawn as the centre line, exactly as without the style.
TEST_F(LayoutDrawing, RailsTooCloseFallBackToTheCentreLine) {
    // 3 mm at half a pixel to the mm is 1.5 pixels, under the limit of two; the gauge of 9 in the
    // test above gives 4.5.
    state.library.TrackGauge = 3.0;
    ViewDC dc = PrepareViewDC(canvas, state);
    DrawLayout(dc);
    const Strings without = canvas.drawnWithPens();
    state.display.ShowRails = true;
    canvas.clear();
    dc = PrepareViewDC(canvas, state);
    DrawLayout(dc);
    EXPECT_EQ(canvas.drawnWithPens(), without);
}

// At a pixel to the mm an N straight of 100 mm has 25 sleepers, 4 mm apart, 16.25 mm long and
// 1.6 mm wide, in a paler pen, under its two rails.
TEST_F(TrackDrawing, RailsOverSleepersOfTheLibrarysScale) {
    state.library.TrackGauge = 9.0;
    // The ratio is taken from the name: 650 / 160 = 4.06 mm spacing goes 24.6 times into 100 mm,
    // which rounds to 25 sleepers exactly 4 mm apart.
    state.library.ScaleName = "N 1:160";
    state.display.ShowRails = true;
    TrackNode* p = node(10, 50, row(KindStraight, 1));
    p->next[0] = node(110, 50);
    state.layout.LayerRoot[0] = p;
    state.display.ShowGrid = state.display.ShowFrame = state.display.ShowBoxes = false;
    ViewDC dc = PrepareViewDC(canvas, state);
    DrawLayout(dc);
    const Strings drawn = canvas.drawnWithPens();
    // Four outline lines for each sleeper, then the two rails. The rails take the last two places,
    // 100 and 101, so they lie on top.
    ASSERT_EQ(drawn.size(), 25u * 4u + 2u);
    EXPECT_EQ(
        Strings(drawn.begin(), drawn.begin() + 4),
        (Strings{"line 11 58 13 58 @127,127,127 w0 solid", "line 13 58 13 42 @127,127,127 w0 solid",
                 "line 13 42 11 42 @127,127,127 w0 solid",
                 "line 11 42 11 58 @127,127,127 w0 solid"}));
    // The last sleeper stands 2 mm before the end, as the first 2 mm after the start.
    EXPECT_EQ(drawn[24 * 4], "line 107 58 109 58 @127,127,127 w0 solid");
    EXPECT_EQ(drawn[100], "line 10 45 110 45 @0,0,0 w0 solid");
    EXPECT_EQ(drawn[101], "line 10 54 110 54 @0,0,0 w0 solid");
}

// Each route of a turnout keeps both its rails: two arcs about the diverging route's centre,
// a gauge apart, and two lines along the straight one.
TEST_F(TrackDrawing, EachRouteOfATurnoutHasBothRails) {
    state.library.TrackGauge = 9.0;
    state.display.ShowRails = true;
    TrackNode* p = piece(KindTurnout, 2, 0);
    p->type->radius = 200.0;
    ViewDC dc = PrepareViewDC(canvas, state);
    // DrawPiece() is called directly here, not through DrawLayout(), so the test switches the
    // rails on in the ViewDC itself.
    dc.rails = true;
    DrawPiece(dc, *p);
    Strings rails;
    for (const RecordingCanvas::Op& op : canvas.ops) {
        // Rails use the default black pen in this layer, so this drops the sleepers, which have a
        // paler one.
        if (op.pen == Pen{}) {
            rails.push_back(op.what);
        }
    }
    ASSERT_EQ(rails.size(), 4u);
    EXPECT_TRUE(rails[0].starts_with("arc ")) << rails[0];
    EXPECT_TRUE(rails[1].starts_with("arc ")) << rails[1];
    EXPECT_EQ(rails[2], "line 10 45 110 45");
    EXPECT_EQ(rails[3], "line 10 54 110 54");
    int left[2] = {};
    int right[2] = {};
    for (int i = 0; i < 2; ++i) {
        // Reads the left and right edges of the arc's box and skips the top, so two conversions
        // are expected.
        ASSERT_EQ(std::sscanf(rails[static_cast<size_t>(i)].c_str(), "arc %d %*d %d", &left[i],
                              &right[i]),
                  2);
    }
    // A box is two radii wide: 2 * 195.5 = 391 for the inner rail, which comes first, and 2 *
    // 204.5 = 409 for the outer. The difference is twice the gauge, with 2 pixels allowed for
    // rounding the edges.
    EXPECT_NEAR((right[1] - left[1]) - (right[0] - left[0]), 2 * 9, 2);
}
