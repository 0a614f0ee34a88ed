// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "view/view_context.h"

#include <cstddef>
#include <string>
#include <vector>

// Storage for the text and the link table of a layout file's read, made ahead of it.
struct ReadBuffers {
    std::string text;
    std::vector<TrackNode**> links;
};

// The folders that stand side by side above the view share one view of the layout.
struct FilesContext : virtual ViewContext {
    // Full path of the current layout file, empty for a layout never saved or opened.
    std::string LayoutFileName;
    // The private file that carries copied track to paste; empty while there is none.
    std::string TempFileName;
    // How many nodes the last copy put there.
    size_t TempFileNodes = 0;
    // Taken by the next read of a layout file.
    ReadBuffers readBuffers;
    // Why the last read of a layout or clipboard file failed, as the reason line of a report
    // ("NAME line N: REASON"); empty after a read that succeeded.
    std::string LayoutReadReason;
};
