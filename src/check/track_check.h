// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "check/board_check.h"
#include "geometry/closing_index.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct ModelContext;
class WorkerTeam;

struct CheckLimits {
    // Percent; a stretch steeper than this is listed.
    double maxGrade = 3.0;
    // mm; below zero stands for four times the library's gauge.
    double clearance = -1.0;
    // Of each kind of finding, the worst this many are listed and the others only counted.
    size_t maxFindings = 1000;
    // An open end that meets a node within this is a join, not a gap.
    JoinTolerance tolerance = {};
};

// A stretch between fixed heights, or from the start of a branch, steeper than the limit.
struct SteepStretch {
    int32_t from = 0;
    int32_t to = 0;
    // Percent; infinite where the two heights stand at one station.
    double grade = 0.0;
    // mm, from the first height to the second.
    double rise = 0.0;
};

// Two pieces whose centre lines cross, or pass closer than the gauge, without the height
// between them that a train needs.
struct TightPlace {
    int32_t first = 0;
    int32_t second = 0;
    double x = 0.0;
    double y = 0.0;
    double apart = 0.0;
    double heightDifference = 0.0;
};

// An open end that nearly meets another node, or, for a join, meets it; at a height step the
// two lie at different heights.
struct NearMiss {
    int32_t end = 0;
    int32_t other = 0;
    double distance = 0.0;
    double angleError = 0.0;
    // mm, of the end and of the other node.
    double endZ = 0.0;
    double otherZ = 0.0;
    // Whether both heights are fixed ones.
    bool bothFixed = false;
};

// How many of each kind were found, the listed ones among them.
struct CheckCounts {
    size_t steep = 0;
    size_t tight = 0;
    size_t gaps = 0;
    size_t steps = 0;
    size_t offBoard = 0;
    size_t nearEdge = 0;

    size_t total() const { return steep + tight + gaps + steps + offBoard + nearEdge; }
};

// Each list holds every finding of its kind in the order of the nodes, or where there were
// more than the limit, the worst of them, worst first.
struct CheckReport {
    std::vector<SteepStretch> steep;
    std::vector<TightPlace> tight;
    std::vector<NearMiss> gaps;
    // Joins whose two ends lie at different heights.
    std::vector<NearMiss> steps;
    // Joins where the track closes, every one.
    std::vector<NearMiss> joins;
    std::vector<BoardPlace> offBoard;
    std::vector<BoardPlace> nearEdge;
    CheckCounts found;
    double maxGrade = 0.0;
    double clearance = 0.0;
    JoinTolerance tolerance = {};

    bool empty() const { return found.total() == 0; }
};

// As many threads as the check of a large layout makes good use of on this machine.
unsigned CheckWorkers();

// The threads and the working memory of the check, kept from one check to the next, as
// checking again asks for about as much again: on fresh threads and fresh memory a check
// spends much of its time on their start.
class CheckWorkspace {
public:
    // `workers` threads, or for 0 CheckWorkers().
    explicit CheckWorkspace(unsigned workers = 0);
    ~CheckWorkspace();
    CheckWorkspace(const CheckWorkspace&) = delete;
    CheckWorkspace& operator=(const CheckWorkspace&) = delete;

    struct Memory;
    WorkerTeam& team() { return *team_; }
    Memory& memory() { return *memory_; }
    // Gives the working memory back, which for a large layout is several times the layout's
    // own, while no check is coming; the threads stay.
    void releaseMemory();

private:
    std::unique_ptr<WorkerTeam> team_;
    std::unique_ptr<Memory> memory_;
};

// The grades, the clearances and the ends of the whole layout on every layer, from the heights
// and positions of the last placement. Layers that carry no piece take no part. A large layout
// is checked on the workspace's threads, a small one on this thread alone; the report is the
// same for any number.
// The pieces are measured against the board too, where it has shapes.
CheckReport CheckTrack(const ModelContext& state, const CheckLimits& limits,
                       CheckWorkspace& workspace, const BoardLimits& board = {});
// The same in a workspace of its own, of `workers` threads, or for 0 of CheckWorkers().
CheckReport CheckTrack(const ModelContext& state, const CheckLimits& limits, unsigned workers = 0,
                       const BoardLimits& board = {});

// One line of the list, and the node that selecting it makes current.
struct CheckLine {
    std::string text;
    int32_t node = 0;
};

std::vector<CheckLine> CheckLines(const CheckReport& report, bool inchUnits);
std::string CheckSummary(const CheckReport& report);
