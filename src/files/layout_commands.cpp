// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/layout_commands.h"

#include "files/atomic_file.h"
#include "files/file_dialogs.h"
#include "files/files_context.h"
#include "files/layout_file.h"
#include "files/layout_reader.h"
#include "files/layout_storage.h"
#include "kinds/kind_behaviour.h"
#include "library/track_library.h"
#include "model/layout_history.h"
#include "model/nodes.h"
#include "platform/file_search.h"
#include "platform/reports.h"
#include "view/node_info.h"
#include "view/recompute.h"

#include <memory>
#include <string>
#include <utility>

void SaveLayout(FilesContext& state, bool saveAs) {
    std::string path = saveAs ? std::string() : state.LayoutFileName;
    WriteResult result = WriteResult::CannotCreate;
    WriteFailure failure;
    std::string text;
    if (!path.empty()) {
        WriteLayout(state, text);
        result = WriteFileAtomically(path, text, &failure);
    }
    if (result == WriteResult::CannotCreate) {
        // Save asks for another place to put the layout; the user should know why it asks.
        if (!path.empty()) {
            ReportError(*state.platform, "Cannot save layout %s\n%s", path.c_str(),
                        WriteFailureReason(path, failure).c_str());
        }
        const auto chosen = ChooseSaveFile(*state.platform, SaveKind::Layout);
        if (!chosen) {
            return;
        }
        path = *chosen;
        if (text.empty()) {
            WriteLayout(state, text);
        }
        result = WriteFileAtomically(path, text, &failure);
    }
    if (result != WriteResult::Written) {
        ReportError(*state.platform, "Cannot save layout %s\n%s", path.c_str(),
                    WriteFailureReason(path, failure).c_str());
        return;
    }
    state.layout.Modified = false;
    state.history.markSaved();
    state.LayoutFileName = path;
    state.platform->setTitle(path);
}

void OpenLayout(FilesContext& state) {
    if (const auto path = ChooseOpenFile(*state.platform, OpenKind::Layout)) {
        OpenLayoutFile(state, *path);
    }
}

namespace {

// What a read of a layout file changes, set up as the program stands, so that the file is read
// as if into the program itself: a file that names no library takes the loaded one.
void prepareScratch(FilesContext& scratch, FilesContext& state, LayoutStorage* madeAhead) {
    scratch.platform = state.platform;
    CopyLibrary(scratch.library, state.library);
    scratch.frame = state.frame;
    scratch.libraryLock = state.libraryLock;
    scratch.display = state.display;
    scratch.units = state.units;
    scratch.view = state.view;
    scratch.window = state.window;
    scratch.layout.ActiveLayer = state.layout.ActiveLayer;
    scratch.layout.LayerShown = state.layout.LayerShown;
    scratch.readBuffers = std::move(state.readBuffers);
    if (madeAhead) {
        HandOverLayoutStorage(*madeAhead, scratch);
    }
}

// The layout read into `scratch` becomes the program's: the old layout, its history and its
// nodes go first, while the library they point at is still theirs.
void takeRead(FilesContext& state, FilesContext& scratch) {
    state.history.clear();
    for (TrackNode*& root : state.layout.LayerRoot) {
        DiscardTree(state.layout, root);
        root = nullptr;
    }
    MoveTrees(scratch.layout, state.layout);
    CopyLibrary(state.library, scratch.library);
    const TrackType* const rows = scratch.library.TrackTypes.data();
    WalkLayout(state.layout, [&state, rows](TrackNode* node) {
        if (node->type) {
            node->type = &state.library.TrackTypes[static_cast<size_t>(node->type - rows)];
        }
    });
    state.frame = scratch.frame;
    state.units.InchUnits = scratch.units.InchUnits;
}

// A library that a refused file named has shown its title; the library still loaded shows its
// own again.
void showLibraryTitle(FilesContext& state) {
    for (int row = state.library.TrackTypeCount - 1; row >= 0; --row) {
        const TrackType& type = state.library.TrackTypes[static_cast<size_t>(row)];
        if (KindOf(type).menuText) {
            SetStatusPart(state, 3, type.name);
            return;
        }
    }
}

} // namespace

bool OpenLayoutFile(FilesContext& state, const std::string& path) {
    return OpenLayoutFile(state, path, FolderOf(path));
}

bool OpenLayoutFile(FilesContext& state, const std::string& path, const std::string& folder,
                    LayoutStorage* madeAhead) {
    // The file is read beside the layout it is to replace, which a refused file leaves as it
    // was, with its library, frame, name, changes and history.
    const auto scratch = std::make_unique<FilesContext>();
    prepareScratch(*scratch, state, madeAhead);
    if (!ReadLayout(*scratch, path, false, folder)) {
        const std::string& reason = scratch->LayoutReadReason;
        if (reason.empty()) {
            ReportError(*state.platform, "File load error");
        } else {
            ReportError(*state.platform, "File load error\n%s", reason.c_str());
        }
        if (scratch->library.LibraryPath != state.library.LibraryPath) {
            showLibraryTitle(state);
        }
        ShowNodeStatus(state, state.layout.CurNode);
        return false;
    }
    takeRead(state, *scratch);
    state.layout.Modified = false;
    state.LayoutFileName = path;
    state.platform->setTitle(path);
    state.libraryLock.TrackLibraryChangeable = false;
    state.layout.CurNode = state.layout.LayerRoot[0];
    RenumberNodes(state);
    RecomputeLayout(state);
    state.platform->invalidateView();
    return true;
}
