// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>
#include <vector>

// A width list entry that shares the room left over with the other stretch panes.
inline constexpr int StatusBarStretch = 32760;

struct StatusPane {
    int frameLeft;
    int frameTop;
    int frameRight;
    int frameBottom;
    int textLeft;
    int textTop;
    int textRight;
    int textBottom;
    int textX;
    int width; // pixels, or StatusBarStretch
    bool centred;
};

// Where the status bar's panes go for a font and a parent width. Width list entries: n > 0 is
// n maximum character widths plus 2 pixels, n < 0 is -n pixels, StatusBarStretch stretches; a 0
// ends the list.
class StatusBarLayout {
public:
    StatusBarLayout(std::span<const int> widths, int maxCharWidth, int lineHeight);

    // Places the panes for a parent client width.
    void layOut(int parentWidth);

    int width() const { return width_; }
    int fixedWidth() const { return fixedWidth_; }
    int stretchCount() const { return stretchCount_; }
    int stretchWidth() const { return stretchWidth_; }
    int height() const { return height_; }
    const std::vector<StatusPane>& panes() const { return panes_; }
    // Index of the pane whose frame holds (x, y), or -1.
    int paneAt(int x, int y) const;

private:
    std::vector<StatusPane> panes_;
    int width_ = 0;
    int fixedWidth_ = 6;
    int stretchCount_ = 0;
    int stretchWidth_ = 5;
    int height_;
};
