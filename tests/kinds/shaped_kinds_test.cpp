// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app_state.h"
#include "automation/layout_dump.h"
#include "editing/editing.h"
#include "editing/undo_commands.h"
#include "files/bill_of_materials.h"
#include "files/layout_file.h"
#include "files/layout_reader.h"
#include "geometry/placement.h"
#include "kinds/shaped.h"
#include "library/track_derivation.h"
#include "model/check_layout.h"
#include "support/fake_platform.h"
#include "support/recording_canvas.h"
#include "units/numbers.h"
#include "view/recompute.h"
#include "view/track_drawing.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

double sinD(double degrees) {
    return std::sin(degrees * std::numbers::pi / 180);
}
double cosD(double degrees) {
    return std::cos(degrees * std::numbers::pi / 180);
}

// An end of a piece in the frame of its end 0, its heading pointing out of the piece.
struct End {
    double x;
    double y;
    double degrees;
};

struct KindCase {
    const char* word;
    LibraryKeyword keyword;
    int16_t kind;
    LineNumbers numbers;
    // Worked out by hand from the numbers.
    std::vector<End> ends;
    // The ends that the far ends of each variant are, the way on first.
    std::vector<std::vector<int>> farEnds;
    double station;
};

const std::vector<std::vector<int>> kTurnoutOrder{{1, 2}, {0, 2}, {0, 1}};
const std::vector<std::vector<int>> kFourEndOrder{{1, 2, 3}, {0, 2, 3}, {3, 0, 1}, {2, 0, 1}};
const double kSlipH = 115;

const KindCase kCases[] = {
    {"buffer", LibraryKeyword::Buffer, KindBuffer, {50}, {{0, 0, 180}}, {{}}, 0},
    // A straight route and a lead of 20, an arc of 200 through 30 degrees and a tail of 10.
    {"turnoutr",
     LibraryKeyword::TurnoutR,
     KindTurnoutR,
     {100, 0, 0, 0, 20, 200, 30, 10},
     {{0, 0, 180},
      {100, 0, 0},
      {20 + 200 * sinD(30) + 10 * cosD(30), 200 * (1 - cosD(30)) + 10 * sinD(30), 30}},
     kTurnoutOrder,
     0},
    {"wye",
     LibraryKeyword::Wye,
     KindWye,
     {0, 300, 15, 0, 0, 300, -15, 0},
     {{0, 0, 180},
      {300 * sinD(15), 300 * (1 - cosD(15)), 15},
      {300 * sinD(15), -300 * (1 - cosD(15)), -15}},
     kTurnoutOrder,
     0},
    // Staggered: the branches leave 40 and 80 from the points.
    {"turnout3r",
     LibraryKeyword::Turnout3R,
     KindTurnout3R,
     {200, 0, 0, 0, 40, 500, 15, 0, 80, 500, -15, 0},
     {{0, 0, 180},
      {200, 0, 0},
      {40 + 500 * sinD(15), 500 * (1 - cosD(15)), 15},
      {80 + 500 * sinD(15), -500 * (1 - cosD(15)), -15}},
     {{1, 2, 3}, {0, 2, 3}, {0, 1, 3}, {0, 1, 2}},
     0},
    // Crossing 80 along the first track and 90 along the second.
    {"crossing",
     LibraryKeyword::Crossing,
     KindCrossing,
     {240, 80, 180, 90, 20},
     {{0, 0, 180},
      {240, 0, 0},
      {80 - 90 * cosD(20), 90 * sinD(20), 160},
      {80 + 90 * cosD(20), -90 * sinD(20), -20}},
     kFourEndOrder,
     0},
    {"slip",
     LibraryKeyword::Slip,
     KindSlip,
     {230, 15},
     {{0, 0, 180},
      {230, 0, 0},
      {kSlipH - kSlipH * cosD(15), kSlipH* sinD(15), 165},
      {kSlipH + kSlipH * cosD(15), -kSlipH* sinD(15), -15}},
     kFourEndOrder,
     0},
    {"doubleslip",
     LibraryKeyword::DoubleSlip,
     KindDoubleSlip,
     {230, 15},
     {{0, 0, 180},
      {230, 0, 0},
      {kSlipH - kSlipH * cosD(15), kSlipH* sinD(15), 165},
      {kSlipH + kSlipH * cosD(15), -kSlipH* sinD(15), -15}},
     kFourEndOrder,
     0},
    {"crossover",
     LibraryKeyword::Crossover,
     KindCrossover,
     {400, 60, 500, 15},
     {{0, 0, 180}, {400, 0, 0}, {0, 60, 180}, {400, 60, 0}},
     kFourEndOrder,
     0},
    {"scissors",
     LibraryKeyword::Scissors,
     KindScissors,
     {400, -60, 500, 15},
     {{0, 0, 180}, {400, 0, 0}, {0, -60, 180}, {400, -60, 0}},
     kFourEndOrder,
     0},
    {"double",
     LibraryKeyword::Double,
     KindDouble,
     {230, 60},
     {{0, 0, 180}, {230, 0, 0}, {0, 60, 180}, {230, 60, 0}},
     kFourEndOrder,
     230},
    // The second track, 60 to the left, is the inner one, of radius 340.
    {"doublecurve",
     LibraryKeyword::DoubleCurve,
     KindDoubleCurve,
     {400, 30, 60},
     {{0, 0, 180},
      {400 * sinD(30), 400 * (1 - cosD(30)), 30},
      {0, 60, 180},
      {340 * sinD(30), 60 + 340 * (1 - cosD(30)), 30}},
     kFourEndOrder,
     400 * std::numbers::pi / 6},
    // Two arcs turning opposite ways with a straight between: the end lies twice as far as the
    // middle of the straight.
    {"scurve",
     LibraryKeyword::SCurve,
     KindSCurve,
     {300, 15, 50, 0, 300, -15},
     {{0, 0, 180},
      {2 * (300 * sinD(15) + 25 * cosD(15)), 2 * (300 * (1 - cosD(15)) + 25 * sinD(15)), 0}},
     {{1}, {0}},
     2 * 300 * std::numbers::pi / 12 + 50},
};

void PrintTo(const KindCase& c, std::ostream* out) {
    *out << c.word;
}

std::string caseName(const ::testing::TestParamInfo<KindCase>& info) {
    return info.param.word;
}

// The far end `end` seen from end `from`, entered there.
TrackEnd seenFrom(const End& from, const End& end) {
    const double in = from.degrees + 180;
    const double dx = end.x - from.x;
    const double dy = end.y - from.y;
    return {dx * cosD(in) + dy * sinD(in), dy * cosD(in) - dx * sinD(in),
            DegToRad(end.degrees - in)};
}

double turnBetween(double a, double b) {
    return std::remainder(a - b, 2 * std::numbers::pi);
}

class ShapedKind : public ::testing::TestWithParam<KindCase> {
protected:
    void SetUp() override {
        const KindCase& c = GetParam();
        library = DeriveTrackTypes(c.keyword, c.word, c.numbers);
        ASSERT_EQ(library.problem, LineProblem::None);
        curves = DeriveTrackTypes(LibraryKeyword::Curve, "R", {300, 30});
        fill(state);
        NewLayout(state);
    }

    // The piece's rows from row 1, then the curves.
    void fill(AppState& into) const {
        TrackLibrary& table = into.library;
        for (const DerivedLine* line : {&library, &curves}) {
            for (const TrackType& row : line->rows) {
                table.TrackTypes[static_cast<size_t>(table.TrackTypeCount++)] = row;
            }
        }
    }

    TrackType* variant(int k) { return &state.library.TrackTypes[static_cast<size_t>(1 + k)]; }
    TrackType* leftCurve() {
        return &state.library.TrackTypes[static_cast<size_t>(1 + library.rows.size())];
    }

    std::string picture() {
        std::string file;
        WriteLayout(state, file);
        return file + DumpLayout(state.layout);
    }

    FakePlatform platform;
    AppState state{platform};
    DerivedLine library;
    DerivedLine curves;
};

TEST_P(ShapedKind, FarEndsOfEveryVariantAreTheEndsWorkedOutByHand) {
    const KindCase& c = GetParam();
    ASSERT_EQ(library.rows.size(), c.ends.size());
    for (size_t k = 0; k < c.ends.size(); ++k) {
        SCOPED_TRACE(k);
        const TrackType& row = library.rows[k];
        EXPECT_EQ(row.kind, c.kind);
        EXPECT_EQ(row.variant, k);
        ASSERT_EQ(row.ends, c.ends.size() - 1);
        ASSERT_EQ(c.farEnds[k].size(), c.ends.size() - 1);
        for (size_t i = 0; i < c.farEnds[k].size(); ++i) {
            const TrackEnd want = seenFrom(c.ends[k], c.ends[static_cast<size_t>(c.farEnds[k][i])]);
            EXPECT_NEAR(row.end[i].dx, want.dx, 1e-6) << i;
            EXPECT_NEAR(row.end[i].dy, want.dy, 1e-6) << i;
            EXPECT_NEAR(turnBetween(row.end[i].dangle, want.dangle), 0.0, 1e-8) << i;
            EXPECT_GE(row.end[i].dangle, 0.0);
            EXPECT_LT(row.end[i].dangle, kTwoPi);
        }
        EXPECT_EQ(std::string(KindOf(row).word), c.word);
        EXPECT_NE(KindOf(row).menuIcon, nullptr);
    }
    EXPECT_NEAR(library.rows[0].stationLength, c.station, 1e-6);
    // The rows of a line all come from the one shape.
    EXPECT_EQ(library.rows.front().shape, library.rows.back().shape);
}

// Every variant laid at an open end: the drawing's routes run from node to node of the piece,
// and its ends lie where the hand-worked ends put them.
TEST_P(ShapedKind, EachVariantLaidAtAnOpenEndDrawsThroughItsNodes) {
    const KindCase& c = GetParam();
    for (size_t k = 0; k < c.ends.size(); ++k) {
        SCOPED_TRACE(k);
        NewLayout(state);
        TrackNode* root = state.layout.LayerRoot[0];
        root->x = 30;
        root->y = -20;
        root->angle = DegToRad(40);
        LayPiece(state, variant(static_cast<int>(k)), 0);
        ASSERT_EQ(CheckLayout(state), "");
        ASSERT_EQ(root->type, variant(static_cast<int>(k)));
        for (size_t j = 0; j < c.ends.size(); ++j) {
            const TrackNode* n = ShapeEndNode(*root, static_cast<int>(j));
            ASSERT_NE(n, nullptr) << j;
            const TrackEnd seen = seenFrom(c.ends[k], c.ends[j]);
            EXPECT_NEAR(n->x, 30 + seen.dx * cosD(40) - seen.dy * sinD(40), 1e-6) << j;
            EXPECT_NEAR(n->y, -20 + seen.dx * sinD(40) + seen.dy * cosD(40), 1e-6) << j;
            if (j != k) {
                EXPECT_NEAR(turnBetween(n->angle, seen.dangle + DegToRad(40)), 0.0, 1e-6) << j;
            }
        }
        const PieceShape& shape = *root->type->shape;
        size_t part = 0;
        std::vector<WorldPart> parts;
        ForEachShapedPart(*root, [&parts](const WorldPart& w) { parts.push_back(w); });
        for (const ShapeRoute& route : shape.routes) {
            const TrackNode* from = ShapeEndNode(*root, route.from);
            const WorldPart& first = parts[part];
            EXPECT_NEAR(first.ax, from->x, 1e-6);
            EXPECT_NEAR(first.ay, from->y, 1e-6);
            part += route.parts.size();
            if (route.to >= 0) {
                const TrackNode* to = ShapeEndNode(*root, route.to);
                const WorldPart& last = parts[part - 1];
                EXPECT_NEAR(last.bx, to->x, 1e-6);
                EXPECT_NEAR(last.by, to->y, 1e-6);
            }
        }
        EXPECT_EQ(part, parts.size());
    }
}

// The piece's way on, laid into an oval of curves, or round a circle of its own when it
// turns: the figure closes on the node it started from.
TEST_P(ShapedKind, AClosedFigureMeetsItsStart) {
    const KindCase& c = GetParam();
    if (c.ends.size() < 2) {
        return; // A piece that ends the track closes no figure; BufferStop.EndsTheTrack.
    }
    const double turn = RadToDeg(library.rows[0].end[0].dangle);
    std::vector<TrackType*> figure;
    if (std::fabs(turnBetween(DegToRad(turn), 0)) < 1e-12) {
        for (int side = 0; side < 2; ++side) {
            figure.push_back(variant(0));
            figure.insert(figure.end(), 6, leftCurve());
        }
    } else {
        figure.assign(static_cast<size_t>(std::lround(360 / turn)), variant(0));
    }
    for (TrackType* piece : figure) {
        LayPiece(state, piece, 0);
    }
    ASSERT_EQ(CheckLayout(state), "");
    const TrackNode* last = state.layout.CurNode;
    ASSERT_TRUE(last->isOpenEnd());
    EXPECT_NEAR(last->x, 0, 1e-4);
    EXPECT_NEAR(last->y, 0, 1e-4);
    EXPECT_NEAR(turnBetween(last->angle, 0), 0, 1e-6);
}

TEST_P(ShapedKind, LayingIsUndoneAndRedone) {
    const KindCase& c = GetParam();
    LayPiece(state, leftCurve(), 0);
    const std::string before = picture();
    for (size_t k = 0; k < c.ends.size(); ++k) {
        SCOPED_TRACE(k);
        LayPiece(state, variant(static_cast<int>(k)), 0);
        const std::string after = picture();
        ASSERT_NE(after, before);
        UndoStep(state);
        EXPECT_EQ(picture(), before);
        RedoStep(state);
        EXPECT_EQ(picture(), after);
        UndoStep(state);
    }
}

TEST_P(ShapedKind, SavedAndOpenedAgainTheLayoutIsTheSameBytes) {
    const KindCase& c = GetParam();
    LayPiece(state, leftCurve(), 0);
    // Every variant, each at an open end of the piece before.
    for (size_t k = 0; k < c.ends.size(); ++k) {
        LayPiece(state, variant(static_cast<int>(k)), 0);
        if (!state.layout.CurNode->isOpenEnd()) {
            state.layout.CurNode = state.layout.LayerRoot[static_cast<size_t>(1 + k)];
        }
    }
    std::string saved;
    WriteLayout(state, saved);
    FakePlatform otherPlatform;
    AppState other(otherPlatform);
    fill(other);
    NewLayout(other);
    ASSERT_TRUE(ReadLayoutText(other, saved.substr(saved.find("M ")), false));
    EXPECT_EQ(CheckLayout(other), "");
    PlaceLayout(other);
    std::string again;
    WriteLayout(other, again);
    EXPECT_EQ(again.substr(again.find("M ")), saved.substr(saved.find("M ")));
    EXPECT_EQ(DumpLayout(other.layout), DumpLayout(state.layout));
}

// Laid at every entry, the piece is one line of the bill, counted once for each.
TEST_P(ShapedKind, EveryEntryCountsAsThePieceInTheBill) {
    const KindCase& c = GetParam();
    for (size_t k = 0; k < c.ends.size(); ++k) {
        state.layout.CurNode = state.layout.LayerRoot[k];
        LayPiece(state, variant(static_cast<int>(k)), 0);
    }
    const BillOfMaterials bill = CountBill(state);
    ASSERT_EQ(bill.entries.size(), 1u);
    EXPECT_EQ(bill.entries[0].first, variant(0));
    EXPECT_EQ(bill.entries[0].last, variant(static_cast<int>(c.ends.size()) - 1));
    EXPECT_EQ(bill.entries[0].count, static_cast<int>(c.ends.size()));
}

INSTANTIATE_TEST_SUITE_P(Kinds, ShapedKind, ::testing::ValuesIn(kCases), caseName);

} // namespace

namespace {

// Nothing follows a buffer stop: laying it leaves it the current node, and no piece can then
// be laid, inserted or changed there.
TEST(BufferStop, EndsTheTrack) {
    FakePlatform platform;
    AppState state{platform};
    TrackLibrary& table = state.library;
    for (const TrackType& row : DeriveTrackTypes(LibraryKeyword::Buffer, "stop", {60}).rows) {
        table.TrackTypes[static_cast<size_t>(table.TrackTypeCount++)] = row;
    }
    for (const TrackType& row : DeriveTrackTypes(LibraryKeyword::Straight, "G", {100}).rows) {
        table.TrackTypes[static_cast<size_t>(table.TrackTypeCount++)] = row;
    }
    TrackType* buffer = &table.TrackTypes[1];
    TrackType* straight = &table.TrackTypes[2];
    NewLayout(state);
    LayPiece(state, straight, 0);
    LayPiece(state, buffer, 0);
    TrackNode* stop = state.layout.LayerRoot[0]->next[0];
    ASSERT_EQ(state.layout.CurNode, stop);
    EXPECT_EQ(stop->type, buffer);
    EXPECT_EQ(stop->ends(), 0);
    EXPECT_EQ(CheckLayout(state), "");
    EXPECT_EQ(platform.beeps, 0);
    for (const bool insert : {false, true}) {
        state.editMode.InsertMode = insert;
        LayPiece(state, buffer, 0);
        EXPECT_EQ(platform.beeps, insert ? 2 : 1);
        EXPECT_EQ(state.layout.LayerRoot[0]->next[0], stop);
        EXPECT_EQ(stop->ends(), 0);
    }
    // A buffer stop is not inserted ahead of a piece either.
    state.layout.CurNode = state.layout.LayerRoot[0];
    LayPiece(state, buffer, 0);
    EXPECT_EQ(platform.beeps, 3);
    EXPECT_EQ(state.layout.LayerRoot[0]->type, straight);
}

} // namespace
