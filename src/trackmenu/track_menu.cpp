// SPDX-License-Identifier: GPL-3.0-or-later

#include "trackmenu/track_menu.h"

#include "platform/reports.h"
#include "trackmenu/bounds_canvas.h"
#include "trackmenu/menu_hits.h"
#include "trackmenu/track_menu_context.h"
#include "units/numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int kLogicalPerInch = 254;
constexpr int kIconX = 15;
constexpr int kNameX = 205;
constexpr int kRowGap = 10;
constexpr int kMarkerHalf = 10;
constexpr int kFlexIconLength = 1000;
constexpr int kMaxMenuHeight = 32000;
// Piece dimensions are held to 100 m and the list to 10 km below the top, so that no sum or
// product of the icon arithmetic leaves int for any numbers a library holds.
constexpr double kMaxIconUnits = 1'000'000.0;
constexpr int kLowestRow = -100'000'000;
// Device points are held to the window range, as the layout view's are.
constexpr double kMaxDevice = 32000.0;

int deviceInt(double v) {
    return static_cast<int>(std::lround(std::clamp(v, -kMaxDevice, kMaxDevice)));
}

struct Pt {
    int x;
    int y;
};

void lineTo(MenuDC& dc, Pt from, Pt to) {
    dc.canvas->drawLine(dc.toDeviceX(from.x), dc.toDeviceY(from.y), dc.toDeviceX(to.x),
                        dc.toDeviceY(to.y));
}

// The arc of the circle around c counter-clockwise on the screen from the ray towards s to
// the ray towards e.
void arcIn(MenuDC& dc, Pt c, int r, Pt s, Pt e) {
    const WinRect box{
        static_cast<int16_t>(dc.toDeviceX(c.x - r)), static_cast<int16_t>(dc.toDeviceY(c.y + r)),
        static_cast<int16_t>(dc.toDeviceX(c.x + r)), static_cast<int16_t>(dc.toDeviceY(c.y - r))};
    dc.canvas->drawArc(box, dc.toDeviceX(s.x), dc.toDeviceY(s.y), dc.toDeviceX(e.x),
                       dc.toDeviceY(e.y));
}

// The k-th variant after row, the rows of one entry being consecutive in the table.
TrackType* variantOf(MenuDC& dc, TrackType* row, int k) {
    TrackLibrary& library = dc.state->library;
    const auto index = row - library.TrackTypes.data() + k;
    return index < library.TrackTypeCount ? row + k : nullptr;
}

void hit(MenuDC& dc, Pt at, TrackType* row, int k) {
    if (TrackType* variant = variantOf(dc, row, k)) {
        AddMenuHit(dc, at.x, at.y, variant);
    }
}

int degreesOf(double radians) {
    return NearestInt(RadToDeg(radians));
}

int straightIcon(MenuDC& dc, int x, int y, TrackType* row, bool visible) {
    const int l = NearestInt(row->end[0].dx);
    if (visible) {
        lineTo(dc, {x, y}, {x + l, y});
        hit(dc, {x, y}, row, 0);
    }
    return 1;
}

int flexIcon(MenuDC& dc, int x, int y, TrackType* row, bool visible) {
    dc.state->trackMenu.FlexType = row;
    if (visible) {
        lineTo(dc, {x, y}, {x + kFlexIconLength, y});
        hit(dc, {x, y}, row, 0);
    }
    return 1;
}

int turntableIcon(MenuDC& dc, int x, int y, TrackType* row, bool visible) {
    const int r = NearestInt(row->radius);
    if (visible) {
        const WinRect box{static_cast<int16_t>(dc.toDeviceX(x)),
                          static_cast<int16_t>(dc.toDeviceY(y)),
                          static_cast<int16_t>(dc.toDeviceX(x + 2 * r)),
                          static_cast<int16_t>(dc.toDeviceY(y - 2 * r))};
        dc.canvas->drawEllipse(box);
        hit(dc, {x, y - r}, row, 0);
    }
    return 2 * r;
}

int curveIcon(MenuDC& dc, int x, int y, TrackType* row, bool visible) {
    const int r = NearestInt(row->radius);
    const int dx = NearestInt(row->end[0].dx);
    const int dy = NearestInt(row->end[0].dy);
    const int y1 = y - dy;
    if (visible) {
        arcIn(dc, {x, y1 + r}, r, {x, y1}, {x + dx, y});
        hit(dc, {x, y1}, row, 0);
        hit(dc, {x + dx, y}, row, 1);
    }
    return std::abs(dy);
}

int turnoutIcon(MenuDC& dc, int x, int y, TrackType* row, bool visible) {
    const int l = NearestInt(row->end[0].dx);
    const int r = NearestInt(row->radius);
    const int dx = NearestInt(row->end[1].dx);
    const int dy = NearestInt(row->end[1].dy);
    const bool left = degreesOf(row->end[1].dangle) > 0;
    const int y1 = left ? y - dy : y;
    if (visible) {
        if (left) {
            arcIn(dc, {x, y1 + r}, r, {x, y1}, {x + dx, y});
        } else {
            arcIn(dc, {x, y - r}, r, {x + dx, y + dy}, {x, y});
        }
        lineTo(dc, {x, y1}, {x + l, y1});
        hit(dc, {x, y1}, row, 0);
        hit(dc, {x + l, y1}, row, 1);
        hit(dc, {x + dx, y1 + dy}, row, 2);
    }
    return std::abs(dy);
}

int turnoutBIcon(MenuDC& dc, int x, int y, TrackType* row, bool visible) {
    const int r2 = NearestInt(row->radius);
    const int r1 = NearestInt(row->aux);
    const int d0x = NearestInt(row->end[0].dx);
    const int d0y = NearestInt(row->end[0].dy);
    const int d1x = NearestInt(row->end[1].dx);
    const int d1y = NearestInt(row->end[1].dy);
    const bool left = degreesOf(row->end[0].dangle) > 0;
    const int y1 = left ? y - d1y : y;
    if (visible) {
        if (left) {
            arcIn(dc, {x, y1 + r2}, r2, {x, y1}, {x + d0x, y1 + d0y});
            arcIn(dc, {x, y1 + r1}, r1, {x, y1}, {x + d1x, y1 + d1y});
        } else {
            arcIn(dc, {x, y - r2}, r2, {x + d0x, y + d0y}, {x, y});
            arcIn(dc, {x, y - r1}, r1, {x + d1x, y + d1y}, {x, y});
        }
        hit(dc, {x, y1}, row, 0);
        hit(dc, {x + d0x, y1 + d0y}, row, 1);
        hit(dc, {x + d1x, y1 + d1y}, row, 2);
    }
    return std::abs(d1y) + 10;
}

int turnout3Icon(MenuDC& dc, int x, int y, TrackType* row, bool visible) {
    const int l = NearestInt(row->end[0].dx);
    const int r = NearestInt(row->radius);
    const int dx = NearestInt(row->end[1].dx);
    const int dy = NearestInt(row->end[1].dy);
    const int y1 = y - dy;
    if (visible) {
        arcIn(dc, {x, y1 + r}, r, {x, y1}, {x + dx, y1 + dy});
        arcIn(dc, {x, y1 - r}, r, {x + dx, y1 - dy}, {x, y1});
        lineTo(dc, {x, y1}, {x + l, y1});
        hit(dc, {x, y1}, row, 0);
        hit(dc, {x + l, y1}, row, 1);
        hit(dc, {x + dx, y1 + dy}, row, 2);
        hit(dc, {x + dx, y1 - dy}, row, 3);
    }
    return std::abs(2 * dy);
}

int crossIcon(MenuDC& dc, int x, int y, TrackType* row, bool visible, bool outside) {
    const int l = NearestInt(row->end[0].dx);
    const int dx = NearestInt(row->end[1].dx);
    const int dy = NearestInt(row->end[1].dy);
    const int h = l / 2;
    const int y1 = y - dy;
    if (visible) {
        lineTo(dc, {x, y1}, {x + l, y1});
        lineTo(dc, {x + dx, y1 + dy}, {x + 2 * h - dx, y1 - dy});
        if (outside) {
            lineTo(dc, {x + 2 * h - dx, y1 - dy}, {x, y1});
        }
        hit(dc, {x, y1}, row, 0);
        hit(dc, {x + l, y1}, row, 0);
        hit(dc, {x + dx, y1 + dy}, row, 1);
        hit(dc, {x + 2 * h - dx, y1 - dy}, row, 1);
    }
    return 2 * dy;
}

} // namespace

int NearestInt(double v) {
    if (std::isnan(v)) {
        return 0;
    }
    return static_cast<int>(std::clamp(v > 0 ? v + 0.5 : v - 0.5, -kMaxIconUnits, kMaxIconUnits));
}

int MenuDC::toDeviceX(int x) const {
    return deviceInt(x * dpiX / kLogicalPerInch);
}

int MenuDC::toDeviceY(int y) const {
    return deviceInt((originY - y) * dpiY / kLogicalPerInch);
}

int MenuDC::toLogicalY(int deviceY) const {
    return originY - static_cast<int>(std::lround(deviceY * kLogicalPerInch / dpiY));
}

void AddMenuHit(MenuDC& dc, int x, int y, TrackType* row) {
    TrackMenuState& menu = dc.state->trackMenu;
    if (menu.MenuHitCount < kMaxMenuHits) {
        MenuHit& entry = menu.MenuHits[menu.MenuHitCount];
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
    switch (row->kind) {
    case KindStraight:
        return straightIcon(dc, x, y, row, visible);
    case KindFlex:
        return flexIcon(dc, x, y, row, visible);
    case KindTurntable:
        return turntableIcon(dc, x, y, row, visible);
    case KindCurve:
        return curveIcon(dc, x, y, row, visible);
    case KindTurnout:
        return turnoutIcon(dc, x, y, row, visible);
    case KindTurnoutB:
        return turnoutBIcon(dc, x, y, row, visible);
    case KindTurnout3:
        return turnout3Icon(dc, x, y, row, visible);
    case KindCross:
        return crossIcon(dc, x, y, row, visible, false);
    case KindCrossOut:
        return crossIcon(dc, x, y, row, visible, true);
    default:
        return 1;
    }
}

namespace {

// How far the icon must move down so that no part of it runs into the row's name, as a long
// straight or the flexible track reaches under the name column; zero for every other icon.
// Measured with the row's line at logical 0, so that it does not change with the scroll.
int iconDrop(MenuDC& dc, TrackType* row, int nameHeight) {
    if (!dc.keepNamesClear || row->kind == KindText) {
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
    const int16_t hits = menu.MenuHitCount;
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
            const int nameX = row->kind == KindText ? kIconX : kNameX;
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
    menu.MenuHeight = static_cast<int16_t>(
        std::min(LayoutMenuRows(dc, -menu.MenuScrollPos, bottom), kMaxMenuHeight));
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
        pos -= menu.MenuHeight / 10;
        break;
    case ScrollCode::LineDown:
        pos += menu.MenuHeight / 10;
        break;
    case ScrollCode::PageUp:
        pos -= menu.MenuHeight / 4;
        break;
    case ScrollCode::PageDown:
        pos += menu.MenuHeight / 4;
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
    menu.MenuScrollPos = static_cast<int16_t>(pos);
    return true;
}
