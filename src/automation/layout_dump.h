// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

struct Layout;
struct TrackNode;

// One line per node for batch scripts to compare:
// NUMBER LAYER X Y Z HEADING STATION "TYPE" VARIANT FLAGS FLEX, layers counted from 1, the
// heading in degrees and FLEX the length of a flexible piece, else 0.
std::string DumpNode(const TrackNode& node);
// Every node in traversal order, layers 1 to 8.
std::string DumpLayout(const Layout& layout);
