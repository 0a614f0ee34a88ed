// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/core_texts.h"
#include "platform/qt/file_names.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

// Texts as the core fills them in: plain, with values, of several lines, with a name that is
// not UTF-8, and one that no pattern takes.
const char* const kFilledTexts[] = {
    "Cannot save layout /tmp/caf\xe9.lot\nthe disk is full",
    "Too steep: 4.5 % from node 3 to node 17",
    "node 12",
    "node twelve",
    "Modify",
    "12 sheets",
    "Number out of range\na step of 7.5 degrees gives 48 tracks",
    "Layer 1, Node 4, x=10.0 y=-3.5 z=0.0 a=90.0 g=0.0%, s=0.0, Track G231 straight",
    "Gap: node 3 (z 0.0) misses node 9 (z 1.5) by 2.0 mm and 1.5\xC2\xB0; Join can close it",
    "A text that no table holds\nnode 5",
    "",
};

TEST(CoreTexts, WithoutATranslationEveryTextIsShownAsTheCoreMadeIt) {
    for (const char* text : kFilledTexts) {
        EXPECT_EQ(ScreenText(text), DisplayText(text)) << text;
    }
}

class CoreTextsTranslated : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(probe_.load(QStringLiteral(FERROVEL_PROBE_CORE_TRANSLATION)));
        QCoreApplication::installTranslator(&probe_);
    }
    void TearDown() override { QCoreApplication::removeTranslator(&probe_); }

private:
    QTranslator probe_;
};

// The pattern is translated and the values go into it, a value that is a core text itself
// translated too; a text of several lines that no pattern takes whole goes line by line.
TEST_F(CoreTextsTranslated, APatternIsTranslatedAndFilledWithItsValues) {
    const std::pair<const char*, QString> cases[] = {
        {"Cannot save layout /tmp/caf\xe9.lot\nthe disk is full",
         QString::fromUtf8("[Speichern: /tmp/caf\xc3\xa9.lot\n[Platte voll]]")},
        {"Too steep: 4.5 % from node 3 to node 17",
         QStringLiteral("[Zu steil: 4.5 % von 3 bis 17]")},
        {"node 12", QStringLiteral("[Knoten 12]")},
        {"Modify", QString::fromUtf8("[\xc3\x84ndern]")},
        {"Number out of range\na step of 7.5 degrees gives 48 tracks",
         QString::fromUtf8("[Zahl zu gro\xc3\x9f]\n[7.5 Grad, 48 Gleise]")},
        {"A text that no table holds\nnode 5",
         QStringLiteral("A text that no table holds\n[Knoten 5]")},
        // Not the pattern's values: not the pattern.
        {"node twelve", QStringLiteral("node twelve")},
        // A translation that asks for more values than the text has keeps the English text.
        {"12 sheets", QStringLiteral("12 sheets")},
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(ScreenText(text), shown) << text;
    }
}

} // namespace
