// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "library/library_context.h"
#include "model/layout.h"
#include "model/switches.h"

struct ModelContext : LibraryContext {
    Layout layout;
    Switches switches;
};
