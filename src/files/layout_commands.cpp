// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/layout_commands.h"

#include "files/atomic_file.h"
#include "files/file_dialogs.h"
#include "files/files_context.h"
#include "files/layout_file.h"
#include "files/layout_reader.h"
#include "model/nodes.h"
#include "platform/reports.h"
#include "view/recompute.h"

#include <string>

void SaveLayout(FilesContext& state, bool saveAs) {
    std::string path = saveAs ? std::string() : state.LayoutFileName;
    WriteResult result = WriteResult::CannotCreate;
    std::string text;
    if (!path.empty()) {
        WriteLayout(state, text);
        result = WriteFileAtomically(path, text);
    }
    if (result == WriteResult::CannotCreate) {
        const auto chosen = ChooseSaveFile(*state.platform, SaveKind::Layout);
        if (!chosen) {
            return;
        }
        path = *chosen;
        if (text.empty()) {
            WriteLayout(state, text);
        }
        result = WriteFileAtomically(path, text);
    }
    if (result != WriteResult::Written) {
        ReportError(*state.platform, "Cannot save layout %s", path.c_str());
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

bool OpenLayoutFile(FilesContext& state, const std::string& path) {
    state.layout.Modified = false;
    if (!ReadLayout(state, path, false)) {
        ReportError(*state.platform, "File load error%s%s",
                    state.LayoutReadReason.empty() ? "" : "\n", state.LayoutReadReason.c_str());
        state.LayoutFileName.clear();
        state.platform->setTitle("");
        state.switches.TrackLibraryChangeable = true;
        return false;
    }
    state.LayoutFileName = path;
    state.platform->setTitle(path);
    state.switches.TrackLibraryChangeable = false;
    state.layout.CurNode = state.layout.LayerRoot[0];
    RenumberNodes(state);
    RecomputeLayout(state);
    state.platform->invalidateView();
    return true;
}
