// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app_state.h"
#include "dialogs/calc_box.h"
#include "dialogs/flex_box.h"
#include "dialogs/goto_box.h"
#include "dialogs/join_box.h"
#include "dialogs/modify_box.h"
#include "dialogs/more_dlg.h"
#include "dialogs/rotate_box.h"
#include "dialogs/run_dialog.h"
#include "dialogs/scale_dlg.h"
#include "dialogs/zrange_box.h"
#include "geometry/placement.h"
#include "model/nodes.h"
#include "support/fake_platform.h"
#include "units/numbers.h"
#include "view/recompute.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Works the dialogs that take typed numbers and expressions, mostly without running them modally.
// A test fills fields by control id, clicks a button and then reads the result, the labels beside
// the fields and the shared state, which starts as a new layout each time. A dialog whose result
// is still 0 after OK has refused the input. Where a click opens a second dialog, its answer has
// to be queued before the click.
class NumericDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        NewLayout(state);
        // Reset after the layout is made, so that the count holds only what the dialogs cause.
        platform.beeps = 0;
    }

    static QLineEdit* edit(const TemplateDialog& dialog, int id) {
        return qobject_cast<QLineEdit*>(dialog.control(id));
    }
    static QString label(const TemplateDialog& dialog, int id) {
        return qobject_cast<QLabel*>(dialog.control(id))->text();
    }
    // The click runs its handler before it returns, so results can be read on the next line.
    static void press(TemplateDialog& dialog, int id) {
        qobject_cast<QAbstractButton*>(dialog.control(id))->click();
    }
    // Replaces the whole text from code, for which QLineEdit does not emit textEdited. Tests that
    // need real typing send key clicks instead.
    static void type(TemplateDialog& dialog, int id, const QString& text) {
        edit(dialog, id)->setText(text);
    }
    // Sends the focus event straight to the control, so the dialog need not be shown or hold the
    // focus.
    static void leave(TemplateDialog& dialog, int id) {
        QFocusEvent event(QEvent::FocusOut);
        QApplication::sendEvent(dialog.control(id), &event);
    }

    // Plays the user's part in the next modal dialog, which opens from inside a button press.
    static void inNextDialog(std::function<void(TemplateDialog&)> act) {
        // Fires in the new dialog's own event loop. The act is copied because the caller's object
        // may be gone by then.
        QTimer::singleShot(0, [act] {
            auto* dialog = qobject_cast<TemplateDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            act(*dialog);
        });
    }

    FakePlatform platform;
    AppState state{platform};
};

TEST_F(NumericDialogs, LengthFieldsAreTypedInTheDisplayUnit) {
    state.units.InchUnits = true;
    state.layout.CurNode->x = 254.0;
    struct Case {
        const char* text;
        const char* shown;
        // Lengths are stored in millimetres: 1 inch becomes 25.4. The name xc stands for the
        // current node's x, so 254 mm is shown as 10.0 but must not be multiplied by 25.4 again
        // when stored.
        double stored;
    } cases[] = {{"1", "1.0", 25.4}, {"2", "2.0", 50.8}, {"xc", "10.0", 254.0}};
    for (const Case& c : cases) {
        FlexBox dialog(state, nullptr);
        type(dialog, 410, c.text);
        press(dialog, kIdOk);
        EXPECT_EQ(dialog.result(), 1) << c.text;
        EXPECT_EQ(label(dialog, 450), c.shown);
        EXPECT_DOUBLE_EQ(state.layout.FlexLength, c.stored) << c.text;
    }
    state.units.InchUnits = false;
    // A new dialog, so that the field is filled in the new unit. The stored length has not
    // changed, only how it is shown.
    FlexBox dialog(state, nullptr);
    EXPECT_EQ(edit(dialog, 410)->text(), "254.0");
    type(dialog, 410, "xc");
    press(dialog, kIdOk);
    EXPECT_EQ(label(dialog, 450), "254.0");
    EXPECT_DOUBLE_EQ(state.layout.FlexLength, 254.0);
}

TEST_F(NumericDialogs, OkEvaluatesEveryFieldAndChangesNothingOnAFailure) {
    TrackNode* root = state.layout.LayerRoot[0];
    const double x = root->x;
    RotateBox dialog(state, nullptr);
    type(dialog, 410, "1+");
    type(dialog, 411, "2 3");
    type(dialog, 413, "");
    type(dialog, 412, "sqrt(-1)");
    press(dialog, kIdOk);
    EXPECT_EQ(dialog.result(), 0);
    // The four fields fail in different ways, and each gets its own mark; OK does not stop at the
    // first one.
    for (const int result : {450, 451, 453, 452}) {
        EXPECT_EQ(label(dialog, result), "Error") << result;
    }
    // The cursor goes to where the evaluation stopped: after the + in 1+, at the 3 in 2 3, at the
    // start of the empty field, and before the closing bracket of sqrt(-1).
    EXPECT_EQ(edit(dialog, 410)->cursorPosition(), 2);
    EXPECT_EQ(edit(dialog, 411)->cursorPosition(), 2);
    EXPECT_EQ(edit(dialog, 413)->cursorPosition(), 0);
    EXPECT_EQ(edit(dialog, 412)->cursorPosition(), 7);
    EXPECT_EQ(root->x, x);

    type(dialog, 410, "10*2");
    // Calc shows 20.0 for the mended field although others are still broken, and it leaves the
    // node alone.
    press(dialog, kIdCalc);
    EXPECT_EQ(label(dialog, 450), "20.0");
    EXPECT_EQ(root->x, x);
}

TEST_F(NumericDialogs, RotateRefillsFromTheChosenLayerAndKeepsTheAngleUnnormalised) {
    {
        RotateBox dialog(state, nullptr);
        EXPECT_TRUE(qobject_cast<QRadioButton*>(dialog.control(431))->isChecked());
        type(dialog, 410, "999");
        // Choosing another layer refills the fields from its root, so the 999 typed before is
        // dropped and never reaches layer 0.
        press(dialog, 433);
        EXPECT_EQ(edit(dialog, 410)->text(), "200.0");
        type(dialog, 412, "450");
        press(dialog, kIdOk);
        EXPECT_EQ(dialog.result(), 1);
    }
    EXPECT_EQ(state.layout.LayerRoot[0]->x, 0.0);
    // The angle is stored as typed, 450 degrees in radians. Only the reopened dialog brings it
    // into one turn and shows 450 - 360 = 90.
    EXPECT_DOUBLE_EQ(state.layout.LayerRoot[2]->angle, DegToRad(450));
    state.layout.ActiveLayer = 2;
    RotateBox reopened(state, nullptr);
    EXPECT_EQ(edit(reopened, 412)->text(), "90.0");
}

TEST_F(NumericDialogs, LastFieldSurvivesAReopenAndTakesThePickedName) {
    {
        RotateBox dialog(state, nullptr);
        // Leaving the field makes it the one More writes to. This is remembered outside the
        // dialog, so it holds after a cancel and in a new box.
        leave(dialog, 411);
        press(dialog, kIdCancel);
        EXPECT_EQ(dialog.result(), 0);
    }
    RotateBox dialog(state, nullptr);
    type(dialog, 411, "10+");
    // Must be queued before More is pressed, because that click does not return until the picker
    // has closed.
    inNextDialog([](TemplateDialog& picker) {
        EXPECT_STREQ(picker.templateName(), "MOREDLG");
        press(picker, 1001);
    });
    press(dialog, kIdMore);
    // The name goes in at the cursor, after 10+, and field 410 is untouched.
    EXPECT_EQ(edit(dialog, 411)->text(), "10+xc");
    EXPECT_EQ(edit(dialog, 410)->text(), "0.0");

    // Selects the 10. A cancelled picker must keep both the text and the selection, since the next
    // pick replaces just these two characters with yc.
    edit(dialog, 411)->setSelection(0, 2);
    inNextDialog([](TemplateDialog& picker) { press(picker, kIdCancel); });
    press(dialog, kIdMore);
    EXPECT_EQ(edit(dialog, 411)->text(), "10+xc");
    inNextDialog([](TemplateDialog& picker) { press(picker, 1002); });
    press(dialog, kIdMore);
    EXPECT_EQ(edit(dialog, 411)->text(), "yc+xc");
}

TEST_F(NumericDialogs, ZRangeCorrectsAMaximumNotAboveTheMinimum) {
    const struct {
        const char* minimum;
        const char* maximum;
        double low;
        // A maximum at or below the minimum becomes the minimum plus one: 100 and 50 give 101, 7
        // and 7 give 8. A proper range is kept as typed.
        double high;
    } cases[] = {{"100", "50", 100, 101}, {"7", "7", 7, 8}, {"-5", "20", -5, 20}};
    for (const auto& c : cases) {
        ZRangeBox dialog(state, nullptr);
        type(dialog, 332, c.minimum);
        type(dialog, 333, c.maximum);
        press(dialog, kIdOk);
        EXPECT_EQ(dialog.result(), 1);
        EXPECT_EQ(state.view.ZLow, c.low) << c.minimum << " " << c.maximum;
        EXPECT_EQ(state.view.ZHigh, c.high) << c.minimum << " " << c.maximum;
    }
}

TEST_F(NumericDialogs, ZRangeAllShowsTheExtentAndTypingStopsAtFiveCharacters) {
    // Taken by reference, so that the layout's own pointer is cleared and does not keep pointing
    // at a freed tree.
    for (TrackNode*& root : state.layout.LayerRoot) {
        FreeTree(state.layout, root);
        root = nullptr;
    }
    // The current node was in one of the freed trees, so the dialog must not find it.
    state.layout.CurNode = nullptr;
    ZRangeBox dialog(state, nullptr);
    EXPECT_EQ(edit(dialog, 332)->text(), "-99.0");
    press(dialog, 334);
    // With no nodes to measure, the extent keeps its starting values, and the minimum shows above
    // the maximum.
    EXPECT_EQ(edit(dialog, 332)->text(), "999999.0");
    EXPECT_EQ(edit(dialog, 333)->text(), "-999999.0");
    // All only fills the fields; the view keeps its range until OK.
    EXPECT_EQ(state.view.ZLow, -99.0);

    type(dialog, 332, "");
    // The limit is for typing: the 999999.0 filled in above is longer than five characters.
    QTest::keyClicks(edit(dialog, 332), "1234567");
    EXPECT_EQ(edit(dialog, 332)->text(), "12345");
}

TEST_F(NumericDialogs, ModifyTicksFixedZOnlyWhenTheHeightIsTyped) {
    TrackNode* node = NewNode(state.layout, 0);
    InitEndNode(state, node);
    node->layer = 1;
    state.layout.LayerRoot[1]->flags = 0;
    // The dialog edits the node that NodeHit points to.
    state.layout.NodeHit = node;
    {
        ModifyBox dialog(state, nullptr);
        // Layers count from 0 in the model but from 1 on screen, so layer 1 reads Layer 2.
        EXPECT_EQ(label(dialog, 461), "Layer 2");
        EXPECT_FALSE(qobject_cast<QCheckBox*>(dialog.control(462))->isChecked());
        EXPECT_FALSE(dialog.control(464)->isEnabled());
        press(dialog, kIdOk);
        EXPECT_EQ(dialog.result(), 1);
    }
    EXPECT_FALSE(node->fixedZ());
    // The flags of this root were cleared above, so it was the OK that fixed its height, while the
    // node itself stayed free.
    EXPECT_TRUE(state.layout.LayerRoot[1]->fixedZ());
    ModifyBox dialog(state, nullptr);
    edit(dialog, 413)->selectAll();
    // Real key clicks are needed here: the tick must follow the user's typing, not the filling of
    // the field by the dialog.
    QTest::keyClicks(edit(dialog, 413), "5");
    EXPECT_TRUE(qobject_cast<QCheckBox*>(dialog.control(462))->isChecked());
    press(dialog, 463);
    press(dialog, kIdOk);
    EXPECT_TRUE(node->fixedZ());
    EXPECT_TRUE(node->hidden());
    EXPECT_DOUBLE_EQ(node->z, 5.0);
    // Cleared before the node is freed, so that the layout keeps no pointer to it.
    state.layout.NodeHit = nullptr;
    FreeNode(state.layout, node);
}

TEST_F(NumericDialogs, ScaleFactorZeroIsRefused) {
    ScaleDlg dialog(state, nullptr);
    EXPECT_EQ(edit(dialog, 467)->text(), "10.0");
    // A valid expression that comes to 0, so it is the value that is refused, not the syntax. The
    // same dialog then takes 25.
    type(dialog, 467, "5-5");
    press(dialog, kIdOk);
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_EQ(label(dialog, 468), "Error");
    EXPECT_EQ(state.view.CustomScale, 10.0);
    type(dialog, 467, "25");
    press(dialog, kIdOk);
    EXPECT_EQ(dialog.result(), 1);
    EXPECT_EQ(state.view.CustomScale, 25.0);
}

// A layout file refuses these values, so no dialog may put them into a layout.
TEST_F(NumericDialogs, ValuesThatNoLayoutFileHoldsAreRefused) {
    {
        FlexBox dialog(state, nullptr);
        type(dialog, 410, "-1");
        press(dialog, kIdOk);
        EXPECT_EQ(dialog.result(), 0);
        EXPECT_EQ(label(dialog, 450), "Error");
        // Zero is the lowest length allowed; only negative ones are refused.
        type(dialog, 410, "0");
        press(dialog, kIdOk);
        EXPECT_EQ(dialog.result(), 1);
        EXPECT_EQ(state.layout.FlexLength, 0.0);
    }
    {
        TrackNode* root = state.layout.LayerRoot[0];
        RotateBox dialog(state, nullptr);
        // Coordinates may run from -10000000 to 10000000, both included. Half a unit more is
        // refused here, and the exact limits are taken below.
        type(dialog, 410, "10000000.5");
        type(dialog, 411, "-1e8");
        type(dialog, 413, "1");
        press(dialog, kIdOk);
        EXPECT_EQ(dialog.result(), 0);
        EXPECT_EQ(label(dialog, 450), "Error");
        EXPECT_EQ(label(dialog, 451), "Error");
        // The valid angle or height typed beside them does not get the others through: one bad
        // field keeps the whole node unchanged.
        EXPECT_EQ(root->x, 0.0);
        type(dialog, 410, "10000000");
        type(dialog, 411, "-10000000");
        press(dialog, kIdOk);
        EXPECT_EQ(dialog.result(), 1);
        EXPECT_EQ(root->x, 1e7);
        EXPECT_EQ(root->y, -1e7);
    }
    state.layout.NodeHit = state.layout.LayerRoot[1];
    ModifyBox dialog(state, nullptr);
    // The same limit holds for the height in this dialog, and the node keeps its old value.
    type(dialog, 413, "2e7");
    press(dialog, kIdOk);
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_EQ(label(dialog, 453), "Error");
    EXPECT_EQ(state.layout.LayerRoot[1]->z, 0.0);
}

TEST_F(NumericDialogs, CalculatorEvaluatesOnEnterAndCancelEndsWithOne) {
    CalcBox dialog(state, nullptr);
    dialog.show();
    type(dialog, 415, "2+3*4");
    // Enter evaluates and leaves the calculator open. Multiplication goes first, so the answer is
    // 14 and not 20.
    QTest::keyClick(edit(dialog, 415), Qt::Key_Return);
    EXPECT_EQ(label(dialog, 416), "14.0");
    press(dialog, kIdCancel);
    // Cancel ends this dialog with 1, where the others give 0.
    EXPECT_EQ(dialog.result(), 1);
}

TEST_F(NumericDialogs, GotoTakesTheLeadingNumberAndActivatesItsLayer) {
    TrackNode* node = state.layout.LayerRoot[3];
    node->number = 12;
    GotoBox dialog(state, nullptr);
    type(dialog, 420, "abc");
    // Text without a leading number beeps and leaves the dialog open.
    press(dialog, kIdOk);
    EXPECT_EQ(platform.beeps, 1);
    EXPECT_EQ(dialog.result(), 0);
    // Blanks before the number and letters after it are ignored, so this finds node 12 and also
    // switches to its layer.
    type(dialog, 420, "  12abc");
    press(dialog, kIdOk);
    EXPECT_EQ(dialog.result(), 1);
    EXPECT_EQ(state.layout.CurNode, node);
    EXPECT_EQ(state.layout.ActiveLayer, 3);

    TrackNode* far = state.layout.LayerRoot[5];
    far->number = 1000000;
    GotoBox again(state, nullptr);
    // This is 2^32 + 12. Cut down to 32 bits it would be 12 and wrongly find the node above, so it
    // has to beep instead.
    type(again, 420, "4294967308");
    press(again, kIdOk);
    EXPECT_EQ(platform.beeps, 2);
    type(again, 420, "1000000");
    press(again, kIdOk);
    EXPECT_EQ(state.layout.CurNode, far);
}

TEST_F(NumericDialogs, PickerShowsValuesAndDisablesWhatIsMissing) {
    state.units.InchUnits = true;
    state.layout.CurNode->x = 254.0;
    state.layout.NodeHit = nullptr;
    {
        MoreDlg picker(state, nullptr);
        // The button shows the name with its value in the display unit: 254 mm is 10.0 inches.
        EXPECT_EQ(qobject_cast<QPushButton*>(picker.control(1001))->text(), "xc 10.0");
        EXPECT_EQ(label(picker, 1010), "unknown");
        // These are disabled while no node is hit; 1004 stays enabled, since there is still a
        // current node.
        for (const int id : {1011, 1014, 1021, 1025, 1031, 1032, 1033}) {
            EXPECT_FALSE(picker.control(id)->isEnabled()) << id;
        }
        EXPECT_TRUE(picker.control(1004)->isEnabled());
    }
    TrackNode* hit = state.layout.LayerRoot[6];
    state.layout.NodeHit = hit;
    state.window.NodeDistance.dd = 127.0;
    // The other way round: a hit node but no current one, so the xc button goes dead while dd
    // shows 127 / 25.4 = 5.0.
    state.layout.CurNode = nullptr;
    MoreDlg picker(state, nullptr);
    EXPECT_EQ(label(picker, 1010), QStringLiteral("Node %1").arg(hit->number));
    EXPECT_EQ(qobject_cast<QPushButton*>(picker.control(1025))->text(), "dd 5.0");
    EXPECT_EQ(label(picker, 1000), "node");
    EXPECT_FALSE(picker.control(1001)->isEnabled());
    press(picker, 1025);
    EXPECT_EQ(picker.result(), 1);
    // The picker hands back the name, not the number, so the field it lands in works out the value
    // later.
    EXPECT_EQ(state.dialogs.PickerText, "dd");
}

// Each opens with its named control under the mouse pointer.
TEST_F(NumericDialogs, RunDialogKnowsEveryTemplate) {
    const struct {
        const char* name;
        const char* caption;
        int placed;
        // For each template, placed is the id of the control expected under the pointer, and
        // cancelResult is what RunDialog returns after a reject, which is 1 for the calculator and
        // the about box.
        int cancelResult;
    } templates[] = {
        {"MODIFYBOX", "Modify", 2, 0},         {"ROTATEBOX", "Move & Rotate", 410, 0},
        {"ZRANGEBOX", "Z range", 2, 0},        {"FLEXBOX", "Flexible Length", 410, 0},
        {"SCALEDLG", "Select scale", 2, 0},    {"CALCBOX", "calculator", 415, 1},
        {"GOTOBOX", "Goto Node", 420, 0},      {"ABOUTBOX", "Ferrovel", 1, 1},
        {"MOREDLG", "Node coordinates", 2, 0},
    };
    // The middle of the screen leaves room around the pointer for the dialog to be placed by its
    // control.
    const QPoint pointer = QApplication::primaryScreen()->geometry().center();
    QCursor::setPos(pointer);
    state.layout.NodeHit = state.layout.CurNode;
    for (const auto& t : templates) {
        // Queued before RunDialog, which blocks until the dialog is rejected.
        inNextDialog([t, pointer](TemplateDialog& dialog) {
            EXPECT_EQ(dialog.objectName(), t.name);
            EXPECT_EQ(dialog.windowTitle(), t.caption);
            const QWidget* placed = dialog.control(t.placed);
            ASSERT_NE(placed, nullptr) << t.name;
            EXPECT_EQ(placed->mapToGlobal(placed->rect().center()), pointer) << t.name;
            dialog.reject();
        });
        EXPECT_EQ(RunDialog(nullptr, state, t.name), t.cancelResult) << t.name;
    }
    // A name outside the table gives 0. No answer is queued for it, so a dialog opening here would
    // wait for ever.
    EXPECT_EQ(RunDialog(nullptr, state, "ABORTDLG"), 0);
}

} // namespace

namespace {

// The radius and the easement go with the length; a radius of 0 is straight, one below the
// smallest is refused beside its field, and the easement's own radius only counts when ticked.
TEST_F(NumericDialogs, FlexibleLengthTakesTheRadiusAndTheEasement) {
    {
        FlexBox dialog(state, nullptr);
        // The easement's radius is locked until box 412 is ticked.
        EXPECT_FALSE(edit(dialog, 413)->isEnabled());
        type(dialog, 410, "300");
        type(dialog, 411, "-2*200");
        // Written into the locked field from code, this 150 must not count: the piece starts with
        // the same -400 as its end.
        type(dialog, 413, "150");
        press(dialog, kIdOk);
        EXPECT_EQ(dialog.result(), 1);
        const FlexPiece arc = NextFlexPiece(state.layout);
        EXPECT_DOUBLE_EQ(arc.length, 300.0);
        EXPECT_DOUBLE_EQ(arc.radius, -400.0);
        EXPECT_DOUBLE_EQ(arc.startRadius, -400.0);
    }
    {
        FlexBox dialog(state, nullptr);
        // The radius is kept in the layout with its sign, and a new dialog starts from it.
        EXPECT_EQ(edit(dialog, 411)->text(), "-400.0");
        qobject_cast<QCheckBox*>(dialog.control(412))->setChecked(true);
        EXPECT_TRUE(edit(dialog, 413)->isEnabled());
        // With the easement ticked, 0 means that the piece starts straight and tightens to -400.
        type(dialog, 413, "0");
        press(dialog, kIdOk);
        EXPECT_EQ(dialog.result(), 1);
        const FlexPiece easement = NextFlexPiece(state.layout);
        EXPECT_DOUBLE_EQ(easement.radius, -400.0);
        EXPECT_DOUBLE_EQ(easement.startRadius, 0.0);
    }
    {
        FlexBox dialog(state, nullptr);
        type(dialog, 411, "0.5");
        press(dialog, kIdOk);
        EXPECT_EQ(dialog.result(), 0);
        EXPECT_EQ(label(dialog, 451), "Error");
        EXPECT_DOUBLE_EQ(state.layout.FlexRadius, -400.0);
        // Round more than ten times is refused at the length.
        type(dialog, 410, "10000");
        // A circle of radius 10 is about 62.8 round, so a length of 10000 would go round some 159
        // times.
        type(dialog, 411, "10");
        press(dialog, kIdOk);
        EXPECT_EQ(dialog.result(), 0);
        EXPECT_EQ(label(dialog, 450), "Error");
        EXPECT_DOUBLE_EQ(state.layout.FlexRadius, -400.0);
    }
}

TEST_F(NumericDialogs, JoinSettingsKeepTheirRanges) {
    JoinBox dialog(state, nullptr);
    EXPECT_EQ(edit(dialog, 1803)->text(), "1.0");
    EXPECT_EQ(edit(dialog, 1804)->text(), "0.5");
    type(dialog, 1801, "500");
    // Outside the range of this field, so the valid 500 typed above is held back too and the
    // stored radius stays 0.
    type(dialog, 1803, "6");
    press(dialog, kIdOk);
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_EQ(label(dialog, 1813), "Error");
    EXPECT_EQ(state.join.minRadius, 0.0);
    // The 500 is still in its field after the refusal, so this OK stores it along with the
    // corrected values.
    type(dialog, 1803, "0.2");
    type(dialog, 1804, "0.1");
    qobject_cast<QCheckBox*>(dialog.control(1802))->setChecked(true);
    press(dialog, kIdOk);
    EXPECT_EQ(dialog.result(), 1);
    EXPECT_EQ(state.join.minRadius, 500.0);
    EXPECT_TRUE(state.join.easements);
    EXPECT_DOUBLE_EQ(state.join.tolerance.distance, 0.2);
    EXPECT_DOUBLE_EQ(state.join.tolerance.angle, 0.1);
}

} // namespace
