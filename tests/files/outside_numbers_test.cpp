// SPDX-License-Identifier: GPL-3.0-or-later

// Numbers from outside files that would carry the layout out of the reach of a coordinate are
// refused with the reason, and whatever does load stays sound for the check, the export and
// the track menu (the sanitizer build runs these with every check on).

#include "check/track_check.h"
#include "export/export_drawing.h"
#include "files/layout_commands.h"
#include "files/layout_reader.h"
#include "files_fixture.h"
#include "support/recording_canvas.h"
#include "trackmenu/track_menu.h"
#include "view/frame_file.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// Takes every part of an export onto canvases of its own.
class KeptSurface : public ExportSurface {
public:
    // The surface has no pages or groups to keep, so these calls do nothing; only the parts that
    // are drawn on matter here.
    void begin(const ExportPage&) override {}
    void nextPage() override {}
    void beginGroup(const std::string&) override {}
    void endGroup() override {}
    // Hands out a reference that must stay valid while the caller draws. The vector may move its
    // pointers when it grows, but the canvases they own stay where they are.
    Canvas& openPart(const PixelBox&, int) override {
        parts.push_back(std::make_unique<RecordingCanvas>());
        return *parts.back();
    }
    // Keeps the canvas: it is freed with the surface, not when its part is closed.
    void closePart() override {}

    std::vector<std::unique_ptr<RecordingCanvas>> parts;
};

// Each test writes files with extreme numbers, loads them and then puts whatever layout is in
// memory through useTheLayout, whether the load was refused or not. A load that reports correctly
// but leaves unusable values behind fails there.
class OutsideNumbers : public FilesTest {
protected:
    // The layout check, an export of every format and the track menu on the layout in memory.
    void useTheLayout() {
        // Numbers and positions are brought up to date first, so that the check and the exports
        // work on values computed from the loaded fields.
        RenumberNodes(state);
        RecomputeLayout(state);
        const CheckReport report = CheckTrack(state, {});
        EXPECT_FALSE(CheckSummary(report).empty());
        ExportOptions options;
        // All layers, the grid and the frame are switched on, so that no part of the drawing is
        // skipped because of an option.
        options.layers.fill(true);
        options.grid = true;
        options.frame = true;
        for (const ExportFormat format :
             {ExportFormat::Png, ExportFormat::Pdf, ExportFormat::Svg}) {
            options.format = format;
            for (const PosterPaper sheets : {PosterPaper::None, PosterPaper::A4}) {
                // Poster sheets are combined with Pdf only, once without them and once with A4;
                // the other two formats get None in either turn.
                options.sheets = format == ExportFormat::Pdf ? sheets : PosterPaper::None;
                KeptSurface surface;
                const ExportResult result = ExportLayout(state, options, "2026-12-31", surface);
                // A layout that reaches very far may be refused by the export. That is accepted as
                // long as the status leads to a message for the user.
                if (result.status != ExportStatus::Done) {
                    EXPECT_FALSE(ExportProblem(result, "plan").empty());
                }
            }
        }
        RecordingCanvas canvas;
        // 254 dots per inch are 10 dots per millimetre.
        canvas.dpi = 254;
        PaintTrackMenu(canvas, state, 254, 254, 300, 2000);
        EXPECT_GE(state.trackMenu.MenuHitCount, 0);
    }

    // Gives an empty string when nothing was reported, so a missing warning fails the comparison;
    // back() on an empty vector would be undefined.
    std::string lastWarning() const {
        return platform.warnings.empty() ? std::string() : platform.warnings.back();
    }
};

// One line of a library each, with the report that refuses it.
TEST_F(OutsideNumbers, LibraryLinesThatLeaveTheReachAreRefusedWithTheReason) {
    const std::string range = "Number out of range\nhuge.trk line 2: ";
    // Ends with the minus sign of the lower bound, and each case adds the rest: "10000000 to
    // 10000000: 1e20" completes "beyond the range -10000000 to 10000000: 1e20".
    const std::string number = range + "a number is beyond the range -";
    // The limit depends on the field: lengths may go to 10000000 either way, angles to 360, so
    // -361 is refused for a curve. A turntable is limited by its tracks: a step of 0.5 gives 360 /
    // 0.5 = 720, more than 255.
    const struct {
        const char* line;
        std::string warning;
    } cases[] = {
        {"straight \"Big\" 1e300", number + "10000000 to 10000000: 1e300"},
        {"straight \"Big\" -1e300", number + "10000000 to 10000000: -1e300"},
        {"straight \"Big\" 1e20", number + "10000000 to 10000000: 1e20"},
        {"straight \"Big\" 10000000.5", number + "10000000 to 10000000: 10000000.5"},
        {"curve \"Big\" 100 1e20", number + "360 to 360: 1e20"},
        {"curve \"Big\" 100 -361", number + "360 to 360: -361"},
        {"turnout \"Big\" 100 500 15 1e300", number + "10000000 to 10000000: 1e300"},
        {"turnoutb \"Big\" 500 1e8 15", number + "10000000 to 10000000: 1e8"},
        {"cross \"Big\" 100 400", number + "360 to 360: 400"},
        {"turntable \"Big\" 1e300 15", number + "10000000 to 10000000: 1e300"},
        {"scale \"Big\" 1e300", number + "10000000 to 10000000: 1e300"},
        {"straight \"Big\" 0x1p1023", range + "a number is written in hexadecimal: 0x1p1023"},
        {"curve \"Big\" 100 0X1E", range + "a number is written in hexadecimal: 0X1E"},
        {"straight \"Big\" nan", range + "a number is not a number: nan"},
        // Numbers within the reach whose piece reaches further.
        {"turnout \"Big\" 10000000 10000000 90 10000000",
         range + "an end of the piece lies more than 10000000 mm from its start"},
        {"turnout3 \"Big\" 100 10000000 180 10000000",
         range + "an end of the piece lies more than 10000000 mm from its start"},
        {"turntable \"Big\" 100 0.5",
         "Turntable step must give 1 to 255 tracks\nhuge.trk line 2: a step of 0.5 degrees "
         "gives 720 tracks"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        writeFile(path("huge.trk"), std::string("straight \"G1\" 100\n") + c.line + "\n");
        writeFile(path("huge.lot"), "$ huge.trk\r\nF lot_test.frm\r\nM mm\r\n+ 3\r\n"
                                    "@ 1 1 0 0 0\r\n  1 \"G1\" 0 2\r\n  2 \"Big\" 0 3\r\n"
                                    "  3 \"END\" 0\r\n");
        platform.warnings.clear();
        EXPECT_FALSE(OpenLayoutFile(state, path("huge.lot")));
        // Must stop the case on failure, as both entries are read by index below: first the report
        // on the library, then the one on the layout that misses the piece.
        ASSERT_EQ(platform.warnings.size(), 2u);
        EXPECT_EQ(platform.warnings[0], c.warning);
        EXPECT_EQ(platform.warnings[1], "File load error\nhuge.lot line 7: the track library "
                                        "huge.trk has no piece \"Big\" of variant 0");
        useTheLayout();
    }
}

// What the readers take at their limits, laid end to end, is far but finite everywhere.
TEST_F(OutsideNumbers, PiecesAtTheLimitsLoadAndStaySound) {
    // Every number is at or next to the end of its range, and no piece reaches further from its
    // start than a library may have it.
    writeFile(path("far.trk"), "straight \"Far\" 10000000\n"
                               "curve \"Round\" 10000000 360\n"
                               "turnout \"Wide\" 10000000 1e7 -360 9999999\n"
                               "turntable \"Table\" 10000000 1.5\n"
                               "scale \"Thick\" 10000000\n"
                               "flex \"Flex\"\n");
    std::string layout = "$ far.trk\r\nF lot_test.frm\r\nM mm\r\n+ 60\r\n"
                         "@ 1 1 -10000000 10000000 1e300\r\n";
    int number = 1;
    // Lays 20 pieces in a row as nodes 1 to 20, in turn Far, Round, Flex, Far. Fifteen of them are
    // 10000000 mm long, so the line runs to 150000000 mm of track, far beyond what one coordinate
    // in a file may say.
    for (int i = 0; i < 20; ++i, ++number) {
        const char* piece = i % 4 == 0 ? "Far" : i % 4 == 1 ? "Round" : i % 4 == 2 ? "Flex" : "Far";
        layout += std::to_string(number) + " \"" + piece + "\" 0 " + std::to_string(number + 1) +
                  (i % 4 == 2 ? " 0 0 10000000" : "") + "\r\n";
    }
    // The loop leaves number at 21: the turnout is node 21 and leads on to 22 and 23, which both
    // need an end record. The count of 60 may be larger than the nodes given.
    layout += std::to_string(number) + " \"Wide\" 0 " + std::to_string(number + 1) + " " +
              std::to_string(number + 2) + "\r\n";
    layout += std::to_string(number + 1) + " \"END\" 0\r\n";
    layout += std::to_string(number + 2) + " \"END\" 0\r\n";
    // Fixes the heights of node 1 and node 22 at opposite limits, the greatest difference that two
    // Z records can ask for.
    layout += "Z 1 -10000000\r\nZ " + std::to_string(number + 1) + " 10000000\r\n";
    writeFile(path("far.lot"), layout);
    platform.warnings.clear();
    ASSERT_TRUE(OpenLayoutFile(state, path("far.lot")));
    // Compared with an empty list instead of calling empty(), so that a failure prints the reports
    // themselves.
    EXPECT_EQ(platform.warnings, std::vector<std::string>{});
    useTheLayout();
}

// Layout and frame fields that no placement may take, each refused with its line and reason.
TEST_F(OutsideNumbers, LayoutAndFrameFieldsAreRefusedWithTheReason) {
    const std::string head = "$ lot_test.trk\r\nF lot_test.frm\r\nM mm\r\n+ 3\r\n";
    // A hexadecimal coordinate has a reason of its own, while the variant 0x1 is reported as a
    // number with text after it, like 12.5mm.
    const struct {
        std::string records;
        std::string reason;
    } cases[] = {
        {"@ 1 1 0x1p1023 0 0\r\n  1 \"END\" 0\r\n",
         "bad.lot line 5: a number is written in hexadecimal: 0x1p1023"},
        {"@ 1 1 1e300 0 0\r\n  1 \"END\" 0\r\n",
         "bad.lot line 5: a number is beyond the range -10000000 to 10000000: 1e300"},
        {"@ 1 1 0 0 0\r\n  1 \"FLEX\" 0 2 0 0 1e20\r\n  2 \"END\" 0\r\n",
         "bad.lot line 6: a number is beyond the range -10000000 to 10000000: 1e20"},
        {"@ 1 1 0 0 0\r\n  1 \"END\" 0\r\nZ 1 12.5mm\r\n",
         "bad.lot line 7: a number has text after it: 12.5mm"},
        {"@ 1 1 0 0 0\r\n  1 \"END\" 0x1\r\n", "bad.lot line 6: a number has text after it: 0x1"},
        {"@ 1 1 0 0 0\r\n  1 \"END\" 0\r\nH one\r\n",
         "bad.lot line 7: a number is not a number: one"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.records);
        writeFile(path("bad.lot"), head + c.records);
        platform.warnings.clear();
        EXPECT_FALSE(OpenLayoutFile(state, path("bad.lot")));
        EXPECT_EQ(lastWarning(), "File load error\n" + c.reason);
        useTheLayout();
    }

    // In the second frame each number is within the range, but the step of 2 from 9999999 would
    // end at 10000001. The position reached has to be checked, not just the number read.
    for (const char* frame : {"m 0 0x1p1023\n", "m 9999999 0\nl 2 0\n", "l 1e300 0\n"}) {
        SCOPED_TRACE(frame);
        writeFile(path("bad.frm"), frame);
        platform.warnings.clear();
        EXPECT_NE(LoadFrameFile(state, path("bad.frm")), FrameRead);
        EXPECT_EQ(lastWarning().rfind("Number out of range\nbad.frm line ", 0), 0u);
        useTheLayout();
    }
}

// A library that does not fit the table would lose pieces unsaid: the layout that names it is
// refused with one message, and the program keeps its layout and library.
TEST_F(OutsideNumbers, ALayoutNamingALibraryBeyondTheTableIsRefused) {
    std::string library;
    for (int i = 0; i < 3000; ++i) {
        library += "straight \"S" + std::to_string(i) + "\" 100\n";
    }
    writeFile(path("rows.trk"), library + "; the end\n");
    writeFile(path("rows.lot"), "$ rows.trk\r\nF lot_test.frm\r\nM mm\r\n+ 9\r\n");
    // Path and row count are noted before the open, to show that the refused library replaced
    // nothing.
    const std::string before = state.library.LibraryPath;
    const int rowsBefore = state.library.TrackTypeCount;
    platform.warnings.clear();
    EXPECT_FALSE(OpenLayoutFile(state, path("rows.lot")));
    EXPECT_EQ(platform.warnings,
              std::vector<std::string>{"File load error\nrows.lot line 1: the track library "
                                       "rows.trk that the layout names needs 3000 rows, and a "
                                       "library holds at most 1024"});
    EXPECT_EQ(state.library.LibraryPath, before);
    EXPECT_EQ(state.library.TrackTypeCount, rowsBefore);

    // One that fits to the last row opens.
    library.clear();
    // Exactly the 1024 rows a library may hold. The file is written over the old one, so the same
    // layout can be opened again.
    for (int i = 0; i < 1024; ++i) {
        library += "straight \"S" + std::to_string(i) + "\" 100\n";
    }
    writeFile(path("rows.trk"), library);
    platform.warnings.clear();
    EXPECT_TRUE(OpenLayoutFile(state, path("rows.lot")));
    EXPECT_TRUE(platform.warnings.empty());
    // The count is one above the rows of the file: 1024 rows give 1025, and a library without any
    // row gives 1, as in the next test.
    EXPECT_EQ(state.library.TrackTypeCount, 1025);
    useTheLayout();
}

// Lines ended by CR alone would read as one line: every reader says so.
TEST_F(OutsideNumbers, LinesEndedByCrAloneAreRefused) {
    // Begins with a space, as it is put behind the name of either file.
    const std::string reason =
        " line 1: the lines end in CR only; the file must end its lines with LF or CR LF";
    writeFile(path("mac.lot"), "$ lot_test.trk\rF lot_test.frm\rM mm\r+ 9\r");
    platform.warnings.clear();
    EXPECT_FALSE(OpenLayoutFile(state, path("mac.lot")));
    EXPECT_EQ(platform.warnings, std::vector<std::string>{"File load error\nmac.lot" + reason});

    writeFile(path("mac.trk"), "straight \"G1\" 100\rcurve \"R1\" 200 30\r");
    platform.warnings.clear();
    // With no line end found, the whole file is one line whose first word is no usable record, so
    // the result is that of an unknown keyword.
    EXPECT_EQ(LoadTrackLibrary(state, path("mac.trk")), LibraryUnknownKeyword);
    // The report quotes both records as a single line, with a question mark in place of each CR,
    // and then adds the reason that tells the user what is really wrong.
    EXPECT_EQ(lastWarning(), "Unknown track type straight \"G1\" 100?curve \"R1\" 200 30?\nline 1, "
                             "file mac\nmac.trk" +
                                 reason);
    EXPECT_EQ(state.library.TrackTypeCount, 1);
    // Runs the check, the exports and the menu while the library holds no pieces at all.
    useTheLayout();
}

} // namespace
