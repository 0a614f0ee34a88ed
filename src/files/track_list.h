// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

struct FilesContext;
struct TrackNode;

// The piece lines of the tree from `node`: a line of track until its open end, then an empty
// line; every end of a turnout or crossing becomes a block of its own under the turnout's
// number.
void ListTree(FilesContext& state, std::string& out, TrackNode* node);

// The whole list with its bill of materials, in the Windows character set with CR LF ends.
void TrackListText(FilesContext& state, std::string& out);

// Command: asks for the list file and writes it.
void WriteTrackList(FilesContext& state);
