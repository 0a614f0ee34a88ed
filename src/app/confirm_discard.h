// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

struct AppState;

// True when the caller must not go on: the layout has changes and the user did not agree to
// lose them. Asks nothing when there are no changes.
bool ConfirmDiscard(AppState& state);
