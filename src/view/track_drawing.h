// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "geometry/display_switches.h"
#include "geometry/heading_memo.h"
#include "model/layout.h"
#include "units/length_units.h"
#include "view/canvas.h"
#include "view/grade_bands.h"
#include "view/piece_labels.h"
#include "view/track_measures.h"
#include "view/view_state.h"

#include <array>
#include <cstdint>
#include <vector>

struct ViewContext;
struct TrackNode;

inline constexpr Colour LabelColour{0, 0, 0};
inline constexpr Colour CurrentColour{255, 0, 0};
inline constexpr Colour HitColour{0, 255, 0};
inline constexpr Colour ShiftColour{0, 128, 128};

// One drawing pass: the canvas with the marker font selected, the label cell measured and the
// pens made for the current scale. The pass owns the transform it projects the layout through
// and the switches, unit and layers it draws by, copies of the layout window's; a print or an
// export sets its own in them, for paper, and leaves the window's alone.
struct ViewDC {
    Canvas* canvas = nullptr;
    ViewContext* state = nullptr;
    ViewState view;
    DisplaySwitches display;
    LengthUnits units;
    std::array<bool, kLayerCount> shown{};
    // Paper labels: a cross for the marker, the text beside the node.
    bool paper = false;
    // The arcs' trigonometry, kept through the pass.
    HeadingMemo headings;
    int16_t CharWidth = 0;
    int16_t CharHeight = 0;
    Pen ThickPen;
    Pen ThinPen;
    std::array<Pen, kLayerCount> LayerPens{};
    Pen CrossPen;
    Pen GridPen;
    Pen FramePen;
    Pen HiddenPen;
    std::array<Pen, kGradeBandCount> GradePens{};
    // Set while a pass draws the pieces in their grade's colour instead of the selected pen.
    bool gradePens = false;
    // Each chain's labels after all of its pieces rather than each beside its own piece, so
    // that a drawing that writes every change of pen (a PDF or SVG file) changes it twice a
    // chain instead of twice a piece.
    bool labelsAfterPieces = false;
    // Set while a pass draws the pieces as rails and sleepers, where the scale shows them; the
    // thick track's grey band is drawn under them as their centre line.
    bool rails = false;
    TrackMeasures measures;
    // The job whose piece names this pass writes beside the pieces of its layers; none writes
    // none.
    LabelJob* labels = nullptr;
    Font previousFont;
};

ViewDC PrepareViewDC(Canvas& canvas, ViewContext& state);
// A pass through a view of its own, such as a tile of an export.
ViewDC PrepareViewDC(Canvas& canvas, ViewContext& state, const ViewState& view);
void ReleaseViewDC(ViewDC& dc);

// The paint of the layout view: the layout and the current node.
void PaintLayout(Canvas& canvas, ViewContext& state);
// Which colour stands for which grade, in the view's top right corner.
void DrawGradeLegend(ViewDC& dc);
// Grid, frame and every displayed layer, on screen and on each printed page.
void DrawLayout(ViewDC& dc);
// The piece of node and of every node after it, branches included, with their labels.
void DrawChain(ViewDC& dc, TrackNode* node);
void DrawPiece(ViewDC& dc, const TrackNode& node);
// The piece names of the pass's label job on its displayed layers, placed first if the job
// has not been yet.
void DrawPieceLabels(ViewDC& dc);
// Marker, label text and piece name of one node.
void DrawLabel(ViewDC& dc, const TrackNode& node, Colour colour);

// Drawing into the picture already shown, without erasing: after laying pieces at node, and
// after CurNode or ShiftNode moved away from previous.
void DrawFrom(Canvas& canvas, ViewContext& state, TrackNode* node);
void RelabelCurrent(Canvas& canvas, ViewContext& state, const TrackNode* previous);
void RelabelShift(Canvas& canvas, ViewContext& state, const TrackNode* previous);
// The pieces and labels of the nodes as a paint of the layout draws them, the current node's
// label included: what a canvas that only measures needs to bound them.
void DrawPiecesOf(Canvas& canvas, ViewContext& state, const std::vector<TrackNode*>& nodes);
