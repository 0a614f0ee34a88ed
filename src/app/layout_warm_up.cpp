// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/layout_warm_up.h"

#include <new>
#include <system_error>

LayoutWarmUp::LayoutWarmUp(const std::string& path) {
    if (path.empty()) {
        return;
    }
    // Without the storage made ahead, the read makes it as it goes.
    try {
        worker_ = std::thread([this, path] {
            try {
                WarmLayoutStorage(path, storage_);
            } catch (const std::bad_alloc&) {
            }
        });
    } catch (const std::system_error&) {
    }
}

LayoutWarmUp::~LayoutWarmUp() {
    if (worker_.joinable()) {
        worker_.join();
    }
}

LayoutStorage& LayoutWarmUp::storage() {
    if (worker_.joinable()) {
        worker_.join();
    }
    return storage_;
}
