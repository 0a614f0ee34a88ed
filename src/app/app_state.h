// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dialogs/dialogs_context.h"
#include "files/files_context.h"
#include "platform/platform.h"
#include "print/print_context.h"
#include "trackmenu/track_menu_context.h"

// Everything the running program knows: each folder's state, put together once. Tests make as
// many as they like, or only the part of the stack they need.
struct AppState final : FilesContext, PrintContext, TrackMenuContext, DialogsContext {
    explicit AppState(Platform& platform) { this->platform = &platform; }
};
