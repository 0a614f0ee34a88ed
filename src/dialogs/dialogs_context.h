// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dialogs/dialog_state.h"
#include "view/view_context.h"

// Adds the dialogs' memory to a ViewContext shareable through virtual inheritance.
struct DialogsContext : virtual ViewContext {
    DialogState dialogs;
};
