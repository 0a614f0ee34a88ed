// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/catalogue_commands.h"

#include "app/command_window.h"
#include "dialogs/catalogue_import_dialog.h"
#include "library/library_file.h"

// Takes a track catalogue from the choice of its file to a loaded library. The menu command only
// finds a path and hands it on; the import itself also works for a caller that already has one.
void ImportTrackCommand(CommandWindow& window, const CommandEvent&) {
    if (!window.state().libraryLock.TrackLibraryChangeable) {
        return;
    }
    const std::optional<std::string> path =
        window.state().platform->chooseOpenFile({"Import track", "Catalogues", "*.xtp", "xtp"});
    if (!path) {
        return;
    }
    ImportCatalogueAndLoad(window, *path);
    window.layoutChildren();
}

void ImportCatalogueAndLoad(CommandWindow& window, const std::string& path) {
    const std::optional<std::string> saved = RunCatalogueImport(&window.dialogParent(), path);
    // Tested here as well, since a caller may come without the command's own check. While the lock
    // holds, the saved library stays on disk but is not loaded.
    if (saved && window.state().libraryLock.TrackLibraryChangeable) {
        LoadTrackLibrary(window.state(), *saved);
    }
}
