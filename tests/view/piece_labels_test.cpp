// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/files_fixture.h"
#include "files/layout_reader.h"
#include "support/recording_canvas.h"
#include "view/piece_labels.h"
#include "view/track_drawing.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// 6-point text on paper: about 1.3 mm a character and 2.5 mm high, in world mm at 1:scale.
std::function<WorldSize(const std::string&)> paperText(double scale) {
    return [scale](const std::string& text) {
        return WorldSize{1.3 * static_cast<double>(text.size()) * scale, 2.5 * scale};
    };
}

size_t overlaps(const LabelPlacement& placement) {
    size_t count = 0;
    for (size_t i = 0; i < placement.labels.size(); ++i) {
        for (size_t j = i + 1; j < placement.labels.size(); ++j) {
            count += BoxesOverlap(placement.labels[i].box, placement.labels[j].box) ? 1 : 0;
        }
    }
    return count;
}

std::vector<std::string> examples() {
    std::vector<std::string> names;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(FERROVEL_RESOURCES) + "/../examples")) {
        if (entry.path().extension() == ".lot") {
            names.push_back(entry.path().filename().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

class PieceLabels : public FilesTest {
protected:
    PieceLabels() {
        writeFile(path("default.frm"), readFile(std::string(FERROVEL_RESOURCES) + "/default.frm"));
        writeFile(path("roco-n.trk"), readFile(std::string(FERROVEL_RESOURCES) + "/roco-n.trk"));
    }

    void load(const std::string& name) {
        writeFile(path(name), readFile(std::string(FERROVEL_RESOURCES) + "/../examples/" + name));
        ASSERT_TRUE(ReadLayout(state, path(name), false)) << name;
        RecomputeLayout(state);
    }

    size_t pieces() {
        size_t count = 0;
        WalkLayout(state.layout, [&](TrackNode* n) { count += n->isOpenEnd() ? 0 : 1; });
        return count;
    }

    std::array<bool, kLayerCount> all() const {
        std::array<bool, kLayerCount> layers{};
        layers.fill(true);
        return layers;
    }
};

} // namespace

// At 1:1 every piece of the examples gets its name, and no two names meet.
TEST_F(PieceLabels, TheExamplesAtFullSizeNameEveryPieceWithoutOverlaps) {
    const std::vector<std::string> names = examples();
    ASSERT_GE(names.size(), 3u);
    for (const std::string& name : names) {
        load(name);
        const LabelPlacement placed =
            PlaceLabels(state.layout, all(), state.display, 8.2, paperText(1.0));
        EXPECT_EQ(overlaps(placed), 0u) << name;
        EXPECT_EQ(placed.skipped, 0u) << name;
        EXPECT_EQ(placed.labels.size(), pieces()) << name;
        for (const PieceLabel& label : placed.labels) {
            EXPECT_EQ(label.text, label.node->type->name);
        }
    }
}

// At 1:500 the names crowd: some are left out and counted, and still none meets another.
TEST_F(PieceLabels, CrowdedNamesAreLeftOutAndCounted) {
    load("station.lot");
    const LabelPlacement placed =
        PlaceLabels(state.layout, all(), state.display, 8.2, paperText(500.0));
    EXPECT_EQ(overlaps(placed), 0u);
    EXPECT_GT(placed.skipped, 0u);
    EXPECT_EQ(placed.labels.size() + placed.skipped, pieces());
}

// A name is beside its piece, clear of the track, where there is room.
TEST_F(PieceLabels, NamesStandBesideTheirPiecesClearOfTheTrack) {
    load("oval.lot");
    const double reach = 8.2;
    const LabelPlacement placed =
        PlaceLabels(state.layout, all(), state.display, reach, paperText(1.0));
    HeadingMemo headings;
    for (const PieceLabel& label : placed.labels) {
        const WorldBox& b = label.box;
        const WorldPoint middle{(b.left + b.right) / 2.0, (b.bottom + b.top) / 2.0};
        double nearest = 1e9;
        for (const TrackPath& path : PiecePaths(*label.node, state.display, headings)) {
            nearest = std::min(nearest, DistanceToPath(path, middle));
        }
        EXPECT_GT(nearest, reach) << label.text;
        EXPECT_LT(nearest, reach + 3.0 * 10.0) << label.text;
    }
}

// Drawn, each name is written once, at its box, in the pass of its piece's layer.
TEST_F(PieceLabels, APassWritesThePlacedNames) {
    load("every_piece.lot");
    RecordingCanvas canvas;
    // Four pixels to the mm, a character of the canvas is 1.5 mm wide and 2.5 mm high.
    state.view.XScale = state.view.YScale = 4.0;
    state.view.ViewWidth = 30000;
    state.view.ViewHeight = 30000;
    state.view.XOrigin = state.view.YOrigin = -3750.0;
    LabelJob job{all(), std::nullopt};
    ViewDC dc = PrepareViewDC(canvas, state);
    dc.labels = &job;
    DrawLayout(dc);
    ReleaseViewDC(dc);
    ASSERT_TRUE(job.placement);
    EXPECT_EQ(job.placement->skipped + job.placement->labels.size(), pieces());
    size_t written = 0;
    for (const std::string& text : canvas.texts()) {
        written += text.find("@0,0,0 arial") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(written, job.placement->labels.size());
}
