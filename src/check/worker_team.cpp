// SPDX-License-Identifier: GPL-3.0-or-later

#include "check/worker_team.h"

#include <system_error>

// Threads share the tasks of one run by claiming indexes from an atomic counter. The constructor
// hands the starting of the other members to a starter thread, and run() publishes a task under
// the mutex, wakes the members and works through the indexes beside them. It then waits until no
// member is still inside work(), which makes the caller's task reference last long enough. Calls
// of run() must not overlap, as they share one set of fields.
WorkerTeam::WorkerTeam(unsigned size) : size_(size > 0 ? size : 1) {
    if (size_ == 1) {
        return;
    }
    const auto start = [this] {
        try {
            for (unsigned t = 1; t < size_; ++t) {
                std::thread member(&WorkerTeam::serve, this);
                const std::lock_guard lock(mutex_);
                members_.push_back(std::move(member));
            }
        } catch (const std::system_error&) {
            // The members started do the work.
        }
    };
    try {
        starter_ = std::thread(start);
    } catch (const std::system_error&) {
        // This thread does it all.
    }
}

WorkerTeam::~WorkerTeam() {
    // Once the starter is joined, members_ can't grow any more, so the loop below reads it without
    // the lock.
    if (starter_.joinable()) {
        starter_.join();
    }
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& member : members_) {
        member.join();
    }
}

void WorkerTeam::run(size_t count, const std::function<void(size_t)>& task) {
    {
        const std::lock_guard lock(mutex_);
        task_ = &task;
        count_ = count;
        next_ = 0;
        ++round_;
    }
    wake_.notify_all();
    work(task, count);
    std::unique_lock lock(mutex_);
    // A member counts itself in active_ before it claims an index, so zero here, after this thread
    // found none left, means every claimed task has ended.
    done_.wait(lock, [this] { return active_ == 0; });
    task_ = nullptr;
    count_ = 0;
    if (failure_) {
        std::exception_ptr failure = nullptr;
        std::swap(failure, failure_);
        std::rethrow_exception(failure);
    }
}

void WorkerTeam::work(const std::function<void(size_t)>& task, size_t count) {
    for (size_t i; (i = next_.fetch_add(1)) < count;) {
        try {
            task(i);
        } catch (...) {
            const std::lock_guard lock(mutex_);
            failure_ = failure_ ? failure_ : std::current_exception();
            // Unclaimed indexes are dropped; tasks already begun on other threads still finish.
            next_ = count;
        }
    }
}

void WorkerTeam::serve() {
    size_t seen = 0;
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [&] { return stopping_ || round_ != seen; });
        if (stopping_) {
            return;
        }
        seen = round_;
        // A member that starts or wakes after its run has ended waits for the next one.
        if (!task_) {
            continue;
        }
        const std::function<void(size_t)>& task = *task_;
        const size_t count = count_;
        ++active_;
        lock.unlock();
        work(task, count);
        lock.lock();
        if (--active_ == 0) {
            done_.notify_one();
        }
    }
}
