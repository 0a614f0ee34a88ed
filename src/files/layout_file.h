// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

struct FilesContext;
struct TrackNode;

// The name a library or frame is recorded under in a layout file: the file name without
// directory, with the expected extension (".trk", ".frm") in small letters; any other name is
// kept whole, so that MY.N.TRK or a library called lib.txt is found again.
std::string RecordedFileName(std::string_view path, std::string_view extension);

// Appends the node records of the tree from `node` in traversal order. A main-line link that
// is empty where it should lead on is reported and ends the walk; the result is then false.
bool WriteTracks(FilesContext& state, std::string& out, TrackNode* node);

// The whole layout file; renumbers every node first, as the numbers in the file are the
// traversal order.
void WriteLayout(FilesContext& state, std::string& out);
