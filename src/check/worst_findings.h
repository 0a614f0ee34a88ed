// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// The worst of a run of findings, at most `most` of them, and how many there were: the memory
// stays that of `most` findings however many come. `Worse` orders them wholly, worst first, so
// that which are kept does not hang on the order in which they come.
template <typename Finding, typename Worse> class WorstFindings {
public:
    void reset(size_t most) {
        most_ = most;
        found_ = 0;
        kept_.clear();
    }
    void add(const Finding& finding) {
        ++found_;
        // A heap whose top is the least bad one kept, the one a worse finding puts out.
        if (kept_.size() < most_) {
            kept_.push_back(finding);
            std::push_heap(kept_.begin(), kept_.end(), Worse{});
        } else if (!kept_.empty() && Worse{}(finding, kept_.front())) {
            std::pop_heap(kept_.begin(), kept_.end(), Worse{});
            kept_.back() = finding;
            std::push_heap(kept_.begin(), kept_.end(), Worse{});
        }
    }
    // Those of another run, as if they had come here.
    void merge(const WorstFindings& other) {
        for (const Finding& finding : other.kept_) {
            add(finding);
        }
        found_ += other.found_ - other.kept_.size();
    }
    size_t found() const { return found_; }
    // What was kept: all that was found in `listed` order, or else the worst, worst first.
    template <typename Listed> std::vector<Finding> take(Listed listed) {
        if (found_ <= most_) {
            std::sort(kept_.begin(), kept_.end(), listed);
        } else {
            std::sort_heap(kept_.begin(), kept_.end(), Worse{});
        }
        std::vector<Finding> taken;
        taken.swap(kept_);
        return taken;
    }

private:
    size_t most_ = 0;
    size_t found_ = 0;
    std::vector<Finding> kept_;
};
