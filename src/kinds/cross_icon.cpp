// SPDX-License-Identifier: GPL-3.0-or-later

#include "kinds/cross_icon.h"

#include "kinds/icon_numbers.h"
#include "kinds/stroke_rules.h"

using namespace stroke_rules;

// Draws a crossing's menu icon, and lends the crossings their two through strokes, P to N0 and N1
// to N2.
const Stroke kCrossStrokes[2]{line(P, N0), line(N1, N2)};

int CrossIcon(IconPen& pen, int x, int y, const TrackType& row, bool visible, bool outside) {
    const int l = NearestInt(row.end[0].dx);
    const int dx = NearestInt(row.end[1].dx);
    const int dy = NearestInt(row.end[1].dy);
    // The second track's ends mirror each other about (x + h, y1). Doubling the truncated h keeps
    // that exact: with l = 83 the centre is 41 and the mirror uses 82.
    const int h = l / 2;
    const int y1 = y - dy;
    if (visible) {
        pen.line({x, y1}, {x + l, y1});
        pen.line({x + dx, y1 + dy}, {x + 2 * h - dx, y1 - dy});
        if (outside) {
            pen.line({x + 2 * h - dx, y1 - dy}, {x, y1});
        }
        pen.marker({x, y1}, 0);
        pen.marker({x + l, y1}, 0);
        pen.marker({x + dx, y1 + dy}, 1);
        pen.marker({x + 2 * h - dx, y1 - dy}, 1);
    }
    return 2 * dy;
}
