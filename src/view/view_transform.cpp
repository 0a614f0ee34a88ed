// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/view_transform.h"

#include "model/nodes.h"
#include "platform/reports.h"
#include "units/numbers.h"
#include "view/node_info.h"
#include "view/view_context.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

// Holds the commands that change what part of the layout is seen and how large. Scale, zoom,
// scroll and hand commands update the ViewState, then run RecomputeLayout for new screen positions
// and invalidateView for the repaint, in that order. XPan and YPan are whole millimetres that the
// scroll thumbs follow, while XOrigin and YOrigin may carry a fraction after PlaceOrigin; a scroll
// starts from the pan and makes both equal again. The hand goes through the same ScrollX and
// ScrollY as the bars. ComputeExtent measures the displayed nodes for FitLayout and ShowExtent.
constexpr int kHalfRange = kScrollRange / 2;
// With a range of 5000, a line is 50 world mm and a page 500, whatever the scale.
constexpr int kLineStep = kScrollRange / 100;
constexpr int kPageStep = kScrollRange / 10;
// The hand moves the drawing 10 world mm per pixel of mouse travel at every scale.
constexpr int kPanStep = 10;
// Fit Layout leaves at least this much room around the layout, or a share of its size.
constexpr double kFitMinMargin = 20.0;
// The share takes over from the minimum once the larger side exceeds 400 mm, as 0.05 * 400 = 20.
constexpr double kFitMarginShare = 0.05;

struct ScaleEntry {
    uint16_t cmd;
    double factor;
};

// Listed by command id, which is not the order of size: 1:10 stands before 1:2. Zoom steps
// therefore go through kZoomOrder.
constexpr std::array<ScaleEntry, 6> kScales{{{kScale1to1, 1.0},
                                             {kScale1to10, 10.0},
                                             {kScale1to2, 2.0},
                                             {kScale1to20, 20.0},
                                             {kScale1to5, 5.0},
                                             {kScale1to50, 50.0}}};

// The zoom order from the largest scale to the smallest; a custom scale zooms as 1:10 does.
constexpr std::array<uint16_t, 6> kZoomOrder{kScale1to1,  kScale1to2,  kScale1to5,
                                             kScale1to10, kScale1to20, kScale1to50};

// A new transform moves nothing in the world, which each paint projects afresh: the view is
// only shown again, with the current node's status line as after any change of the view.
void ShowMoved(ViewContext& state) {
    ShowNodeStatus(state, state.layout.CurNode);
    state.platform->invalidateView();
}

// Relies on the preset ids being consecutive, 2021 to 2026. The custom id 2047 lies outside.
bool IsPreset(uint16_t cmd) {
    return cmd >= kScale1to1 && cmd <= kScale1to50;
}

// From 1:5, at index 2, a step of +1 gives 1:10. From 1:50, at index 5, it leads to 6 and gives no
// target. A custom scale counts as index 3, so a step of -1 from it gives 1:5.
std::optional<uint16_t> ZoomTarget(const ViewState& view, int step) {
    const uint16_t current = IsPreset(view.ScaleCmd) ? view.ScaleCmd : kScale1to10;
    // The search cannot fail, because each preset id is in kZoomOrder and a custom scale was
    // replaced above.
    const auto at = std::find(kZoomOrder.begin(), kZoomOrder.end(), current) - kZoomOrder.begin();
    const auto target = at + step;
    if (target < 0 || target >= static_cast<long>(kZoomOrder.size())) {
        return std::nullopt;
    }
    return kZoomOrder[target];
}

// At either end of the zoom order there is no target, and neither the scale nor the picture
// changes.
void Zoom(ViewContext& state, int step) {
    if (const auto target = ZoomTarget(state.view, step)) {
        SelectScale(state, *target);
    }
}

// The check mark and the transform of a new scale, without redrawing.
void TakeScale(ViewContext& state, uint16_t cmd, double factor) {
    // The old id is needed to clear its mark, so ScaleCmd is overwritten only afterwards. Clearing
    // before setting also leaves the mark on when the same scale is chosen again.
    state.platform->checkMenuItem(state.view.ScaleCmd, false);
    state.platform->checkMenuItem(cmd, true);
    state.view.ScaleCmd = cmd;
    SetScale(state.view, factor);
}

void ChangeScale(ViewContext& state, uint16_t cmd, double factor) {
    TakeScale(state, cmd, factor);
    ShowMoved(state);
}

// Clamped as an int before the cast: 2400 + 500 ends at 2500, and a larger sum cannot wrap around
// in 16 bits.
int16_t ClampPan(int pan) {
    return static_cast<int16_t>(std::clamp(pan, -kHalfRange, kHalfRange));
}

// Within the pan's range the origin takes the pan's whole millimetres. Past it, where Fit
// Layout or a zoom on a large layout may put it, it moves by the pan's step from where it
// stands, so that a scroll does not jump the view back into the range.
double ScrolledOrigin(double origin, int16_t from, int16_t to) {
    return std::abs(origin) <= kHalfRange ? double(to) : origin + (to - from);
}

// An origin between whole millimetres keeps a point under the mouse to the pixel; the pan and
// the thumbs take the nearest whole millimetre, and the next scroll starts from there. The
// origin itself is not held to the pan's range: a layout larger than the scroll bars reach is
// still fitted, zoomed and dragged about any of its points, with the thumbs at their ends.
void PlaceOrigin(ViewContext& state, double x, double y) {
    ViewState& view = state.view;
    view.XOrigin = x;
    view.YOrigin = y;
    view.XPan = ClampPan(ClampedInt(view.XOrigin));
    view.YPan = ClampPan(ClampedInt(view.YOrigin));
    PlaceScrollThumbs(state);
    ShowMoved(state);
}

// The origin that shows the world point (x, y) at the window pixel (px, py).
void PlacePointAt(ViewContext& state, double x, double y, int16_t px, int16_t py) {
    const ViewState& view = state.view;
    const auto fromBottom = static_cast<int16_t>(view.ViewHeight - py);
    PlaceOrigin(state, x - px / view.XScale, y - fromBottom / view.YScale);
}

} // namespace

// A display of 1600 pixels over 400 mm has 4 pixels per mm, which makes 0.4 pixels per world mm at
// 1:10. Neither s nor the sizes in mm may be 0. The casts keep the division from dropping the
// fraction.
void SetScale(ViewState& view, double s) {
    view.XScale = (static_cast<double>(view.ScreenWidthPx) / view.ScreenWidthMm) / s;
    view.YScale = (static_cast<double>(view.ScreenHeightPx) / view.ScreenHeightMm) / s;
}

void InitView(ViewState& view, int16_t clientWidth, int16_t clientHeight,
              const DisplayMetrics& display) {
    view.ViewWidth = clientWidth;
    view.ViewHeight = clientHeight;
    view.ScreenWidthMm = display.widthMm;
    view.ScreenHeightMm = display.heightMm;
    view.ScreenWidthPx = display.widthPx;
    view.ScreenHeightPx = display.heightPx;
    // Needs the display sizes stored above. ScaleCmd is then set directly, as no menu is touched
    // here.
    SetScale(view, 10.0);
    view.ScaleCmd = kScale1to10;
}

double ScaleFactor(const ViewState& view, uint16_t cmd) {
    if (cmd == kScaleCustom) {
        return view.CustomScale;
    }
    for (const ScaleEntry& entry : kScales) {
        if (entry.cmd == cmd) {
            return entry.factor;
        }
    }
    return 0.0;
}

void SelectScale(ViewContext& state, uint16_t cmd) {
    // An unknown id would give the factor 0, by which SetScale would divide.
    if (!IsPreset(cmd)) {
        return;
    }
    ChangeScale(state, cmd, ScaleFactor(state.view, cmd));
}

void CustomScaleCommand(ViewContext& state) {
    ViewState& view = state.view;
    // With a preset in use, CustomScale first takes over its factor, 20 at 1:20 for example, so
    // the dialog starts from the scale on screen.
    if (IsPreset(view.ScaleCmd)) {
        view.CustomScale = ScaleFactor(view, view.ScaleCmd);
    }
    // Saved after the step above, so a refused entry falls back to the factor now in use and not
    // to an older custom one.
    const double before = view.CustomScale;
    if (state.platform->runDialog("SCALEDLG") != 1) {
        return;
    }
    // A factor of 0 has no drawing; it is refused as a cancel would be, with a beep.
    if (view.CustomScale == 0.0 || !std::isfinite(view.CustomScale)) {
        view.CustomScale = before;
        state.platform->beep();
        return;
    }
    ChangeScale(state, kScaleCustom, view.CustomScale);
}

// A smaller index in kZoomOrder means a larger picture, hence the step of -1.
void ZoomIn(ViewContext& state) {
    Zoom(state, -1);
}

void ZoomOut(ViewContext& state) {
    Zoom(state, +1);
}

void ZoomAbout(ViewContext& state, int step, int16_t px, int16_t py) {
    const auto target = ZoomTarget(state.view, step);
    if (!target) {
        return;
    }
    ViewState& view = state.view;
    const double x = WinToWorldX(view, px);
    const double y = WinToWorldY(view, py);
    TakeScale(state, *target, ScaleFactor(view, *target));
    PlacePointAt(state, x, y, px, py);
}

void FitLayout(ViewContext& state) {
    ComputeExtent(state);
    ViewState& view = state.view;
    // ComputeExtent leaves XMin at 999999 and XMax at -999999 when it meets no node, so XMin >
    // XMax means that nothing is displayed.
    if (view.XMin > view.XMax || view.ViewWidth <= 0 || view.ViewHeight <= 0) {
        state.platform->beep();
        return;
    }
    // Curves bulge past their end nodes by up to the library's arc height.
    const double margin =
        std::max(kFitMinMargin,
                 kFitMarginShare * std::max(view.XMax - view.XMin, view.YMax - view.YMin)) +
        state.library.LibraryArcHeight;
    const double width = view.XMax - view.XMin + 2 * margin;
    const double height = view.YMax - view.YMin + 2 * margin;
    // The layout's size in pixels at 1:1, divided by the window's, is the least factor that fits;
    // the tighter direction decides. At 4 pixels per mm, 4000 mm take 16000 pixels, so a window of
    // 800 needs 1:20.
    const double needed =
        std::max(width * view.ScreenWidthPx / view.ScreenWidthMm / view.ViewWidth,
                 height * view.ScreenHeightPx / view.ScreenHeightMm / view.ViewHeight);
    // The largest preset that shows it all keeps the zoom steps; beyond 1:50 a custom scale.
    const auto preset = std::find_if(kZoomOrder.begin(), kZoomOrder.end(), [&](uint16_t cmd) {
        return ScaleFactor(view, cmd) >= needed;
    });
    if (preset != kZoomOrder.end()) {
        TakeScale(state, *preset, ScaleFactor(view, *preset));
    } else {
        // Rounded up, since a smaller factor would cut the margin: 63.2 becomes 64.
        view.CustomScale = std::ceil(needed);
        TakeScale(state, kScaleCustom, view.CustomScale);
    }
    const double centreX = (view.XMin + view.XMax) / 2;
    const double centreY = (view.YMin + view.YMax) / 2;
    // Half the window in world mm is taken from the centre: 800 pixels at 0.2 per mm are 4000 mm,
    // so a centre of 2000 gives an origin of 0. Whole millimetres keep origin and pan equal.
    PlaceOrigin(state, std::round(centreX - view.ViewWidth / view.XScale / 2),
                std::round(centreY - view.ViewHeight / view.YScale / 2));
}

void ScrollX(ViewContext& state, int delta) {
    ViewState& view = state.view;
    if (delta == 0) {
        return;
    }
    const int16_t pan = ClampPan(view.XPan + delta);
    // The thumb always stands at 2500 + XPan, so an unchanged pan means it is there already.
    if (pan == view.XPan) {
        return;
    }
    view.XOrigin = ScrolledOrigin(view.XOrigin, view.XPan, pan);
    view.XPan = pan;
    state.platform->setScrollThumb(false, kHalfRange + pan);
    ShowMoved(state);
}

void ScrollY(ViewContext& state, int delta) {
    ViewState& view = state.view;
    if (delta == 0) {
        return;
    }
    const int16_t pan = ClampPan(view.YPan + delta);
    if (pan == view.YPan) {
        return;
    }
    view.YOrigin = ScrolledOrigin(view.YOrigin, view.YPan, pan);
    view.YPan = pan;
    state.platform->setScrollThumb(true, kHalfRange - pan);
    ShowMoved(state);
}

void HScroll(ViewContext& state, ScrollCode code, int pos) {
    switch (code) {
    case ScrollCode::LineUp:
        ScrollX(state, -kLineStep);
        break;
    case ScrollCode::LineDown:
        ScrollX(state, kLineStep);
        break;
    case ScrollCode::PageUp:
        ScrollX(state, -kPageStep);
        break;
    case ScrollCode::PageDown:
        ScrollX(state, kPageStep);
        break;
    case ScrollCode::ThumbPosition:
        // Turns the thumb's absolute position into a delta: 2700 with a pan of 50 gives 150, and
        // the pan becomes 200.
        ScrollX(state, pos - kHalfRange - state.view.XPan);
        break;
    case ScrollCode::Other:
        break;
    }
}

// The signs are the reverse of HScroll, because moving up the bar means a larger YPan.
void VScroll(ViewContext& state, ScrollCode code, int pos) {
    switch (code) {
    case ScrollCode::LineUp:
        ScrollY(state, kLineStep);
        break;
    case ScrollCode::LineDown:
        ScrollY(state, -kLineStep);
        break;
    case ScrollCode::PageUp:
        ScrollY(state, kPageStep);
        break;
    case ScrollCode::PageDown:
        ScrollY(state, -kPageStep);
        break;
    case ScrollCode::ThumbPosition:
        // The inverse of the thumb position set in ScrollY: 2200 with a pan of 100 gives 200, and
        // the pan becomes 300.
        ScrollY(state, kHalfRange - pos - state.view.YPan);
        break;
    case ScrollCode::Other:
        break;
    }
}

void PlaceScrollThumbs(ViewContext& state) {
    state.platform->setScrollThumb(false, kHalfRange + state.view.XPan);
    state.platform->setScrollThumb(true, kHalfRange - state.view.YPan);
}

// PanMode is 0 when idle, 1 when armed and 2 while dragging. Arming moves nothing yet;
// PanButtonDown starts the drag.
void ArmPan(ViewContext& state) {
    state.platform->captureMouse(true);
    state.platform->setHandCursor(true);
    state.view.PanMode = 1;
}

void PanButtonDown(ViewContext& state, int16_t x, int16_t y) {
    ViewState& view = state.view;
    if (view.PanMode == 0) {
        return;
    }
    view.PanMode = 2;
    // The first PanMove measures from the point of the press, so the drawing does not jump when
    // the drag begins.
    view.PanLastX = x;
    view.PanLastY = y;
}

void PanMove(ViewContext& state, int16_t x, int16_t y) {
    ViewState& view = state.view;
    if (view.PanMode != 2) {
        return;
    }
    const int dx = x - view.PanLastX;
    const int dy = y - view.PanLastY;
    // Stored even if the pan is at its limit, so that moving the mouse back takes effect at once.
    view.PanLastX = x;
    view.PanLastY = y;
    // Moving 3 pixels to the right lowers XPan by 30, and the drawing follows the mouse. Window y
    // counts downwards, hence the other sign below.
    ScrollX(state, -kPanStep * dx);
    ScrollY(state, kPanStep * dy);
}

void PanButtonUp(ViewContext& state) {
    if (state.view.PanMode == 0) {
        return;
    }
    // Ends the hand altogether, so each further drag has to be armed or started anew.
    state.view.PanMode = 0;
    state.platform->setHandCursor(false);
    state.platform->captureMouse(false);
}

HandGrip StartHandDrag(ViewContext& state, int16_t x, int16_t y) {
    if (state.view.PanMode == 0) {
        state.platform->setHandCursor(true);
    }
    state.view.PanMode = 1;
    PanButtonDown(state, x, y);
    return {WinToWorldX(state.view, x), WinToWorldY(state.view, y)};
}

void HandDragTo(ViewContext& state, const HandGrip& grip, int16_t x, int16_t y) {
    ViewState& view = state.view;
    if (view.PanMode != 2 || (x == view.PanLastX && y == view.PanLastY)) {
        return;
    }
    view.PanLastX = x;
    view.PanLastY = y;
    PlacePointAt(state, grip.x, grip.y, x, y);
}

void SlideView(ViewContext& state, int dx, int dy) {
    const ViewState& view = state.view;
    if (dx == 0 && dy == 0) {
        return;
    }
    PlaceOrigin(state, view.XOrigin - dx / view.XScale, view.YOrigin + dy / view.YScale);
}

void ComputeExtent(ViewContext& state) {
    MeasureExtent(state.layout, state.layout.LayerShown, state.view);
}

void MeasureExtent(const Layout& layout, const std::array<bool, kLayerCount>& shown,
                   ViewState& view) {
    view.XMax = view.YMax = view.ZMax = -999999.0;
    view.XMin = view.YMin = view.ZMin = 999999.0;
    for (int layer = 0; layer < kLayerCount; ++layer) {
        if (!shown[layer]) {
            continue;
        }
        WalkTree(layout.LayerRoot[layer], [&view](TrackNode* node) {
            view.XMin = std::min(view.XMin, node->x);
            view.XMax = std::max(view.XMax, node->x);
            view.YMin = std::min(view.YMin, node->y);
            view.YMax = std::max(view.YMax, node->y);
            view.ZMin = std::min(view.ZMin, node->z);
            view.ZMax = std::max(view.ZMax, node->z);
        });
    }
}

bool HeightVisible(const ViewState& view, double z) {
    return view.ZLow <= z && z <= view.ZHigh;
}

bool NodeVisible(const ViewState& view, const TrackNode& node) {
    return HeightVisible(view, node.z);
}

// Only the ends are tested. A segment rising from 0 to 100 does not count as visible in a range of
// 40..60.
bool SegmentVisible(const ViewState& view, const TrackNode& a, const TrackNode& b) {
    return NodeVisible(view, a) || NodeVisible(view, b);
}

void ShowScaling(ViewContext& state) {
    const ViewState& view = state.view;
    const bool inch = state.units.InchUnits;
    SetStatusText(state,
                  FormatText("Scale: %s %s, Offset: %s %s", FormatNumber(view.XScale, 4),
                             FormatNumber(view.YScale, 4), FormatLength(view.XOrigin, 4, inch),
                             FormatLength(view.YOrigin, 4, inch)));
}

void ShowExtent(ViewContext& state) {
    ComputeExtent(state);
    const ViewState& view = state.view;
    const bool inch = state.units.InchUnits;
    SetStatusText(state,
                  FormatText("Extent: %s:%s:%s %s:%s:%s", FormatLength(view.XMin, 1, inch),
                             FormatLength(view.YMin, 1, inch), FormatLength(view.ZMin, 1, inch),
                             FormatLength(view.XMax, 1, inch), FormatLength(view.YMax, 1, inch),
                             FormatLength(view.ZMax, 1, inch)));
}
