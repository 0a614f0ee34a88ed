// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app_state.h"
#include "geometry/heading_memo.h"
#include "model/nodes.h"
#include "support/fake_platform.h"
#include "support/layout_generator.h"
#include "support/recording_canvas.h"
#include "units/numbers.h"
#include "view/projection.h"
#include "view/recompute.h"
#include "view/track_drawing.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

bool Holds(const WinRect& outer, const WinRect& inner) {
    return outer.left <= inner.left && inner.right <= outer.right && outer.top <= inner.top &&
           inner.bottom <= outer.bottom;
}

bool HasArcs(const TrackNode& node) {
    if (!node.type) {
        return false;
    }
    switch (node.type->kind) {
    case KindCurve:
    case KindTurntable:
    case KindTurnout:
    case KindTurnoutB:
    case KindTurnout3:
        return true;
    default:
        return false;
    }
}

// Drawing passes over the arcs whose bound lies outside the view, so the bound must hold every
// arc box of every piece, and the headings a pass keeps must give the boxes worked out afresh:
// curves tightened on a grade, turnouts entered at any end, two-arc turnouts and turntables, at
// scales that push the boxes against the window range.
TEST(NodeArcBound, HoldsEveryArcBoxOfThePiece) {
    FakePlatform platform;
    AppState state(platform);
    GenerateLayout(state, 2000);
    auto mainLineEnd = [&state](int layer) {
        TrackNode* end = state.layout.LayerRoot[layer];
        while (!end->isOpenEnd()) {
            end = end->next[0];
        }
        return end;
    };
    TrackType* turntable = AddTurntableRow(state.library, "T", 150.0, 15.0);
    AppendPiece(state, mainLineEnd(7), turntable);
    // A turnout with a curved through route of its own, in each of its three variants.
    for (int variant = 0; variant < 3; ++variant) {
        TrackType& row = state.library.TrackTypes.at(state.library.TrackTypeCount++);
        row.kind = KindTurnoutB;
        row.variant = static_cast<uint8_t>(variant);
        row.ends = 2;
        row.radius = 400.0;
        row.aux = 900.0;
        row.end[0] = {100.0, 10.0, DegToRad(10.0)};
        row.end[1] = {100.0, 20.0, DegToRad(20.0)};
        AppendPiece(state, mainLineEnd(6), &row);
    }
    int checked = 0;
    int unbounded = 0;
    // Kept over the whole layout, as a drawing pass keeps it.
    HeadingMemo headings;
    for (const bool projected : {false, true}) {
        state.display.Projected = projected;
        RecomputeLayout(state);
        for (const double scale : {0.05, 1.0, 40.0}) {
            state.view.XScale = state.view.YScale = scale;
            state.view.XOrigin = -300.0;
            state.view.YOrigin = 200.0;
            state.view.ViewHeight = 900;
            WalkLayout(state.layout, [&](TrackNode* node) {
                if (!HasArcs(*node)) {
                    return;
                }
                const std::optional<WinRect> bound = NodeArcBound(state.view, *node);
                if (!bound) {
                    ++unbounded;
                    return;
                }
                for (int box = 0; box < 2; ++box) {
                    const WinRect kept =
                        NodeArcBox(state.view, state.display, *node, box, headings);
                    HeadingMemo fresh;
                    const WinRect afresh = NodeArcBox(state.view, state.display, *node, box, fresh);
                    EXPECT_TRUE(Holds(*bound, kept))
                        << "node " << node->number << " box " << box << " scale " << scale;
                    EXPECT_TRUE(kept.left == afresh.left && kept.top == afresh.top &&
                                kept.right == afresh.right && kept.bottom == afresh.bottom)
                        << "node " << node->number << " box " << box;
                }
                ++checked;
            });
        }
    }
    EXPECT_GT(checked, 500);
    // At the largest scale most of the layout lies beyond the window range.
    EXPECT_GT(unbounded, 100);
}

// A canvas that shows the window square 0..100 only.
class WindowCanvas : public RecordingCanvas {
public:
    bool mayShow(int left, int top, int right, int bottom) const override {
        return left <= 100 && right >= 0 && top <= 100 && bottom >= 0;
    }
};

TEST(NodeArcBound, AnArcIsDrawnWhereItsBoxReachesIntoTheViewAndSkippedFarOutside) {
    FakePlatform platform;
    AppState state(platform);
    state.view.XScale = state.view.YScale = 1.0;
    state.view.XOrigin = state.view.YOrigin = 0.0;
    state.view.ViewHeight = 100;
    TrackType* curve = AddCurveRows(state.library, "R", 20.0, 90.0);
    NewLayout(state);
    TrackNode* root = state.layout.LayerRoot[0];
    AppendPiece(state, root, curve);
    struct Case {
        double x;
        bool drawn;
    };
    // Heading east from (x, 50) the curve turns left about (x, 70): its box is x - 20 .. x + 20,
    // and what may be passed over lies more than twice the radius away. Beyond the window
    // range, where projected values keep no order, the arc is drawn from the world and cut to
    // the window, which leaves nothing of it here.
    for (const Case& c : {Case{-15.0, true}, Case{-60.0, false}, Case{115.0, true},
                          Case{160.0, false}, Case{-1000.0, false}, Case{-40000.0, false}}) {
        root->x = c.x;
        root->y = 50.0;
        RecomputeLayout(state);
        WindowCanvas canvas;
        ViewDC dc = PrepareViewDC(canvas, state);
        DrawPiece(dc, *root);
        ReleaseViewDC(dc);
        EXPECT_EQ(canvas.drawn().size(), c.drawn ? 1u : 0u) << c.x;
    }
}

} // namespace
