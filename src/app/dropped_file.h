// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

class MainWindow;

enum class DroppedKind { None, Layout, Library };

// What a file dropped on the window is, by its extension in either case: .lot or .trk.
DroppedKind DroppedFileKind(const std::string& path);

// A dropped layout opens as File Open does, once the discard question allowed it; a dropped
// track library loads as "&Load Track..." does while the library may change, else it beeps.
// Other files are left alone.
void OpenDroppedFile(MainWindow& window, const std::string& path);
