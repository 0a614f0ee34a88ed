// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The font's table of that four-letter tag, empty when it has none.
using FontTables = std::function<std::string(std::string_view tag)>;

// A TrueType font program cut down to the glyphs given, with the parts of the composite ones
// among them and glyph 0, which a reader shows for a missing one: every other glyph is left
// empty, so that each glyph keeps its number. Only the tables that a PDF reader draws the
// glyphs from are kept. Empty when the font has no TrueType outlines or its tables do not
// hold together.
std::string SubsetTrueType(const FontTables& table, const std::vector<uint16_t>& glyphs);
