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
        heaped_ = true;
    }
    // Whether the finding is kept, for now: one that is not would not be kept either after
    // any that are less bad than it.
    bool add(const Finding& finding) {
        if (!heaped_) {
            heap();
        }
        ++found_;
        // A heap whose top is the least bad one kept, the one a worse finding puts out.
        if (kept_.size() < most_) {
            kept_.push_back(finding);
            std::push_heap(kept_.begin(), kept_.end(), Worse{});
            return true;
        }
        if (!kept_.empty() && Worse{}(finding, kept_.front())) {
            std::pop_heap(kept_.begin(), kept_.end(), Worse{});
            kept_.back() = finding;
            std::push_heap(kept_.begin(), kept_.end(), Worse{});
            return true;
        }
        return false;
    }
    // Findings that are counted only, as each is less bad than one that add() did not keep.
    void countMore(size_t count) { found_ += count; }
    // Those of another run, as if they had come here: the worst of both are among the worst
    // of each, which are sorted out only when needed.
    void merge(const WorstFindings& other) {
        kept_.insert(kept_.end(), other.kept_.begin(), other.kept_.end());
        found_ += other.found_;
        heaped_ = false;
    }
    size_t found() const { return found_; }
    // What was kept: all that was found in `listed` order, or else the worst, worst first.
    template <typename Listed> std::vector<Finding> take(Listed listed) {
        trim();
        if (found_ <= most_) {
            std::sort(kept_.begin(), kept_.end(), listed);
        } else {
            std::sort(kept_.begin(), kept_.end(), Worse{});
        }
        std::vector<Finding> taken;
        taken.swap(kept_);
        heaped_ = true;
        return taken;
    }

private:
    void trim() {
        if (kept_.size() > most_) {
            std::nth_element(kept_.begin(), kept_.begin() + most_, kept_.end(), Worse{});
            kept_.resize(most_);
        }
    }
    void heap() {
        trim();
        std::make_heap(kept_.begin(), kept_.end(), Worse{});
        heaped_ = true;
    }

    size_t most_ = 0;
    size_t found_ = 0;
    std::vector<Finding> kept_;
    // Whether kept_ is the heap; merged findings are not, until more come.
    bool heaped_ = true;
};
