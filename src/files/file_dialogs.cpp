// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/file_dialogs.h"

#include "platform/platform.h"

// Each kind of file stands for one set of dialog title, description, pattern and extension, handed
// to the platform in a single request. Frame leaves the switch to reach the last return, so the
// function ends in a return on each path.
std::optional<std::string> ChooseOpenFile(Platform& platform, OpenKind kind) {
    switch (kind) {
    case OpenKind::Layout:
        return platform.chooseOpenFile({"Open Layout", "Layout files", "*.lot", "lot"});
    case OpenKind::Library:
        return platform.chooseOpenFile({"Load track", "Track files", "*.trk", "trk"});
    case OpenKind::Frame:
        break;
    }
    return platform.chooseOpenFile({"Load Frame", "Frame files", "*.frm", "frm"});
}

std::optional<std::string> ChooseSaveFile(Platform& platform, SaveKind kind) {
    if (kind == SaveKind::Layout) {
        return platform.chooseSaveFile({"Save Layout", "Layout files", "*.lot", "lot"});
    }
    return platform.chooseSaveFile({"Save List", "List files", "*.txt", "txt"});
}
