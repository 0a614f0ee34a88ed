// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Library bytes are UTF-8 for the track menu and every other place that shows them.
bool IsValidUtf8(std::string_view bytes);
std::string Latin1ToUtf8(std::string_view bytes);

// The longest start of text within maxBytes that does not split a UTF-8 character.
std::string_view CutUtf8(std::string_view text, size_t maxBytes);

// Blanks (space, tab, CR, LF, vertical tab, form feed) cut from both ends.
std::string_view TrimBlanks(std::string_view text);
