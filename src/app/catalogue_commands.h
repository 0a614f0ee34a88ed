// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/command_table.h"

#include <string>

// "&Import Track...": choose a catalogue, its pieces, and save them as a library, which is
// loaded; only while the library may change.
void ImportTrackCommand(CommandWindow& window, const CommandEvent& event);

// The import of the catalogue at path; the library saved is loaded while loading is allowed.
void ImportCatalogueAndLoad(CommandWindow& window, const std::string& path);
