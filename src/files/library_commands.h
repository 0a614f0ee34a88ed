#pragma once

struct FilesContext;

// "&Load Track...": only while the library may change.
void LoadLibraryCommand(FilesContext& state);
