// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/status_bar_layout.h"

// Turns a list of pane widths into rectangles in two steps. The constructor settles what does not
// depend on the parent: vertical edges, pane widths and the sum fixedWidth_, to which a stretch
// pane adds just its 7 pixels of spacing. layOut must then run for each new parent width, because
// the horizontal edges that paneAt compares are zero until it has.
StatusBarLayout::StatusBarLayout(std::span<const int> widths, int maxCharWidth, int lineHeight)
    : height_(lineHeight + 7) {
    for (const int entry : widths) {
        if (entry == 0) {
            break;
        }
        StatusPane pane{};
        pane.frameTop = 3;
        pane.frameBottom = lineHeight + 4;
        pane.textTop = 4;
        pane.textBottom = pane.frameBottom;
        if (entry == StatusBarStretch) {
            pane.width = StatusBarStretch;
            ++stretchCount_;
        } else {
            pane.width = entry > 0 ? entry * maxCharWidth + 2 : -entry;
            pane.centred = true;
            fixedWidth_ += pane.width;
        }
        fixedWidth_ += 1 + 6;
        panes_.push_back(pane);
    }
}

// For the widths {StatusBarStretch, -50}, fixedWidth_ is 6 + 7 + 57 = 70. A parent of 300 then
// gives stretchWidth_ 230, frames from 6 to 237 and from 243 to 294, and 6 pixels left over.
void StatusBarLayout::layOut(int parentWidth) {
    width_ = parentWidth;
    // Without stretch panes there is nothing to share (and nothing to divide by).
    stretchWidth_ = stretchCount_ > 0 && parentWidth - 5 * stretchCount_ > fixedWidth_
                        ? (parentWidth - fixedWidth_) / stretchCount_
                        : 5;
    int left = 6;
    for (StatusPane& pane : panes_) {
        pane.frameLeft = left;
        pane.textLeft = left + 1;
        pane.textRight =
            pane.textLeft + (pane.width == StatusBarStretch ? stretchWidth_ : pane.width);
        pane.frameRight = pane.textRight;
        pane.textX = pane.centred ? (pane.textLeft + pane.textRight) / 2 - 1 : pane.textLeft + 2;
        left = pane.frameRight + 6;
    }
}

int StatusBarLayout::paneAt(int x, int y) const {
    for (int i = 0; i < static_cast<int>(panes_.size()); ++i) {
        const StatusPane& pane = panes_[i];
        if (x >= pane.frameLeft && x < pane.frameRight && y >= pane.frameTop &&
            y < pane.frameBottom) {
            return i;
        }
    }
    return -1;
}
