// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "geometry/view_state.h"
#include "model/model_context.h"

// Placement keeps every node's window position, so it sees the world-to-window mapping.
struct GeometryContext : ModelContext {
    ViewState view;
};
