// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "check/track_check.h"
#include "export/export_options.h"

#include <optional>
#include <string>
#include <vector>

// What the program was asked to do on its command line.
struct CommandLine {
    enum Mode { Gui, Batch, Export, Import, Check, Help, Version, Invalid };

    Mode mode = Gui;
    std::string script; // "-" for standard input
    std::string layout; // empty: start with an empty layout
    // With the window or --batch: the language code given by --lang; empty: the one chosen in
    // the Language menu, or the system's.
    std::string language;
    std::string error;
    // Export and import: the file to write.
    std::string output;
    ExportOptions exportOptions;
    // Import: the catalogue and the pattern that chooses its pieces.
    std::string catalogue;
    std::optional<std::string> only;
    // Check: the limits the layout is checked against.
    CheckLimits checkLimits;
    // mm; with --check, how near the board's edge the rails may come.
    double boardMargin = 0.0;
};

// The arguments after the program name.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

std::string UsageText();

// The version, the licence and the warranty, as --version prints them.
std::string VersionText();
