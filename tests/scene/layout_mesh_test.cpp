// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene/scene_fixture.h"
#include "units/numbers.h"
#include "view/baseboard.h"

#include <cmath>
#include <cstring>
#include <map>
#include <numbers>
#include <set>
#include <utility>

namespace {

// Checks the triangle mesh built from a track layout by measuring it: places, volumes, closed
// surfaces and counts are held against values worked out from the plan's lengths, angles and
// heights, in millimetres. The tests that lay track by hand change the nodes first, then call
// place() and then build(). The helpers bring vertices back to plan coordinates and sum up what
// the primitives of one material hold, so a test needs to know little of how the vertices are
// ordered.
struct Point {
    double x;
    double y;
    double z;
};

// Vertices are floats relative to the mesh's origin in x and y, while z is absolute. The sum is
// made in doubles, so a far origin costs no precision here.
Point worldOf(const LayoutMesh& mesh, const MeshVertex& v) {
    return {mesh.originX + v.x, mesh.originY + v.y, v.z};
}

// The volume that the triangles enclose, positive where they face outward.
double volumeOf(const LayoutMesh& mesh, const MeshPrimitive& p) {
    // Each triangle spans a tetrahedron with the plan's zero point, and the determinant below is
    // six times its signed volume. What lies outside the body cancels, but only if the surface is
    // closed, which is why the tests check isClosed() as well.
    double six = 0.0;
    for (size_t i = 0; i < p.indices.size(); i += 3) {
        const Point a = worldOf(mesh, p.vertices[p.indices[i]]);
        const Point b = worldOf(mesh, p.vertices[p.indices[i + 1]]);
        const Point c = worldOf(mesh, p.vertices[p.indices[i + 2]]);
        six += a.x * (b.y * c.z - b.z * c.y) - a.y * (b.x * c.z - b.z * c.x) +
               a.z * (b.x * c.y - b.y * c.x);
    }
    return six / 6.0;
}

// Every edge of a closed surface, consistently turned, is met once each way.
bool isClosed(const MeshPrimitive& p) {
    // Counts directed edges: triangle 0, 1, 2 adds 0-1, 1-2 and 2-0, and its neighbour across 0-1
    // must add 1-0. Corners are told apart by index, not by place, so two vertices at one spot
    // with different indices count as a gap.
    std::map<std::pair<uint32_t, uint32_t>, int> edges;
    for (size_t i = 0; i < p.indices.size(); i += 3) {
        for (size_t k = 0; k < 3; ++k) {
            ++edges[{p.indices[i + k], p.indices[i + (k + 1) % 3]}];
        }
    }
    for (const auto& [edge, count] : edges) {
        const auto back = edges.find({edge.second, edge.first});
        // A count of 2 means two triangles turned against each other or one made twice; a missing
        // way back means a hole.
        if (count != 1 || back == edges.end() || back->second != 1) {
            return false;
        }
    }
    return true;
}

// Sums over the primitives of one material, whatever group they are in: triangles if asked for,
// otherwise vertices.
size_t countOf(const LayoutMesh& mesh, MeshMaterial material, bool triangles) {
    size_t n = 0;
    for (const MeshPrimitive* p : PrimitivesOf(mesh, material)) {
        n += triangles ? p->indices.size() / 3 : p->vertices.size();
    }
    return n;
}

// Leaves out the board and the piers, so that what is made comes from the track pieces alone.
MeshOptions trackOnly(MeshDetail detail = MeshDetail::Full) {
    MeshOptions options;
    options.board = false;
    options.piers = false;
    options.detail = detail;
    return options;
}

TEST_F(SceneTest, EachKindIsMadeOfItsStrokes) {
    // A straight section has two rings of four corners for the bed and for each rail.
    struct Case {
        const char* what;
        TrackType* row;
        // The routes of a piece: a turnout is one straight line and one arc, a crossing two lines.
        size_t lines;
        size_t arcs;
    };
    const Case cases[] = {
        {"straight", straight, 1, 0}, {"curve", curve, 0, 1},        {"turnout", turnout, 1, 1},
        {"crossing", cross, 2, 0},    {"three-way", turnout3, 1, 2},
    };
    for (const Case& c : cases) {
        // Clears the piece of the case before, which would otherwise be counted again.
        NewLayout(state);
        lay(root(), c.row);
        place();
        const LayoutMesh full = build(trackOnly());
        const LayoutMesh coarse = build(trackOnly(MeshDetail::Coarse));
        // Each stroke has a ring more than it has chords.
        const size_t bedRings = countOf(full, MeshMaterial::Bed, false) / 4;
        // A straight has 8 bed vertices, so 2 rings, less 1 stroke: 1 chord.
        const size_t chords = bedRings - (c.lines + c.arcs);
        if (c.arcs == 0) {
            EXPECT_EQ(chords, c.lines) << c.what;
        } else {
            // The number of chords in an arc depends on the tolerance, so it has just a lower
            // bound here. The counts below are worked out from the chords found.
            EXPECT_GE(chords, c.lines + 3 * c.arcs) << c.what;
        }
        // Four faces between two rings and two at each end, for the bed and both rails.
        const size_t strokes = c.lines + c.arcs;

        // Each face is two triangles, so a chord has 8 and the two ends of a stroke 4. A straight
        // gives 8 + 4 = 12, the triangles of a box, and its two rails 24.
        EXPECT_EQ(countOf(full, MeshMaterial::Bed, true), 8 * chords + 4 * strokes) << c.what;
        EXPECT_EQ(countOf(full, MeshMaterial::Rail, false), 8 * bedRings) << c.what;
        EXPECT_EQ(countOf(full, MeshMaterial::Rail, true), 2 * (8 * chords + 4 * strokes))
            << c.what;
        // Coarse track is a flat strip: two vertices a ring, two triangles a chord and no rails.
        EXPECT_EQ(countOf(coarse, MeshMaterial::Bed, false), 2 * bedRings) << c.what;
        EXPECT_EQ(countOf(coarse, MeshMaterial::Bed, true), 2 * chords) << c.what;
        EXPECT_EQ(countOf(coarse, MeshMaterial::Rail, true), 0u) << c.what;
        for (const MeshPrimitive* p : PrimitivesOf(full, MeshMaterial::Bed)) {
            EXPECT_TRUE(isClosed(*p)) << c.what;
            EXPECT_GT(volumeOf(full, *p), 0.0) << c.what;
        }
    }
}

TEST_F(SceneTest, ArcsAreChordsWithinTheTolerance) {
    lay(root(), curve);
    place();
    for (const double tolerance : {1.0, 0.1, 0.01}) {
        MeshOptions options = trackOnly();
        options.chordTolerance = tolerance;
        const LayoutMesh mesh = build(options);
        // A single curve is one stroke, so it has one chord fewer than rings.
        const size_t chords = countOf(mesh, MeshMaterial::Bed, false) / 4 - 1;
        // How far the arc of 200 mm radius and 30 degrees stands off its chords when cut into n.
        // For n = 3 the half angle is 5 degrees and the distance 0.76 mm, for n = 2 it is 1.71 mm,
        // so a tolerance of 1 mm takes 3 chords.
        const auto sagitta = [](size_t n) {
            return 200.0 * (1.0 - std::cos(DegToRad(30.0) / 2.0 / static_cast<double>(n)));
        };
        EXPECT_LE(sagitta(chords), tolerance);
        // One chord fewer would break the tolerance, so the arc is not cut finer than needed.
        EXPECT_GT(sagitta(chords - 1), tolerance);
    }
}

TEST_F(SceneTest, TheBedFollowsTheHeightsAlongThePiece) {
    // Three straights rising to 30 mm, then a curve rising to 40 mm.
    TrackNode* end = lay(lay(lay(root(), straight), straight), straight);
    // Only this end and the top of the curve get heights of their own; the nodes between root and
    // end must come out on an even slope, 10 mm for each straight of 100 mm.
    end->flags |= kFixedZ;
    end->z = 30.0;
    TrackNode* top = lay(end, curve);
    top->flags |= kFixedZ;
    top->z = 40.0;
    root()->angle = 0.4;
    place();
    const LayoutMesh mesh = build(trackOnly());
    const TrackProfile& profile = mesh.profile;
    size_t checked = 0;
    for (const MeshPrimitive* p : PrimitivesOf(mesh, MeshMaterial::Bed)) {
        for (const MeshVertex& v : p->vertices) {
            const Point at = worldOf(mesh, v);
            // The distance from the root along its heading. Vertices on one ring share it, however
            // far they lie to the side.
            const double run =
                (at.x - root()->x) * std::cos(0.4) + (at.y - root()->y) * std::sin(0.4);
            double z = 0.0;
            // The vertices where the straight meets the curve have a run of 300. The margin of 1
            // mm sends them to the other branch, where an angle of 0 gives the same 30 mm.
            if (run < 300.0 - 1.0) {
                z = 30.0 * run / 300.0;
            } else {
                // Along the curve the height follows the angle turned about its centre.
                const double cx = end->x - 200.0 * std::sin(0.4),
                             cy = end->y + 200.0 * std::cos(0.4);
                const double ux = end->x - cx, uy = end->y - cy;
                const double wx = at.x - cx, wy = at.y - cy;
                // The signed angle from the radius at the curve's start to the vertex, from the
                // cross and the dot product. At 15 of the 30 degrees the height is 35 mm. The
                // clamp takes up rounding at both ends.
                const double turned = std::atan2(ux * wy - uy * wx, ux * wx + uy * wy);
                z = 30.0 + 10.0 * std::clamp(turned / DegToRad(30.0), 0.0, 1.0);
            }
            const double above = at.z - z;
            // A vertex belongs either to the underside of the bed, which lies at the track's
            // height, or to its top.
            EXPECT_TRUE(std::fabs(above) < 0.01 || std::fabs(above - profile.bedHeight) < 0.01)
                << at.x << " " << at.y << " " << at.z << " expected " << z;
            ++checked;
        }
    }
    // The three straights have 24 bed vertices together, so more than that shows that the curve
    // was checked too.
    EXPECT_GT(checked, 24u);
    // The ends of each piece stand on its nodes' heights.
    for (const TrackNode* node : {root(), root()->next[0], end, top}) {
        bool found = false;
        for (const MeshPrimitive* p : PrimitivesOf(mesh, MeshMaterial::Bed)) {
            for (const MeshVertex& v : p->vertices) {
                const Point at = worldOf(mesh, v);
                const double apart = std::hypot(at.x - node->x, at.y - node->y);
                // The bottom corners of an end ring lie half the bed's width from the node, so a
                // vertex this near at the node's own height is one of them.
                if (apart < mesh.profile.bedBottomWidth / 2 + 0.01 &&
                    std::fabs(at.z - node->z) < 1e-3) {
                    found = true;
                }
            }
        }
        EXPECT_TRUE(found) << node->z;
    }
}

TEST_F(SceneTest, RailsStandAtTheGauge) {
    // A turnout at an odd heading: its straight route and its curved one.
    root()->angle = 0.7;
    lay(root(), turnout);
    place();
    const LayoutMesh mesh = build(trackOnly());
    const TrackProfile& p = mesh.profile;
    // The gauge is measured between the inner faces of the rails, so each rail reaches from half
    // the gauge outward by its width.
    const double inner = p.gauge / 2, outer = p.gauge / 2 + p.railWidth;
    // The diverging arc turns left about a centre 400 mm to the left of the points.
    const double cx = root()->x - 400.0 * std::sin(0.7), cy = root()->y + 400.0 * std::cos(0.7);
    // Offsets in whole hundredths of a millimetre, so that float noise falls together and the four
    // faces of a route's rails leave four values: both signs of inner and outer.
    std::set<long> straightOffsets, arcOffsets;
    for (const MeshPrimitive* rail : PrimitivesOf(mesh, MeshMaterial::Rail)) {
        for (const MeshVertex& v : rail->vertices) {
            const Point at = worldOf(mesh, v);
            const double across =
                -(at.x - root()->x) * std::sin(0.7) + (at.y - root()->y) * std::cos(0.7);
            // The offset from the arc of 400 mm radius, positive towards its centre and so to the
            // left, the same sign as across has for the straight route.
            const double fromCentre = 400.0 - std::hypot(at.x - cx, at.y - cy);
            // At the points the two routes run together and a vertex can fit both. It is then
            // counted for the straight one, and the rest of the arc still supplies its four
            // offsets.
            const bool onStraight = std::fabs(std::fabs(across) - inner) < 0.01 ||
                                    std::fabs(std::fabs(across) - outer) < 0.01;
            const bool onArc = std::fabs(std::fabs(fromCentre) - inner) < 0.01 ||
                               std::fabs(std::fabs(fromCentre) - outer) < 0.01;
            EXPECT_TRUE(onStraight || onArc) << across << " " << fromCentre;
            (onStraight ? straightOffsets : arcOffsets)
                .insert(std::lround(100.0 * (onStraight ? across : fromCentre)));
            EXPECT_TRUE(std::fabs(at.z - p.bedHeight) < 1e-3 ||
                        std::fabs(at.z - p.bedHeight - p.railHeight) < 1e-3);
        }
    }
    EXPECT_EQ(straightOffsets.size(), 4u);
    EXPECT_EQ(arcOffsets.size(), 4u);
}

TEST_F(SceneTest, SleepersLieOnTheBedAPitchApart) {
    root()->angle = 0.3;
    root()->z = 5.0;
    lay(root(), straight);
    place();
    MeshOptions options = trackOnly();
    options.sleepers = true;
    const LayoutMesh mesh = build(options);
    const TrackProfile& p = mesh.profile;
    const std::vector<const MeshPrimitive*> sleepers = PrimitivesOf(mesh, MeshMaterial::Sleeper);
    ASSERT_EQ(sleepers.size(), 1u);
    // 100 mm hold 18 sleepers 5.4 mm apart, centred.
    ASSERT_EQ(sleepers[0]->vertices.size(), 18u * 8u);
    EXPECT_TRUE(isClosed(*sleepers[0]));
    // The boxes do not share vertices, so their volumes simply add up. A sleeper turned inside out
    // would take its volume away.
    EXPECT_NEAR(volumeOf(mesh, *sleepers[0]),
                18 * p.sleeperLength * p.sleeperWidth * p.sleeperHeight, 1e-3);
    for (size_t k = 0; k < 18; ++k) {
        double x = 0.0, y = 0.0;
        for (size_t c = 0; c < 8; ++c) {
            // The eight corners of a sleeper must be stored together, in order along the track;
            // their mean is its centre.
            const Point at = worldOf(mesh, sleepers[0]->vertices[8 * k + c]);
            x += at.x / 8;
            y += at.y / 8;
            EXPECT_TRUE(std::fabs(at.z - 5.0 - p.bedHeight) < 1e-4 ||
                        std::fabs(at.z - 5.0 - p.bedHeight - p.sleeperHeight) < 1e-4);
        }
        const double along = x * std::cos(0.3) + y * std::sin(0.3);
        // The middle of the row, 8.5 pitches from the first sleeper, lies at 50 mm. So the first
        // centre is at 50 - 8.5 * 5.4 = 4.1 mm and the last at 95.9 mm.
        EXPECT_NEAR(along, 50.0 + (static_cast<double>(k) - 8.5) * p.sleeperPitch, 1e-3);
    }
    EXPECT_TRUE(PrimitivesOf(build(trackOnly()), MeshMaterial::Sleeper).empty());
    options.detail = MeshDetail::Coarse;
    // Coarse detail has no sleepers even when they are asked for.
    EXPECT_TRUE(PrimitivesOf(build(options), MeshMaterial::Sleeper).empty());
}

TEST_F(SceneTest, PiersStandUnderRaisedTrack) {
    // Four straights level at 50 mm, then one down to the board.
    root()->z = 50.0;
    TrackNode* end = lay(lay(lay(lay(root(), straight), straight), straight), straight);
    end->flags |= kFixedZ;
    end->z = 50.0;
    TrackNode* down = lay(end, straight);
    down->flags |= kFixedZ;
    down->z = 0.0;
    place();
    MeshOptions options;
    options.board = false;
    const LayoutMesh mesh = build(options);
    const TrackProfile& p = mesh.profile;
    // One every 225 mm of the station: at 0 and 225 at 50 mm, and at 450 mm halfway down.
    ASSERT_EQ(p.pierSpacing, 225.0);
    const std::vector<const MeshPrimitive*> piers = PrimitivesOf(mesh, MeshMaterial::Pier);
    ASSERT_EQ(piers.size(), 1u);
    EXPECT_EQ(piers[0]->vertices.size(), 3u * 8u);
    EXPECT_TRUE(isClosed(*piers[0]));
    // Three square posts of 50, 50 and 25 mm. The last stands at 450 mm, midway between the fifth
    // straight's ends at 400 and 500 mm.
    EXPECT_NEAR(volumeOf(mesh, *piers[0]), p.pierWidth * p.pierWidth * (50.0 + 50.0 + 25.0), 1e-2);
    for (const MeshVertex& v : piers[0]->vertices) {
        // The foot is on the board at exactly 0, and the top at the height of the track above it.
        EXPECT_TRUE(v.z == 0.0f || std::fabs(v.z - 50.0) < 1e-4 || std::fabs(v.z - 25.0) < 1e-4)
            << v.z;
    }
}

TEST_F(SceneTest, LayersHiddenTrackAndGradesAreKeptApart) {
    TrackNode* end = lay(lay(root(), straight), straight);
    end->flags |= kFixedZ;
    end->z = 4.0;
    root()->next[0]->flags |= kHidden;
    lay(root(2), cross);
    place();
    MeshOptions options = trackOnly();
    // The first and the third layer. Group names count from 1 but MeshGroup::layer from 0, so
    // "Layer 3" has layer 2.
    options.layers = {true, false, true, false, false, false, false, false};
    const LayoutMesh mesh = build(options);
    ASSERT_EQ(mesh.groups.size(), 2u);
    EXPECT_EQ(mesh.groups[0].name, "Layer 1");
    EXPECT_EQ(mesh.groups[1].name, "Layer 3");
    EXPECT_EQ(mesh.groups[1].layer, 2);
    size_t hidden = 0;
    for (const MeshPrimitive& p : mesh.groups[0].primitives) {
        for (const MeshVertex& v : p.vertices) {
            // The grade is in per cent: 4 mm over two straights of 100 mm is 2, the same for both
            // pieces.
            EXPECT_FLOAT_EQ(v.grade, 2.0f);
        }
        hidden += p.hidden ? p.vertices.size() : 0;
    }
    // Just one of the two straights is hidden: 8 vertices of bed and 16 of rails.
    EXPECT_EQ(hidden, 24u);
    for (const MeshPrimitive& p : mesh.groups[1].primitives) {
        EXPECT_FALSE(p.hidden);
    }
}

TEST_F(SceneTest, OnlyPiecesWithinTheHeightRangeAreMade) {
    TrackNode* end = lay(lay(root(), straight), straight);
    end->flags |= kFixedZ;
    end->z = 100.0;
    place();
    const auto beds = [this](double lowest, double highest) {
        MeshOptions options = trackOnly();
        options.lowest = lowest;
        options.highest = highest;
        return countOf(build(options), MeshMaterial::Bed, false);
    };
    // The first piece starts at 0, the second at 50 mm.
    EXPECT_EQ(beds(-1.0, 100.0), 16u);
    // Both limits belong to the range, so a piece that starts at 0 is kept when lowest and highest
    // are 0.
    EXPECT_EQ(beds(0.0, 0.0), 8u);
    // The height at the start decides. The first piece climbs to 50 but starts below 10 and is
    // left out; the second starts at 50 and is kept, though it climbs to 100.
    EXPECT_EQ(beds(10.0, 50.0), 8u);
    EXPECT_EQ(beds(60.0, 200.0), 0u);
}

TEST_F(SceneTest, TrackOutOfReachOfTheFloatPlacesIsLeftOut) {
    // A piece near the origin on layer 1; on layers 2 to 4 pieces far away or far up.
    lay(root(), straight);
    // 1e300 does not fit in a float at all. Near 2e9 neighbouring floats are 128 apart and near
    // 1e12 65,536, far too coarse for track.
    const double far[][3] = {{1e300, 0.0, 0.0}, {2e9, -3e9, 0.0}, {0.0, 0.0, 1e12}};
    for (int layer = 1; layer <= 3; ++layer) {
        TrackNode* start = root(layer);
        start->x = far[layer - 1][0];
        start->y = far[layer - 1][1];
        start->z = far[layer - 1][2];
        lay(start, straight);
    }
    place();
    const LayoutMesh mesh = build(trackOnly());
    ASSERT_EQ(mesh.groups.size(), 8u);
    // The distant pieces must not move the origin either, or the piece that is kept would lose its
    // precision.
    EXPECT_EQ(mesh.originX, 0.0);
    EXPECT_EQ(mesh.originY, 0.0);
    // The bed and the rails of the near piece. The other layers keep their groups, but empty.
    EXPECT_EQ(mesh.groups[0].primitives.size(), 2u);
    for (int layer = 1; layer <= 3; ++layer) {
        EXPECT_TRUE(mesh.groups[static_cast<size_t>(layer)].primitives.empty()) << layer;
    }
    for (const MeshPrimitive& p : mesh.groups[0].primitives) {
        for (const MeshVertex& v : p.vertices) {
            EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
        }
    }
}

TEST_F(SceneTest, ATurntableIsItsPit) {
    lay(root(), turntable);
    place();
    const LayoutMesh mesh = build(trackOnly());
    const std::vector<const MeshPrimitive*> beds = PrimitivesOf(mesh, MeshMaterial::Bed);
    ASSERT_EQ(beds.size(), 1u);
    EXPECT_TRUE(isClosed(*beds[0]));
    // The pit is a disc of 80 mm radius as high as the bed. Its rim is made of chords, hence the 1
    // per cent allowed.
    EXPECT_NEAR(volumeOf(mesh, *beds[0]), std::numbers::pi * 80.0 * 80.0 * mesh.profile.bedHeight,
                0.01 * std::numbers::pi * 80.0 * 80.0 * mesh.profile.bedHeight);
}

TEST_F(SceneTest, TheBoardIsTheFramesEdgesLessItsOpenings) {
    struct Case {
        const char* what;
        Baseboard board;
        // The area of the top in square millimetres, with overlaps counted once: the two squares
        // share 500 * 500. The L lacks a corner of (2000 - 600) * (1200 - 600).
        double area;
    };
    BoardShape opening = RectangleShape(500, 300, 200, 100);
    opening.role = FrameRole::Opening;
    BoardShape wall = RectangleShape(-500, -500, 3000, 3000);
    wall.role = FrameRole::Wall;
    BoardShape open = RectangleShape(0, 0, 100, 100);
    open.closed = false;
    const Case cases[] = {
        {"a rectangle", {RectangleShape(0, 0, 2000, 1200)}, 2000.0 * 1200.0},
        {"an L", {LShape(0, 0, 2000, 1200, 600)}, 2000.0 * 1200.0 - 1400.0 * 600.0},
        {"an opening", {RectangleShape(0, 0, 2000, 1200), opening}, 2000.0 * 1200.0 - 20000.0},
        {"two overlapping",
         {RectangleShape(0, 0, 1000, 1000), RectangleShape(500, 500, 1000, 1000)},
         2000000.0 - 250000.0},
        {"walls and open outlines make none", {wall, open}, 0.0},
    };
    for (const Case& c : cases) {
        state.frame = FrameOfBaseboard(c.board);
        MeshOptions options;
        const LayoutMesh mesh = build(options);
        const std::vector<const MeshPrimitive*> boards = PrimitivesOf(mesh, MeshMaterial::Board);
        if (c.area == 0.0) {
            EXPECT_TRUE(boards.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(boards.size(), 1u) << c.what;
        EXPECT_EQ(mesh.groups.back().name, "Board");
        double top = 0.0;
        for (size_t i = 0; i < boards[0]->indices.size(); i += 3) {
            const MeshVertex& a = boards[0]->vertices[boards[0]->indices[i]];
            const MeshVertex& b = boards[0]->vertices[boards[0]->indices[i + 1]];
            const MeshVertex& d = boards[0]->vertices[boards[0]->indices[i + 2]];
            // Triangles with all corners at 0 make up the top. Half the cross product is the
            // signed area, positive when turned anticlockwise as seen from above, so a triangle
            // facing down would lower the sum.
            if (a.z == 0.0f && b.z == 0.0f && d.z == 0.0f) {
                top += ((b.x - a.x) * (d.y - a.y) - (b.y - a.y) * (d.x - a.x)) / 2.0;
            }
        }
        EXPECT_NEAR(top, c.area, 1e-3 * c.area) << c.what;
        // The sides and the underside have to be right as well for the volume to come out.
        EXPECT_NEAR(volumeOf(mesh, *boards[0]), c.area * mesh.profile.boardThickness,
                    1e-3 * c.area * mesh.profile.boardThickness)
            << c.what;
        for (const MeshVertex& v : boards[0]->vertices) {
            EXPECT_TRUE(v.z == 0.0f || v.z == -static_cast<float>(mesh.profile.boardThickness));
        }
    }
}

// Asks for the same mesh bit for bit, the order of vertices and indices included. Sizes are
// compared before contents, so neither the loops nor memcmp run past the shorter mesh.
bool sameMesh(const LayoutMesh& a, const LayoutMesh& b) {
    if (a.groups.size() != b.groups.size() || a.originX != b.originX || a.originY != b.originY) {
        return false;
    }
    for (size_t g = 0; g < a.groups.size(); ++g) {
        const std::vector<MeshPrimitive>& p = a.groups[g].primitives;
        const std::vector<MeshPrimitive>& q = b.groups[g].primitives;
        if (a.groups[g].name != b.groups[g].name || p.size() != q.size()) {
            return false;
        }
        for (size_t k = 0; k < p.size(); ++k) {
            if (p[k].material != q[k].material || p[k].hidden != q[k].hidden ||
                p[k].indices != q[k].indices || p[k].vertices.size() != q[k].vertices.size() ||
                std::memcmp(p[k].vertices.data(), q[k].vertices.data(),
                            p[k].vertices.size() * sizeof(MeshVertex)) != 0) {
                return false;
            }
        }
    }
    return true;
}

TEST_F(SceneTest, AMeshBuiltAgainIntoAnOldOneIsTheFreshMesh) {
    // 1,500 nodes a layer: each layer is built on a thread of its own.
    AppState generated(platform);
    GenerateLayout(generated, 12000);
    generated.frame = FrameOfBaseboard({RectangleShape(0, 0, 2000, 1200)});
    const LayoutMesh fresh = BuildLayoutMesh(generated.layout, generated.library, generated.frame);
    MeshOptions other;
    other.detail = MeshDetail::Coarse;
    other.layers = {false, true, true, false, false, false, false, true};
    other.sleepers = true;
    // Made with other layers, detail and sleepers, so its groups differ from those wanted next.
    // Whatever the rebuild left over from them would show in sameMesh().
    LayoutMesh again = BuildLayoutMesh(generated.layout, generated.library, generated.frame, other);
    BuildLayoutMesh(generated.layout, generated.library, generated.frame, {}, again);
    EXPECT_TRUE(sameMesh(fresh, again));
    // Once more into a mesh that already has the right shape, where stale vertices would be
    // appended to or kept.
    BuildLayoutMesh(generated.layout, generated.library, generated.frame, {}, again);
    EXPECT_TRUE(sameMesh(fresh, again));
}

TEST_F(SceneTest, AGeneratedLayoutKeepsEveryIndexInItsPrimitive) {
    AppState generated(platform);
    GenerateLayout(generated, 3000);
    generated.frame = FrameOfBaseboard({RectangleShape(0, 0, 2000, 1200)});
    const LayoutMesh mesh = BuildLayoutMesh(generated.layout, generated.library, generated.frame);
    // Eight layers and the board.
    EXPECT_EQ(mesh.groups.size(), 9u);
    size_t hidden = 0;
    for (const MeshGroup& group : mesh.groups) {
        for (const MeshPrimitive& p : group.primitives) {
            EXPECT_FALSE(p.vertices.empty());
            EXPECT_EQ(p.indices.size() % 3, 0u);
            for (const uint32_t i : p.indices) {
                ASSERT_LT(i, p.vertices.size());
            }
            hidden += p.hidden;
        }
    }
    // Shows that the layout has hidden track, so the checks above covered it too.
    EXPECT_GT(hidden, 0u);
    // 12 triangles are the bed of one straight; with rails the mesh must have more than that for
    // each of the 3,000 nodes.
    EXPECT_GT(mesh.triangleCount(), 3000u * 12u);
}

} // namespace
