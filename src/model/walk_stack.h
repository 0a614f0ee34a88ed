// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <vector>

// The stack of a walk over a tree: its first entries live in place, and only branches nested
// deeper than that take room on the heap, so that a walk over an ordinary layout allocates
// nothing however large the layout.
template <typename T, size_t InPlace = 32> class WalkStack {
public:
    bool empty() const { return size_ == 0; }
    T& back() { return size_ <= InPlace ? inPlace_[size_ - 1] : deeper_.back(); }
    void push(const T& entry) {
        if (size_ < InPlace) {
            inPlace_[size_] = entry;
        } else {
            deeper_.push_back(entry);
        }
        ++size_;
    }
    void pop() {
        if (size_ > InPlace) {
            deeper_.pop_back();
        }
        --size_;
    }

private:
    std::array<T, InPlace> inPlace_;
    std::vector<T> deeper_;
    size_t size_ = 0;
};
