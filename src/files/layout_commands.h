// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

struct FilesContext;
struct LayoutStorage;

// Save (saveAs false) writes to LayoutFileName and asks for a name only when there is none or
// the file cannot be created there, after saying why; Save As always asks. A failed write keeps
// the old file and Modified as they were and reports "Cannot save layout" with the reason.
void SaveLayout(FilesContext& state, bool saveAs);

// Open, once the discard question allowed it. A cancelled dialog changes nothing. The caller
// lays out the child windows again afterwards, whatever the outcome, so that the track menu
// and the unit check marks show what the file named.
void OpenLayout(FilesContext& state);
// The same for a path chosen elsewhere, such as the command line; false when the file could not
// be opened or was refused, after the message. A refused file leaves everything as it was: the
// layout with its changes and undo history, its library, frame, file name and title. The library
// and frame that the file names are looked for first in its own folder.
bool OpenLayoutFile(FilesContext& state, const std::string& path);
// The same with the library and frame looked for first in `folder` (none when it is empty), for
// a copy of a layout that lives elsewhere, and the read taking the storage made ahead for it.
bool OpenLayoutFile(FilesContext& state, const std::string& path, const std::string& folder,
                    LayoutStorage* madeAhead = nullptr);
