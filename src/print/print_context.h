// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "print/print_settings.h"
#include "view/view_context.h"

// Adds the print settings to the view's state; the virtual base lets an object that joins several
// such contexts hold a single ViewContext.
struct PrintContext : virtual ViewContext {
    PrintSettings print;
};
