// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "files/layout_storage.h"

#include <string>
#include <thread>

// Warms the storage of the layout named on the command line while the window is first painted
// and tiled: a thread of its own makes storage that nothing else sees until storage() has
// waited for it.
class LayoutWarmUp {
public:
    // Starts nothing for an empty path; the thread is waited for at the latest on destruction.
    explicit LayoutWarmUp(const std::string& path);
    ~LayoutWarmUp();
    LayoutWarmUp(const LayoutWarmUp&) = delete;
    LayoutWarmUp& operator=(const LayoutWarmUp&) = delete;

    // Waits for the thread and gives what it made, for the read of the layout.
    LayoutStorage& storage();

private:
    LayoutStorage storage_;
    std::thread worker_;
};
