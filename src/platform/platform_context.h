// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/platform.h"

#include <string>

// What every part of the core may reach: the window system and the message pane's text. Each
// folder above adds the state it owns; the program puts them together in one object.
struct PlatformContext {
    Platform* platform = nullptr;
    // Remembered so that menu and toolbar help can give it back.
    std::string statusText;
};
