// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/baseboard.h"

#include "platform/reports.h"
#include "units/numbers.h"

#include <charconv>
#include <cmath>

namespace {

// Converts between outlines with absolute corners and a frame's chain of moves and relative lines,
// and writes that chain as text. FrameOfBaseboard relies on a board that passed BaseboardProblem,
// since it drops elements that do not fit. BaseboardOfFrame goes the other way, adding up the
// lines and recognising a closed outline by its last corner meeting its first. Both directions
// round to 0.001 mm at each step to limit drift.
constexpr double kPrecision = 1000.0; // the steps of a millimetre a frame file writes
constexpr const char* kLineEnd = "\r\n";

double rounded(double value) {
    return std::round(value * kPrecision) / kPrecision;
}

// A NaN fails both comparisons and so counts as out of reach.
bool withinReach(const BoardPoint& p) {
    return std::fabs(p.x) <= kCoordinateLimit && std::fabs(p.y) <= kCoordinateLimit;
}

// The tolerance is half a step, 0.0005 mm: corners already rounded to 0.001 mm match when they
// fall on the same step, whatever the binary noise.
bool sameCorner(const BoardPoint& a, const BoardPoint& b) {
    return std::fabs(a.x - b.x) < 0.5 / kPrecision && std::fabs(a.y - b.y) < 0.5 / kPrecision;
}

// The repeated corner is dropped, as the closed flag stands for it. Four corners are the fewest
// because A, B, C, A leaves a triangle, while A, B, A would leave two corners and stays open.
void closeIfReturning(BoardShape& shape) {
    if (shape.corners.size() >= 4 && sameCorner(shape.corners.front(), shape.corners.back())) {
        shape.corners.pop_back();
        shape.closed = true;
    }
}

std::string numberText(float value) {
    return BoardNumberText(static_cast<double>(value));
}

} // namespace

std::string BoardNumberText(double value) {
    char buffer[64];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 3);
    // A value whose digits overflow the buffer gives an empty text.
    std::string text(buffer, error == std::errc() ? end : buffer);
    // Zeros are stripped only behind a point, so 62.500 becomes 62.5 and 100.000 becomes 100 with
    // its own zeros kept. -0.0001 is written as -0.000, shrinks to -0 and loses its sign below.
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') {
            text.pop_back();
        }
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    return text == "-0" ? "0" : text;
}

BoardShape RectangleShape(double x, double y, double width, double depth) {
    return {FrameRole::Edge, {{x, y}, {x + width, y}, {x + width, y + depth}, {x, y + depth}}};
}

// The legs run along the lower and left sides and meet at (x, y). With width 2000, depth 1000 and
// breadth 400 from the origin, the inner corner is (400, 400). The breadth must be less than both
// width and depth.
BoardShape LShape(double x, double y, double width, double depth, double breadth) {
    return {FrameRole::Edge,
            {{x, y},
             {x + width, y},
             {x + width, y + breadth},
             {x + breadth, y + breadth},
             {x + breadth, y + depth},
             {x, y + depth}}};
}

// The base runs along the lower side and the legs rise from its ends. The breadth must stay under
// half the width to leave a gap: 2000 wide with breadth 400 leaves 400 to 1600 open.
BoardShape UShape(double x, double y, double width, double depth, double breadth) {
    return {FrameRole::Edge,
            {{x, y},
             {x + width, y},
             {x + width, y + depth},
             {x + width - breadth, y + depth},
             {x + width - breadth, y + breadth},
             {x + breadth, y + breadth},
             {x + breadth, y + depth},
             {x, y + depth}}};
}

int FrameElementsNeeded(const Baseboard& board) {
    // Starts at one for the end element. An open shape takes as many elements as corners, a move
    // and one line fewer; a closed one adds the line back, so a single rectangle needs 1 + 4 + 1 =
    // 6.
    int count = 1;
    for (const BoardShape& shape : board) {
        if (!shape.corners.empty()) {
            count += static_cast<int>(shape.corners.size()) + (shape.closed ? 1 : 0);
        }
    }
    return count;
}

// Reports the first problem met, shape by shape and counting from one; the total size is checked
// last.
std::string BaseboardProblem(const Baseboard& board) {
    for (size_t i = 0; i < board.size(); ++i) {
        const BoardShape& shape = board[i];
        const size_t fewest = shape.closed ? 3 : 2;
        if (shape.corners.size() < fewest) {
            return FormatText(shape.closed ? "Too few corners: shape %d needs at least three"
                                           : "Too few corners: shape %d needs at least two",
                              static_cast<int>(i + 1));
        }
        for (size_t c = 0; c < shape.corners.size(); ++c) {
            if (!withinReach(shape.corners[c])) {
                return FormatText(
                    "Number out of range: corner %d of shape %d lies beyond %s mm from the origin",
                    static_cast<int>(c + 1), static_cast<int>(i + 1),
                    FormatNumber(kCoordinateLimit, 0));
            }
        }
    }
    const int needed = FrameElementsNeeded(board);
    if (needed > kMaxFrameElements) {
        return FormatText(
            "Too many corners: the board takes %d frame elements, and a frame holds at most %d",
            needed, kMaxFrameElements);
    }
    return {};
}

Frame FrameOfBaseboard(const Baseboard& board) {
    Frame frame;
    // Elements past the capacity are dropped instead of written beyond the array; the end element
    // would then be lost too.
    auto append = [&frame](FrameElement element) {
        if (frame.FrameCount < kMaxFrameElements) {
            frame.FrameElements[static_cast<size_t>(frame.FrameCount++)] = element;
        }
    };
    // Keeps the last shape's role for the end element, so that FrameFileText puts no marker line
    // before the closing e.
    FrameRole role = FrameRole::Edge;
    for (const BoardShape& shape : board) {
        if (shape.corners.empty()) {
            continue;
        }
        role = shape.role;
        BoardPoint at{rounded(shape.corners.front().x), rounded(shape.corners.front().y)};
        append({FrameMove, static_cast<float>(at.x), static_cast<float>(at.y), role});
        auto lineTo = [&](const BoardPoint& corner) {
            // Lines are differences of rounded corners, so rounding errors do not pile up. Corners
            // at 0, 0.0004 and 0.0008 round to 0, 0 and 0.001 and give lines of 0 and 0.001;
            // rounding the raw differences would give 0 twice and lose the last step.
            const BoardPoint to{rounded(corner.x), rounded(corner.y)};
            append({FrameLine, static_cast<float>(rounded(to.x - at.x)),
                    static_cast<float>(rounded(to.y - at.y)), role});
            at = to;
        };
        for (size_t i = 1; i < shape.corners.size(); ++i) {
            lineTo(shape.corners[i]);
        }
        if (shape.closed) {
            lineTo(shape.corners.front());
        }
    }
    append({FrameEnd, 0.0f, 0.0f, role});
    return frame;
}

Baseboard BaseboardOfFrame(const Frame& frame) {
    Baseboard board;
    // Points at the last element of board, or is null between shapes. Growing the vector may move
    // its elements, so start takes the pointer anew after each push_back.
    BoardShape* shape = nullptr;
    BoardPoint at;
    auto finish = [&] {
        if (shape == nullptr) {
            return;
        }
        closeIfReturning(*shape);
        // A move with no line after it leaves a single corner and is no shape. The pop removes the
        // right one because the shape in progress is the last.
        if (shape->corners.size() < 2) {
            board.pop_back();
        }
        shape = nullptr;
    };
    auto start = [&](FrameRole role) {
        finish();
        board.push_back({role, {at}, false});
        shape = &board.back();
    };
    for (int i = 0; i < frame.FrameCount; ++i) {
        const FrameElement& element = frame.FrameElements[static_cast<size_t>(i)];
        if (element.kind == FrameMove) {
            // The point must be set before start, which takes it as the new shape's first corner.
            at = {rounded(element.x), rounded(element.y)};
            start(element.role);
        } else if (element.kind == FrameLine) {
            // A stretch of another role goes on from the same point as a shape of its own.
            if (shape == nullptr || shape->role != element.role) {
                start(element.role);
            }
            at = {rounded(at.x + rounded(element.x)), rounded(at.y + rounded(element.y))};
            shape->corners.push_back(at);
        } else {
            break;
        }
    }
    finish();
    return board;
}

std::string FrameFileText(const Frame& frame) {
    std::string text = "; Baseboard, drawn in Ferrovel";
    text += kLineEnd;
    FrameRole role = FrameRole::Edge;
    for (int i = 0; i < frame.FrameCount; ++i) {
        const FrameElement& element = frame.FrameElements[static_cast<size_t>(i)];
        if (element.role != role) {
            role = element.role;
            text += FrameRoleMarker(role);
            text += kLineEnd;
        }
        if (element.kind == FrameEnd) {
            text += "e";
        } else {
            text += element.kind == FrameMove ? "m " : "l ";
            // The float is widened before printing, and three decimals hide its binary tail: 0.1f
            // comes out as 0.1.
            text += numberText(element.x) + " " + numberText(element.y);
        }
        text += kLineEnd;
    }
    return text;
}
