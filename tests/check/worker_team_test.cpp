// SPDX-License-Identifier: GPL-3.0-or-later

#include "check/worker_team.h"

#include <atomic>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace {

// Hands rounds of numbered tasks to a WorkerTeam and counts the runs in atomics, since several
// threads may count at once. One team serves several rounds, including one after a failed task.
TEST(WorkerTeam, RunsEveryTaskOnceInEachRound) {
    for (const unsigned size : {1U, 3U, 8U}) {
        WorkerTeam team(size);
        // The counts cover a round with no task, rounds with fewer tasks than workers and rounds
        // with more.
        for (const size_t count : {size_t{0}, size_t{1}, size_t{5}, size_t{200}}) {
            std::vector<std::atomic<int>> runs(count);
            team.run(count, [&](size_t i) { ++runs[i]; });
            for (size_t i = 0; i < count; ++i) {
                EXPECT_EQ(runs[i], 1) << size << " workers, task " << i << " of " << count;
            }
        }
    }
}

TEST(WorkerTeam, AFailingTaskReachesTheCallerAndTheTeamGoesOn) {
    WorkerTeam team(4);
    EXPECT_THROW(team.run(50,
                          [](size_t i) {
                              // An exception that leaves a thread's own function ends the program,
                              // so the team has to carry this one over to the caller of run.
                              if (i == 7) {
                                  throw std::runtime_error("task 7");
                              }
                          }),
                 std::runtime_error);
    std::atomic<int> done{0};
    team.run(50, [&](size_t) { ++done; });
    EXPECT_EQ(done, 50);
}

} // namespace
