// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <vector>

// Finds a data file such as "roco-n.trk" or a name from a layout file. Only the file name is
// looked for, never a path: a directory part ('/' or '\') is dropped, so that a layout made on
// another machine still finds its library here and no file can lead the program elsewhere. The
// name is looked for in firstFolder unless it is empty, then in the current directory, then in
// the data directories, matched without regard to letter case, and last in the libraries folder
// of each data directory. Gives the path found, spelt as the directory spells it.
std::optional<std::string> FindDataFile(const std::string& name,
                                        const std::string& firstFolder = {});

// The folder of a file, where the data files that the file names are looked for first; empty for
// a bare name, whose folder the current directory already is.
std::string FolderOf(const std::string& path);

// Where a bare name is looked for after the current directory: the program's directory,
// ../share/ferrovel beside it, the install directory and the XDG data directories.
std::vector<std::string> DataDirectories();

// The user's own data folder, $XDG_DATA_HOME/ferrovel or ~/.local/share/ferrovel; empty when
// neither gives an absolute folder.
std::string UserDataDirectory();

// The "libraries" folder of each data directory, where shipped and imported libraries live.
std::vector<std::string> LibraryDirectories(const std::vector<std::string>& dataDirectories);

// The regular file called name in directory, the exact spelling first, then any letter case.
std::optional<std::string> FindFileIn(const std::string& directory, const std::string& name);
