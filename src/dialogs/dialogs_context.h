#pragma once

#include "dialogs/dialog_state.h"
#include "view/view_context.h"

struct DialogsContext : virtual ViewContext {
    DialogState dialogs;
};
