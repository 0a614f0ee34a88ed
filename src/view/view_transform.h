// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/layout.h"
#include "platform/command.h"
#include "view/projection.h"
#include "view/view_state.h"

#include <array>
#include <cstdint>

struct ViewContext;
struct TrackNode;

constexpr uint16_t kScale1to1 = CommandId(Command::Scale1to1);
constexpr uint16_t kScale1to10 = CommandId(Command::Scale1to10);
constexpr uint16_t kScale1to2 = CommandId(Command::Scale1to2);
constexpr uint16_t kScale1to20 = CommandId(Command::Scale1to20);
constexpr uint16_t kScale1to5 = CommandId(Command::Scale1to5);
constexpr uint16_t kScale1to50 = CommandId(Command::Scale1to50);
constexpr uint16_t kScaleCustom = CommandId(Command::CustomScale);

// Pixels per world mm at the scale 1:s on this display; nothing is redrawn.
void SetScale(ViewState& view, double s);

// What the display reports of itself: its size in mm and in pixels.
struct DisplayMetrics {
    int16_t widthMm = 0;
    int16_t heightMm = 0;
    int16_t widthPx = 0;
    int16_t heightPx = 0;
};

// The view of a new main window: its client size, the display and the scale 1:10.
void InitView(ViewState& view, int16_t clientWidth, int16_t clientHeight,
              const DisplayMetrics& display);

// The factor X of 1:X of a Scale menu command, 0 for an id that is none.
double ScaleFactor(const ViewState& view, uint16_t cmd);

void SelectScale(ViewContext& state, uint16_t cmd);
void CustomScaleCommand(ViewContext& state);
void ZoomIn(ViewContext& state);
void ZoomOut(ViewContext& state);
// One zoom step (-1 in, +1 out) about the window pixel (px, py): the world point there stays
// under it, also where that takes the origin past the pan's range.
void ZoomAbout(ViewContext& state, int step, int16_t px, int16_t py);
// The scale and pan that show every node of the displayed layers with a margin around them.
void FitLayout(ViewContext& state);

// Moves the pan by delta whole mm within -2500..2500 and redraws if it moved.
void ScrollX(ViewContext& state, int delta);
void ScrollY(ViewContext& state, int delta);

// For the horizontal bar, LineUp and PageUp mean to the left.
enum class ScrollCode { LineUp, LineDown, PageUp, PageDown, ThumbPosition, Other };

void HScroll(ViewContext& state, ScrollCode code, int pos);
void VScroll(ViewContext& state, ScrollCode code, int pos);

// Sets both thumbs from the pan, as every new layout view needs.
void PlaceScrollThumbs(ViewContext& state);

void ArmPan(ViewContext& state);
void PanButtonDown(ViewContext& state, int16_t x, int16_t y);
void PanMove(ViewContext& state, int16_t x, int16_t y);
void PanButtonUp(ViewContext& state);
// The world point that a drag with the middle button keeps under the pointer.
struct HandGrip {
    double x = 0.0;
    double y = 0.0;
};
// A drag with the middle button shows the hand and holds off picking as the armed hand does,
// but moves the drawing with the pointer: the point pressed on stays under it.
HandGrip StartHandDrag(ViewContext& state, int16_t x, int16_t y);
void HandDragTo(ViewContext& state, const HandGrip& grip, int16_t x, int16_t y);
// Two fingers drawn over a touchpad move the drawing with them, dx and dy pixels to the right
// and down, as a grab of it would.
void SlideView(ViewContext& state, int dx, int dy);

// The box around every node of the displayed layers, open ends included.
void ComputeExtent(ViewContext& state);
// The same box of the layers `shown`, into another view's state.
void MeasureExtent(const Layout& layout, const std::array<bool, kLayerCount>& shown,
                   ViewState& view);

// Whether a height lies within the view's height range.
bool HeightVisible(const ViewState& view, double z);
bool NodeVisible(const ViewState& view, const TrackNode& node);
// A piece is drawn when either of its ends lies in the z range.
bool SegmentVisible(const ViewState& view, const TrackNode& a, const TrackNode& b);

void ShowScaling(ViewContext& state);
void ShowExtent(ViewContext& state);
