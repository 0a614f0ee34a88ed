// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/library_commands.h"

#include "files/files_context.h"
#include "library/library_file.h"

#include <strings.h>

namespace {

// A catalogue picked where libraries are offered goes to the import, not the library reader.
bool isCatalogue(const std::string& path) {
    constexpr std::string_view kExtension = ".xtp";
    return path.size() > kExtension.size() &&
           strcasecmp(path.c_str() + path.size() - kExtension.size(), kExtension.data()) == 0;
}

} // namespace

void LoadLibraryCommand(FilesContext& state) {
    if (!state.libraryLock.TrackLibraryChangeable) {
        return;
    }
    const std::optional<std::string> path =
        state.platform->chooseOpenFile({"Load track", "Track files", "*.trk", "trk"});
    if (!path) {
        return;
    }
    if (isCatalogue(*path)) {
        state.platform->importCatalogue(*path);
        return;
    }
    LoadTrackLibrary(state, *path);
}
