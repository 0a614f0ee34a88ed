// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/dropped_file.h"

#include "app/main_window.h"
#include "files/layout_commands.h"
#include "library/library_file.h"

#include <QFileInfo>

// Sorts a file by its last extension in lower case, so "Yard.LOT" is a layout, and opens or loads
// it accordingly.
DroppedKind DroppedFileKind(const std::string& path) {
    const QString suffix = QFileInfo(QString::fromStdString(path)).suffix().toLower();
    if (suffix == QLatin1String("lot")) {
        return DroppedKind::Layout;
    }
    if (suffix == QLatin1String("trk")) {
        return DroppedKind::Library;
    }
    return DroppedKind::None;
}

void OpenDroppedFile(MainWindow& window, const std::string& path) {
    AppState& state = window.state();
    // Taken before opening, so that layoutChildrenAfter can tell whether the layout was placed
    // meanwhile and need not be recomputed.
    const uint32_t placements = state.layout.placements;
    switch (DroppedFileKind(path)) {
    case DroppedKind::Layout:
        // True means stop: the current layout stays as it is.
        if (window.confirmDiscard()) {
            return;
        }
        OpenLayoutFile(state, path);
        break;
    case DroppedKind::Library:
        if (!state.switches.TrackLibraryChangeable) {
            state.platform->beep();
            return;
        }
        LoadTrackLibrary(state, path);
        break;
    case DroppedKind::None:
        // Nothing was opened, so there is nothing to tile again.
        return;
    }
    window.layoutChildrenAfter(placements);
}
