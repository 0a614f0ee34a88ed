// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "view/canvas.h"

#include <string>
#include <vector>

// A canvas that keeps every primitive as a line of text with the pen, font and text colour
// selected at the time, so that tests can compare what was drawn exactly.
class RecordingCanvas : public Canvas {
public:
    struct Op {
        std::string what;
        Pen pen;
        Font font;
        Colour textColour;
    };

    void drawLine(int x1, int y1, int x2, int y2) override;
    void drawArc(const WinRect& box, int x1, int y1, int x2, int y2) override;
    void drawEllipse(const WinRect& box) override;
    void drawText(int x, int y, const std::string& text) override;
    // Every character is charWidth wide and the text charHeight high.
    TextExtent textExtent(const std::string& text) override;
    int dpiY() const override { return dpi; }

    // "line 0 0 10 0", "arc 0 0 20 20 from 20 10 to 10 0", "ellipse 0 0 20 20", "text 3 4 abc".
    std::vector<std::string> drawn() const;
    // The same, each followed by " @" and the pen: "line 0 0 10 0 @192,192,192 w3 solid".
    std::vector<std::string> drawnWithPens() const;
    // Texts only, each followed by " @" and its colour and face: "text 3 4 12 @255,0,0 FERROVEL".
    std::vector<std::string> texts() const;
    void clear() { ops.clear(); }

    std::vector<Op> ops;
    int charWidth = 6;
    int charHeight = 10;
    int dpi = 96;
};

std::string Describe(const Pen& pen);
std::string Describe(Colour colour);
