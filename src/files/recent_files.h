// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The layout files used last, newest first: no path twice, no empty path, at most eight.
class RecentFiles {
public:
    static constexpr std::size_t kLimit = 8;

    RecentFiles() = default;
    // A list as remembered, possibly edited by hand: cut to the rules above.
    explicit RecentFiles(const std::vector<std::string>& paths);

    const std::vector<std::string>& paths() const { return paths_; }
    // Puts the path first, dropping its older place and the oldest path beyond the limit.
    void add(const std::string& path);
    void remove(const std::string& path);

private:
    std::vector<std::string> paths_;
};
