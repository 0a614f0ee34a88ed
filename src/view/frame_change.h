// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "view/frame_file.h"

struct ViewContext;

// Puts the frame in place of the one shown, as one step that undo takes back, and marks the
// layout changed: it names its frame file. The view is drawn again.
void ReplaceFrame(ViewContext& state, const Frame& frame, const char* stepName);
