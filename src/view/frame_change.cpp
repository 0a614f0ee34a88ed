// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/frame_change.h"

#include "model/layout_history.h"
#include "view/view_context.h"

#include <memory>

namespace {

// Swaps the shown frame as one undoable step. ReplaceFrame stores copies from before and after;
// undo and redo assign them through a reference, so the frame must outlive the step.
class FrameChange : public StepExtra {
public:
    FrameChange(Frame& shown, const Frame& before, const Frame& after)
        : shown_(shown), before_(before), after_(after) {}

    void undo() override { shown_ = before_; }
    void redo() override { shown_ = after_; }

private:
    Frame& shown_;
    Frame before_;
    Frame after_;
};

} // namespace

void ReplaceFrame(ViewContext& state, const Frame& frame, const char* stepName) {
    LayoutEdit edit(state, stepName);
    // Must precede the assignment, which overwrites the old frame.
    edit.keepExtra(std::make_unique<FrameChange>(state.frame, state.frame, frame));
    state.frame = frame;
    state.layout.Modified = true;
}
