// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Threads kept for the steps of one long job, as starting threads anew for each step would
// cost as much as a short step. Each run() hands its tasks out in order to the members, this
// thread among them, and returns once all are done; the first exception a task throws is
// thrown there. The members start on a thread of their own, so that this one can begin at
// once: a member that starts late joins whatever run is under way.
class WorkerTeam {
public:
    // A team of one runs everything on this thread. A system short of threads gives fewer.
    explicit WorkerTeam(unsigned size);
    ~WorkerTeam();
    WorkerTeam(const WorkerTeam&) = delete;
    WorkerTeam& operator=(const WorkerTeam&) = delete;

    unsigned size() const { return size_; }
    void run(size_t count, const std::function<void(size_t)>& task);

private:
    void work(const std::function<void(size_t)>& task, size_t count);
    void serve();

    const unsigned size_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    const std::function<void(size_t)>* task_ = nullptr;
    size_t count_ = 0;
    std::atomic<size_t> next_{0};
    // Members inside work() for the current run.
    size_t active_ = 0;
    size_t round_ = 0;
    bool stopping_ = false;
    std::exception_ptr failure_;
    std::vector<std::thread> members_;
    std::thread starter_;
};
