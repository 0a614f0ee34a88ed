// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/library_commands.h"

#include "files/files_context.h"
#include "library/library_file.h"

void LoadLibraryCommand(FilesContext& state) {
    if (!state.switches.TrackLibraryChangeable) {
        return;
    }
    const std::optional<std::string> path =
        state.platform->chooseOpenFile({"Load track", "Track files", "*.trk", "trk"});
    if (!path) {
        return;
    }
    LoadTrackLibrary(state, *path);
}
