// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/platform.h"

// Shows the hourglass for the lifetime of the scope, so that every way out of a long operation
// gives the previous cursor back.
class WaitCursorScope {
public:
    explicit WaitCursorScope(Platform& platform) : platform_(platform) {
        platform_.setWaitCursor(true);
    }
    ~WaitCursorScope() { platform_.setWaitCursor(false); }
    WaitCursorScope(const WaitCursorScope&) = delete;
    WaitCursorScope& operator=(const WaitCursorScope&) = delete;

private:
    Platform& platform_;
};
