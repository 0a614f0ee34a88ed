// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

struct GeometryContext;

// The layout as it was before the last step (after the step last undone), placed and shown
// again, and marked modified unless it is the one last saved or opened. A beep when there is
// nothing to undo (redo).
void UndoStep(GeometryContext& state);
void RedoStep(GeometryContext& state);
