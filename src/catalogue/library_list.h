// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

// A library that "Load Track..." can offer: a track library of ours, or a catalogue that the
// import turns into one.
struct LibraryEntry {
    enum Source { Shipped, Users, Catalogue };
    Source source = Shipped;
    std::string path;
    std::string title;
    std::string scale; // the scale's name, such as "N" or "HO"
    std::string maker;
    int pieces = 0;
};

// What a library file says of itself: the first comment as its title, a "Maker:" comment, the
// scale line's name, and its count of pieces.
LibraryEntry DescribeLibrary(const std::string& path);

// The program's libraries (its data folders and their libraries folders), the user's (the
// user's data folder), then the catalogues of the installed package; each file once.
std::vector<LibraryEntry> FindLibraries(const std::string& catalogueFolder);

// Where "Import Track..." saves libraries unless told otherwise.
std::string UserLibraryFolder();
