// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app_state.h"
#include "export/export_drawing.h"
#include "model/nodes.h"
#include "platform/reports.h"
#include "support/fake_platform.h"
#include "support/layout_generator.h"
#include "support/recording_canvas.h"
#include "view/frame_file.h"
#include "view/recompute.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Keeps each part's drawing apart, with its group, box and resolution.
class RecordingSurface : public ExportSurface {
public:
    // One openPart call with all that was drawn on it. The page counts from 1.
    struct Part {
        std::string group;
        PixelBox box;
        int dpi = 0;
        RecordingCanvas canvas;
        int page = 0;
    };

    void begin(const ExportPage& page) override {
        // Begin opens the first page and nextPage each further one, so pageCount grows with the
        // sheets of a poster while pages gets one entry per begin.
        pages.push_back(page);
        ++pageCount;
    }
    void nextPage() override { ++pageCount; }
    void beginGroup(const std::string& id) override {
        group = id;
        // Noted when the group opens, so ids() lists a group even if no part is drawn in it.
        groups.push_back({id, pageCount});
    }
    void endGroup() override { group.clear(); }
    Canvas& openPart(const PixelBox& box, int dpi) override {
        // The id set by beginGroup is cleared by endGroup, so a part opened outside a group fails
        // here.
        EXPECT_FALSE(group.empty());
        // An empty std::function must not be called, so the hook is tested first. It runs before
        // the part is added to the list.
        if (onPart) {
            onPart(group, box);
        }
        // The caller goes on drawing through the returned reference. Each part is held by pointer,
        // so the canvas stays where it is when the vector grows.
        parts.push_back(std::make_unique<Part>());
        parts.back()->group = group;
        parts.back()->box = box;
        parts.back()->dpi = dpi;
        parts.back()->page = pageCount;
        return parts.back()->canvas;
    }
    void closePart() override {}

    // The groups of one page in the order they were opened, which is the order they are drawn in.
    std::vector<std::string> ids(int page = 1) const {
        std::vector<std::string> result;
        for (const auto& [id, onPage] : groups) {
            if (onPage == page) {
                result.push_back(id);
            }
        }
        return result;
    }
    // A group drawn in tiles has several parts; they come back in drawing order, and the pointers
    // last as long as the surface.
    std::vector<const Part*> partsOf(const std::string& id) const {
        std::vector<const Part*> result;
        for (const auto& p : parts) {
            if (p->group == id) {
                result.push_back(p.get());
            }
        }
        return result;
    }
    // The first part of the group, or null when it has none; the tests that use the result
    // directly rely on the group having been drawn.
    const Part* part(const std::string& id) const {
        const std::vector<const Part*> all = partsOf(id);
        return all.empty() ? nullptr : all.front();
    }

    std::function<void(const std::string&, const PixelBox&)> onPart;
    std::vector<ExportPage> pages;
    int pageCount = 0;
    std::string group;
    std::vector<std::pair<std::string, int>> groups;
    std::vector<std::unique_ptr<Part>> parts;
};

class ExportDrawing : public ::testing::Test {
protected:
    // All layers are switched on for the export; a test that wants fewer clears them in its own
    // options.
    ExportDrawing() {
        GenerateLayout(state, 400);
        state.LayoutFileName = "/plans/yard.lot";
        state.library.LibraryPath = "/lib/roco-n.trk";
        state.library.ScaleName = "N 1:160";
        options.layers.fill(true);
    }

    FakePlatform platform;
    AppState state{platform};
    ExportOptions options;
};

// The export's options and the screen's settings are set against each other on purpose: layer 3 is
// left out of the export but shown on screen, layer 6 the other way round, and the grid is
// exported while the view hides it. The drawing must follow the options, and afterwards the screen
// must be as it was.
TEST_F(ExportDrawing, EachLayerIsAPartAndTheScreenStateComesBack) {
    options.grid = true;
    options.frame = true;
    options.layers[2] = false;
    state.layout.LayerShown[5] = false;
    state.display.ShowGrid = false;
    const ViewState view = state.view;
    const int invalidations = platform.invalidations;
    // Counters and the view are taken before the export, so the checks at the end measure only
    // what the export itself did.
    const uint32_t placements = state.layout.placements;

    RecordingSurface surface;
    const ExportResult result = ExportLayout(state, options, "2026-12-24", surface);
    ASSERT_EQ(result.status, ExportStatus::Done);
    // Group names count layers from 1, so index 2 is the missing "layer-3", and "layer-6" is there
    // although index 5 is hidden on screen.
    EXPECT_EQ(surface.ids(),
              (std::vector<std::string>{"grid", "frame", "layer-1", "layer-2", "layer-4", "layer-5",
                                        "layer-6", "layer-7", "layer-8", "title"}));
    ASSERT_EQ(surface.pages.size(), 1u);
    // This plan is too large for the window coordinates at the vector resolution: the track
    // is drawn in tiles that cover it, the grid in one piece at the finest resolution it fits.
    EXPECT_EQ(surface.pages[0].dpi, kVectorDpi);
    ASSERT_EQ(surface.partsOf("grid").size(), 1u);
    const RecordingSurface::Part& grid = *surface.part("grid");
    EXPECT_LT(grid.dpi, kVectorDpi);
    EXPECT_LE(std::max(grid.box.width, grid.box.height), kMaxPictureSide);
    // The longer side must lie within one percent of the limit: for 32000 pixels that is above
    // 31680. A resolution coarser than necessary would fail here.
    EXPECT_GT(std::max(grid.box.width, grid.box.height), kMaxPictureSide * 99 / 100);
    const std::vector<const RecordingSurface::Part*> tiles = surface.partsOf("layer-2");
    // With a single tile, the checks of the tiling below would say nothing about how tiles fit
    // together.
    ASSERT_GT(tiles.size(), 1u);
    double covered = 0.0;
    for (const RecordingSurface::Part* tile : tiles) {
        EXPECT_EQ(tile->dpi, kVectorDpi);
        EXPECT_LE(std::max(tile->box.width, tile->box.height), kMaxPictureSide / 2);
        covered += static_cast<double>(tile->box.width) * tile->box.height;
    }
    // The tiles' area is brought to the grid's resolution and must match the grid's own area
    // within one percent. Areas go by the square of the resolution: at half the dpi the same paper
    // has a quarter of the pixels. A missing tile or tiles that overlap widely would show as a
    // difference.
    EXPECT_NEAR(covered * grid.dpi * grid.dpi / kVectorDpi / kVectorDpi,
                static_cast<double>(grid.box.width) * grid.box.height,
                0.01 * grid.box.width * grid.box.height);
    // The tiles begin at the upper left corner of the page, so the first one has no offset.
    const RecordingSurface::Part& layer2 = *tiles.front();
    EXPECT_EQ(layer2.box.left, 0);
    EXPECT_EQ(layer2.box.top, 0);
    // Lines in the layer's colour of the view, labels in the print's font with crosses for
    // markers, as on paper.
    bool coloured = false;
    for (const RecordingSurface::Part* tile : tiles) {
        for (const RecordingCanvas::Op& op : tile->canvas.ops) {
            // Searching backwards from position 0 can match only at the start, so this asks
            // whether the operation begins with "line". One line in the colour is enough over all
            // the tiles, since other lines may have other colours.
            coloured =
                coloured || (op.what.rfind("line", 0) == 0 && op.pen.colour == Colour{0, 191, 191});
            if (op.what.rfind("text", 0) == 0) {
                EXPECT_EQ(op.font.face, "arial");
            }
        }
    }
    EXPECT_TRUE(coloured);
    const std::vector<std::string> title = surface.part("title")->canvas.texts();
    ASSERT_EQ(title.size(), 4u);
    // The title block gives the file names without their folders.
    EXPECT_NE(title[0].find("Layout yard.lot"), std::string::npos);
    EXPECT_NE(title[1].find("Library roco-n.trk, N 1:160"), std::string::npos);
    EXPECT_NE(title[2].find("Scale 1:10"), std::string::npos);
    EXPECT_NE(title[3].find("Date 2026-12-24"), std::string::npos);

    EXPECT_EQ(state.view.XScale, view.XScale);
    EXPECT_EQ(state.view.XOrigin, view.XOrigin);
    EXPECT_EQ(state.view.ViewHeight, view.ViewHeight);
    EXPECT_FALSE(state.display.ShowGrid);
    // Placed once, however many tiles and layers the pages take.
    EXPECT_EQ(state.layout.placements, placements + 1);
    // The layers come back as the screen had them, not as the options chose them: 6 hidden and 3
    // shown.
    EXPECT_FALSE(state.layout.LayerShown[5]);
    EXPECT_TRUE(state.layout.LayerShown[2]);
    // However often the view is changed while drawing, the window is asked to repaint just once.
    EXPECT_EQ(platform.invalidations, invalidations + 1);
}

TEST_F(ExportDrawing, LengthsOnPaperAreWorldLengthsAtTheScale) {
    // Each node's number is written half a cell to the right of where the node lies on paper.
    state.display.ShowNumbers = true;
    // At 1:5 the plan is 4.3 m long and drawn in tiles.
    for (const double scale : {5.0, 10.0, 50.0}) {
        options.scale = scale;
        RecordingSurface surface;
        ASSERT_EQ(ExportLayout(state, options, "d", surface).status, ExportStatus::Done);
        // Turns pixels into mm of paper, with 25.4 mm to the inch.
        const double mmPerPx = 25.4 / surface.pages.at(0).dpi;
        int measured = 0;
        for (const RecordingSurface::Part* part : surface.partsOf("layer-1")) {
            // Positions count from the corner of their own part, so the map starts empty for each
            // tile and only nodes found in the same tile are compared.
            std::map<int, std::pair<int, int>> at;
            for (const RecordingCanvas::Op& op : part->canvas.ops) {
                int x = 0;
                int y = 0;
                int number = 0;
                // Only texts that begin with a number after their position give three values;
                // other labels are passed over.
                if (std::sscanf(op.what.c_str(), "text %d %d %d", &x, &y, &number) == 3) {
                    at[number] = {x - part->canvas.charWidth / 2, y};
                }
            }
            // A number may be written in a tile although its node lies outside the box, so a node
            // counts only when its position is within the edges.
            auto inside = [&](const TrackNode& n) {
                const auto found = at.find(n.number);
                return found != at.end() && found->second.first >= 0 &&
                       found->second.first <= part->box.width && found->second.second >= 0 &&
                       found->second.second <= part->box.height;
            };
            WalkTree(state.layout.LayerRoot[0], [&](TrackNode* n) {
                // A piece is measured from its own node to the next, so both have to be inside.
                // This also ensures that the lookups below find their entries and don't add new
                // ones at (0, 0).
                if (!n->type || n->type->kind != KindStraight || !n->next[0] || !inside(*n) ||
                    !inside(*n->next[0])) {
                    return;
                }
                const TrackNode& m = *n->next[0];
                const auto [nx, ny] = at[n->number];
                const auto [mx, my] = at[m.number];
                const double paper = std::hypot(mx - nx, my - ny) * mmPerPx;
                // A straight of 100 mm must measure 20 mm on paper at 1:5 and 2 mm at 1:50, to
                // within 0.1 mm for the rounding to pixels.
                EXPECT_NEAR(paper, std::hypot(m.x - n->x, m.y - n->y) / scale, 0.1) << scale;
                ++measured;
            });
        }
        // Guards against a pass in which no pair of nodes was found to measure.
        EXPECT_GT(measured, 10) << scale;
    }
}

// With colours off, each line and arc of all the parts must use the default colour. At least one
// must be dotted, so the generated layout has to contain hidden pieces.
TEST_F(ExportDrawing, BlackAndWhiteAndHiddenPiecesDottedAsTheViewShowsThem) {
    state.display.ColorMode = false;
    RecordingSurface surface;
    ASSERT_EQ(ExportLayout(state, options, "d", surface).status, ExportStatus::Done);
    bool dotted = false;
    for (const auto& part : surface.parts) {
        for (const RecordingCanvas::Op& op : part->canvas.ops) {
            if (op.what.rfind("line", 0) == 0 || op.what.rfind("arc", 0) == 0) {
                EXPECT_EQ(op.pen.colour, Colour{}) << part->group << " " << op.what;
                dotted = dotted || op.pen.style == PenStyle::Dotted;
            }
        }
    }
    EXPECT_TRUE(dotted);
}

// A refusal has to come before the surface is begun, so that no page is left behind, and the
// message has to name the file that was to be written.
TEST_F(ExportDrawing, RefusesWhatItCannotDraw) {
    struct Case {
        const char* what;
        ExportFormat format;
        double scale;
        int dpi;
        PosterPaper sheets;
        bool noLayers;
        ExportStatus status;
    };
    const Case cases[] = {
        {"no layer", ExportFormat::Pdf, 10.0, 150, PosterPaper::None, true, ExportStatus::NoPieces},
        {"huge image", ExportFormat::Png, 1.0, 2400, PosterPaper::None, false,
         ExportStatus::TooLarge},
        {"endless poster", ExportFormat::Pdf, 1.0, 150, PosterPaper::A4, false,
         ExportStatus::TooLarge},
        {"page beyond what readers take", ExportFormat::Pdf, 1.0, 150, PosterPaper::None, false,
         ExportStatus::TooLarge},
        {"drawing of a hundred metres", ExportFormat::Svg, 1.0, 150, PosterPaper::None, false,
         ExportStatus::TooLarge},
    };
    for (const Case& c : cases) {
        ExportOptions o = options;
        o.format = c.format;
        o.scale = c.scale;
        o.dpi = c.dpi;
        o.sheets = c.sheets;
        if (c.noLayers) {
            o.layers.fill(false);
        }
        if (c.status == ExportStatus::TooLarge) {
            // Pieces 100 m apart.
            state.layout.LayerRoot[1]->x = 100000.0;
        }
        RecordingSurface surface;
        const ExportResult result = ExportLayout(state, o, "d", surface);
        EXPECT_EQ(result.status, c.status) << c.what;
        EXPECT_TRUE(surface.pages.empty()) << c.what;
        EXPECT_NE(ExportProblem(result, "out.x").find("out.x"), std::string::npos) << c.what;
    }
}

TEST_F(ExportDrawing, PosterSheetsCarryTheirLabelsAndOneTitleBlock) {
    options.scale = 50.0;
    options.sheets = PosterPaper::A4;
    RecordingSurface surface;
    ASSERT_EQ(ExportLayout(state, options, "d", surface).status, ExportStatus::Done);
    ASSERT_EQ(surface.pages.size(), 1u);
    // The sheets after their overview.
    const int sheets = surface.pages[0].pageCount - 1;
    EXPECT_EQ(surface.pageCount, sheets + 1);
    ASSERT_GT(sheets, 1);
    ASSERT_EQ(surface.partsOf("overview").size(), 1u);
    EXPECT_EQ(surface.part("overview")->page, 1);
    int titles = 0;
    std::vector<std::string> labels;
    // Each sheet names the neighbours it is glued to and which of the two lies over their
    // strip, and each of them names it back the other way round.
    std::map<std::pair<std::string, std::string>, bool> over;
    for (const auto& part : surface.parts) {
        // The comparison adds 1 for each part of the title block, which must be drawn once for the
        // whole poster and not on each sheet.
        titles += part->group == "title";
        if (part->group == "marks") {
            EXPECT_EQ(part->box.left, part->box.top);
            std::string own;
            std::vector<std::pair<std::string, bool>> neighbours;
            for (const std::string& text : part->canvas.texts()) {
                // Cuts the label out of the recorded text, from "page" up to the " @" after it.
                // Each text among the marks must contain "page", or substr would throw.
                const std::string label =
                    text.substr(text.find("page"), text.find(" @") - text.find("page"));
                // Only the sheet's own label has " of " in it. A label that says "left out" names
                // a neighbour that isn't printed and so can't name this sheet back, which is why
                // it is skipped.
                if (label.find(" of ") != std::string::npos) {
                    own = label;
                } else if (label.find("left out") == std::string::npos) {
                    const bool lies = label.find("lay this sheet over it") != std::string::npos;
                    EXPECT_TRUE(lies || label.find("lies over this strip") != std::string::npos)
                        << label;
                    int column = 0;
                    int row = 0;
                    ASSERT_EQ(std::sscanf(label.c_str(), "page %d:%d", &column, &row), 2) << label;
                    // Rebuilt from column and row alone, so that it has the same form as the name
                    // cut from the sheet's own label and can serve as a key.
                    neighbours.push_back({FormatText("page %d:%d", column, row), lies});
                }
            }
            ASSERT_FALSE(own.empty());
            labels.push_back(own);
            const std::string self = own.substr(0, own.find(" of "));
            for (const auto& [n, lies] : neighbours) {
                // Keyed by this sheet and its neighbour; true means that this sheet is laid over
                // the other.
                over[{self, n}] = lies;
            }
        }
    }
    EXPECT_EQ(titles, 1);
    ASSERT_EQ(labels.size(), static_cast<size_t>(sheets));
    EXPECT_EQ(labels.front().substr(0, 12), "page 1:1 of ");
    EXPECT_EQ(labels.back().substr(0, 5), "page ");
    EXPECT_FALSE(over.empty());
    for (const auto& [pair, lies] : over) {
        // If sheet 1:1 says it lies over 2:1, then 2:1 must have an entry for 1:1 and say the
        // opposite. Two equal answers would leave it open which sheet goes on top.
        const auto back = over.find({pair.second, pair.first});
        ASSERT_NE(back, over.end()) << pair.first << " " << pair.second;
        EXPECT_NE(back->second, lies) << pair.first << " " << pair.second;
    }
}

// A sheet that a ring of track passes by is left out, but the lower right one keeps the
// title block.
TEST_F(ExportDrawing, APosterLeavesOutTheSheetsThatShowNoTrack) {
    NewLayout(state);
    TrackType* curve = AddCurveRows(state.library, "R", 600.0, 30.0);
    TrackNode* end = state.layout.LayerRoot[0];
    // Twelve curves of 30 degrees close the ring. It starts at (0, 0) along x with a radius of
    // 600, so its centre is (0, 600).
    for (int k = 0; k < 12; ++k) {
        end = AppendPiece(state, end, curve);
    }
    RecomputeLayout(state);
    options.scale = 1.0;
    options.sheets = PosterPaper::A4;
    RecordingSurface surface;
    ASSERT_EQ(ExportLayout(state, options, "d", surface).status, ExportStatus::Done);

    // The ring about (0, 600) passes over a sheet when it comes nearer to the centre than 600
    // somewhere on the sheet and farther elsewhere.
    const PosterPlan plan = PlanPoster({-600, 0, 600, 1200}, 1.0, PosterPaper::A4);
    const double w = PrintableWidthMm(plan);
    const double h = PrintableHeightMm(plan);
    int crossed = 0;
    bool titleCrossed = false;
    for (int row = 0; row < plan.rows; ++row) {
        for (int column = 0; column < plan.columns; ++column) {
            const double left = SheetWorldLeft(plan, column);
            // Taken from the height of the centre; the left edge needs no shift, because the
            // centre lies at x = 0.
            const double bottom = SheetWorldBottom(plan, row) - 600.0;
            // The distance from the centre to the nearest point of the sheet, across and up. For a
            // sheet 200 wide, left = 100 gives 100, left = -300 gives 100 from its right edge, and
            // left = -50 gives 0, as the sheet spans the centre.
            const double dx = std::max({left, 0.0, -(left + w)});
            const double dy = std::max({bottom, 0.0, -(bottom + h)});
            // The farthest point of a sheet is a corner, so the larger distance is taken in each
            // direction.
            const double farX = std::max(std::abs(left), std::abs(left + w));
            const double farY = std::max(std::abs(bottom), std::abs(bottom + h));
            const bool ring = std::hypot(dx, dy) < 600.0 && std::hypot(farX, farY) > 600.0;
            crossed += ring;
            // Rows count from the bottom, so row 0 in the last column is the lower right sheet.
            if (row == 0 && column + 1 == plan.columns) {
                titleCrossed = ring;
            }
        }
    }
    // At least one sheet besides that of the title block must be free of track, or nothing would
    // be left out.
    ASSERT_LT(crossed, plan.columns * plan.rows - 1);
    // If the ring crossed this sheet, it would be kept for its track and the title block would
    // prove nothing.
    ASSERT_FALSE(titleCrossed);
    ASSERT_EQ(surface.pages.size(), 1u);
    // The sheets it crosses and the one with the title block, after their overview.
    EXPECT_EQ(surface.pageCount, crossed + 2);
    EXPECT_EQ(surface.pages[0].pageCount, crossed + 2);
    ASSERT_EQ(surface.partsOf("title").size(), 1u);
    const int titlePage = surface.part("title")->page;
    bool onItsSheet = false;
    for (const RecordingSurface::Part* marks : surface.partsOf("marks")) {
        // The first text of a sheet's marks is its own label. Labels count from 1, so the lower
        // right sheet is the last column with row 1.
        onItsSheet = onItsSheet ||
                     (marks->page == titlePage &&
                      marks->canvas.texts().front().find("page " + std::to_string(plan.columns) +
                                                         ":1 of") != std::string::npos);
    }
    EXPECT_TRUE(onItsSheet);

    // A frame line inside the ring keeps the sheets it falls on, and only when the frame is
    // drawn; the overview crosses the others.
    state.frame.FrameElements[0] = {FrameMove, 0.0f, 600.0f};
    state.frame.FrameElements[1] = {FrameLine, 1.0f, 0.0f};
    state.frame.FrameCount = 2;
    int framed = 0;
    for (int row = 0; row < plan.rows; ++row) {
        for (int column = 0; column < plan.columns; ++column) {
            const double left = SheetWorldLeft(plan, column);
            const double bottom = SheetWorldBottom(plan, row);
            // Neighbouring sheets overlap by the strip they are glued on, so the short line can
            // fall on more than one of them.
            framed += left < 0.0 && left + w > 1.0 && bottom < 600.0 && bottom + h > 600.0;
        }
    }
    // With no sheet under the line, the two cases below would expect the same count and show no
    // effect of the frame.
    ASSERT_GT(framed, 0);
    struct Case {
        bool frame;
        int sheets;
    };
    // Without the frame, the sheets are those the ring crosses and the one with the title block;
    // with it, those under the line are added. The surface counts one page more, for the overview.
    for (const Case c : {Case{false, crossed + 1}, Case{true, crossed + 1 + framed}}) {
        options.frame = c.frame;
        RecordingSurface withFrame;
        ASSERT_EQ(ExportLayout(state, options, "d", withFrame).status, ExportStatus::Done);
        EXPECT_EQ(withFrame.pageCount, c.sheets + 1) << c.frame;
        const std::vector<std::string> heading = withFrame.part("overview")->canvas.texts();
        ASSERT_FALSE(heading.empty());
        EXPECT_NE(heading.front().find(FormatText("Overview: %d sheets, %d left out (crossed)",
                                                  c.sheets, plan.columns * plan.rows - c.sheets)),
                  std::string::npos)
            << heading.front();
        // The text shown for the options must give the same numbers as the export that was just
        // drawn.
        EXPECT_EQ(PosterSheetCount(state, options),
                  FormatText("%d sheets, %d left out, and an overview", c.sheets,
                             plan.columns * plan.rows - c.sheets));
    }
}

} // namespace

namespace {

// Every limit of an export at its edge: a plan just at it is drawn, one a hair beyond it is
// refused before anything is drawn.
TEST_F(ExportDrawing, TheLimitsHoldAtTheirEdges) {
    // The title block adds to the height of the picture, so the cases that aim at an exact height
    // have to take it off.
    const double titleH = TitleHeightMm(MakeTitleBlock(state, 1.0, "d"));
    // The picture is the pieces with a margin of 50 mm; the title block is under it.
    const double margins = 2 * kExportMarginMm;
    // At 254 dpi a mm of paper is 10 pixels.
    constexpr int kTenPerMm = 254;
    // A4 across prints 287 mm of a sheet, of which each further sheet adds 277.
    const double poster = 287.0 + (kMaxPosterSheets - 1) * 277.0;
    struct Case {
        const char* what;
        ExportFormat format;
        PosterPaper sheets;
        // Length in mm of the straight on layer 1, which sets the width of the plan.
        double across;
        // Height in mm of a second piece above the first; at 0 there is only the one straight.
        double up;
        ExportStatus status;
        // How the size given with a refusal must begin.
        const char* size;
    };
    // Each limit less the margins gives the length of the straight: a PDF page of 5080 mm leaves
    // 4980. Sizes are rounded up, so half a mm more reads 5081. For PNG 0.1 mm is one pixel: 3200
    // mm are 32000 pixels and 3200.1 mm are 32001. In area, 2000 by 500 mm are 20000 x 5000 = 100
    // million pixels, and one more row of 20000 is too many.
    const Case cases[] = {
        {"PDF page at 5080 mm", ExportFormat::Pdf, PosterPaper::None, kMaxPdfPageMm - margins, 0,
         ExportStatus::Done, ""},
        {"PDF page beyond 5080 mm", ExportFormat::Pdf, PosterPaper::None,
         kMaxPdfPageMm - margins + 0.5, 0, ExportStatus::TooLarge, "5081 x "},
        {"SVG drawing at 20 m", ExportFormat::Svg, PosterPaper::None, kMaxSvgPageMm - margins, 0,
         ExportStatus::Done, ""},
        {"SVG drawing beyond 20 m", ExportFormat::Svg, PosterPaper::None,
         kMaxSvgPageMm - margins + 0.5, 0, ExportStatus::TooLarge, "20001 x "},
        {"PNG of 32000 pixels across", ExportFormat::Png, PosterPaper::None,
         kMaxPictureSide / 10.0 - margins, 0, ExportStatus::Done, ""},
        {"PNG of 32001 pixels across", ExportFormat::Png, PosterPaper::None,
         kMaxPictureSide / 10.0 - margins + 0.1, 0, ExportStatus::TooLarge, "32001 x 1168 pixels"},
        {"PNG of 100 million pixels", ExportFormat::Png, PosterPaper::None, 2000.0 - margins,
         500.0 - margins - titleH, ExportStatus::Done, ""},
        {"PNG of 100 million and 20,000 pixels", ExportFormat::Png, PosterPaper::None,
         2000.0 - margins, 500.1 - margins - titleH, ExportStatus::TooLarge, "20000 x 5001 pixels"},
        {"poster of 1000 sheets", ExportFormat::Pdf, PosterPaper::A4, poster, 0, ExportStatus::Done,
         ""},
        {"poster of 1001 sheets", ExportFormat::Pdf, PosterPaper::A4, poster + 1.0, 0,
         ExportStatus::TooLarge, "1001 sheets"},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty layout, so that the plan's size comes from this case
        // alone.
        NewLayout(state);
        AppendPiece(state, state.layout.LayerRoot[0], AddStraightRow(state.library, "X", c.across));
        if (c.up > 0.0) {
            // Raises the root of the second layer and gives it a piece of 1 mm, since the picture
            // is measured by its pieces. It stands above the long straight, so only the height
            // changes.
            state.layout.LayerRoot[1]->y = c.up;
            AppendPiece(state, state.layout.LayerRoot[1], AddStraightRow(state.library, "Y", 1.0));
        }
        RecomputeLayout(state);
        ExportOptions o = options;
        o.format = c.format;
        o.sheets = c.sheets;
        // At 1:1 the lengths of the table are also lengths on paper.
        o.scale = 1.0;
        o.dpi = kTenPerMm;
        RecordingSurface surface;
        const ExportResult result = ExportLayout(state, o, "d", surface);
        EXPECT_EQ(result.status, c.status) << c.what;
        // Compares only the beginning of the size, as the rest, such as the height of a page, is
        // not part of the case.
        EXPECT_EQ(result.size.rfind(c.size, 0), 0u) << c.what << ": " << result.size;
        // An accepted plan begins the surface once; a refused one never reaches it.
        EXPECT_EQ(surface.pages.size(), c.status == ExportStatus::Done ? 1u : 0u) << c.what;
        if (c.sheets != PosterPaper::None && c.status == ExportStatus::Done) {
            // Every sheet holds the straight; the overview comes first.
            EXPECT_EQ(surface.pageCount, kMaxPosterSheets + 1) << c.what;
        }
    }
}

} // namespace

// The wording turns on the count: one name takes "name" and "it", more take "names" and "they".
// Nothing needs to be drawn for this, as the text is made from the count in the result.
TEST(LabelsLeftOut, SaysHowManyNamesWereLeftOut) {
    const std::pair<size_t, const char*> cases[] = {
        {0, ""},
        {1, "1 piece name left out where it would overlap"},
        {12, "12 piece names left out where they would overlap"},
    };
    for (const auto& [count, text] : cases) {
        ExportResult result;
        result.labelsLeftOut = count;
        EXPECT_EQ(LabelsLeftOutText(result), text) << count;
    }
}
