// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

struct FilesContext;

// Reads a layout file. Opening (merge false) replaces the layout, loading the library and frame
// that the file names, which are looked for first in `folder` (unless it is empty), the folder of
// the layout they belong to, then in the usual places; on failure the partly read nodes are freed
// and the layout is a new empty one. Merging (paste) reads the records of a clipboard file into
// CurNode's slot: on success the slot holds the first pasted node, unless the file held no track,
// and CurNode is left for the caller to discard; on failure nothing in the layout has changed.
bool ReadLayout(FilesContext& state, const std::string& path, bool merge,
                const std::string& folder = {});

// The same over the file's bytes; path names the file in the reason of a failure.
// Either way FilesContext::LayoutReadReason says why a read failed, or is empty.
bool ReadLayoutText(FilesContext& state, std::string_view text, bool merge,
                    std::string_view path = {}, const std::string& folder = {});

// The N of the count record as an open takes it from the records before the first node; none
// when the text holds none there or holds one that an open refuses.
std::optional<size_t> LayoutNodeCount(std::string_view text);
