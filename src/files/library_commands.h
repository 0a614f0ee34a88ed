// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

struct FilesContext;

// "&Load Track...": only while the library may change.
void LoadLibraryCommand(FilesContext& state);
