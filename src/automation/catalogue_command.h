// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <ostream>
#include <string>

// ferrovel --import: converts a catalogue into a library file without a display, prints what
// was converted and left out, and gives the exit status (0, or 1 with a message on err).
int RunCatalogueImport(const std::string& catalogue, const std::string& output,
                       const std::optional<std::string>& only, std::ostream& out,
                       std::ostream& err);
