// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/track_drawing.h"

#include "geometry/flex_path.h"
#include "geometry/placement.h"
#include "kinds/kind_behaviour.h"
#include "kinds/shaped.h"
#include "model/nodes.h"
#include "platform/reports.h"
#include "units/numbers.h"
#include "view/far_strokes.h"
#include "view/frame_drawing.h"
#include "view/grade_bands.h"
#include "view/rail_drawing.h"
#include "view/track_paths.h"
#include "view/view_context.h"
#include "view/view_transform.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace {

// Paints the layout and its labels onto a Canvas. A caller builds a ViewDC with PrepareViewDC,
// which gathers the view, switches, pens and marker cell size, draws through it, and ends with
// ReleaseViewDC. A full drawing lays down grid and frame, then pieces with their node labels, then
// piece labels, so that later output covers earlier. DrawPiece picks one way to draw a piece, and
// strokes whose points do not project exactly go to the far-stroke functions instead. The ViewDC's
// gradePens and rails flags are shared state that the drawing functions switch on and off around
// their walks.
constexpr std::array<Colour, kLayerCount> kLayerColours{{
    {0, 0, 0},
    {0, 191, 191},
    {191, 191, 0},
    {0, 0, 255},
    {191, 0, 0},
    {191, 0, 191},
    {0, 191, 0},
    {0, 0, 191},
}};

constexpr char kDegreeSign[] = "\xC2\xB0";

// Colour needs some width to be told apart on screen.
constexpr int kGradePenWidth = 2;
constexpr int kLegendSwatch = 24;
constexpr int kLegendMargin = 8;

const ViewState& viewOf(const ViewDC& dc) {
    return dc.view;
}
const DisplaySwitches& displayOf(const ViewDC& dc) {
    return dc.display;
}

// Either end may be null, as at an open end, and then nothing is drawn. Whole-pixel coordinates
// are used only if both ends project exactly; one far end is enough to send the line to
// DrawFarLine.
void DrawLine(ViewDC& dc, const TrackNode* a, const TrackNode* b) {
    if (a && b && SegmentVisible(viewOf(dc), *a, *b)) {
        const ViewState& view = viewOf(dc);
        if (!ProjectsExactly(view, a->x, a->y) || !ProjectsExactly(view, b->x, b->y)) {
            DrawFarLine(*dc.canvas, view, a->x, a->y, b->x, b->y);
            return;
        }
        dc.canvas->drawLine(NodeWinX(view, *a), NodeWinY(view, *a), NodeWinX(view, *b),
                            NodeWinY(view, *b));
    }
}

void DrawCentreCross(ViewDC& dc, int cx, int cy) {
    // The cross is drawn in the middle of a piece's strokes, so the pen must be put back for the
    // strokes that follow.
    const Pen previous = dc.canvas->pen();
    dc.canvas->setPen(dc.CrossPen);
    dc.canvas->drawLine(cx - 2, cy - 2, cx + 3, cy + 3);
    dc.canvas->drawLine(cx - 2, cy + 2, cx + 3, cy - 3);
    dc.canvas->setPen(previous);
}

void DrawCentreCross(ViewDC& dc, const WinRect& box) {
    if (displayOf(dc).ShowCentres) {
        // The box was built around the circle, so its middle is the centre: sides at 10 and 50
        // give 30.
        DrawCentreCross(dc, (box.left + box.right) / 2, (box.top + box.bottom) / 2);
    }
}

void DrawFarCentreCross(ViewDC& dc, const Circle& circle) {
    int cx = 0;
    int cy = 0;
    // FarCentre supplies the pixel position and its result decides whether there is a cross to
    // draw, since a far circle has no box to take the middle of.
    if (displayOf(dc).ShowCentres && FarCentre(viewOf(dc), circle, cx, cy)) {
        DrawCentreCross(dc, cx, cy);
    }
}

// Whether anything of the piece's arcs, or of their centre crosses, could be seen: a box is
// not worked out for an arc far outside the view.
bool ArcsMayShow(const ViewDC& dc, const TrackNode& p) {
    const std::optional<WinRect> bound = NodeArcBound(viewOf(dc), p);
    if (!bound) {
        // Without a bound nothing can be ruled out, so the arcs count as visible and the later
        // steps decide.
        return true;
    }
    // Half the pen's width covers the stroke's spill and the 8 pixels the centre cross, whose arms
    // reach at most 3. A pen of width 4 gives a margin of 10.
    const int margin = dc.canvas->pen().width / 2 + 8;
    return dc.canvas->mayShow(bound->left - margin, bound->top - margin, bound->right + margin,
                              bound->bottom + margin);
}

// The order of the ends matters: the canvas draws counter-clockwise from `from` to `to`, so
// swapping them gives the rest of the circle. boxIndex chooses which circle of the piece the arc
// lies on.
void DrawArc(ViewDC& dc, const TrackNode* from, const TrackNode* to, const TrackNode& p,
             int boxIndex) {
    if (from && to && SegmentVisible(viewOf(dc), *from, *to) && ArcsMayShow(dc, p)) {
        const ViewState& view = viewOf(dc);
        const Circle circle = PieceCircle(displayOf(dc), p, boxIndex, dc.headings);
        // The arc call takes the box and both ends in whole pixels, so the circle and the two
        // points must all project exactly.
        if (!CircleProjectsExactly(view, circle) || !ProjectsExactly(view, from->x, from->y) ||
            !ProjectsExactly(view, to->x, to->y)) {
            DrawFarArc(*dc.canvas, view, circle, from->x, from->y, to->x, to->y);
            DrawFarCentreCross(dc, circle);
            return;
        }
        const WinRect box = ArcBoxAround(view, circle.cx, circle.cy, circle.r);
        dc.canvas->drawArc(box, NodeWinX(view, *from), NodeWinY(view, *from), NodeWinX(view, *to),
                           NodeWinY(view, *to));
        DrawCentreCross(dc, box);
    }
}

// Whether the rails of the piece could be seen, from its nodes and the circle that holds its
// arcs, before any arc is worked out. The routes of a piece drawn from its shape may bow out
// past its ends, so it is always worked out.
bool railsMayShow(const ViewDC& dc, const TrackNode& p) {
    if (p.type->shape) {
        return true;
    }
    // Starts as a single point at the node and grows by each joined end; null ends are skipped.
    WorldBox box{p.x, p.y, p.x, p.y};
    for (const TrackNode* n : p.next) {
        if (n) {
            box = Union(box, {n->x, n->y, n->x, n->y});
        }
    }
    // The nodes alone do not bound a curve, which can bow out past them, so the square around the
    // bounding circle is added.
    if (KindOf(*p.type).arcs != PieceArcs::None) {
        const Circle bound = PieceArcBound(p);
        box = Union(
            box, {bound.cx - bound.r, bound.cy - bound.r, bound.cx + bound.r, bound.cy + bound.r});
    }
    // The box so far holds centre lines only; rails and sleepers reach further out by RailsReach.
    return MayShowWorld(*dc.canvas, viewOf(dc), Widened(box, RailsReach(dc.measures)));
}

// A part of a piece drawn from its shape, by the rules of the pieces drawn node to node.
void DrawWorldPart(ViewDC& dc, const WorldPart& part) {
    const ViewState& view = viewOf(dc);
    // A part is left out only when both its ends are hidden by height, so one that climbs into the
    // visible range is drawn whole.
    if (!HeightVisible(view, part.za) && !HeightVisible(view, part.zb)) {
        return;
    }
    // Worked out once, for the line and the arc alike; the arc also needs its circle to pass.
    const bool exact =
        ProjectsExactly(view, part.ax, part.ay) && ProjectsExactly(view, part.bx, part.by);
    if (!part.arc) {
        if (!exact) {
            DrawFarLine(*dc.canvas, view, part.ax, part.ay, part.bx, part.by);
            return;
        }
        dc.canvas->drawLine(WorldToWinX(view, part.ax), WorldToWinY(view, part.ay),
                            WorldToWinX(view, part.bx), WorldToWinY(view, part.by));
        return;
    }
    // Counter-clockwise from the start of the turn to its end, or back for a turn to the right.
    const bool left = part.turn > 0;
    const double fromX = left ? part.ax : part.bx;
    const double fromY = left ? part.ay : part.by;
    const double toX = left ? part.bx : part.ax;
    const double toY = left ? part.by : part.ay;
    const Circle circle{part.cx, part.cy, part.r};
    if (!exact || !CircleProjectsExactly(view, circle)) {
        DrawFarArc(*dc.canvas, view, circle, fromX, fromY, toX, toY);
        DrawFarCentreCross(dc, circle);
        return;
    }
    const WinRect box = ArcBoxAround(view, circle.cx, circle.cy, circle.r);
    dc.canvas->drawArc(box, WorldToWinX(view, fromX), WorldToWinY(view, fromY),
                       WorldToWinX(view, toX), WorldToWinY(view, toY));
    DrawCentreCross(dc, box);
}

void DrawWorldLine(ViewDC& dc, double ax, double ay, double bx, double by) {
    const ViewState& view = viewOf(dc);
    if (!ProjectsExactly(view, ax, ay) || !ProjectsExactly(view, bx, by)) {
        DrawFarLine(*dc.canvas, view, ax, ay, bx, by);
        return;
    }
    dc.canvas->drawLine(WorldToWinX(view, ax), WorldToWinY(view, ay), WorldToWinX(view, bx),
                        WorldToWinY(view, by));
}

// A bent flexible piece as chords that keep within a fraction of a pixel of it, at any scale
// and on paper as on the screen.
void DrawBentFlex(ViewDC& dc, const TrackNode& p) {
    // A bent piece is drawn toward its first neighbour, and without one there is nothing to draw.
    const TrackNode* n = p.next.size() > 0 ? p.next[0] : nullptr;
    if (!n) {
        return;
    }
    const ViewState& view = viewOf(dc);
    const FlexBend bend = PlacedFlexBend(displayOf(dc), p);
    // The piece lies within its length of its node.
    const double reach = bend.length;
    // The square around the node is tested only if its corners project exactly. Otherwise the test
    // is skipped and the chords are drawn, each choosing its own projection.
    if (ProjectsExactly(view, p.x - reach, p.y - reach) &&
        ProjectsExactly(view, p.x + reach, p.y + reach)) {
        const int margin = dc.canvas->pen().width / 2 + 2;
        // The y signs are crossed because window y runs downward: p.y + reach is the upper edge of
        // the box.
        if (!dc.canvas->mayShow(
                WorldToWinX(view, p.x - reach) - margin, WorldToWinY(view, p.y + reach) - margin,
                WorldToWinX(view, p.x + reach) + margin, WorldToWinY(view, p.y - reach) + margin)) {
            return;
        }
    }
    constexpr double kChordPixels = 0.25;
    // The allowed error is turned from pixels into world units: at a scale of 0.5 a quarter pixel
    // is 0.5 units. The lower bound of 1e-9 keeps the division from meeting zero.
    ForEachFlexChord(
        displayOf(dc), p, dc.headings, kChordPixels / std::max(view.XScale, 1e-9),
        [&dc](double ax, double ay, double bx, double by) { DrawWorldLine(dc, ax, ay, bx, by); });
}

std::string legendText(const ViewDC& dc, const TrackNode& node) {
    const bool inch = dc.units.InchUnits;
    // Inches get one decimal and the other unit none; the same choice serves all three
    // coordinates.
    const int decimals = inch ? 1 : 0;
    std::string text = FormatLength(node.x, decimals, inch);
    text += ' ';
    text += FormatLength(node.y, decimals, inch);
    text += ' ';
    text += FormatLength(node.z, decimals, inch);
    text += ' ';
    text += std::to_string(NodeWinAngle(node));
    text += kDegreeSign;
    return text;
}

std::string pieceName(const ViewDC& dc, const TrackNode& node) {
    if (node.isOpenEnd()) {
        return {};
    }
    // A piece with a length of its own is named by that length, not by its type. The open-end test
    // has to come first, because node.type is dereferenced here.
    if (HasNodeLength(*node.type)) {
        return FormatLength(node.flexLength, 1, dc.units.InchUnits);
    }
    return node.type->name;
}

void drawMarkerCross(ViewDC& dc, int tx, int ty) {
    // A third of the cell to each side makes the cross two thirds of a cell wide: a width of 9
    // gives arms from -3 to +3.
    const int w = dc.CharWidth / 3;
    const int h = dc.CharHeight / 3;
    const Pen previous = dc.canvas->pen();
    dc.canvas->setPen(dc.CrossPen);
    dc.canvas->drawLine(tx - w, ty + h, tx + w, ty - h);
    dc.canvas->drawLine(tx - w, ty - h, tx + w, ty + h);
    dc.canvas->setPen(previous);
}

void relabel(Canvas& canvas, ViewContext& state, const TrackNode* previous, const TrackNode* now,
             Colour colour) {
    if (!previous && !now) {
        return;
    }
    ViewDC dc = PrepareViewDC(canvas, state);
    // The old label goes first, so that where the two overlap, or are the same node, the new
    // colour is what remains.
    if (previous) {
        DrawLabel(dc, *previous, LabelColour);
    }
    if (now) {
        DrawLabel(dc, *now, colour);
    }
    ReleaseViewDC(dc);
}

// The piece of the node in the pen its grade or hidden mark asks for.
void drawNodePiece(ViewDC& dc, const TrackNode& n) {
    // Grade colours win over the hidden pen, and a hidden piece then keeps its grade colour and
    // width but turns dotted. With neither, the piece is drawn in the pen the caller has set,
    // which is how thick, thin and layer pens reach it.
    if (dc.gradePens) {
        const Pen previous = dc.canvas->pen();
        Pen pen = dc.GradePens[GradeBand(GradePercent(n))];
        if (n.hidden()) {
            pen.style = PenStyle::Dotted;
        }
        dc.canvas->setPen(pen);
        DrawPiece(dc, n);
        dc.canvas->setPen(previous);
    } else if (n.hidden()) {
        const Pen previous = dc.canvas->pen();
        dc.canvas->setPen(dc.HiddenPen);
        DrawPiece(dc, n);
        dc.canvas->setPen(previous);
    } else {
        DrawPiece(dc, n);
    }
}

} // namespace

ViewDC PrepareViewDC(Canvas& canvas, ViewContext& state) {
    return PrepareViewDC(canvas, state, state.view);
}

// The view is passed separately, so a drawing can use another view than the state's own. Font and
// text colour are changed on the canvas here, so each call needs its ReleaseViewDC to bring the
// font back.
ViewDC PrepareViewDC(Canvas& canvas, ViewContext& state, const ViewState& view) {
    ViewDC dc;
    dc.canvas = &canvas;
    dc.state = &state;
    dc.view = view;
    dc.display = state.display;
    dc.units = state.units;
    dc.shown = state.layout.LayerShown;
    dc.previousFont = canvas.font();
    canvas.setFont(Font{kMarkerFace, 7});
    // Measured after the marker font is set: the cell size places the labels and bounds the area
    // that DrawLabel tests.
    const TextExtent cell = canvas.textExtent("@");
    dc.CharWidth = static_cast<int16_t>(cell.width);
    dc.CharHeight = static_cast<int16_t>(cell.height);
    canvas.setTextColour(LabelColour);

    // As wide as the track gauge at the view's scale, so the thick band grows with the zoom.
    dc.ThickPen = {{192, 192, 192}, ClampedInt(view.XScale * state.library.TrackGauge)};
    dc.ThinPen = {};
    for (int layer = 0; layer < kLayerCount; ++layer) {
        // Without ColorMode every layer gets the default colour, but the pens are still filled in,
        // so callers can index them either way.
        dc.LayerPens[layer] = {state.display.ColorMode ? kLayerColours[layer] : Colour{}};
    }
    dc.CrossPen = {};
    dc.GridPen = {{0, 128, 0}};
    dc.FramePen = {{128, 0, 0}};
    dc.HiddenPen = {{}, 0, PenStyle::Dotted};
    for (int band = 0; band < kGradeBandCount; ++band) {
        dc.GradePens[band] = {kGradeColours[band], kGradePenWidth};
    }
    dc.measures = MeasuresOf(state.library.TrackGauge, state.library.ScaleName);

    if (DebugOutputEnabled()) {
        DebugPrintf("box size %d %d\n", dc.CharWidth, dc.CharHeight);
        const double v = state.library.LibraryArcHeight;
        DebugPrintf("bounds: %d %d %d %d\n", -WorldToWinX(view, v), WorldToWinY(view, v),
                    WorldToWinX(view, v) + view.ViewWidth, view.ViewHeight - WorldToWinY(view, v));
    }
    return dc;
}

void ReleaseViewDC(ViewDC& dc) {
    // Only the font is put back here; the drawing functions restore the pens they change.
    dc.canvas->setFont(dc.previousFont);
}

void PaintLayout(Canvas& canvas, ViewContext& state) {
    ViewDC dc = PrepareViewDC(canvas, state);
    DrawLayout(dc);
    if (state.layout.CurNode) {
        // Drawn again after the layout, in CurrentColour, because the walk has already drawn node
        // labels in LabelColour.
        DrawLabel(dc, *state.layout.CurNode, CurrentColour);
    }
    if (state.display.ShowGrades) {
        DrawGradeLegend(dc);
    }
    ReleaseViewDC(dc);
}

void DrawGradeLegend(ViewDC& dc) {
    Canvas& canvas = *dc.canvas;
    const Font previousFont = canvas.font();
    const Pen previousPen = canvas.pen();
    const Colour previousColour = canvas.textColour();
    canvas.setFont(Font{"arial", 8});
    int textWidth = 0;
    int rowHeight = 0;
    // All bands are measured before the first is drawn, since the widest text sets the left edge
    // and the tallest the row height.
    for (int band = 0; band < kGradeBandCount; ++band) {
        const TextExtent extent = canvas.textExtent(GradeBandText(band));
        textWidth = std::max(textWidth, extent.width);
        rowHeight = std::max(rowHeight, extent.height);
    }
    // Counted back from the right edge: a view 800 wide with texts 60 wide puts the swatches at
    // 702 to 726 and the texts at 732 to 792, which leaves the margin of 8.
    const int left = viewOf(dc).ViewWidth - kLegendMargin - textWidth - kLegendSwatch - 6;
    canvas.setTextColour(LabelColour);
    for (int band = 0; band < kGradeBandCount; ++band) {
        // Rows go down from the margin: with rows 14 high, band 2 starts at 36 and its swatch lies
        // at 43.
        const int top = kLegendMargin + band * rowHeight;
        canvas.setPen({kGradeColours[band], 4});
        canvas.drawLine(left, top + rowHeight / 2, left + kLegendSwatch, top + rowHeight / 2);
        canvas.drawText(left + kLegendSwatch + 6, top, GradeBandText(band));
    }
    canvas.setPen(previousPen);
    canvas.setTextColour(previousColour);
    canvas.setFont(previousFont);
}

void DrawLayout(ViewDC& dc) {
    DrawGrid(dc);
    DrawFrame(dc);
    const Layout& layout = dc.state->layout;
    Canvas& canvas = *dc.canvas;
    const Pen previous = canvas.pen();
    // In this mode the thick bands of all shown layers are laid before any thin line, so one
    // layer's band cannot cover another's centre line. The grade and rail flags are set only after
    // the bands, as otherwise the grade pens would replace the thick one.
    if (displayOf(dc).ThickTrack) {
        canvas.setPen(dc.ThickPen);
        for (int layer = 0; layer < kLayerCount; ++layer) {
            if (dc.shown[layer]) {
                DrawChain(dc, layout.LayerRoot[layer]);
            }
        }
        canvas.setPen(dc.ThinPen);
        dc.gradePens = displayOf(dc).ShowGrades;
        dc.rails = displayOf(dc).ShowRails;
        for (int layer = 0; layer < kLayerCount; ++layer) {
            if (dc.shown[layer] && layout.LayerRoot[layer]) {
                DrawLabel(dc, *layout.LayerRoot[layer], LabelColour);
                DrawChain(dc, layout.LayerRoot[layer]);
            }
        }
    } else {
        // There is only one pass here, so the flags can be set at once. Each layer sets its own
        // pen, which is what pieces without a grade or hidden mark are drawn in.
        dc.gradePens = displayOf(dc).ShowGrades;
        dc.rails = displayOf(dc).ShowRails;
        for (int layer = 0; layer < kLayerCount; ++layer) {
            if (dc.shown[layer] && layout.LayerRoot[layer]) {
                canvas.setPen(dc.LayerPens[layer]);
                DrawLabel(dc, *layout.LayerRoot[layer], LabelColour);
                DrawChain(dc, layout.LayerRoot[layer]);
            }
        }
    }
    // Cleared so that whatever is drawn next with this ViewDC uses the caller's pen and plain
    // strokes again.
    dc.gradePens = false;
    dc.rails = false;
    canvas.setPen(previous);
    if (dc.labels) {
        DrawPieceLabels(dc);
    }
}

void DrawPieceLabels(ViewDC& dc) {
    Canvas& canvas = *dc.canvas;
    const Font previousFont = canvas.font();
    const Colour previousColour = canvas.textColour();
    canvas.setFont(Font{"arial", 6});
    canvas.setTextColour(LabelColour);
    const ViewState& view = viewOf(dc);
    LabelJob& job = *dc.labels;
    // Placing is done once and kept in the job, so a later drawing with the same job shows the
    // same labels in the same world positions. It has to follow setFont above, as the texts are
    // measured in that font.
    if (!job.placement) {
        const double pxPerWorldX = std::abs(view.XScale);
        const double pxPerWorldY = std::abs(view.YScale);
        job.placement = PlaceLabels(
            dc.state->layout, job.layers, displayOf(dc), RailsReach(dc.measures),
            [&](const std::string& text) {
                const TextExtent extent = canvas.textExtent(text);
                // Placement works in world units, so the pixel size is divided by the scale: a
                // text 40 pixels wide at a scale of 0.5 takes 80 units.
                return WorldSize{extent.width / pxPerWorldX, extent.height / pxPerWorldY};
            },
            &view);
    }
    for (const PieceLabel& label : job.placement->labels) {
        const WorldBox& box = label.box;
        // Layer numbers wrap around kLayerCount to index the shown flags. A text has no far-stroke
        // form, so a label whose corner does not project exactly is left out.
        if (!dc.shown[label.node->layer % kLayerCount] || !MayShowWorld(canvas, view, box) ||
            !ProjectsExactly(view, box.left, box.top)) {
            continue;
        }
        canvas.drawText(WorldToWinX(view, box.left), WorldToWinY(view, box.top), label.text);
    }
    canvas.setTextColour(previousColour);
    canvas.setFont(previousFont);
}

void DrawChain(ViewDC& dc, TrackNode* node) {
    // Two walks put the labels above all pieces of the chain. In the single walk below, a later
    // piece may run over an earlier label.
    if (dc.labelsAfterPieces) {
        WalkTree(node, [&dc](TrackNode* n) { drawNodePiece(dc, *n); });
        WalkTree(node, [&dc](TrackNode* n) { DrawLabel(dc, *n, LabelColour); });
        return;
    }
    WalkTree(node, [&dc](TrackNode* n) {
        drawNodePiece(dc, *n);
        DrawLabel(dc, *n, LabelColour);
    });
}

void DrawPiece(ViewDC& dc, const TrackNode& p) {
    // The tests below dereference the type, so a node without one must leave here.
    if (!p.type) {
        return;
    }
    // Comes before the rails test, so a turntable is a circle whether or not rails are shown.
    if (KindOf(*p.type).arcs == PieceArcs::Turntable) {
        if (NodeVisible(viewOf(dc), p) && ArcsMayShow(dc, p)) {
            const Circle circle = PieceCircle(displayOf(dc), p, 0, dc.headings);
            if (!CircleProjectsExactly(viewOf(dc), circle)) {
                DrawFarCircle(*dc.canvas, viewOf(dc), circle);
                DrawFarCentreCross(dc, circle);
                return;
            }
            const WinRect box = ArcBoxAround(viewOf(dc), circle.cx, circle.cy, circle.r);
            dc.canvas->drawEllipse(box);
            DrawCentreCross(dc, box);
        }
        return;
    }
    // Rails replace the simpler forms below for fans, shaped and bent pieces alike. Where they
    // would lie too close together, the piece falls through to its centre lines.
    if (dc.rails && RailsShowAt(viewOf(dc), dc.measures, dc.canvas->dpiY())) {
        // A cheap test from the nodes and the bounding circle, made before PiecePaths works out
        // the routes.
        if (!railsMayShow(dc, p)) {
            return;
        }
        DrawRails(*dc.canvas, viewOf(dc), PiecePaths(p, displayOf(dc), dc.headings, &viewOf(dc)),
                  dc.measures);
        return;
    }
    // A fan is straight lines from its node to each of its ends; DrawLine passes over the null
    // ones.
    if (KindOf(*p.type).fan) {
        for (int i = 0; i < p.ends(); ++i) {
            DrawLine(dc, &p, p.next[i]);
        }
        return;
    }
    if (p.type->shape) {
        // One test serves the whole piece; its parts are then checked only for height.
        if (ArcsMayShow(dc, p)) {
            ForEachShapedPart(p, [&dc](const WorldPart& part) { DrawWorldPart(dc, part); });
        }
        return;
    }
    // Only a bent piece needs chords. A straight one goes on to the strokes below.
    if (HasNodeLength(*p.type) && FlexIsBent(p)) {
        DrawBentFlex(dc, p);
        return;
    }
    // Open ends have nothing to draw; a text row can only come from a layout file.
    for (const Stroke& s : PieceStrokes(p)) {
        if (s.arc) {
            DrawArc(dc, StrokeNode(p, s.from), StrokeNode(p, s.to), p, s.box);
        } else {
            DrawLine(dc, StrokeNode(p, s.from), StrokeNode(p, s.to));
        }
    }
}

void DrawLabel(ViewDC& dc, const TrackNode& node, Colour colour) {
    if (!NodeVisible(viewOf(dc), node)) {
        return;
    }
    const DisplaySwitches& display = displayOf(dc);
    Canvas& canvas = *dc.canvas;
    // The longest label, the legend with its number, is well under this many cells.
    constexpr int kLongestLabel = 64;
    const int x = NodeWinX(viewOf(dc), node);
    const int y = NodeWinY(viewOf(dc), node);
    // Reaches further than the text is shifted below: one cell left, two up, one down, and 64 to
    // the right, which is 384 pixels for cells 6 wide.
    if (!canvas.mayShow(x - dc.CharWidth, y - 2 * dc.CharHeight, x + kLongestLabel * dc.CharWidth,
                        y + dc.CharHeight)) {
        return;
    }
    const int a = NodeWinAngle(node);
    int tx = x;
    int ty = y;
    std::string text;
    // On paper the marker is a cross drawn as strokes on the node itself, and the text starts half
    // a cell to its right. On screen the marker is a character at the front of the text.
    if (dc.paper) {
        if (display.ShowBoxes) {
            drawMarkerCross(dc, tx, ty);
        }
        tx += dc.CharWidth / 2;
    } else {
        if (display.ShowBoxes) {
            // Rounds the angle to the nearest of eight directions: 90 gives 113 / 45 = 2, and 350
            // gives 8, which the mask turns back to 0. Nodes with a fixed height use the second
            // set of eight glyphs.
            const int k = (((a + 23) / 45) & 7) + (node.fixedZ() ? 8 : 0);
            text += static_cast<char>(kFirstMarkerGlyph + k);
            // Half a cell to the left, with half a cell up below, centres the marker character on
            // the node.
            tx -= dc.CharWidth / 2;
        } else {
            tx += dc.CharWidth / 2;
        }
        ty -= dc.CharHeight / 2;
    }
    // Bit 0 stands for the number and bit 1 for the legend, so 3 joins both with a colon. With 0
    // the text holds the marker at most.
    const int mode = (display.ShowNumbers ? 1 : 0) + (display.ShowLegend ? 2 : 0);
    if (mode == 1) {
        text += std::to_string(node.number);
    } else if (mode == 2) {
        text += legendText(dc, node);
    } else if (mode == 3) {
        text += std::to_string(node.number) + ": " + legendText(dc, node);
    }
    // Empty when numbers and legend are off and there is no marker character, as on paper.
    if (!text.empty()) {
        canvas.setTextColour(colour);
        canvas.drawText(tx, ty, text);
    }
    if (display.ShowText) {
        // The name goes half a cell higher than the label, from the same left edge.
        ty -= dc.CharHeight / 2;
        const std::string name = pieceName(dc, node);
        if (!name.empty()) {
            // The marker font has to come back afterwards, since the next label's marker character
            // needs it.
            const Font previous = canvas.font();
            canvas.setFont(Font{"arial", 6});
            canvas.drawText(tx, ty, name);
            canvas.setFont(previous);
        }
    }
}

// Draws over the existing picture: the node's label, then the chain from it, with neither grid nor
// frame. A null node is ignored before the canvas is touched.
void DrawFrom(Canvas& canvas, ViewContext& state, TrackNode* node) {
    if (!node) {
        return;
    }
    ViewDC dc = PrepareViewDC(canvas, state);
    DrawLabel(dc, *node, LabelColour);
    const Pen previous = canvas.pen();
    if (state.display.ThickTrack) {
        canvas.setPen(dc.ThickPen);
        // With thick track the chain is walked twice, band first, so the thin lines and labels end
        // up on top.
        DrawChain(dc, node);
        canvas.setPen(dc.ThinPen);
    } else {
        // The wrapped index keeps the lookup within the pens: a layer equal to kLayerCount takes
        // the pen of layer 0.
        canvas.setPen(dc.LayerPens[node->layer % kLayerCount]);
    }
    // Set only now, so that the thick walk above is not drawn in grade pens or as rails.
    dc.gradePens = state.display.ShowGrades;
    dc.rails = state.display.ShowRails;
    DrawChain(dc, node);
    dc.gradePens = false;
    dc.rails = false;
    canvas.setPen(previous);
    if (state.layout.CurNode) {
        // The walk may have drawn this label in LabelColour or run a piece across it, so it comes
        // last.
        DrawLabel(dc, *state.layout.CurNode, CurrentColour);
    }
    ReleaseViewDC(dc);
}

void RelabelCurrent(Canvas& canvas, ViewContext& state, const TrackNode* previous) {
    // CurNode must already be the new node when this is called; `previous` is the one that loses
    // the colour.
    relabel(canvas, state, previous, state.layout.CurNode, CurrentColour);
}

void RelabelShift(Canvas& canvas, ViewContext& state, const TrackNode* previous) {
    // Works like RelabelCurrent but for ShiftNode, and so leaves the mark of the current node to
    // that function.
    relabel(canvas, state, previous, state.layout.ShiftNode, ShiftColour);
}

// Draws just the listed nodes and does not walk on to what follows them. The entries are
// dereferenced unchecked, so none may be null.
void DrawPiecesOf(Canvas& canvas, ViewContext& state, const std::vector<TrackNode*>& nodes) {
    ViewDC dc = PrepareViewDC(canvas, state);
    const Pen previous = canvas.pen();
    if (state.display.ThickTrack) {
        canvas.setPen(dc.ThickPen);
        // All bands come before the first thin line, so that the band of one listed piece does not
        // cover the line of its neighbour.
        for (const TrackNode* node : nodes) {
            DrawPiece(dc, *node);
        }
    }
    canvas.setPen(dc.ThinPen);
    dc.gradePens = state.display.ShowGrades;
    dc.rails = state.display.ShowRails;
    for (const TrackNode* node : nodes) {
        // Goes through drawNodePiece for the grade and hidden pens, which the thick pass skips by
        // calling DrawPiece directly.
        drawNodePiece(dc, *node);
        DrawLabel(dc, *node, LabelColour);
    }
    dc.gradePens = false;
    dc.rails = false;
    canvas.setPen(previous);
    // There may be no current node. If there is one, its label is renewed even when it is not in
    // the list, as a new piece may have crossed it.
    if (state.layout.CurNode) {
        DrawLabel(dc, *state.layout.CurNode, CurrentColour);
    }
    ReleaseViewDC(dc);
}
