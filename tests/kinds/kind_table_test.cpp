// SPDX-License-Identifier: GPL-3.0-or-later

#include "kinds/kind_behaviour.h"
#include "library/track_derivation.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Checks that a row's kind code leads to the right behaviour: rows derived from a library keyword
// must lead back to that keyword, and a code that names no kind must lead to the open end's entry.
// Rows come either from DeriveTrackTypes or from this helper, which sets the kind code and nothing
// else. The stroke test hangs such a row on a bare node and counts what PieceStrokes picks for the
// kind and shape.
TrackType rowOf(int16_t kind) {
    TrackType row;
    row.kind = kind;
    return row;
}

} // namespace

TEST(KindTable, EveryKeywordsRowsFindTheirOwnKind) {
    struct Case {
        const char* word;
        LibraryKeyword keyword;
    };
    const Case cases[] = {
        {"straight", LibraryKeyword::Straight}, {"curve", LibraryKeyword::Curve},
        {"turnout", LibraryKeyword::Turnout},   {"turnoutb", LibraryKeyword::TurnoutB},
        {"turnout3", LibraryKeyword::Turnout3}, {"cross", LibraryKeyword::Cross},
        {"crossout", LibraryKeyword::CrossOut}, {"turntable", LibraryKeyword::Turntable},
        {"flex", LibraryKeyword::Flex},
    };
    for (const Case& c : cases) {
        // One set of numbers serves all the keywords, since the checks look at the kind of the
        // rows and not at their geometry.
        const DerivedLine line = DeriveTrackTypes(c.keyword, "P", {200, 300, 15, 10});
        ASSERT_FALSE(line.rows.empty()) << c.word;
        for (const TrackType& row : line.rows) {
            const KindBehaviour& kind = KindOf(row);
            EXPECT_EQ(std::string(kind.word), c.word);
            EXPECT_NE(kind.menuIcon, nullptr) << c.word;
            EXPECT_FALSE(kind.menuText) << c.word;
            EXPECT_EQ(HasNodeLength(row), c.keyword == LibraryKeyword::Flex) << c.word;
        }
    }
    const DerivedLine text = DeriveTrackTypes(LibraryKeyword::Text, "Title", {});
    ASSERT_EQ(text.rows.size(), 1u);
    EXPECT_TRUE(KindOf(text.rows[0]).menuText);
    EXPECT_EQ(KindOf(text.rows[0]).menuIcon, nullptr);
    EXPECT_STREQ(KindOf(text.rows[0]).word, "");
}

TEST(KindTable, ACodeThatNamesNoKindIsAnOpenEnd) {
    for (const int16_t code :
         {int16_t{0}, int16_t{KindEnd}, int16_t{kKindCodes}, int16_t{-1}, int16_t{500}}) {
        // The row is a temporary that is gone after this statement, so KindOf must return a
        // reference to something that outlives it.
        const KindBehaviour& kind = KindOf(rowOf(code));
        // Compares addresses: it has to be the very same entry, not one that looks alike.
        EXPECT_EQ(&kind, &KindOf(rowOf(KindEnd))) << code;
        EXPECT_STREQ(kind.word, "") << code;
        EXPECT_EQ(kind.menuIcon, nullptr) << code;
        EXPECT_EQ(kind.arcs, PieceArcs::None) << code;
        EXPECT_TRUE(kind.shapeStrokes.empty() && kind.otherStrokes.empty()) << code;
    }
}

TEST(PieceStrokes, ShapesWithoutARuleFallBackByKind) {
    struct Case {
        int16_t kind;
        uint8_t shape;
        size_t strokes;
    };
    // A crossing with outer diagonals draws them only for its two variants; a straight draws
    // its line whatever the shape; a curve or turnout of a shape it has no rule for draws
    // nothing, and neither does a turntable, which is drawn as its circle.
    const Case cases[] = {
        {KindCrossOut, 0, 4},   {KindCrossOut, 1, 4},   {KindCrossOut, 2, 2}, {KindCross, 0, 2},
        {KindCross, 7, 2},      {KindStraight, 200, 1}, {KindFlex, 0, 1},     {KindCurve, 1, 1},
        {KindCurve, 2, 0},      {KindTurnout, 130, 2},  {KindTurnout, 3, 0},  {KindTurnout3, 3, 3},
        {KindTurnoutB, 129, 2}, {KindTurntable, 0, 0},  {KindText, 0, 0},
    };
    for (const Case& c : cases) {
        // The node only points at its row, so the row must live until the strokes are counted.
        TrackType row = rowOf(c.kind);
        TrackNode node;
        node.type = &row;
        node.shape = c.shape;
        // A uint8_t would be streamed as a character, hence the cast.
        EXPECT_EQ(PieceStrokes(node).size(), c.strokes)
            << "kind " << c.kind << " shape " << int(c.shape);
    }
}
