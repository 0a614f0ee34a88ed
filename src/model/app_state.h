// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dialogs/dialog_state.h"
#include "geometry/view_state.h"
#include "library/track_library.h"
#include "model/layout.h"
#include "model/switches.h"
#include "platform/platform.h"
#include "print/print_settings.h"
#include "trackmenu/track_menu_state.h"
#include "view/frame_file.h"
#include "view/layout_window_state.h"

#include <cstddef>
#include <string>

// Everything the running program knows, in one place; tests make as many as they like.
struct AppState {
    explicit AppState(Platform& platform) : platform(&platform) {}

    Platform* platform;
    TrackLibrary library;
    Layout layout;
    ViewState view;
    Switches switches;
    Frame frame;
    TrackMenuState trackMenu;
    LayoutWindowState window;
    DialogState dialogs;
    PrintSettings print;
    std::string statusText;
    // Full path of the current layout file, empty for a layout never saved or opened.
    std::string LayoutFileName;
    // The private file that carries copied track to paste; empty while there is none.
    std::string TempFileName;
    // How many nodes the last copy put there.
    size_t TempFileNodes = 0;
};
