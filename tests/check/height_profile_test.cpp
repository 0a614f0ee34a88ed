// SPDX-License-Identifier: GPL-3.0-or-later

#include "check/height_profile.h"
#include "files/files_fixture.h"
#include "files/layout_reader.h"
#include "support/recording_canvas.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The station example: a turnout with a siding, then a ramp of 30 mm over 1443 mm to a fixed
// node (17) and a level curve back to another fixed node (23).
class HeightProfile : public FilesTest {
protected:
    // Each test starts from the station layout in its own working directory: the track library and
    // the frame file are copied beside station.lot before it is read, then the nodes are numbered
    // and the geometry worked out.
    HeightProfile() {
        for (const char* name : {"roco-n.trk", "default.frm"}) {
            writeFile(path(name), readFile(std::string(FERROVEL_RESOURCES) + "/" + name));
        }
        writeFile(path("station.lot"),
                  readFile(std::string(FERROVEL_SOURCE_DIR) + "/../examples/station.lot"));
        // EXPECT rather than ASSERT, as a fatal assertion returns and cannot stand in a
        // constructor; after a failed read the test body still runs.
        EXPECT_TRUE(ReadLayout(state, path("station.lot"), false));
        // The node numbers in the tests are the ones given here, so a change to the numbering
        // order shows up as changed expectations below.
        RenumberNodes(state);
        RecomputeLayout(state);
    }

    const TrackNode* node(int32_t number) const { return FindNodeByNumber(state.layout, number); }

    // Reduces a profile to the numbers of its points in order, so that a whole path can be
    // compared in one expectation.
    static std::vector<int32_t> numbers(const Profile& profile) {
        std::vector<int32_t> found;
        for (const ProfilePoint& p : profile.points) {
            found.push_back(p.number);
        }
        return found;
    }
};

TEST_F(HeightProfile, MainLineStretchesBetweenFixedNodes) {
    // With no choices given, the fork at node 1 is left by its first way, to node 10; the siding
    // through node 2 is the way with index 1.
    const Profile profile = BuildProfile(node(1), {});
    EXPECT_EQ(numbers(profile), (std::vector<int32_t>{1, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                                                      21, 22, 23, 24, 25}));
    ASSERT_EQ(profile.stretches.size(), 3U);
    // Grades are in percent: 30 mm over 1443 mm is about 2.079. The fixed nodes 17 and 23 divide
    // the line, which gives three stretches.
    EXPECT_NEAR(profile.stretches[0].grade, 100.0 * 30.0 / 1443.0, 1e-9);
    EXPECT_EQ(profile.stretches[1].grade, 0.0);
    // An index into the stretches, not a node number: 0 is the ramp.
    EXPECT_EQ(profile.steepest, 0);
    ASSERT_EQ(profile.forks.size(), 1U);
    EXPECT_EQ(profile.forks[0].number, 1);
    // Node 17 is the ninth point (1, then 10 to 17), hence index 8. Its station is the ramp's full
    // length, and its height is fixed while that of node 16 before it is not.
    EXPECT_EQ(profile.points[8].station, 1443.0);
    EXPECT_TRUE(profile.points[8].fixed);
    EXPECT_FALSE(profile.points[7].fixed);
}

TEST_F(HeightProfile, ABranchChosenAtItsTurnout) {
    // A choice pairs the number of the fork's node with the index of the way out: at node 1, take
    // way 1.
    const Profile profile = BuildProfile(node(1), {{1, 1}});
    const std::vector<int32_t> path = numbers(profile);
    ASSERT_GE(path.size(), 3U);
    EXPECT_EQ(path[1], 2);
    EXPECT_EQ(profile.forks[0].chosen, 1);
    // Level siding: the stretches rise by nothing and none is the steepest.
    EXPECT_EQ(profile.steepest, -1);
    // A choice at a node the profile does not pass changes nothing.
    EXPECT_EQ(numbers(BuildProfile(node(10), {{1, 1}}))[1], 11);
}

TEST_F(HeightProfile, LabelsAxesAndTheSteepestStretchOnTheCanvas) {
    const Profile profile = BuildProfile(node(1), {});
    const ProfileFrame frame{0, 0, 600, 300};
    RecordingCanvas canvas;
    // The last two arguments select millimetres rather than inches and name the current node, here
    // 17.
    DrawProfile(canvas, profile, frame, false, 17);
    const std::vector<std::string> texts = canvas.texts();
    // A recorded text ends in " @" and its colour. The pieces searched for begin with a space and
    // run up to that mark, so " 30 @" is not found in a label of 130.
    auto has = [&texts](const std::string& piece) {
        return std::any_of(texts.begin(), texts.end(),
                           [&piece](const std::string& t) { return t.find(piece) != t.npos; });
    };
    // The 2.079 % of the ramp is shown with one decimal, in the colour of the steepest stretch; a
    // level stretch is labelled in black.
    EXPECT_TRUE(has(" 2.1 % @213,94,0"));
    EXPECT_TRUE(has(" 0.0 % @0,0,0"));
    EXPECT_TRUE(has(" height (mm) @"));
    EXPECT_TRUE(has(" station (mm) @"));
    EXPECT_TRUE(has(" 1500 @"));
    EXPECT_TRUE(has(" 30 @"));
    const std::vector<std::string> lines = canvas.drawnWithPens();
    const auto wide = std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.starts_with("line") && l.find("@213,94,0 w4") != l.npos;
    });
    // Nine points, index 0 to 8, are joined by eight lines, each in the highlight colour with a
    // pen 4 wide.
    EXPECT_EQ(wide, 8); // the eight pieces of the ramp
    // The current node's mark: a red box.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) {
                                return l.starts_with("line") && l.find("@255,0,0") != l.npos;
                            }),
              4);

    canvas.clear();
    DrawProfile(canvas, profile, frame, true, 0);
    const std::vector<std::string> inch = canvas.texts();
    EXPECT_TRUE(std::any_of(inch.begin(), inch.end(),
                            [](const std::string& t) { return t.find("station (in)") != t.npos; }));
}

TEST_F(HeightProfile, ALoopThatClosesAtAnotherHeightEndsInAStep) {
    // The station's main line ends where it meets nothing.
    EXPECT_EQ(BuildProfile(node(1), {}, &state.layout).step.number, 0);

    // Read into the same state, this layout takes the place of the station, so it has to be
    // numbered and recomputed again before a profile is built.
    writeFile(path("loop_step.lot"), fixture("check/loop_step.lot"));
    ASSERT_TRUE(ReadLayout(state, path("loop_step.lot"), false));
    RenumberNodes(state);
    RecomputeLayout(state);
    // The step is found only when the layout is passed as well; without it the same line reports
    // step number 0, which stands for none.
    EXPECT_EQ(BuildProfile(node(1), {}).step.number, 0);
    const Profile profile = BuildProfile(node(1), {}, &state.layout);
    // The step holds the node met and that node's height: the line comes back to node 1 at 15 mm,
    // while node 1 lies at 0.
    EXPECT_EQ(profile.step.number, 1);
    EXPECT_EQ(profile.step.z, 0.0);
    EXPECT_EQ(profile.points.back().z, 15.0);
    RecordingCanvas canvas;
    DrawProfile(canvas, profile, {0, 0, 600, 300}, false, 0);
    const std::vector<std::string> texts = canvas.texts();
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& t) {
        return t.find(" step 15.0 mm to node 1 @213,94,0") != t.npos;
    }));
    // Drawn down from the end's height to the root's at the last station.
    const ProfilePixel top =
        ProfilePixelAt(profile, {0, 0, 600, 300}, profile.points.back().station, 15.0);
    const ProfilePixel foot =
        ProfilePixelAt(profile, {0, 0, 600, 300}, profile.points.back().station, 0.0);
    // The stroke's ends come from ProfilePixelAt with the frame used for drawing, so the expected
    // pixels follow the plot's scale instead of being written out here.
    const std::string stroke = "line " + std::to_string(top.x) + " " + std::to_string(top.y) + " " +
                               std::to_string(foot.x) + " " + std::to_string(foot.y);
    const std::vector<std::string> lines = canvas.drawnWithPens();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&stroke](const std::string& l) {
        return l.starts_with(stroke) && l.find("@213,94,0 w4") != l.npos;
    })) << stroke;
}

TEST_F(HeightProfile, AClickFindsTheNodeUnderIt) {
    const Profile profile = BuildProfile(node(1), {});
    const ProfileFrame frame{0, 0, 600, 300};
    const ProfilePixel top = ProfilePixelAt(profile, frame, 1443.0, 30.0);
    EXPECT_EQ(ProfileNodeAt(profile, frame, top.x, top.y), 17);
    // Three pixels across and four up is a distance of five, which still hits the node; 40 pixels
    // below it nothing is hit, and the answer is 0.
    EXPECT_EQ(ProfileNodeAt(profile, frame, top.x + 3, top.y - 4), 17);
    EXPECT_EQ(ProfileNodeAt(profile, frame, top.x, top.y + 40), 0);
    EXPECT_EQ(ProfileNodeAt(BuildProfile(nullptr, {}), frame, top.x, top.y), 0);
}

} // namespace
