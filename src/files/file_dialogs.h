// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

class Platform;

enum class OpenKind { Layout, Library, Frame };
enum class SaveKind { Layout, List };

// Open dialog for a file that must exist; its full path, or none when cancelled.
std::optional<std::string> ChooseOpenFile(Platform& platform, OpenKind kind);

// Save dialog that asks before overwriting; the chosen full path, or none when cancelled.
std::optional<std::string> ChooseSaveFile(Platform& platform, SaveKind kind);
