// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app_state.h"
#include "geometry/placement.h"
#include "model/check_layout.h"
#include "model/nodes.h"
#include "support/case_name.h"
#include "support/fake_platform.h"
#include "support/layout_generator.h"
#include "view/recompute.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Damages a valid layout in one way per case and expects CheckLayout to name the broken rule. The
// parameterized test builds a small layout, confirms that it passes, runs the case's breakIt on
// the turnout node and searches the report for the expected words. A case that swaps or removes
// nodes must still leave each one owned once, since the state is torn down afterwards. A separate
// test links one node from two slots and then repairs the link.
struct Breakage {
    const char* name;
    // Breaks the layout root -> turnout (through, diverging) -> straight.
    std::function<void(AppState&, TrackNode* turnoutNode)> breakIt;
    const char* expected;
};

// Tests are listed under the case name, not a dump of the case's bytes.
void PrintTo(const Breakage& c, std::ostream* os) {
    *os << c.name;
}

class CheckLayoutFinds : public ::testing::TestWithParam<Breakage> {};

TEST_P(CheckLayoutFinds, TheBrokenRule) {
    FakePlatform platform;
    AppState state(platform);
    TrackType* straight = AddStraightRow(state.library, "S", 100.0);
    TrackType* turnout = AddTurnoutRows(state.library, "W", 100.0, 500.0, 15.0, 0.0);
    NewLayout(state);
    TrackNode* root = state.layout.LayerRoot[0];
    // A piece is stored on the node it is laid from, and AppendPiece returns the new open end. The
    // node called through therefore carries the turnout once the next call is made.
    TrackNode* through = AppendPiece(state, root, straight);
    AppendPiece(state, through, turnout);
    // Without a clean start, the report could come from the setup and not from the breakage.
    ASSERT_EQ(CheckLayout(state), "");
    GetParam().breakIt(state, through);
    EXPECT_NE(CheckLayout(state).find(GetParam().expected), std::string::npos)
        << CheckLayout(state);
}

// Makes an end node that no slot links to yet; the caller must give it an owner.
TrackNode* Spare(AppState& state) {
    TrackNode* node = NewNode(state.layout, 0);
    InitEndNode(state, node);
    return node;
}

// A node's prev holds the address of the slot that links to it, not of the node before. Naming
// slot 0 from the node in slot 1 is thus already an error.
const Breakage kBreakages[] = {
    {"wrong back-link", [](AppState&, TrackNode* t) { t->next[1]->prev = &t->next[0]; },
     "follower's prev does not name its slot"},
    {"stale link beyond the ends",
     [](AppState& state, TrackNode* t) {
         // The stray node stays owned by the test's state through a layer slot of its own.
         TrackNode* stray = Spare(state);
         // The old root goes back first, as overwriting the slot would lose it.
         DiscardNode(state.layout, state.layout.LayerRoot[7]);
         state.layout.LayerRoot[7] = stray;
         stray->prev = &state.layout.LayerRoot[7];
         // A turnout uses slots 0 and 1, so slot 2 has to be empty.
         t->next[2] = stray;
     },
     "link beyond the piece's ends"},
    {"empty link within the ends",
     [](AppState& state, TrackNode* t) {
         DiscardNode(state.layout, t->next[1]);
         t->next[1] = nullptr;
     },
     "empty link within the piece's ends"},
    {"too little room", [](AppState&, TrackNode* t) { t->next.resize(2, nullptr); },
     "too little room for links"},
    {"unknown flag", [](AppState&, TrackNode* t) { t->flags |= 0x0100; }, "unknown flag bits"},
    {"duplicate number", [](AppState&, TrackNode* t) { t->number = t->next[0]->number; },
     "number not unique"},
    {"CurNode outside the layout",
     [](AppState& state, TrackNode*) {
         // Static, because CurNode still points here after the lambda has returned.
         static TrackNode outside;
         state.layout.CurNode = &outside;
     },
     "CurNode is not a node of the layout"},
    {"root without its slot",
     [](AppState& state, TrackNode*) {
         state.layout.LayerRoot[2]->prev = &state.layout.LayerRoot[3];
     },
     "root's prev does not name its layer slot"},
    {"foreign row",
     [](AppState&, TrackNode* t) {
         static TrackType row;
         t->next[0]->type = &row;
     },
     "type is no row of the loaded library"},
};

INSTANTIATE_TEST_SUITE_P(Breakages, CheckLayoutFinds, ::testing::ValuesIn(kBreakages),
                         [](const ::testing::TestParamInfo<Breakage>& info) {
                             // GoogleTest allows only letters, digits and underscores in this
                             // suffix, while the case names contain blanks and hyphens.
                             return CaseName(info.param.name);
                         });

TEST(CheckLayout, ANodeLinkedTwiceEndsTheWalk) {
    FakePlatform platform;
    AppState state(platform);
    TrackType* turnout = AddTurnoutRows(state.library, "W", 100.0, 500.0, 15.0, 0.0);
    NewLayout(state);
    TrackNode* root = state.layout.LayerRoot[0];
    AppendPiece(state, root, turnout);
    // Kept aside because the next line overwrites the only link to this node; it is put back
    // before the state is destroyed.
    TrackNode* diverging = root->next[1];
    root->next[1] = root->next[0];
    EXPECT_NE(CheckLayout(state).find("reached twice"), std::string::npos);
    root->next[1] = diverging;
    EXPECT_EQ(CheckLayout(state), "");
}

} // namespace
