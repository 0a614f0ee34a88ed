// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/recording_canvas.h"

#include <string>

namespace {

// Turns drawing calls into text that tests can compare. Each draw method appends an Op with the
// call's whole-number arguments and its own copy of the pen, font and text colour, so later
// changes of these do not alter what was recorded. The const methods then format the stored list
// in drawing order, with more or less of that state. Nothing is rendered, and text sizes come from
// fixed character measures.
std::string boxText(const WinRect& box) {
    return std::to_string(box.left) + " " + std::to_string(box.top) + " " +
           std::to_string(box.right) + " " + std::to_string(box.bottom);
}

int codePoints(const std::string& text) {
    // Counts the UTF-8 bytes that are not continuation bytes (10xxxxxx), so a two-byte letter such
    // as é counts once.
    int count = 0;
    for (char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

} // namespace

std::string Describe(Colour colour) {
    return std::to_string(colour.r) + "," + std::to_string(colour.g) + "," +
           std::to_string(colour.b);
}

std::string Describe(const Pen& pen) {
    // Any style other than Dotted reads as solid.
    return Describe(pen.colour) + " w" + std::to_string(pen.width) +
           (pen.style == PenStyle::Dotted ? " dotted" : " solid");
}

void RecordingCanvas::drawLine(int x1, int y1, int x2, int y2) {
    ops.push_back({"line " + std::to_string(x1) + " " + std::to_string(y1) + " " +
                       std::to_string(x2) + " " + std::to_string(y2),
                   pen(), font(), textColour()});
}

void RecordingCanvas::drawArc(const WinRect& box, int x1, int y1, int x2, int y2) {
    ops.push_back({"arc " + boxText(box) + " from " + std::to_string(x1) + " " +
                       std::to_string(y1) + " to " + std::to_string(x2) + " " + std::to_string(y2),
                   pen(), font(), textColour()});
}

void RecordingCanvas::drawEllipse(const WinRect& box) {
    ops.push_back({"ellipse " + boxText(box), pen(), font(), textColour()});
}

void RecordingCanvas::drawText(int x, int y, const std::string& text) {
    // The text goes last and unquoted, so spaces inside it stay as they are.
    ops.push_back({"text " + std::to_string(x) + " " + std::to_string(y) + " " + text, pen(),
                   font(), textColour()});
}

TextExtent RecordingCanvas::textExtent(const std::string& text) {
    // With the default measures "abc" is 18 by 10; an empty text has width 0 but keeps the height.
    // The selected font plays no part.
    return {charWidth * codePoints(text), charHeight};
}

std::vector<std::string> RecordingCanvas::drawn() const {
    std::vector<std::string> result;
    for (const Op& op : ops) {
        result.push_back(op.what);
    }
    return result;
}

std::vector<std::string> RecordingCanvas::drawnWithPens() const {
    std::vector<std::string> result;
    for (const Op& op : ops) {
        result.push_back(op.what + " @" + Describe(op.pen));
    }
    return result;
}

std::vector<std::string> RecordingCanvas::texts() const {
    std::vector<std::string> result;
    for (const Op& op : ops) {
        // The prefix is the only mark of a text operation, so it must match what drawText writes.
        if (op.what.starts_with("text ")) {
            result.push_back(op.what + " @" + Describe(op.textColour) + " " + op.font.face);
        }
    }
    return result;
}
