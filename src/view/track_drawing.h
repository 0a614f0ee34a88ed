// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/layout.h"
#include "view/canvas.h"
#include "view/grade_bands.h"

#include <array>
#include <cstdint>

struct ViewContext;
struct TrackNode;

inline constexpr Colour LabelColour{0, 0, 0};
inline constexpr Colour CurrentColour{255, 0, 0};
inline constexpr Colour HitColour{0, 255, 0};
inline constexpr Colour ShiftColour{0, 128, 128};

// One drawing pass: the canvas with the marker font selected, the label cell measured and the
// pens made for the current scale. Printing fills its own pens and cell size for paper.
struct ViewDC {
    Canvas* canvas = nullptr;
    ViewContext* state = nullptr;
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
    Font previousFont;
};

ViewDC PrepareViewDC(Canvas& canvas, ViewContext& state);
void ReleaseViewDC(ViewDC& dc);

// The paint of the layout view: nothing while printing, else the layout and the current node.
void PaintLayout(Canvas& canvas, ViewContext& state);
// Which colour stands for which grade, in the view's top right corner.
void DrawGradeLegend(ViewDC& dc);
// Grid, frame and every displayed layer, on screen and on each printed page.
void DrawLayout(ViewDC& dc);
// The piece of node and of every node after it, branches included, with their labels.
void DrawChain(ViewDC& dc, TrackNode* node);
void DrawPiece(ViewDC& dc, const TrackNode& node);
// Marker, label text and piece name of one node.
void DrawLabel(ViewDC& dc, const TrackNode& node, Colour colour);

// Drawing into the picture already shown, without erasing: after laying pieces at node, and
// after CurNode or ShiftNode moved away from previous.
void DrawFrom(Canvas& canvas, ViewContext& state, TrackNode* node);
void RelabelCurrent(Canvas& canvas, ViewContext& state, const TrackNode* previous);
void RelabelShift(Canvas& canvas, ViewContext& state, const TrackNode* previous);
