// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/dropped_file.h"

#include "app/app_state.h"
#include "files/layout_commands.h"
#include "library/library_file.h"

#include <QFileInfo>

// Tells dropped files apart by suffix and passes each to the loader for its kind. Only the last
// suffix counts, in lower case, so "yard.old.LOT" is a layout and a name without a suffix is None.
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

bool OpenDroppedFile(AppState& state, const std::string& path) {
    switch (DroppedFileKind(path)) {
    case DroppedKind::Layout:
        OpenLayoutFile(state, path);
        return true;
    case DroppedKind::Library:
        // Tested before loading, so a locked library stays as it is and the caller gets false.
        if (!state.libraryLock.TrackLibraryChangeable) {
            state.platform->beep();
            return false;
        }
        LoadTrackLibrary(state, path);
        return true;
    case DroppedKind::None:
        return false;
    }
    return false;
}
