// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app_state.h"
#include "model/nodes.h"
#include "platform/reports.h"
#include "print/print_pages.h"
#include "print/print_target.h"
#include "support/fake_platform.h"
#include "support/layout_generator.h"
#include "support/recording_canvas.h"
#include "units/numbers.h"
#include "view/frame_file.h"
#include "view/projection.h"
#include "view/recompute.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// Ten pixels per mm on 203 x 294 mm: a track area of 203 x 290 mm above the label strip.
// A page's start names the world origin of its lower left corner, as its drawing shows it.
class FakeTarget : public PrintTarget {
public:
    explicit FakeTarget(AppState& state) : state(state) {}

    // At 1:10 a paper mm stands for 10 world mm, so ten pixels per paper mm make 1 px per world
    // mm, and a sheet's track area is 2030 x 2900 world mm.
    PrinterMetrics metrics() const override { return {2030, 2940, 203, 294}; }
    Canvas& canvas() override { return recording; }
    void startPage() override {
        // Kept as an index, since later events may make the vector move its elements. nameOrigin()
        // uses it to rewrite this page's entry once the drawing is known.
        pageEvent = events.size();
        // Marks where this page's drawing begins, so that nameOrigin() does not find the line of
        // an earlier page.
        pageOps = recording.ops.size();
        events.push_back("start");
        // The window keeps its own view while the page is drawn through the paper's.
        const ViewState& view = state.view;
        // Compared with the target's own record of the window, which a test has to change together
        // with the view.
        EXPECT_EQ(view.XScale, windowScale);
        EXPECT_EQ(view.YScale, windowScale);
        EXPECT_EQ(view.ViewWidth, windowWidth);
        EXPECT_EQ(view.ViewHeight, windowHeight);
    }
    // At 1 px per world mm the 3 m straight from the world origin is the page's only line of
    // 3000 pixels; where it lies gives the page's origin.
    void nameOrigin() {
        for (size_t i = pageOps; i < recording.ops.size(); ++i) {
            int x1 = 0;
            int y1 = 0;
            int x2 = 0;
            int y2 = 0;
            if (std::sscanf(recording.ops[i].what.c_str(), "line %d %d %d %d", &x1, &y1, &x2,
                            &y2) == 4 &&
                x2 - x1 == 3000 && y1 == y2) {
                // World y = 0 lies at 2900 plus the origin's y, as pixels count downwards: on the
                // lowest row the line is at 2850, giving -50, and on the next at 5650, giving
                // 2750. The first match wins, so the straight of layer 1 decides, even where it
                // lies off the page. An overview shows no line of that length and keeps its plain
                // "start".
                events[pageEvent] = FormatText("start %d %d", -x1, y1 - 2900);
                return;
            }
        }
    }
    void limitDrawing(const WinRect& box) override {
        // Limits go into the same list as the drawing, so a test can tell which limit was in force
        // for each operation.
        recording.ops.push_back(
            {FormatText("limit %d %d %d %d", box.left, box.top, box.right, box.bottom),
             {},
             {},
             {}});
    }
    void finishPage() override {
        nameOrigin();
        events.push_back("finish");
    }
    void endDocument() override { events.push_back("end"); }
    void abortDocument() override {
        // A cancelled page has been drawn as well, so its start gets its origin before the abort
        // is logged.
        nameOrigin();
        events.push_back("abort");
    }
    void showProgress(const std::string& text) override { events.push_back(text); }
    void processEvents() override {
        ++pumps;
        // The callback gets the number of this call, counted from 1, which lets a test cancel,
        // throw or change the window at a chosen moment of the job.
        if (onEvents) {
            onEvents(pumps);
        }
    }

    AppState& state;
    RecordingCanvas recording;
    Strings events;
    int pumps = 0;
    std::function<void(int)> onEvents;
    size_t pageEvent = 0;
    size_t pageOps = 0;
    // The window's view as the fixture made it, or as a test retiles it.
    double windowScale = 0.5;
    int windowWidth = 640;
    int windowHeight = 480;
};

class PrintPagesTest : public ::testing::Test {
protected:
    PrintPagesTest() {
        NewLayout(state);
        TrackType* straight = AddStraightRow(state.library, "G1", 3000.0);
        AppendPiece(state, state.layout.LayerRoot[0], straight);
        // A second straight on layer 2 puts track on the upper sheets too.
        AppendPiece(state, state.layout.LayerRoot[1], straight);
        // Puts the second straight 3000 mm above the first, beyond the 2900 mm of one sheet, so
        // the layout needs two rows.
        state.layout.LayerRoot[1]->y = 3000.0;
        ViewState& view = state.view;
        // A window view unlike the paper's 1 px per mm, so that a view not given back after
        // printing would show in the comparisons.
        view.XScale = view.YScale = 0.5;
        view.XOrigin = -120.0;
        view.YOrigin = -80.0;
        view.ViewWidth = 640;
        view.ViewHeight = 480;
        RecomputeLayout(state);
    }

    // The order of these three matters: the state is built on the platform and the target keeps a
    // reference to the state, so each must outlive the next.
    FakePlatform platform;
    AppState state{platform};
    FakeTarget target{state};
};

TEST_F(PrintPagesTest, SheetsRowByRowFromTheLowerLeft) {
    PrintPages(state, target);
    // Sheets are named column:row. Neighbours share 100 world mm, so columns step by 2030 - 100 =
    // 1930, from -50 to 1880, and rows by 2900 - 100 = 2800, from -50 to 2750.
    const Strings expected = {
        "overview of 2:2\n",
        "start",
        "finish",
        "page 1:1 of 2:2\n",
        "start -50 -50",
        "finish",
        "page 2:1 of 2:2\n",
        "start 1880 -50",
        "finish",
        "page 1:2 of 2:2\n",
        "start -50 2750",
        "finish",
        "page 2:2 of 2:2\n",
        "start 1880 2750",
        "finish",
        "end",
    };
    EXPECT_EQ(target.events, expected);
}

TEST_F(PrintPagesTest, EveryCopyRepeatsTheWholeSequence) {
    // Both straights now lie on the lowest row, which shortens the sequence to an overview and two
    // sheets.
    state.layout.LayerRoot[1]->y = 0.0;
    RecomputeLayout(state);
    for (const int copies : {0, 1, 3}) {
        state.print.PrintCopies = static_cast<uint16_t>(copies);
        target.events.clear();
        PrintPages(state, target);
        Strings expected;
        // A count of 0 prints one copy, just as 1 does. The document is ended once, after the last
        // copy.
        for (int copy = 0; copy < std::max(copies, 1); ++copy) {
            expected.insert(expected.end(), {"overview of 2:1\n", "start", "finish",
                                             "page 1:1 of 2:1\n", "start -50 -50", "finish",
                                             "page 2:1 of 2:1\n", "start 1880 -50", "finish"});
        }
        expected.push_back("end");
        EXPECT_EQ(target.events, expected) << copies << " copies";
    }
}

TEST_F(PrintPagesTest, CancelStopsAfterThePageBeingDrawnAndRestoresTheView) {
    const ViewState before = state.view;
    const TrackNode* end = state.layout.LayerRoot[0]->next[0];
    // Screen position of the node joined to the root of layer 1, taken before printing, to show
    // that the nodes still project to the same pixels afterwards.
    const int16_t screenX = NodeWinX(state.view, *end);
    const int16_t screenY = NodeWinY(state.view, *end);
    const uint32_t placements = state.layout.placements;
    // Each call writes the flag: the first, on the overview, leaves it false and the second, on
    // sheet 1:1, sets it. That sheet ends in "abort" instead of "finish", and the second copy is
    // never begun.
    target.onEvents = [this](int pumps) { state.print.PrintAborted = pumps == 2; };
    state.print.PrintCopies = 2;
    PrintPages(state, target);
    const Strings expected = {"overview of 2:2\n", "start",         "finish",
                              "page 1:1 of 2:2\n", "start -50 -50", "abort"};
    EXPECT_EQ(target.events, expected);
    const ViewState& view = state.view;
    EXPECT_EQ(view.XScale, before.XScale);
    EXPECT_EQ(view.YScale, before.YScale);
    EXPECT_EQ(view.XOrigin, before.XOrigin);
    EXPECT_EQ(view.YOrigin, before.YOrigin);
    EXPECT_EQ(view.ViewWidth, before.ViewWidth);
    EXPECT_EQ(view.ViewHeight, before.ViewHeight);
    EXPECT_EQ(NodeWinX(state.view, *end), screenX);
    EXPECT_EQ(NodeWinY(state.view, *end), screenY);
    // The job must leave the count of placements alone, and ask for a single repaint of the
    // window.
    EXPECT_EQ(state.layout.placements, placements);
    EXPECT_EQ(platform.invalidations, 1);
}

TEST_F(PrintPagesTest, AJobThatFailsOnTheWayGivesTheScreenItsViewBack) {
    const ViewState before = state.view;
    // Thrown from the first call of processEvents(), so the exception passes through the middle of
    // the job. The caller still gets it, but only after the view is back and a repaint has been
    // requested.
    target.onEvents = [](int) { throw std::runtime_error("printer gone"); };
    EXPECT_THROW(PrintPages(state, target), std::runtime_error);
    EXPECT_EQ(state.view.XScale, before.XScale);
    EXPECT_EQ(state.view.XOrigin, before.XOrigin);
    EXPECT_EQ(state.view.ViewHeight, before.ViewHeight);
    EXPECT_EQ(platform.invalidations, 1);
}

TEST_F(PrintPagesTest, ARetilingBetweenPagesDoesNotReachThePaper) {
    target.onEvents = [this](int) {
        // Changes the window's view and the values startPage() expects in one go. The sheets must
        // come out with the same origins as in an undisturbed job, since the paper has its own
        // view.
        state.view.XScale = state.view.YScale = target.windowScale = 3.0;
        state.view.ViewWidth = static_cast<int16_t>(target.windowWidth = 900);
        state.view.ViewHeight = static_cast<int16_t>(target.windowHeight = 700);
    };
    PrintPages(state, target);
    const Strings expected = {
        "overview of 2:2\n",
        "start",
        "finish",
        "page 1:1 of 2:2\n",
        "start -50 -50",
        "finish",
        "page 2:1 of 2:2\n",
        "start 1880 -50",
        "finish",
        "page 1:2 of 2:2\n",
        "start -50 2750",
        "finish",
        "page 2:2 of 2:2\n",
        "start 1880 2750",
        "finish",
        "end",
    };
    EXPECT_EQ(target.events, expected);
}

// Layer 2 moved up by a sheet leaves the middle row without track: its sheets are left out,
// unless the frame falls on one and is shown. The sheets around a gap name it.
TEST_F(PrintPagesTest, SheetsWithNeitherTrackNorFrameAreLeftOut) {
    // The rows span -50 to 2850, 2750 to 5650 and 5550 to 8450. Track at y = 0 and y = 6000
    // touches the first and the third only.
    state.layout.LayerRoot[1]->y = 6000.0;
    RecomputeLayout(state);
    // The frame starts at x = 100, y = 4000, which is on sheet 1:2. Sheet 2:2 therefore stays out
    // in both cases, and the remaining sheets keep their row numbers.
    state.frame.FrameElements[0] = {FrameMove, 100.0f, 4000.0f};
    state.frame.FrameElements[1] = {FrameLine, 10.0f, 0.0f};
    state.frame.FrameCount = 2;
    struct Case {
        bool frame;
        Strings pages;
        const char* above;
    };
    const Case cases[] = {
        {false,
         {"overview of 2:3\n", "page 1:1 of 2:3\n", "page 2:1 of 2:3\n", "page 1:3 of 2:3\n",
          "page 2:3 of 2:3\n"},
         "page 1:2 left out"},
        {true,
         {"overview of 2:3\n", "page 1:1 of 2:3\n", "page 2:1 of 2:3\n", "page 1:2 of 2:3\n",
          "page 1:3 of 2:3\n", "page 2:3 of 2:3\n"},
         "page 1:2 lies over this strip"},
    };
    for (const Case& c : cases) {
        state.display.ShowFrame = c.frame;
        target.events.clear();
        target.recording.ops.clear();
        // The count includes the overview, as the expected list does: 5 pages without the frame
        // and 6 with it.
        EXPECT_EQ(CountPrintPages(state, target.metrics(), 1),
                  static_cast<int64_t>(c.pages.size()));
        PrintPages(state, target);
        Strings pages;
        for (const std::string& event : target.events) {
            // Progress texts are the events with " of " in them; the starts, finishes and the end
            // are passed over.
            if (event.find(" of ") != std::string::npos) {
                pages.push_back(event);
            }
        }
        EXPECT_EQ(pages, c.pages) << c.frame;
        bool named = false;
        for (const std::string& text : target.recording.texts()) {
            named = named || text.find(c.above) != std::string::npos;
        }
        EXPECT_TRUE(named) << c.above;
    }
}

TEST_F(PrintPagesTest, NoLayerShownStartsAndEndsTheDocumentOnly) {
    state.layout.LayerShown.fill(false);
    PrintPages(state, target);
    // Not even an overview is printed, yet the target still gets its closing call.
    EXPECT_EQ(target.events, Strings{"end"});
}

TEST_F(PrintPagesTest, PaperGetsBlackLinesArialTextAndTheSheetLabelBelowTheTrack) {
    state.layout.LayerRoot[1]->y = 0.0;
    RecomputeLayout(state);
    // Neither layer with track is the active one here, and the pens must be black all the same.
    state.layout.ActiveLayer = 3;
    PrintPages(state, target);
    bool straightDrawn = false;
    bool labelDrawn = false;
    bool limited = false;
    bool sheets = false;
    for (const RecordingCanvas::Op& op : target.recording.ops) {
        if (op.what.starts_with("limit")) {
            // Set anew at each limit, so it tells whether the operations that follow are confined
            // to the track area of a sheet. Once a sheet has been seen, the other flag stays true.
            limited = op.what == "limit 0 0 2030 2900";
            // The overview page comes first, with a limit of its own.
            sheets = sheets || limited;
            continue;
        }
        EXPECT_EQ(op.pen.colour, Colour{}) << op.what;
        if (!sheets) {
            continue;
        }
        if (op.what.starts_with("text")) {
            EXPECT_EQ(op.font.face, "arial") << op.what;
            EXPECT_EQ(op.font.points, 6.0);
            if (op.what.find("page 2:1 of 2:1") != std::string::npos) {
                // The label belongs in the strip below pixel row 2900, so the limit to the track
                // area must have been replaced before it is drawn.
                EXPECT_FALSE(limited);
                labelDrawn = true;
            }
            continue;
        }
        // Outside the track's area only the marks for glueing: dotted cut lines, and crosses
        // and arrows a few mm long.
        int x1 = 0;
        int y1 = 0;
        int x2 = 0;
        int y2 = 0;
        const bool line = std::sscanf(op.what.c_str(), "line %d %d %d %d", &x1, &y1, &x2, &y2) == 4;
        // At ten pixels per mm, 61 px are 6.1 mm on paper, the longest solid line allowed outside
        // the track area.
        EXPECT_TRUE(limited || (line && (op.pen.style == PenStyle::Dotted ||
                                         std::max(std::abs(x2 - x1), std::abs(y2 - y1)) <= 61)))
            << op.what;
        // At 1 px per world mm the straight from x = 0 runs 50 px in, on row 0 at y = 50.
        straightDrawn |= op.what == "line 50 2850 3050 2850";
    }
    EXPECT_TRUE(straightDrawn);
    EXPECT_TRUE(labelDrawn);
}

// Display Rails reaches the paper: both rails half the gauge from the centre line, over grey
// sleepers, and no centre line.
TEST_F(PrintPagesTest, RailsAndSleepersOnPaper) {
    state.layout.LayerRoot[1]->y = 0.0;
    state.library.TrackGauge = 9.0;
    state.display.ShowRails = true;
    PrintPages(state, target);
    Strings lines;
    int sleeperLines = 0;
    for (const RecordingCanvas::Op& op : target.recording.ops) {
        // Sorted out by pen colour first, so that a grey sleeper cannot pass for one of the black
        // rails.
        if (op.pen.colour == Colour{127, 127, 127}) {
            ++sleeperLines;
        } else if (op.what.starts_with("line")) {
            lines.push_back(op.what);
        }
    }
    // Half of the 9 mm gauge is 4.5 px. From the centre line at 2850 the rails fall on 2845.5 and
    // 2854.5, drawn at 2845 and 2854.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "line 50 2845 3050 2845"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "line 50 2854 3050 2854"), lines.end());
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "line 50 2850 3050 2850"), lines.end());
    EXPECT_GT(sleeperLines, 4 * 500);
}

} // namespace

namespace {

// The fixture's paper holds 1,930 x 2,800 world mm a sheet beyond the overlap at 1:10.
TEST_F(PrintPagesTest, MoreThanAHundredPagesAskFirstAndNoPrintsNothing) {
    struct Case {
        double rootX;
        int copies;
        bool answer;
        int64_t pages;
        bool asked;
        bool goesOn;
    };
    // 20 copies of 5 pages make exactly 100, which is not yet asked about; 21 make 105, which is.
    // The first two rows hold the answer no and still go on, which shows that no answer was used.
    // In the last row the columns stop at 32000, so two rows and the overview give 64001 pages.
    const Case cases[] = {
        // Four sheets and their overview a copy; beyond ten thousand sheets each is printed.
        {0.0, 0, false, 5, false, true},
        {0.0, 20, false, 100, false, true},
        {0.0, 21, false, 105, true, false},
        {0.0, 21, true, 105, true, true},
        {1e300, 1, false, 32000 * 2 + 1, true, false},
    };
    for (const Case& c : cases) {
        state.layout.LayerRoot[0]->x = c.rootX;
        RecomputeLayout(state);
        // The fake platform collects questions over all rounds, so each case has to start with an
        // empty list.
        platform.questions.clear();
        platform.yesNoAnswer = c.answer;
        EXPECT_EQ(CountPrintPages(state, target.metrics(), c.copies), c.pages)
            << c.rootX << " " << c.copies;
        EXPECT_EQ(ConfirmPrintPages(state, target.metrics(), c.copies), c.goesOn) << c.copies;
        const Strings question = {
            FormatText("%lld pages will be printed. Continue?", static_cast<long long>(c.pages))};
        EXPECT_EQ(platform.questions, c.asked ? question : Strings{}) << c.copies;
    }
    EXPECT_TRUE(target.events.empty()) << "counting prints nothing";
}

} // namespace
