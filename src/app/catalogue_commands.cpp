// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/catalogue_commands.h"

#include "app/main_window.h"
#include "dialogs/catalogue_import_dialog.h"
#include "library/library_file.h"

// Lets the user choose a catalogue, has the import dialog turn it into a saved library and loads
// that library into the window's state. The command stops early when the library is locked or no
// file is chosen; otherwise it lays out the child windows again, even if the import was cancelled.
void ImportTrackCommand(MainWindow& window, const CommandEvent&) {
    if (!window.state().switches.TrackLibraryChangeable) {
        return;
    }
    const std::optional<std::string> path =
        window.platform().chooseOpenFile({"Import track", "Catalogues", "*.xtp", "xtp"});
    if (!path) {
        return;
    }
    ImportCatalogueAndLoad(window, *path);
    window.layoutChildren();
}

void ImportCatalogueAndLoad(MainWindow& window, const std::string& path) {
    const std::optional<std::string> saved = RunCatalogueImport(&window, path);
    // The switch is tested here too, since this function can be called without the command's own
    // test. When it is off, the library stays saved but is not loaded.
    if (saved && window.state().switches.TrackLibraryChangeable) {
        LoadTrackLibrary(window.state(), *saved);
    }
}
