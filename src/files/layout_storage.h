// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "files/files_context.h"
#include "model/node_pool.h"

#include <string>

// What reading a layout file takes from the system: room for its nodes, a buffer for its text
// and its link table.
struct LayoutStorage {
    NodePool nodes;
    ReadBuffers buffers;
};

// Makes the storage that reading the layout file at path will take, resident, and asks the
// system to fetch the file: work for a thread of its own while the program starts, as it
// touches nothing but `storage`. A file that an open would not read, or whose count it would
// refuse, gets nothing; room for more nodes than the file's size can hold is not made.
void WarmLayoutStorage(const std::string& path, LayoutStorage& storage);

// Gives the storage to the layout and to the next read of a layout file.
void HandOverLayoutStorage(LayoutStorage& storage, FilesContext& state);
