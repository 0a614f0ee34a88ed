// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app_state.h"
#include "calc/expression.h"
#include "model/nodes.h"
#include "support/comma_locale.h"
#include "support/fake_platform.h"
#include "units/numbers.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Runs arithmetic expressions through EvalExpression and checks both the status and the value that
// come back. Each row pairs a text with the expected result, and expectCases walks a table of them
// against a layout holding one node. The grammar table runs twice, once under a locale with a
// decimal comma, so both runs must agree. The later tests set the current node, the hit node and
// the display unit on the shared state before they evaluate, so the order of those assignments
// matters.
struct CalcCase {
    const char* text;
    int status;
    double value;
};

class Calculator : public ::testing::Test {
protected:
    // Layer 0 holds node 12 at (254, -25.4, 50.8) mm heading 0.5 rad.
    void SetUp() override {
        // The node becomes the head of layer 0. Its prev holds the address of the root pointer
        // that leads to it, not of another node.
        TrackNode* node = NewNode(state.layout, 0);
        node->x = 254.0;
        node->y = -25.4;
        node->z = 50.8;
        node->angle = 0.5;
        node->number = 12;
        state.layout.LayerRoot[0] = node;
        node->prev = &state.layout.LayerRoot[0];
    }

    TrackNode* node12() { return state.layout.LayerRoot[0]; }

    // A failed row must still give the value 0, as both fields are compared. The expectations are
    // not fatal, so one bad row does not hide those after it.
    void expectCases(const CalcCase* begin, const CalcCase* end) {
        for (const CalcCase* c = begin; c != end; ++c) {
            const Evaluation result = EvalExpression(state, c->text);
            EXPECT_EQ(result.status, c->status) << '"' << c->text << '"';
            EXPECT_DOUBLE_EQ(result.value, c->value) << '"' << c->text << '"';
        }
    }

    // Declared before state, which is built from it and destroyed first.
    FakePlatform platform;
    AppState state{platform};
};

// Failures give the 1-based position just past the offending token: the field puts its caret
// at status - 2, before that token's last character.
const CalcCase kGrammarCases[] = {
    {"2+3*4", 0, 14},
    {"(2+3)*4", 0, 20},
    {"8/2/2", 0, 2},
    {"2-3-4", 0, -5},
    {"-2*3", 0, -6},
    {"2*-3", 0, -6},
    {"--3", 0, 3},
    {"sin(90)", 0, 1},
    {"cos(0)", 0, 1},
    {"pi", 0, 3.14159265359},
    {"abs(-3.5)", 0, 3.5},
    {"sqrt(16)", 0, 4},
    {"1/0", 0, 1e99},
    {"-1/0", 0, 1e99},
    {"1. + .5 + 2.5e-3 + 7E2", 0, 701.5025},
    {"\t3 *\t2 ", 0, 6},
    {"1\n2", 0, 2},
    {"1e-999", 0, 0},
    {"sqrt(-1)", 9, 0},
    {"", 2, 0},
    {"  ", 4, 0},
    {"1+", 4, 0},
    {"2 3", 4, 0},
    {"1 + * 2", 6, 0},
    {"Pi", 2, 0},
    {"SIN(30)", 2, 0},
    {"x", 2, 0},
    {"2^3", 3, 0},
    {"1.e3", 4, 0},
    {"1,5", 3, 0},
    {"2,5e1", 3, 0},
    {"2(3)", 3, 0},
    {"xc1", 4, 0},
    {"sin 30", 7, 0},
    {"(1+2", 6, 0},
    {".", 2, 0},
    {"1\n", 4, 0},
    {"sqrt(-1)+", 11, 0},
    {"1e999", 6, 0},
    {"1e308*10", 9, 0},
    {"1e308*10+1", 9, 0},
    {"1e308+1e308", 13, 0},
    {"1e308+1e308 3", 14, 0},
};

TEST_F(Calculator, GrammarValuesAndErrorPositions) {
    expectCases(std::begin(kGrammarCases), std::end(kGrammarCases));
}

// The field reads a point, never a comma, whatever the user's locale says.
TEST_F(Calculator, GrammarUnchangedUnderACommaLocale) {
    // Stays alive until the test ends, so the whole table is evaluated under it.
    const CommaLocale comma;
    if (!comma.taken()) {
        GTEST_SKIP() << CommaLocale::kMissing;
    }
    expectCases(std::begin(kGrammarCases), std::end(kGrammarCases));
}

TEST_F(Calculator, NodeVariablesInDisplayUnit) {
    state.layout.CurNode = node12();
    state.window.NodeDistance.dd = 127.0;
    state.window.NodeDistance.ad = 400.0;
    // The two long numbers are 65536 + 12 and 4294967296 + 12. Cut to 16 or 32 bits they would
    // find node 12 and read 254, so 0 shows that they are not. xs is 0 because no node is hit yet.
    const CalcCase mm[] = {
        {"xc", 0, 254.0},  {"yc+zc", 0, 25.4},        {"ac", 0, RadToDeg(0.5)},
        {"x12", 0, 254.0}, {"a12", 0, RadToDeg(0.5)}, {"x13", 0, 0},
        {"x65548", 0, 0},  {"x4294967308", 0, 0},     {"xs", 0, 0},
        {"dd", 0, 127.0},  {"ad", 0, 400.0},
    };
    expectCases(std::begin(mm), std::end(mm));

    // Lengths are divided by 25.4, so 254 reads 10 and dd 127 reads 5. Angles, ad among them, keep
    // their values.
    state.units.InchUnits = true;
    state.layout.NodeHit = node12();
    const CalcCase inch[] = {
        {"xc", 0, 10.0}, {"zs", 0, 2.0},   {"y12", 0, -1.0},
        {"dd", 0, 5.0},  {"ad", 0, 400.0}, {"as", 0, RadToDeg(0.5)},
    };
    expectCases(std::begin(inch), std::end(inch));
}

TEST_F(Calculator, MissingNodesReadZero) {
    // Neither a current nor a hit node is set here, and no node 7 exists. An absent node is no
    // error: the sum is 254 + 0 with status 0.
    const CalcCase cases[] = {{"xc", 0, 0}, {"as", 0, 0}, {"x12+y7", 0, 254.0}};
    expectCases(std::begin(cases), std::end(cases));
}

TEST_F(Calculator, TextIsCutLikeAField) {
    // One character short of the field length, so of "12" just the 1 still fits.
    const std::string spaces(kFieldLength - 1, ' ');
    EXPECT_DOUBLE_EQ(EvalExpression(state, spaces + "12").value, 1.0);
    // The explicit length keeps the NUL inside the string. Reading stops there and gives 7, not 8.
    EXPECT_DOUBLE_EQ(EvalExpression(state, std::string("7\0+1", 4)).value, 7.0);
}

} // namespace
