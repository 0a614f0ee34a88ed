// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/files_fixture.h"
#include "files/layout_reader.h"
#include "geometry/heading_memo.h"
#include "view/track_measures.h"
#include "view/track_paths.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr double kGaugeTolerance = 0.01;

// The distance from each point of the left rail to the right rail, at points all along it.
void expectRailsAtGauge(const TrackPath& centre, double gauge, const std::string& what) {
    const TrackPath left = OffsetPath(centre, gauge / 2.0);
    const TrackPath right = OffsetPath(centre, -gauge / 2.0);
    const double length = PathLength(left);
    for (int i = 0; i <= 20; ++i) {
        const WorldPoint p = PathPoint(left, length * i / 20.0);
        EXPECT_NEAR(DistanceToPath(right, p), gauge, kGaugeTolerance) << what << " at " << i;
        EXPECT_NEAR(DistanceToPath(centre, p), gauge / 2.0, kGaugeTolerance) << what;
    }
    // The rails start and end across the track from each other, square to it.
    const WorldPoint d = PathDirection(centre, 0.0);
    EXPECT_NEAR((left.a.x - right.a.x) * d.x + (left.a.y - right.a.y) * d.y, 0.0, kGaugeTolerance)
        << what;
    EXPECT_NEAR(std::hypot(left.a.x - right.a.x, left.a.y - right.a.y), gauge, kGaugeTolerance)
        << what;
}

} // namespace

TEST(TrackMeasures, SleepersOfThePrototypeAtTheLibrarysScale) {
    struct Case {
        const char* name;
        double gauge;
        double ratio;
        double length;
        double spacing;
    };
    // Standard-gauge sleepers of 2600 mm at 650 mm, metre-gauge ones of 1800 mm at 650 mm.
    const Case cases[] = {
        {"HO 1:87.1", 16.5, 87.1, 2600.0 / 87.1, 650.0 / 87.1},
        {"N 1:160", 9.0, 160.0, 2600.0 / 160.0, 650.0 / 160.0},
        {"TT 1:120", 12.0, 120.0, 2600.0 / 120.0, 650.0 / 120.0},
        {"Z 1:220", 6.5, 220.0, 2600.0 / 220.0, 650.0 / 220.0},
        {"G 1:22.5", 45.0, 22.5, 1800.0 / 22.5, 650.0 / 22.5},
        {"G 1:29", 45.0, 29.0, 2600.0 / 29.0, 650.0 / 29.0},
        // No scale in the name: the gauge is taken as standard gauge.
        {"", 16.5, 1435.0 / 16.5, 2600.0 * 16.5 / 1435.0, 650.0 * 16.5 / 1435.0},
        {"H0 11:87", 16.5, 1435.0 / 16.5, 2600.0 * 16.5 / 1435.0, 650.0 * 16.5 / 1435.0},
        {"odd 1:0", 9.0, 1435.0 / 9.0, 2600.0 * 9.0 / 1435.0, 650.0 * 9.0 / 1435.0},
    };
    for (const Case& c : cases) {
        const TrackMeasures m = MeasuresOf(c.gauge, c.name);
        EXPECT_DOUBLE_EQ(m.gauge, c.gauge) << c.name;
        EXPECT_NEAR(m.ratio, c.ratio, 1e-9) << c.name;
        EXPECT_NEAR(m.sleeperLength, c.length, 1e-9) << c.name;
        EXPECT_NEAR(m.sleeperSpacing, c.spacing, 1e-9) << c.name;
        EXPECT_GT(m.sleeperLength, m.gauge) << c.name;
        EXPECT_LT(m.sleeperWidth, m.sleeperSpacing) << c.name;
    }
}

TEST(TrackPaths, RailsOfLinesAndArcsLieAtTheGauge) {
    const TrackPath line{false, {10.0, 20.0}, {200.0, 90.0}, {}};
    expectRailsAtGauge(line, 16.5, "line");
    // A quarter circle and one that passes the circle's zero angle.
    const Circle circle{100.0, -50.0, 360.0};
    expectRailsAtGauge(ArcPath(circle, {460.0, -50.0}, {100.0, 310.0}), 16.5, "quarter");
    expectRailsAtGauge(ArcPath(circle, {100.0, -410.0}, {460.0, -50.0}), 9.0, "through zero");
    // The rail on the inside of a counter-clockwise arc is the left one.
    const TrackPath arc = ArcPath(circle, {460.0, -50.0}, {100.0, 310.0});
    EXPECT_NEAR(OffsetPath(arc, 8.25).circle.r, 360.0 - 8.25, 1e-9);
    EXPECT_NEAR(PathLength(arc), 360.0 * 3.14159265358979 / 2.0, 1e-6);
    // A curve tighter than half the gauge puts its inner rail at the centre, not beyond it.
    const TrackPath tight = ArcPath({0.0, 0.0, 3.0}, {3.0, 0.0}, {0.0, 3.0});
    EXPECT_EQ(OffsetPath(tight, 4.5).circle.r, 0.0);
    EXPECT_NEAR(OffsetPath(tight, -4.5).circle.r, 7.5, 1e-12);
}

TEST(TrackPaths, SleepersAreSpreadEvenlyAtTheirSpacing) {
    const TrackMeasures m = MeasuresOf(16.5, "HO 1:87.1");
    for (const double length : {188.3, 7.0, 1.0, 64.3}) {
        const TrackPath line{false, {0.0, 0.0}, {length, 0.0}, {}};
        std::vector<Sleeper> sleepers;
        ForEachSleeper(line, m, [&](const Sleeper& s) { sleepers.push_back(s); });
        const size_t expected =
            static_cast<size_t>(std::max(1.0, std::round(length / m.sleeperSpacing)));
        ASSERT_EQ(sleepers.size(), expected) << length;
        const double step = length / static_cast<double>(expected);
        if (length >= m.sleeperSpacing) {
            EXPECT_NEAR(step, m.sleeperSpacing, m.sleeperSpacing / 2.0 + 1e-9) << length;
        }
        for (size_t i = 0; i < sleepers.size(); ++i) {
            const Sleeper& s = sleepers[i];
            EXPECT_NEAR(s.middle.x, (static_cast<double>(i) + 0.5) * step, 1e-9);
            EXPECT_NEAR(s.middle.y, 0.0, 1e-9);
            // Across the track, as long as the sleeper is, as wide as it is.
            EXPECT_NEAR(std::abs(s.corners[3].y - s.corners[0].y), m.sleeperLength, 1e-9);
            EXPECT_NEAR(std::abs(s.corners[1].x - s.corners[0].x), m.sleeperWidth, 1e-9);
        }
    }
    // Along an arc, each sleeper stands square to it: its long side points at the centre.
    const Circle circle{0.0, 0.0, 360.0};
    const TrackPath arc = ArcPath(circle, {360.0, 0.0}, {0.0, 360.0});
    std::vector<Sleeper> sleepers;
    ForEachSleeper(arc, m, [&](const Sleeper& s) { sleepers.push_back(s); });
    ASSERT_EQ(sleepers.size(), static_cast<size_t>(std::round(PathLength(arc) / m.sleeperSpacing)));
    for (const Sleeper& s : sleepers) {
        EXPECT_NEAR(std::hypot(s.middle.x, s.middle.y), 360.0, 1e-9);
        const double ax = s.corners[3].x - s.corners[0].x;
        const double ay = s.corners[3].y - s.corners[0].y;
        EXPECT_NEAR(ax * s.middle.y - ay * s.middle.x, 0.0, 1e-6);
    }
    for (size_t i = 1; i < sleepers.size(); ++i) {
        const double apart = std::hypot(sleepers[i].middle.x - sleepers[i - 1].middle.x,
                                        sleepers[i].middle.y - sleepers[i - 1].middle.y);
        EXPECT_NEAR(apart, m.sleeperSpacing, 0.05 * m.sleeperSpacing);
    }
}

class LibraryTrack : public FilesTest {};

// Every stroke of every kind in the shipped examples and a layout of the H0 library: the two
// rails lie a gauge apart all along.
TEST_F(LibraryTrack, EveryStrokeOfEveryKindHasItsRailsAtTheGauge) {
    struct Plan {
        const char* layout;
        const char* folder;
        const char* library;
    };
    const Plan plans[] = {
        {"passing_loop.lot", FERROVEL_TEST_DATA, "libraries/maerklin-c-h0.trk"},
        {"every_piece.lot", FERROVEL_RESOURCES "/../examples", "roco-n.trk"},
        {"station.lot", FERROVEL_RESOURCES "/../examples", "roco-n.trk"},
    };
    writeFile(path("default.frm"), readFile(std::string(FERROVEL_RESOURCES) + "/default.frm"));
    for (const Plan& plan : plans) {
        const std::string library = plan.library;
        writeFile(path(library.substr(library.find_last_of('/') + 1)),
                  readFile(std::string(FERROVEL_RESOURCES) + "/" + library));
        writeFile(path(plan.layout), readFile(std::string(plan.folder) + "/" + plan.layout));
        ASSERT_TRUE(ReadLayout(state, path(plan.layout), false)) << plan.layout;
        RecomputeLayout(state);
        const double gauge = state.library.TrackGauge;
        HeadingMemo headings;
        int strokes = 0;
        WalkLayout(state.layout, [&](TrackNode* n) {
            for (const TrackPath& p : PiecePaths(*n, state.display, headings)) {
                expectRailsAtGauge(p, gauge, std::string(plan.layout) + " " + n->type->name);
                ++strokes;
            }
        });
        EXPECT_GT(strokes, 10) << plan.layout;
    }
}

// Two routes from the same points, a straight one and one that leaves it: the straight one's
// sleepers are lengthened to carry the other route while it passes nearer than a sleeper's
// length, and that route's own sleepers begin only beyond.
TEST(TrackPaths, RoutesThatShareThePointsShareLongSleepers) {
    const TrackMeasures m = MeasuresOf(16.5, "HO 1:87.1");
    const TrackPath straight{false, {0.0, 0.0}, {200.0, 0.0}, {}};
    // Curving away to the left, tangent to the straight one at the points.
    const TrackPath diverging = ArcPath({0.0, 500.0, 500.0}, {0.0, 0.0},
                                        {500.0 * std::sin(0.4), 500.0 - 500.0 * std::cos(0.4)});
    // Given first, the curve still comes after the straight route.
    const TrackPath paths[] = {diverging, straight};
    int longOnes = 0;
    int ofTheStraight = 0;
    ForEachPieceSleeper(paths, m, [&](const std::array<WorldPoint, 4>& c) {
        const WorldPoint middle{(c[0].x + c[2].x) / 2.0, (c[0].y + c[2].y) / 2.0};
        const bool across = std::abs(c[3].x - c[0].x) < 1e-9;
        if (across) {
            ++ofTheStraight;
            const double reach = c[3].y;
            EXPECT_NEAR(c[0].y, -m.sleeperLength / 2.0, 1e-9);
            const double other = DistanceToPath(diverging, {c[0].x, 0.0});
            if (other < m.sleeperLength) {
                ++longOnes;
                // Out to the far side of the other route's sleepers.
                EXPECT_GE(reach, other + m.sleeperLength / 2.0 - 1e-9);
            } else {
                EXPECT_NEAR(reach, m.sleeperLength / 2.0, 1e-9);
            }
        } else {
            EXPECT_GE(DistanceToPath(straight, middle), m.sleeperLength - 1e-9);
        }
    });
    EXPECT_EQ(ofTheStraight, static_cast<int>(std::round(200.0 / m.sleeperSpacing)));
    EXPECT_GT(longOnes, 5);
}
