// SPDX-License-Identifier: GPL-3.0-or-later

#include "check/worker_team.h"

#include <system_error>

WorkerTeam::WorkerTeam(unsigned size) {
    try {
        for (unsigned t = 1; t < size; ++t) {
            threads_.emplace_back(&WorkerTeam::serve, this);
        }
    } catch (const std::system_error&) {
        // The ones started do the work.
    }
}

WorkerTeam::~WorkerTeam() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) {
        thread.join();
    }
}

void WorkerTeam::run(size_t count, const std::function<void(size_t)>& task) {
    {
        const std::lock_guard lock(mutex_);
        task_ = &task;
        count_ = count;
        next_ = 0;
        busy_ = threads_.size();
        ++round_;
    }
    wake_.notify_all();
    work();
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return busy_ == 0; });
    task_ = nullptr;
    if (failure_) {
        std::exception_ptr failure = nullptr;
        std::swap(failure, failure_);
        std::rethrow_exception(failure);
    }
}

void WorkerTeam::work() {
    for (size_t i; (i = next_.fetch_add(1)) < count_;) {
        try {
            (*task_)(i);
        } catch (...) {
            const std::lock_guard lock(mutex_);
            failure_ = failure_ ? failure_ : std::current_exception();
            next_ = count_;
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
        lock.unlock();
        work();
        lock.lock();
        if (--busy_ == 0) {
            done_.notify_one();
        }
    }
}
