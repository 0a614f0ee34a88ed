// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/layout_history.h"

struct ViewContext;

// Places what the edits change and shows it in the layout window: the pieces laid at open ends
// are drawn over the picture, anything else repaints the view.
class ShownChanges final : public LayoutListener {
public:
    explicit ShownChanges(ViewContext& state);
    ShownChanges(const ShownChanges&) = delete;
    ShownChanges& operator=(const ShownChanges&) = delete;

    void place(const std::vector<TrackNode*>& from, bool wholeLayout) override;
    void changed(const LayoutChange& change) override;

private:
    ViewContext& state_;
};
