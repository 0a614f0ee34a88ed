// SPDX-License-Identifier: GPL-3.0-or-later

#include "editing/editing.h"
#include "editing/join_command.h"
#include "files/layout_file.h"
#include "files/layout_reader.h"
#include "files/track_list.h"
#include "files_fixture.h"
#include "model/check_layout.h"
#include "units/numbers.h"
#include "view/node_info.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

// A layer 1 of one flexible piece, its record given, then the open end it leads to.
std::string oneFlex(const std::string& record) {
    std::string text = "$ lot_test.trk\r\nF lot_test.frm\r\nM mm\r\n+ 3\r\n"
                       "@ 1 1 0.000000 0.000000 0.000000\r\n";
    text += "  1 \"FLEX\"        0   2   0   0 " + record + "\r\n";
    text += "  2 \"END\"         0\r\nZ   1 0.00    \r\n";
    return text;
}

class BentFlexFile : public FilesTest {
protected:
    TrackNode* layFlex(const FlexPiece& piece) {
        TrackType* flex = nullptr;
        for (int row = 0; row < state.library.TrackTypeCount; ++row) {
            if (state.library.TrackTypes[static_cast<size_t>(row)].kind == KindFlex) {
                flex = &state.library.TrackTypes[static_cast<size_t>(row)];
            }
        }
        state.trackMenu.FlexType = flex;
        TrackNode* at = state.layout.CurNode;
        NewTrkEnd(state, flex, piece);
        return at;
    }
    std::string saved() {
        std::string out;
        WriteLayout(state, out);
        return out;
    }
    std::string recordOf(const std::string& text, int number) {
        const std::string start = FormatText("%3d \"FLEX\"", number);
        const size_t at = text.find(start);
        return at == std::string::npos ? "" : text.substr(at, text.find("\r\n", at) - at);
    }
};

// A straight piece keeps its record of old; a bent one adds its bend after the length, where a
// reader that knows no bends stops reading.
TEST_F(BentFlexFile, RecordsOfStraightArcAndEasement) {
    layFlex(123.456);
    layFlex({314.1592653, 500.0, 500.0});
    layFlex({100.0, -250.5, 0.0});
    const std::string text = saved();
    EXPECT_EQ(recordOf(text, 1), "  1 \"FLEX\"        0   2   0   0 123.46  ");
    EXPECT_EQ(recordOf(text, 2),
              "  2 \"FLEX\"        0   3   0   0 314.16   R 500.000000 314.159265");
    EXPECT_EQ(recordOf(text, 3),
              "  3 \"FLEX\"        0   4   0   0 100.00   E 0.000000 -250.500000 100.000000");

    ASSERT_TRUE(ReadLayoutText(state, text, false)) << state.LayoutReadReason;
    RenumberNodes(state);
    RecomputeLayout(state);
    EXPECT_EQ(CheckLayout(state), "");
    const TrackNode* arc = FindNodeByNumber(state.layout, 2);
    ASSERT_NE(arc, nullptr);
    EXPECT_DOUBLE_EQ(arc->flexRadius, 500.0);
    EXPECT_DOUBLE_EQ(arc->flexStartRadius, 500.0);
    EXPECT_DOUBLE_EQ(arc->flexLength, 314.159265);
    const TrackNode* easement = FindNodeByNumber(state.layout, 3);
    ASSERT_NE(easement, nullptr);
    EXPECT_DOUBLE_EQ(easement->flexRadius, -250.5);
    EXPECT_DOUBLE_EQ(easement->flexStartRadius, 0.0);
    EXPECT_EQ(saved(), text);
}

// What an older build reads of a bent piece is a straight of its length: the same record
// without its bend. Words after the length that name no bend are passed over as before.
TEST_F(BentFlexFile, TheBendIsWhatFollowsTheLength) {
    ASSERT_TRUE(ReadLayoutText(state, oneFlex("314.16   R 500.000000 314.159265"), false));
    RecomputeLayout(state);
    const TrackNode* bent = state.layout.LayerRoot[0]->next[0];
    EXPECT_NEAR(bent->x, 500.0 * std::sin(314.159265 / 500.0), 1e-9);
    EXPECT_NEAR(RadToDeg(bent->angle), RadToDeg(314.159265 / 500.0), 1e-9);

    ASSERT_TRUE(ReadLayoutText(state, oneFlex("314.16   later words"), false));
    RecomputeLayout(state);
    EXPECT_NEAR(state.layout.LayerRoot[0]->next[0]->x, 314.16, 1e-9);
    EXPECT_EQ(state.layout.LayerRoot[0]->flexRadius, 0.0);

    // A length changed by hand since wins over the exact one that no longer matches it.
    ASSERT_TRUE(ReadLayoutText(state, oneFlex("200.00   R 500.000000 314.159265"), false));
    EXPECT_DOUBLE_EQ(state.layout.LayerRoot[0]->flexLength, 200.0);
}

TEST_F(BentFlexFile, MalformedBendsAreRefusedWithTheReason) {
    const struct {
        const char* record;
        const char* reason;
    } cases[] = {
        {"100.00   R 0.500000 100.000000", "the radius of a flexible piece is below 1 mm"},
        {"100.00   R 0.000000 100.000000", "a bent flexible piece has the radius 0"},
        {"100.00   R abc 100.000000", "abc"},
        {"100.00   E 100.000000 50.000000", "lacks its radius or its length"},
        {"100.00   R nan 100.000000", "nan"},
        {"9999.00   E 0.000000 10.000000 9999.000000", "turns more than 10 times"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(ReadLayoutText(state, oneFlex(c.record), false)) << c.record;
        EXPECT_NE(state.LayoutReadReason.find(c.reason), std::string::npos)
            << c.record << ": " << state.LayoutReadReason;
    }
}

// The track list and the status line give a bent piece's radius after its length, and the bill
// counts the bent pieces with the tightest radius.
TEST_F(BentFlexFile, ListsAndStatusGiveTheRadius) {
    TrackNode* straight = layFlex(100.0);
    TrackNode* arc = layFlex({314.1592653, 500.0, 500.0});
    TrackNode* easement = layFlex({100.0, -250.5, 0.0});
    std::string list;
    TrackListText(state, list);
    EXPECT_NE(list.find("\xB0 100.00\r\n"), std::string::npos) << list;
    EXPECT_NE(list.find("\xB0 314.16 r=500.00\r\n"), std::string::npos) << list;
    EXPECT_NE(list.find("\xB0 100.00 r=0.00 to -250.50\r\n"), std::string::npos) << list;
    EXPECT_NE(list.find("FLEX         3 514.2, 2 bent, 414.2 long, radius down to 250.5\r\n"),
              std::string::npos)
        << list;
    ShowNodeStatus(state, arc);
    EXPECT_TRUE(platform.status[0].ends_with("Track FLEX 314.2 r=500.0")) << platform.status[0];
    ShowNodeStatus(state, easement);
    EXPECT_TRUE(platform.status[0].ends_with("Track FLEX 100.0 r=0.0 to -250.5"))
        << platform.status[0];
    ShowNodeStatus(state, straight);
    EXPECT_TRUE(platform.status[0].ends_with("Track FLEX 100.0 fixed")) << platform.status[0];
}

// A joined loop saved and opened again still closes, and saves to the same bytes.
TEST_F(BentFlexFile, AJoinSavedAndOpenedAgainStillCloses) {
    TrackNode* hit = state.layout.LayerRoot[1];
    hit->x = 723.45678;
    hit->y = 87.654321;
    hit->angle = NormalizeAngle(DegToRad(170.0));
    layFlex(10.0);
    state.layout.NodeHit = hit;
    JoinCommand(state, state.trackMenu.FlexType);
    ASSERT_TRUE(platform.messages.empty()) << platform.messages[0];
    const std::string text = saved();
    ASSERT_TRUE(ReadLayoutText(state, text, false)) << state.LayoutReadReason;
    RenumberNodes(state);
    RecomputeLayout(state);
    const TrackNode* target = state.layout.LayerRoot[1];
    const TrackNode* end = state.layout.LayerRoot[0];
    while (!end->isOpenEnd()) {
        end = end->next[0];
    }
    EXPECT_LE(std::hypot(end->x - target->x, end->y - target->y), 0.01);
    EXPECT_EQ(saved(), text);
}

} // namespace
