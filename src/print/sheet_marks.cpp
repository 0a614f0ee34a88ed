// SPDX-License-Identifier: GPL-3.0-or-later

#include "print/sheet_marks.h"

#include "view/canvas.h"
#include "view/track_drawing.h"

#include <cmath>

namespace {

// Draws the glueing guides of one sheet onto a canvas, turning the paper mm of the marks into
// pixels. Cut lines come first with a dotted pen, then crosses and arrows with a plain one, and
// last the neighbours' names, whose wording comes from NeighbourText. The positions of cuts and
// crosses are taken from the marks as planned, while names and arrows are placed here from the
// canvas's width and height.
constexpr double kCrossArmMm = 3.0;
constexpr double kInsetMm = 1.0;
constexpr double kArrowMm = 1.5;

} // namespace

void DrawSheetMarks(Canvas& canvas, const SheetMarks& marks, int width, int height,
                    double pxPerMm) {
    // Rounds to the nearest pixel: 3 mm at 4 pixels per mm is 12.
    auto px = [pxPerMm](double mm) { return static_cast<int>(std::lround(mm * pxPerMm)); };
    canvas.setPen(Pen{{}, 0, PenStyle::Dotted});
    for (const SheetMarks::Line& cut : marks.cuts) {
        canvas.drawLine(px(cut.x1), px(cut.y1), px(cut.x2), px(cut.y2));
    }
    canvas.setPen(Pen{});
    const int arm = px(kCrossArmMm);
    for (const SheetMarks::Point& cross : marks.crosses) {
        const int x = px(cross.x);
        const int y = px(cross.y);
        // The far end goes one pixel further, which evens out the arms on a canvas that leaves out
        // a line's last pixel. With x = 100 and arm = 12 it runs from 88 to 113.
        canvas.drawLine(x - arm, y, x + arm + 1, y);
        canvas.drawLine(x, y - arm, x, y + arm + 1);
    }
    // Set before the loop, since the names are measured with textExtent before they are drawn.
    canvas.setFont(Font{"arial", static_cast<double>(kSheetMarkPoints), 400});
    canvas.setTextColour(LabelColour);
    // The name of each neighbour at the middle of the edge the two share, beside an arrow
    // that points at the edge where the neighbour is glued on.
    const int inset = px(kInsetMm);
    const int a = px(kArrowMm);
    const int right = width - 1 - inset;
    const int bottom = height - 1 - inset;
    const int midX = width / 2;
    const int midY = height / 2;
    using Side = SheetMarks::Side;
    for (const SheetMarks::Neighbour& n : marks.neighbours) {
        const std::string name = NeighbourText(n);
        const TextExtent text = canvas.textExtent(name);
        // A printed neighbour's name moves inwards by twice the arrow's depth to clear it; without
        // an arrow the name starts at the inset.
        const int gap = n.printed ? 2 * a : 0;
        switch (n.side) {
        case Side::Left:
            if (n.printed) {
                canvas.drawLine(inset + a, midY - a, inset, midY);
                canvas.drawLine(inset, midY, inset + a, midY + a);
            }
            canvas.drawText(inset + gap, midY - text.height / 2, name);
            break;
        case Side::Right:
            if (n.printed) {
                canvas.drawLine(right - a, midY - a, right, midY);
                canvas.drawLine(right, midY, right - a, midY + a);
            }
            // Text is placed by its upper left corner, so its own width is taken off to end it at
            // the gap.
            canvas.drawText(right - gap - text.width, midY - text.height / 2, name);
            break;
        case Side::Above:
            if (n.printed) {
                canvas.drawLine(midX - a, inset + a, midX, inset);
                canvas.drawLine(midX, inset, midX + a, inset + a);
            }
            canvas.drawText(midX - text.width / 2, inset + gap, name);
            break;
        case Side::Below:
            if (n.printed) {
                canvas.drawLine(midX - a, bottom - a, midX, bottom);
                canvas.drawLine(midX, bottom, midX + a, bottom - a);
            }
            canvas.drawText(midX - text.width / 2, bottom - gap - text.height, name);
            break;
        }
    }
}
