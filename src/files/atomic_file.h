// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

// Replaces the file at path by text without ever leaving it half written: the text goes to a
// new file in the same folder, which is renamed over the old one only once it is complete.
// A new file gets the usual permissions, an existing one keeps its own. CannotCreate when no
// file can be made there (or the old one may not be written), Failed when writing went wrong.
enum class WriteResult { Written, CannotCreate, Failed };
WriteResult WriteFileAtomically(const std::string& path, std::string_view text);
