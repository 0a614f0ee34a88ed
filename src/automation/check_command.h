// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <ostream>

struct CommandLine;

// Reads the layout and writes the findings of the layout check to out, one a line, and a
// summary. The exit status: 0 when nothing is listed, 1 when something is, 2 when the layout
// cannot be read, with a message naming the file on err.
int RunHeadlessCheck(const CommandLine& line, std::ostream& out, std::ostream& err);
