#pragma once

#include <string>
#include <string_view>

// Replaces the file at path by text without ever leaving it half written: the text goes to a
// new file in the same folder, which is renamed over the old one only once it is complete.
// A new file gets the usual permissions, an existing one keeps its own.
enum class WriteResult { Written, CannotCreate, Failed };
WriteResult WriteFileAtomically(const std::string& path, std::string_view text);
