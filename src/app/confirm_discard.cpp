// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/confirm_discard.h"

#include "app/app_state.h"

// Asks only when the layout is modified; the answer No returns true, which stops the caller.
bool ConfirmDiscard(AppState& state) {
    if (!state.layout.Modified) {
        return false;
    }
    return !state.platform->askYesNo("Discard all editing?");
}
