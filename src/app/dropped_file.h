// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

struct AppState;

enum class DroppedKind { None, Layout, Library };

// What a file dropped on the window is, by its extension in either case: .lot or .trk.
DroppedKind DroppedFileKind(const std::string& path);

// A dropped layout opens as File Open does (the caller asks the discard question first); a
// dropped track library loads as "&Load Track..." does while the library may change, else it
// beeps. Other files are left alone. True when the file was opened or loaded, so that the
// window must be tiled again.
bool OpenDroppedFile(AppState& state, const std::string& path);
