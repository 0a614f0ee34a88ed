// SPDX-License-Identifier: GPL-3.0-or-later

#include "trackmenu/track_menu.h"

#include "kinds/kind_behaviour.h"
#include "platform/reports.h"
#include "trackmenu/bounds_canvas.h"
#include "trackmenu/menu_hits.h"
#include "trackmenu/track_menu_context.h"
#include "units/numbers.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kLogicalPerInch = 254;
constexpr int kIconX = 15;
constexpr int kNameX = 205;
constexpr int kRowGap = 10;
constexpr int kMarkerHalf = 10;
// The tallest list that steps by fixed parts of its height; a taller one, which only a library
// of many hundred pieces makes, would skip rows unseen, and steps by parts of the pane instead.
constexpr int kTallestFractionStepped = 32000;
// The list is held to 10 km below the top, so that no sum of the rows' heights leaves int.
constexpr int kLowestRow = -100'000'000;
// Device points are held to the window range, as the layout view's are.
constexpr double kMaxDevice = 32000.0;

int deviceInt(double v) {
    return static_cast<int>(std::lround(std::clamp(v, -kMaxDevice, kMaxDevice)));
}

void lineTo(MenuDC& dc, IconPoint from, IconPoint to) {
    dc.canvas->drawLine(dc.toDeviceX(from.x), dc.toDeviceY(from.y), dc.toDeviceX(to.x),
                        dc.toDeviceY(to.y));
}

// The k-th variant after row, the rows of one entry being consecutive in the table.
TrackType* variantOf(MenuDC& dc, TrackType* row, int k) {
    TrackLibrary& library = dc.state->library;
    const auto index = row - library.TrackTypes.data() + k;
    // Null when the table ends before the k-th variant; hit then adds no marker.
    return index < library.TrackTypeCount ? row + k : nullptr;
}

// The icons of one row drawn on the menu's device, their markers registered for its row.
class MenuPen final : public IconPen {
public:
    MenuPen(MenuDC& dc, TrackType* row) : dc_(dc), row_(row) {}

    void line(IconPoint from, IconPoint to) override { lineTo(dc_, from, to); }

    void arc(IconPoint c, int r, IconPoint s, IconPoint e) override {
        const WinRect box{static_cast<int16_t>(dc_.toDeviceX(c.x - r)),
                          static_cast<int16_t>(dc_.toDeviceY(c.y + r)),
                          static_cast<int16_t>(dc_.toDeviceX(c.x + r)),
                          static_cast<int16_t>(dc_.toDeviceY(c.y - r))};
        dc_.canvas->drawArc(box, dc_.toDeviceX(s.x), dc_.toDeviceY(s.y), dc_.toDeviceX(e.x),
                            dc_.toDeviceY(e.y));
    }

    void ellipse(IconPoint a, IconPoint b) override {
        const WinRect box{
            static_cast<int16_t>(dc_.toDeviceX(a.x)), static_cast<int16_t>(dc_.toDeviceY(a.y)),
            static_cast<int16_t>(dc_.toDeviceX(b.x)), static_cast<int16_t>(dc_.toDeviceY(b.y))};
        dc_.canvas->drawEllipse(box);
    }

    void marker(IconPoint at, int k) override {
        if (TrackType* variant = variantOf(dc_, row_, k)) {
            AddMenuHit(dc_, at.x, at.y, variant);
        }
    }

private:
    MenuDC& dc_;
    TrackType* row_;
};

} // namespace

int MenuDC::toDeviceX(int x) const {
    // At 96 dpi 1000 units become 378 pixels.
    return deviceInt(x * dpiX / kLogicalPerInch);
}

int MenuDC::toDeviceY(int y) const {
    // originY is the logical y of the window's top edge; lower rows have a smaller y and so a
    // larger device y.
    return deviceInt((originY - y) * dpiY / kLogicalPerInch);
}

int MenuDC::toLogicalY(int deviceY) const {
    return originY - static_cast<int>(std::lround(deviceY * kLogicalPerInch / dpiY));
}

void AddMenuHit(MenuDC& dc, int x, int y, TrackType* row) {
    TrackMenuState& menu = dc.state->trackMenu;
    if (menu.MenuHitCount < kMaxMenuHits) {
        MenuHit& entry = menu.MenuHits[menu.MenuHitCount];
        // Stored in pixels, as mouse positions come in pixels; the table is therefore valid until
        // the next paint or scroll.
        entry.x = static_cast<int16_t>(dc.toDeviceX(x));
        entry.y = static_cast<int16_t>(dc.toDeviceY(y));
        entry.row = row;
        ++menu.MenuHitCount;
    } else if (!dc.hitsOverflowed) {
        // Markers past the table are drawn but cannot be clicked; say so once per paint.
        SetStatusText(*dc.state, "Too many nodes");
        dc.hitsOverflowed = true;
    }
    const int l = x - kMarkerHalf;
    const int r = x + kMarkerHalf;
    const int b = y - kMarkerHalf;
    const int t = y + kMarkerHalf;
    lineTo(dc, {l, b}, {l, t});
    lineTo(dc, {l, t}, {r, t});
    lineTo(dc, {r, t}, {r, b});
    lineTo(dc, {r, b}, {l, b});
}

int DrawMenuIcon(MenuDC& dc, int x, int y, TrackType* row, bool visible) {
    const KindBehaviour& kind = KindOf(*row);
    // The menu lays its flexible track from the last such row.
    if (kind.placing == EndPlacing::NodeLength) {
        dc.state->trackMenu.FlexType = row;
    }
    if (!kind.menuIcon) {
        return 1;
    }
    MenuPen pen(dc, row);
    return kind.menuIcon(pen, x, y, *row, visible);
}

namespace {

// How far the icon must move down so that no part of it runs into the row's name, as a long
// straight or the flexible track reaches under the name column; zero for every other icon.
// Measured with the row's line at logical 0, so that it does not change with the scroll.
int iconDrop(MenuDC& dc, TrackType* row, int nameHeight) {
    if (!dc.keepNamesClear || KindOf(*row).menuText) {
        return 0;
    }
    BoundsCanvas bounds(*dc.canvas);
    MenuDC measure = dc;
    measure.canvas = &bounds;
    measure.originY = 0;
    measure.hitsOverflowed = true;
    const TextExtent name = bounds.textExtent(row->name);
    const int nameLeft = measure.toDeviceX(kNameX);
    const int nameTop = measure.toDeviceY(10);
    const int nameRight = nameLeft + name.width - 1;
    const int nameBottom = nameTop + name.height - 1;

    TrackMenuState& menu = dc.state->trackMenu;
    const int32_t hits = menu.MenuHitCount;
    TrackType* const flex = menu.FlexType;
    DrawMenuIcon(measure, kIconX, 0, row, true);
    menu.MenuHitCount = hits;
    menu.FlexType = flex;
    if (bounds.empty() || bounds.right() < nameLeft || bounds.left() > nameRight ||
        bounds.bottom() < nameTop || bounds.top() > nameBottom) {
        return 0;
    }
    // The icon's top, its markers included, goes one row gap below the name.
    return std::max(0, measure.toLogicalY(bounds.top()) - (10 - nameHeight) + kRowGap);
}

} // namespace

int LayoutMenuRows(MenuDC& dc, int top, int bottom) {
    Canvas& canvas = *dc.canvas;
    const Font previous = canvas.font();
    // A character height of 20 points counted in 0.1 mm units, as the pane's mapping sizes it.
    const double heightUnits = std::lround(20.0 * dc.dpiY / 72.0);
    canvas.setFont(Font{"arial", heightUnits * 72.0 / kLogicalPerInch});
    const int rowMinHeight =
        static_cast<int>(std::lround(canvas.textExtent("@").height * kLogicalPerInch / dc.dpiY));

    TrackLibrary& library = dc.state->library;
    int y = -15;
    for (int i = 1; i < library.TrackTypeCount; ++i) {
        TrackType* row = &library.TrackTypes[i];
        if (row->variant != 0) {
            continue;
        }
        y -= kRowGap;
        const bool visible = bottom <= y && y <= top;
        if (visible) {
            const int nameX = KindOf(*row).menuText ? kIconX : kNameX;
            canvas.drawText(dc.toDeviceX(nameX), dc.toDeviceY(y + 10), row->name);
        }
        const int drop = iconDrop(dc, row, rowMinHeight);
        int h = DrawMenuIcon(dc, kIconX, y - drop, row, visible);
        if (drop > 0) {
            // The markers below a moved icon stay clear of the next row.
            h += drop + kMarkerHalf;
        }
        h += kRowGap;
        if (h < rowMinHeight) {
            h = rowMinHeight;
        }
        y = std::max(y - h, kLowestRow);
    }
    canvas.setFont(previous);
    return -y;
}

void PaintTrackMenu(Canvas& canvas, TrackMenuContext& state, double dpiX, double dpiY,
                    int clientWidth, int clientHeight, bool keepNamesClear) {
    TrackMenuState& menu = state.trackMenu;
    MenuDC dc{&canvas, &state, dpiX, dpiY, -menu.MenuScrollPos};
    dc.keepNamesClear = keepNamesClear;
    menu.MenuHitCount = 0;
    canvas.setPen(Pen{});
    canvas.setTextColour(Colour{});
    const int bottom = dc.toLogicalY(clientHeight);
    DebugPrintf("track width: %d\n",
                static_cast<int>(std::lround(clientWidth * kLogicalPerInch / dpiX)));
    menu.MenuHeight = LayoutMenuRows(dc, -menu.MenuScrollPos, bottom);
    menu.MenuPaneHeight = -menu.MenuScrollPos - bottom;
    if (menu.MenuScrollPos > menu.MenuHeight) {
        menu.MenuScrollPos = menu.MenuHeight;
    }
}

TrackType* PieceAtClick(TrackMenuContext& state, int px, int py) {
    const MenuHit* best = FindMenuHit(state.trackMenu, px, py);
    if (best == nullptr) {
        state.platform->beep();
        return nullptr;
    }
    return best->row;
}

bool ScrollTrackMenu(TrackMenuState& menu, ScrollCode code, int thumbPosition) {
    int pos = menu.MenuScrollPos;
    switch (code) {
    case ScrollCode::LineUp:
        pos -= MenuLineStep(menu);
        break;
    case ScrollCode::LineDown:
        pos += MenuLineStep(menu);
        break;
    case ScrollCode::PageUp:
        pos -= MenuPageStep(menu);
        break;
    case ScrollCode::PageDown:
        pos += MenuPageStep(menu);
        break;
    case ScrollCode::ThumbPosition:
        pos = thumbPosition;
        break;
    case ScrollCode::Other:
        return false;
    }
    pos = std::clamp(pos, 0, static_cast<int>(menu.MenuHeight));
    if (pos == menu.MenuScrollPos) {
        return false;
    }
    menu.MenuScrollPos = pos;
    return true;
}

int MenuLineStep(const TrackMenuState& menu) {
    if (menu.MenuHeight <= kTallestFractionStepped || menu.MenuPaneHeight <= 0) {
        return menu.MenuHeight / 10;
    }
    return std::max(1, menu.MenuPaneHeight / 10);
}

int MenuPageStep(const TrackMenuState& menu) {
    if (menu.MenuHeight <= kTallestFractionStepped || menu.MenuPaneHeight <= 0) {
        return menu.MenuHeight / 4;
    }
    return std::max(1, menu.MenuPaneHeight);
}
