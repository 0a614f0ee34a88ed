// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "library/library_context.h"
#include "model/layout.h"
#include "model/layout_history.h"

struct ModelContext : LibraryContext {
    Layout layout;
    // After the layout, so that it is gone first and gives its nodes back to the layout's pool.
    LayoutHistory history{layout};
};
