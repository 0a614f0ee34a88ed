// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

struct FilesContext;

// The private file that carries copied track to paste: made empty at start, readable by this
// user only, removed at exit. Its path is the state's TempFileName while it lives.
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
};

// Writes everything from CurNode on to the clipboard file and puts the same text on the
// clipboard; false when nothing was copied.
bool CopyTrack(FilesContext& state);

// Copy, then remove the copied track; when the copy fails the track stays.
void CutTrack(FilesContext& state);

// Reads the clipboard file into the open end CurNode.
void PasteTrack(FilesContext& state);
