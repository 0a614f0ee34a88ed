// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "view/frame_file.h"

#include <string>
#include <vector>

struct BoardPoint {
    double x = 0.0;
    double y = 0.0;

    friend bool operator==(const BoardPoint&, const BoardPoint&) = default;
};

// One outline of the baseboard in world mm: a board's edge, an opening cut into a board or a
// room wall. A closed shape returns from its last corner to its first.
struct BoardShape {
    FrameRole role = FrameRole::Edge;
    std::vector<BoardPoint> corners;
    bool closed = true;

    friend bool operator==(const BoardShape&, const BoardShape&) = default;
};

// The shapes in the order the frame draws them.
using Baseboard = std::vector<BoardShape>;

// The starting shapes of the editor, with their lower left corner at (x, y). An L is a
// width × depth rectangle less the corner beyond its two legs of the given breadth; a U keeps
// its two legs and the base between them.
BoardShape RectangleShape(double x, double y, double width, double depth);
BoardShape LShape(double x, double y, double width, double depth, double breadth);
BoardShape UShape(double x, double y, double width, double depth, double breadth);

// A length as the frame file writes it: three decimals at most, without trailing zeros, and
// never "-0".
std::string BoardNumberText(double value);

// How many frame elements the board takes: a move for each shape, a line for each side, and
// the end.
int FrameElementsNeeded(const Baseboard& board);

// Why the board cannot be a frame (a first line and a reason, as in a refusal); empty when it
// can: every shape has corners enough, every corner lies within the reach of a coordinate and
// the whole fits the elements of a frame.
std::string BaseboardProblem(const Baseboard& board);

// The elements that draw the board, each value kept to 0.001 mm, the precision the frame file
// carries; for a board without a problem.
Frame FrameOfBaseboard(const Baseboard& board);

// The shapes that a frame draws, up to its end element: each move starts a shape (lines before
// any move start at the origin), and a shape whose last line returns to its first corner is
// closed. The outline and the openings of a board come from here, as polygons in mm.
Baseboard BaseboardOfFrame(const Frame& frame);

// The text of a frame file that holds the frame's elements, with a marker line before each
// element whose role differs from the one before it (the first one's from the board's edge);
// reading it gives the same elements.
std::string FrameFileText(const Frame& frame);
