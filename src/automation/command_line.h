// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "export/export_options.h"

#include <string>
#include <vector>

// What the program was asked to do on its command line.
struct CommandLine {
    enum Mode { Gui, Batch, Export, Help, Version, Invalid };

    Mode mode = Gui;
    std::string script; // "-" for standard input
    std::string layout; // empty: start with an empty layout
    std::string error;
    // Export: the file to write and how.
    std::string output;
    ExportOptions exportOptions;
};

// The arguments after the program name.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

std::string UsageText();

// The version, the licence and the warranty, as --version prints them.
std::string VersionText();
