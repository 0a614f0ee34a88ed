// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <ostream>

struct CommandLine;

// Reads the layout and writes the export that the command line asks for, without a window;
// what goes wrong is written to err with the file it concerns. The exit status: 0 once the
// file is written, 1 otherwise, with any old file at the target left as it was.
int RunHeadlessExport(const CommandLine& line, std::ostream& err);
