// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

struct AppState;

// The private file that carries copied track to paste: made empty at start, readable by this
// user only, removed at exit. Its path is the state's TempFileName while it lives.
class ClipboardFile {
public:
    explicit ClipboardFile(AppState& state);
    ~ClipboardFile();
    ClipboardFile(const ClipboardFile&) = delete;
    ClipboardFile& operator=(const ClipboardFile&) = delete;

    const std::string& path() const { return path_; }

private:
    AppState& state_;
    std::string path_;
};

// Writes everything from CurNode on to the clipboard file and puts the same text on the
// clipboard; false when nothing was copied.
bool CopyTrack(AppState& state);

// Copy, then remove the copied track; when the copy fails the track stays.
void CutTrack(AppState& state);

// Reads the clipboard file into the open end CurNode.
void PasteTrack(AppState& state);
