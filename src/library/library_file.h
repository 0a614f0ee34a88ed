// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <istream>
#include <string>

struct LibraryContext;

// Results of a library load; no caller acts on them, the warnings say what went wrong.
enum LibraryLoadResult {
    LibraryRead = 0,
    LibraryNotOpened = 1,
    LibraryMissingName = 2,
    LibraryUnknownKeyword = 3,
    LibraryTooManyTypes = 4,
    LibraryBadValue = 5,
};

// Replaces the track type table by the library at path (which becomes LibraryPath). Problems
// are reported as warnings; the rows read before one stay.
int LoadTrackLibrary(LibraryContext& state, const std::string& path);
// The same from an open stream; path names the file in messages and in LibraryPath.
int LoadTrackLibrary(LibraryContext& state, std::istream& in, const std::string& path);

// "roco-n.trk" from the data directories, at the first creation of the layout view.
void LoadDefaultLibrary(LibraryContext& state);
// The library named by a layout file, looked for first in the layout's folder; false when no
// such file is found. Given tooLarge, a library with more rows than the table is not reported
// but gives false with the reason there, as the layout that names it is refused.
bool LoadNamedLibrary(LibraryContext& state, const std::string& name,
                      const std::string& folder = {}, std::string* tooLarge = nullptr);
