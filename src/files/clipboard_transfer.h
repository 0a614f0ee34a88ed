// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/temporary_files.h"

#include <optional>
#include <string>

struct FilesContext;

// The private file that carries copied track to paste: made empty at start, readable by this
// user only, removed at exit and by a terminating signal. Its path is the state's TempFileName
// while it lives. Its name, "FRV<process id>-XXXXXX" in the temporary folder, tells whether the
// run that made it is still alive: the start of a new run removes the files of this user's
// ended runs.
class ClipboardFile {
public:
    explicit ClipboardFile(FilesContext& state);
    ~ClipboardFile();
    ClipboardFile(const ClipboardFile&) = delete;
    ClipboardFile& operator=(const ClipboardFile&) = delete;

    const std::string& path() const { return path_; }

private:
    FilesContext& state_;
    std::string path_;
    std::optional<TemporaryFileMark> mark_;
};

// Writes everything from CurNode on to the clipboard file and puts the same text on the
// clipboard; false when nothing was copied.
bool CopyTrack(FilesContext& state);

// Copy, then remove the copied track; when the copy fails the track stays.
void CutTrack(FilesContext& state);

// Reads the clipboard file into the open end CurNode.
void PasteTrack(FilesContext& state);
