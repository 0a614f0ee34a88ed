// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/recent_files.h"

#include <algorithm>

// Keeps the newest-first list within its rules by filtering the remembered paths and moving a used
// one to the front.
RecentFiles::RecentFiles(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        if (paths_.size() == kLimit) {
            break;
        }
        if (!path.empty() && std::find(paths_.begin(), paths_.end(), path) == paths_.end()) {
            paths_.push_back(path);
        }
    }
}

void RecentFiles::add(const std::string& path) {
    if (path.empty()) {
        return;
    }
    // Erasing the older entry first keeps the path unique, and the insertion then exceeds the
    // limit by one at most.
    remove(path);
    paths_.insert(paths_.begin(), path);
    if (paths_.size() > kLimit) {
        paths_.resize(kLimit);
    }
}

void RecentFiles::remove(const std::string& path) {
    std::erase(paths_, path);
}
