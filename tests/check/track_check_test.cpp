// SPDX-License-Identifier: GPL-3.0-or-later

#include "check/track_check.h"
#include "check/worker_team.h"
#include "files/files_fixture.h"
#include "files/layout_reader.h"
#include "support/child_process.h"
#include "support/layout_generator.h"
#include "units/numbers.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <malloc.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <tuple>

namespace {

// Reads small layouts, runs CheckTrack on them and compares the findings, mostly as the text that
// CheckLines and CheckSummary make of a report. Most tests read a file into the shared state,
// recompute it and then check it. The thread test instead builds large layouts and holds each
// report made by several workers against the one made by a single worker. The constructor puts the
// library and frame files in the test's directory before any layout is read.
class TrackCheck : public FilesTest {
protected:
    TrackCheck() {
        for (const char* name : {"roco-n.trk", "default.frm"}) {
            writeFile(path(name), readFile(std::string(FERROVEL_RESOURCES) + "/" + name));
        }
    }

    // Each call reads into the same state, so a test can check several fixtures in turn.
    // RenumberNodes comes before the check because the findings name nodes by number, and
    // RecomputeLayout because they rest on positions and heights.
    CheckReport check(const std::string& fixtureName, CheckLimits limits = {}) {
        writeFile(path(fixtureName), fixture("check/" + fixtureName));
        EXPECT_TRUE(ReadLayout(state, path(fixtureName), false)) << fixtureName;
        RenumberNodes(state);
        RecomputeLayout(state);
        return CheckTrack(state, limits);
    }

    // One line for each finding, then the summary without a line end. The false asks for lengths
    // in millimetres.
    std::string listed(const std::string& fixtureName, CheckLimits limits = {}) {
        const CheckReport report = check(fixtureName, limits);
        std::string text;
        for (const CheckLine& line : CheckLines(report, false)) {
            text += line.text + "\n";
        }
        return text + CheckSummary(report);
    }
};

TEST_F(TrackCheck, EachFixtureShowsItsFinding) {
    struct Case {
        const char* name;
        const char* expected;
    };
    const Case cases[] = {
        {"ramp_29.lot", "No problems found; no open end meets another node."},
        {"ramp_31.lot", "Too steep: 3.1 % from node 1 to node 5\n"
                        "1 problem found (1 too steep, 0 too low or close, 0 gaps); no open end "
                        "meets another node."},
        {"eight_clear.lot", "No problems found; 1 join closes the track."},
        {"eight_low.lot", "Too low: node 1 crosses node 11 at 135.8 135.8, 35.0 mm apart in "
                          "height\n"
                          "1 problem found (0 too steep, 1 too low or close, 0 gaps); 1 join "
                          "closes the track."},
        {"eight_level.lot", "Too low: node 1 crosses node 11 at 135.8 135.8, 0.0 mm apart in "
                            "height\n"
                            "1 problem found (0 too steep, 1 too low or close, 0 gaps); 1 join "
                            "closes the track."},
        {"curves_twice.lot",
         "Too low: node 1 crosses node 5 at 65.7 11.6, 0.0 mm apart in height\n"
         "Too low: node 3 crosses node 7 at 180.4 126.3, 0.0 mm apart in height\n"
         "2 problems found (0 too steep, 2 too low or close, 0 gaps); no open end meets another "
         "node."},
        {"turnout_under.lot", "Too low: node 1 crosses node 4 at 60.0 4.2, 20.0 mm apart in "
                              "height\n"
                              "1 problem found (0 too steep, 1 too low or close, 0 gaps); no "
                              "open end meets another node."},
        // Two fixed heights at one station, either side of a flexible piece of no length; the
        // pieces either side of it touch there at different heights.
        {"step.lot", "Too steep: a step of 10.0 mm from node 2 to node 3\n"
                     "Too low: node 1 crosses node 3 at 222.0 0.0, 10.0 mm apart in height\n"
                     "2 problems found (1 too steep, 1 too low or close, 0 gaps); no open end "
                     "meets another node."},
        // The empty layer whose root lies on node 2 takes no part.
        {"gaps.lot",
         "Gap: node 2 (z 0.0) misses node 3 (z 0.0) by 2.0 mm and 2.00\xC2\xB0; Join can close it\n"
         "Gap: node 6 (z 0.0) misses node 8 (z 0.0) by 3.0 mm and 0.00\xC2\xB0; Join can close it\n"
         "2 problems found (0 too steep, 0 too low or close, 2 gaps); 1 join "
         "closes the track."},
        // Two straights either side of a flexible piece shorter than the gauge.
        {"short_piece.lot", "No problems found; no open end meets another node."},
        // A turnout's branch fixed 10 mm above the turnout, at its station.
        {"turnout_step.lot", "Too steep: a step of 10.0 mm from node 1 to node 2\n"
                             "1 problem found (1 too steep, 0 too low or close, 0 gaps); no open "
                             "end meets another node."},
        // A loop level from its middle on closes 15 mm above its root; fixed there, the end
        // makes the same step between two fixed heights.
        {"loop_step.lot", "Height step: 15.0 mm where node 13 meets node 1\n"
                          "1 problem found (0 too steep, 0 too low or close, 0 gaps, 1 height "
                          "step); no join closes the track."},
        {"loop_fixed_step.lot", "Height step: 30.0 mm where node 13 meets node 1, both at fixed "
                                "heights\n"
                                "1 problem found (0 too steep, 0 too low or close, 0 gaps, 1 "
                                "height step); no join closes the track."},
    };
    for (const Case& c : cases) {
        // The loops of the figure-eight climb at 4 %: only its bridge is asked about.
        const double maxGrade = std::string(c.name).starts_with("eight") ? 5.0 : 3.0;
        EXPECT_EQ(listed(c.name, {maxGrade, -1.0}), c.expected) << c.name;
    }
}

TEST_F(TrackCheck, LimitsAreTheGivenOnesOrTheDefaults) {
    // The same two ramps change sides when the limit moves: 2.8 catches the gentler one and 3.2
    // lets the steeper one pass.
    EXPECT_EQ(check("ramp_29.lot", {2.8, -1.0}).steep.size(), 1U);
    EXPECT_EQ(check("ramp_31.lot", {3.2, -1.0}).steep.size(), 0U);
    const CheckReport steep = check("eight_clear.lot");
    // At the default limit both slopes of the figure-of-eight are too steep. The second falls, and
    // its grade of -3.98 shows that the size is compared and the sign is kept.
    ASSERT_EQ(steep.steep.size(), 2U);
    EXPECT_NEAR(steep.steep[1].grade, -3.98, 0.01);
    EXPECT_EQ(steep.clearance, 36.0);
    // The crossing is 20.0 mm apart. A clearance of exactly 20.0 is met, so only a larger one
    // lists it.
    EXPECT_EQ(check("turnout_under.lot", {3.0, 20.0}).tight.size(), 0U);
    EXPECT_EQ(check("turnout_under.lot", {3.0, 20.5}).tight.size(), 1U);
}

// An end 0.5 mm short of a node meets it within the play of sectional track, one 0.05 mm short
// meets it exactly; a tighter tolerance makes the first a gap again.
TEST_F(TrackCheck, MeetingsWithinTheToleranceAreJoins) {
    EXPECT_EQ(listed("near_joins.lot"),
              "No problems found; 2 joins close the track, 1 of them within the tolerance.");
    CheckLimits tight;
    tight.tolerance = {0.1, 0.5};
    EXPECT_EQ(listed("near_joins.lot", tight),
              "Gap: node 2 (z 0.0) misses node 3 (z 0.0) by 0.5 mm and 0.00\xC2\xB0; Join can "
              "close it\n"
              "1 problem found (0 too steep, 0 too low or close, 1 gap); 1 join closes the track.");
    CheckLimits narrow;
    narrow.tolerance = {1.0, 0.0};
    EXPECT_EQ(check("near_joins.lot", narrow).joins.size(), 2U);
}

// Neighbouring pieces meet at the same place with no height between them. Unless the check left
// such pairs out, each joint would be listed as too low.
TEST_F(TrackCheck, PiecesOfOneLineAndTheirTurnoutsAreNotListed) {
    for (const char* example : {"oval.lot", "station.lot", "every_piece.lot"}) {
        writeFile(path(example),
                  readFile(std::string(FERROVEL_SOURCE_DIR) + "/../examples/" + example));
        ASSERT_TRUE(ReadLayout(state, path(example), false));
        RecomputeLayout(state);
        const CheckReport report = CheckTrack(state, {});
        // The streamed text is evaluated only when the expectation fails, so the first line is not
        // asked of an empty list.
        EXPECT_TRUE(report.empty()) << example << "\n" << CheckLines(report, false)[0].text;
    }
}

// Gives the same text as listed(), but from a report already made, so that two reports of one
// layout can be compared.
std::string listing(const CheckReport& report) {
    std::string text;
    for (const CheckLine& line : CheckLines(report, false)) {
        text += line.text + "\n";
    }
    return text + CheckSummary(report);
}

// The stations that the check's benchmark tiles to a million nodes are clean, as a finished
// layout is; the open end of each siding's turnout meets nothing.
TEST_F(TrackCheck, TiledStationsHaveNothingToList) {
    Platform platform;
    AppState stations(platform);
    GenerateStations(stations, 20000);
    EXPECT_GT(CountNodes(stations.layout), 20000 - 13 * 8);
    const CheckReport report = CheckTrack(stations, {});
    EXPECT_TRUE(report.empty()) << CheckSummary(report);
    EXPECT_EQ(CheckSummary(report), "No problems found; no open end meets another node.");
}

TEST_F(TrackCheck, TheReportIsTheSameOnAnyNumberOfThreads) {
    // Declared before the two states that are built on it, so it is destroyed after them.
    Platform platform;
    AppState large(platform);
    AppState other(platform);
    GenerateLayout(large, 12000, 2);
    GenerateLayout(other, 6000, 3);
    // One workspace for the checks of both layouts with both limits, as the check window keeps
    // it, so that nothing of one check may reach the next; the workspace of two is new each time.
    CheckWorkspace kept(7);
    for (const AppState* generated : {&large, &other}) {
        for (const CheckLimits limits : {CheckLimits{}, CheckLimits{1.0, 200.0}}) {
            // The report of one worker is the standard for the others.
            const CheckReport one = CheckTrack(*generated, limits, 1);
            // Comparing empty lists would prove nothing, so each combination must yield many tight
            // places and at least one steep stretch.
            ASSERT_GT(one.tight.size(), 100U);
            ASSERT_FALSE(one.steep.empty());
            for (const unsigned workers : {2U, 7U}) {
                // The kept workspace has 7 workers, so the round of 7 reuses it and the round of 2
                // does not.
                const CheckReport many = workers == kept.team().size()
                                             ? CheckTrack(*generated, limits, kept)
                                             : CheckTrack(*generated, limits, workers);
                // The loop below indexes both lists with one counter, so it may run only when they
                // are equally long.
                ASSERT_EQ(many.tight.size(), one.tight.size()) << workers;
                for (size_t k = 0; k < one.tight.size(); ++k) {
                    const TightPlace& a = one.tight[k];
                    const TightPlace& b = many.tight[k];
                    // Exact comparison of the coordinates is meant: sharing out the work may
                    // change neither the arithmetic of a place nor its position in the list.
                    EXPECT_TRUE(a.first == b.first && a.second == b.second && a.x == b.x &&
                                a.y == b.y && a.apart == b.apart &&
                                a.heightDifference == b.heightDifference)
                        << workers << " threads, place " << k;
                }
                // The text also covers the steep stretches, the gaps and the summary, which the
                // loop does not look at.
                EXPECT_EQ(listing(many), listing(one)) << workers;
            }
        }
    }
    // And in memory given back and taken anew.
    kept.releaseMemory();
    EXPECT_EQ(listing(CheckTrack(large, {}, kept)), listing(CheckTrack(large, {}, 1)));
}

// Curves round one circle again and again meet every curve of the other turns.
TEST_F(TrackCheck, ALargeCircleListsTheWorstOfItsFindingsAndCountsTheRest) {
    Platform platform;
    AppState small(platform);
    GenerateCircle(small, 1200);
    CheckLimits all;
    all.maxFindings = SIZE_MAX;
    const CheckReport full = CheckTrack(small, all);
    ASSERT_EQ(full.found.tight, full.tight.size());
    ASSERT_GT(full.tight.size(), 100000U);
    EXPECT_EQ(full.found.total(), full.found.tight);
    EXPECT_EQ(full.joins.size(), 1U);

    // The worst are those least apart in height, then in plan, then in the order of the list.
    std::vector<TightPlace> worst = full.tight;
    std::stable_sort(worst.begin(), worst.end(), [](const TightPlace& a, const TightPlace& b) {
        return std::tie(a.heightDifference, a.apart) < std::tie(b.heightDifference, b.apart);
    });
    CheckLimits few;
    few.maxFindings = 40;
    const CheckReport bounded = CheckTrack(small, few);
    EXPECT_EQ(bounded.found.tight, full.found.tight);
    ASSERT_EQ(bounded.tight.size(), 40U);
    for (size_t k = 0; k < bounded.tight.size(); ++k) {
        const TightPlace& a = bounded.tight[k];
        const TightPlace& b = worst[k];
        EXPECT_TRUE(a.first == b.first && a.second == b.second && a.x == b.x && a.y == b.y &&
                    a.apart == b.apart && a.heightDifference == b.heightDifference)
            << k;
    }
    const std::vector<CheckLine> lines = CheckLines(bounded, false);
    ASSERT_EQ(lines.size(), 41U);
    std::string more = std::to_string(full.found.tight - 40);
    for (size_t at = more.size(); at > 3; at -= 3) {
        more.insert(at - 3, ",");
    }
    EXPECT_EQ(lines.back().text, "and " + more + " more too low or close, not listed");
    EXPECT_EQ(lines.back().node, 0);
    EXPECT_EQ(CheckSummary(bounded), CheckSummary(full));

    // On threads, with the default bound, in a workspace kept from check to check.
    AppState large(platform);
    GenerateCircle(large, 4800);
    CheckWorkspace kept(7);
    const CheckReport one = CheckTrack(large, {}, 1);
    EXPECT_EQ(one.tight.size(), CheckLimits{}.maxFindings);
    EXPECT_GT(one.found.tight, 100 * one.tight.size());
    for (int round = 0; round < 2; ++round) {
        const CheckReport many = CheckTrack(large, {}, kept);
        EXPECT_EQ(many.found.tight, one.found.tight);
        EXPECT_EQ(listing(many), listing(one));
    }
}

// Curves round one circle of twelve make, for n turns, 12 n (n - 1) / 2 pairs that lie on one
// another and twice as many that meet at an end; the join that closes the circle takes one.
// Pieces stacked so high are worked out once for all their pairs, with every pair counted as
// the pairs of fewer are one by one.
size_t circleMeetings(size_t turns) {
    return 36 * turns * (turns - 1) / 2 - 1;
}

TEST_F(TrackCheck, CurvesStackedRoundACircleCountEveryPairWhetherWorkedOutOneByOneOrAtOnce) {
    for (const int turns : {5, 15, 16, 17, 40}) {
        Platform platform;
        AppState circle(platform);
        GenerateCircle(circle, 12 * turns);
        for (const size_t most : {size_t{3}, size_t{1000}, SIZE_MAX}) {
            CheckLimits limits;
            limits.maxFindings = most;
            const CheckReport report = CheckTrack(circle, limits);
            EXPECT_EQ(report.found.tight, circleMeetings(turns)) << turns << " " << most;
            EXPECT_EQ(report.tight.size(), std::min(most, report.found.tight));
            EXPECT_EQ(report.joins.size(), 1U);
            // Worst first where some are left out: all cross at no height, so by the pieces.
            if (report.found.tight > most) {
                EXPECT_TRUE(std::is_sorted(
                    report.tight.begin(), report.tight.end(),
                    [](const TightPlace& a, const TightPlace& b) {
                        return std::tie(a.heightDifference, a.apart, a.first, a.second) <
                               std::tie(b.heightDifference, b.apart, b.first, b.second);
                    }))
                    << turns;
            }
        }
    }
}

// The addresses this process has mapped, in bytes.
size_t addressSpace() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmSize:", 0) == 0) {
            return std::stoul(line.substr(7)) * 1024;
        }
    }
    return 0;
}

// A million curves, 125 thousand million meetings, in bounded time and within 1 GB of address
// space. The address sanitizer maps terabytes for itself, so there the check runs without the
// limit.
TEST_F(TrackCheck, AMillionCurvesRoundOneCircleAreCheckedWithinAGigabyte) {
    constexpr size_t kTurns = 83334;
#if defined(__SANITIZE_ADDRESS__)
    constexpr bool kLimited = false;
#else
    constexpr bool kLimited = true;
#endif
    const ChildOutcome outcome = RunInChild([&]() -> std::string {
        if (kLimited) {
            // Each thread's own heap would reserve 64 MB of addresses that it never uses; with
            // one heap for all, the limit holds what the layout and the check take, on top of
            // what the tests before this one left in the process.
            ::mallopt(M_ARENA_MAX, 1);
            const size_t limit = addressSpace() + (size_t{1} << 30);
            const rlimit bound{limit, limit};
            if (::setrlimit(RLIMIT_AS, &bound) != 0) {
                return "no limit";
            }
        }
        try {
            Platform platform;
            AppState circle(platform);
            GenerateCircle(circle, static_cast<int>(12 * kTurns));
            const CheckReport report = CheckTrack(circle, {});
            return std::to_string(report.found.tight) + " " + std::to_string(report.tight.size());
        } catch (const std::bad_alloc&) {
            return "out of memory";
        }
    });
    EXPECT_TRUE(WIFEXITED(outcome.status)) << outcome.status;
    EXPECT_EQ(outcome.text, std::to_string(circleMeetings(kTurns)) + " 1000");
}

TEST_F(TrackCheck, AnEmptyLayoutHasNothingToList) {
    // The constructor only writes files, so the state has no layout read into it here.
    const CheckReport report = CheckTrack(state, {});
    EXPECT_TRUE(report.empty());
    EXPECT_TRUE(report.joins.empty());
    EXPECT_EQ(CheckSummary(report), "No problems found; no open end meets another node.");
}

} // namespace

// Positions far beyond any layout, as no reader lets in, still keep the gap search defined:
// the cells out there are one, and the nodes in it are still told apart by their distance.
TEST_F(TrackCheck, NodesFarOutAreSearchedWithoutOverflow) {
    std::string text = "$ lot_test.trk\r\n+ 17\r\n";
    for (int layer = 1; layer <= 8; ++layer) {
        const std::string root = std::to_string(2 * layer - 1);
        text += "@ " + std::to_string(layer) + " " + root + " 0 0 0\r\n" + root + " \"G1\" 0 " +
                std::to_string(2 * layer) + "\r\n" + std::to_string(2 * layer) + " \"END\" 0\r\n";
    }
    ASSERT_TRUE(ReadLayoutText(state, text, false));
    // Two pieces whose far ends meet head-on 1 mm apart, out where the cells run out.
    const double far[][3] = {
        {1e300, 0, 0},           {-1e300, -1e300, 0}, {4e13, -4e13, 0},     {5e12, 5e12, 0},
        {5e12 + 223, 5e12, kPi}, {-5e12, 1e300, 0},   {-1e300, 1e300, kPi}, {1e300, -1e300, 1},
    };
    for (size_t i = 0; i < std::size(far); ++i) {
        TrackNode* root = state.layout.LayerRoot[i];
        root->x = far[i][0];
        root->y = far[i][1];
        root->angle = far[i][2];
    }
    RenumberNodes(state);
    RecomputeLayout(state);
    const CheckReport report = CheckTrack(state, {});
    ASSERT_EQ(report.gaps.size() + report.joins.size(), 1u);
    const NearMiss& met = report.gaps.empty() ? report.joins.front() : report.gaps.front();
    EXPECT_NEAR(met.distance, 1.0, 1e-2);
}
