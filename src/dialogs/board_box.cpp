// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/board_box.h"

#include "calc/expression.h"
#include "dialogs/board_plan.h"
#include "dialogs/dialogs_context.h"
#include "dialogs/eval_field.h"
#include "files/atomic_file.h"
#include "platform/platform.h"
#include "platform/qt/control_id.h"
#include "platform/reports.h"
#include "units/numbers.h"
#include "view/frame_change.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

// Edits a baseboard as a list of shapes whose corners are typed as expressions or dragged on the
// plan. The board is held in millimetres in board_, and typing, dragging and the buttons all write
// there, then call changed(), which drops stored_ to mark the board as unsaved. Selecting a shape
// rebuilds the list, the corner fields and the summary from board_. While code fills the widgets
// filling_ is set, so that their signals don't come back as edits. OK goes through finish(), which
// needs a stored frame and so saves an unsaved board first. The order of the role names must
// follow the values of FrameRole, which index them.
constexpr const char* kRoleNames[] = {QT_TRANSLATE_NOOP("BoardBox", "Board edge"),
                                      QT_TRANSLATE_NOOP("BoardBox", "Opening"),
                                      QT_TRANSLATE_NOOP("BoardBox", "Room wall")};
const Platform::FileDialog kLoadDialog{"Load Frame", "Frame files", "*.frm", "frm"};
const Platform::FileDialog kSaveDialog{"Save Frame", "Frame files", "*.frm", "frm"};

QString latin(const std::string& text) {
    return QString::fromLatin1(text.c_str());
}

} // namespace

BoardBox::BoardBox(DialogsContext& state, QWidget* parent)
    : TemplateDialog(state, "BOARDBOX", tr("Baseboard"), kIdOk, parent),
      board_(BaseboardOfFrame(state.frame)), path_(state.frame.FramePath) {
    // Without a path no file holds the frame, so stored_ stays empty and OK will ask for a file.
    if (!path_.empty()) {
        stored_ = state.frame;
    }
    const bool inch = state.units.InchUnits;
    auto* top = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    top->addLayout(columns, 1);

    plan_ = new BoardPlan(board_, this);
    // The plan works in millimetres whatever the display unit: 304.8 mm is one foot, and dragging
    // snaps to one inch or to 50 mm.
    plan_->gridSpacing = inch ? 304.8 : 100.0;
    plan_->snapStep = inch ? kInchToMm : 50.0;
    plan_->setToolTip(tr("Drag a corner of the marked shape; hold Shift for whole "
                         "millimetres"));
    // A drag writes the corner straight into the board. showCorner then refreshes the two fields
    // with filling_ set, so the new text doesn't run cornerTyped and parse a rounded value back
    // over the dragged one.
    plan_->cornerMoved = [this](int corner, BoardPoint at) {
        BoardShape* shape = current();
        if (shape == nullptr || corner < 0 || corner >= static_cast<int>(shape->corners.size())) {
            return;
        }
        shape->corners[static_cast<size_t>(corner)] = at;
        showCorner(corner);
        changed();
    };
    // currentCorner_ is set here as well as in eventFilter, because a field that already has the
    // focus gets no new FocusIn event. Corner 3 has its x field at 1700 + 2 * 3 = 1706.
    plan_->cornerPicked = [this](int corner) {
        currentCorner_ = corner;
        if (QWidget* edit = control(kFirstCorner + 2 * corner)) {
            edit->setFocus(Qt::MouseFocusReason);
        }
    };
    columns->addWidget(plan_, 1);

    auto* side = new QVBoxLayout;
    columns->addLayout(side);
    auto* shapeGroup = new QGroupBox(tr("Shapes"), this);
    auto* shapeColumn = new QVBoxLayout(shapeGroup);
    shapes_ = new QListWidget(shapeGroup);
    SetControlId(shapes_, kShapes);
    shapes_->setMaximumHeight(110);
    // Only a row picked by the user goes on; filling_ holds back the signals that showShapes and
    // selectShape cause themselves.
    connect(shapes_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!filling_ && row != current_) {
            selectShape(row);
        }
    });
    shapeColumn->addWidget(shapes_);
    auto* adds = new QGridLayout;
    adds->addWidget(addButton(kAddRectangle, tr("&Rectangle")), 0, 0);
    adds->addWidget(addButton(kAddL, tr("&L shape")), 0, 1);
    adds->addWidget(addButton(kAddU, tr("&U shape")), 0, 2);
    adds->addWidget(addButton(kAddPolygon, tr("&Polygon")), 1, 0);
    adds->addWidget(addButton(kRemoveShape, tr("Re&move")), 1, 2);
    shapeColumn->addLayout(adds);
    auto* kinds = new QHBoxLayout;
    const char* roleTexts[] = {QT_TR_NOOP("Board &edge"), QT_TR_NOOP("&Opening"),
                               QT_TR_NOOP("Room &wall")};
    for (size_t i = 0; i < roles_.size(); ++i) {
        roles_[i] = new QRadioButton(tr(roleTexts[i]), shapeGroup);
        SetControlId(roles_[i], kFirstRole + static_cast<int>(i));
        // A change of role toggles two buttons, one off and one on; only the one going on writes.
        // Its index is cast to FrameRole, so the buttons must stand in the order of that enum.
        connect(roles_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on && !filling_ && current()) {
                current()->role = static_cast<FrameRole>(i);
                changed();
            }
        });
        kinds->addWidget(roles_[i]);
    }
    shapeColumn->addLayout(kinds);
    closed_ = new QCheckBox(tr("Clo&sed: the last corner joins the first"), shapeGroup);
    SetControlId(closed_, kClosed);
    connect(closed_, &QCheckBox::toggled, this, [this](bool on) {
        if (!filling_ && current()) {
            current()->closed = on;
            changed();
        }
    });
    shapeColumn->addWidget(closed_);
    side->addWidget(shapeGroup);

    auto* cornerGroup =
        new QGroupBox(tr("Corners (%1)").arg(inch ? tr("inch") : QStringLiteral("mm")), this);
    auto* cornerColumn = new QVBoxLayout(cornerGroup);
    auto* scroll = new QScrollArea(cornerGroup);
    // showCorners finds the scroll area by this name, so the two must agree.
    scroll->setObjectName(QStringLiteral("corners"));
    scroll->setWidgetResizable(true);
    scroll->setMinimumHeight(150);
    cornerColumn->addWidget(scroll, 1);
    auto* cornerButtons = new QHBoxLayout;
    cornerButtons->addWidget(addButton(kAddCorner, tr("Add co&rner")));
    cornerButtons->addWidget(addButton(kRemoveCorner, tr("Remove cor&ner")));
    cornerButtons->addStretch();
    cornerColumn->addLayout(cornerButtons);
    side->addWidget(cornerGroup, 1);

    summary_ = addLabel(kSummary, QString());
    summary_->setWordWrap(true);
    top->addWidget(summary_);
    useForNew_ = new QCheckBox(tr("Use for new la&youts: File New starts on this board"), this);
    SetControlId(useForNew_, kUseForNew);
    // The test for an empty path keeps a frame without a file from matching a setting that is
    // empty too.
    useForNew_->setChecked(!path_.empty() && path_ == state.dialogs.NewLayoutFrame);
    top->addWidget(useForNew_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(addButton(kIdCalc, tr("&Calc")));
    buttons->addWidget(addButton(kLoad, tr("&Load...")));
    buttons->addWidget(addButton(kSaveAs, tr("Save &As...")));
    buttons->addStretch();
    addButtons(buttons, {{kIdOk, tr("OK")}, {kIdCancel, tr("Cancel")}});
    top->addLayout(buttons);

    // Comes last because selectShape fills the role buttons, the closed box, the list, the corner
    // fields and the summary, and looks buttons up by id; all of them must exist by now.
    selectShape(board_.empty() ? -1 : 0);
}

// Gives nullptr when no shape is selected. The pointer leads into board_, so it must not be kept
// across adding, removing or loading shapes.
BoardShape* BoardBox::current() {
    return current_ >= 0 && current_ < static_cast<int>(board_.size())
               ? &board_[static_cast<size_t>(current_)]
               : nullptr;
}

void BoardBox::command(int id) {
    // Cancel is handled before the corner fields are read, so an expression that fails can't keep
    // the box open.
    if (id == kIdCancel) {
        TemplateDialog::command(id);
        return;
    }
    // The other commands work on corners that are up to date, and stop here while a field fails.
    // Calc has no case below because this call is all it does: it evaluates the fields and fills
    // the results beside them.
    if (!takeCorners()) {
        return;
    }
    switch (id) {
    case kAddRectangle:
        addShape(RectangleShape(0, 0, 2000, 1200));
        break;
    case kAddL:
        addShape(LShape(0, 0, 2400, 1800, 600));
        break;
    case kAddU:
        addShape(UShape(0, 0, 3000, 2000, 600));
        break;
    case kAddPolygon:
        addShape({FrameRole::Edge, {{0, 0}, {1000, 0}, {500, 800}}});
        break;
    case kRemoveShape:
        if (current()) {
            board_.erase(board_.begin() + current_);
            // The shape that moves into the gap is selected next, or the new last one: removing
            // index 2 of three gives min(2, 1) = 1, and removing the only shape gives -1, no
            // selection.
            const int next = std::min(current_, static_cast<int>(board_.size()) - 1);
            // The fields still show the removed shape. With no current shape, takeCorners in
            // selectShape returns at once instead of writing them into the shape now at that
            // index.
            current_ = -1;
            changed();
            selectShape(next);
        }
        break;
    case kAddCorner:
        if (BoardShape* shape = current(); shape && !shape->corners.empty()) {
            // Halfway along the side after the marked corner, where a new corner disturbs least.
            const size_t n = shape->corners.size();
            // With no corner marked the last one counts, and the side after it wraps round to
            // corner 0. For the new polygon that is from (500, 800) to (0, 0), so (250, 400) goes
            // in as the fourth corner.
            const size_t at = currentCorner_ >= 0 ? static_cast<size_t>(currentCorner_) : n - 1;
            const BoardPoint a = shape->corners[at];
            const BoardPoint b = shape->corners[(at + 1) % n];
            shape->corners.insert(shape->corners.begin() + static_cast<long>(at + 1),
                                  {std::round((a.x + b.x) / 2), std::round((a.y + b.y) / 2)});
            currentCorner_ = static_cast<int>(at + 1);
            showCorners();
            changed();
        }
        break;
    case kRemoveCorner:
        if (BoardShape* shape = current(); shape && !shape->corners.empty()) {
            // With no corner marked the last one goes, and currentCorner_ stays -1.
            const size_t at = currentCorner_ >= 0 ? static_cast<size_t>(currentCorner_)
                                                  : shape->corners.size() - 1;
            shape->corners.erase(shape->corners.begin() + static_cast<long>(at));
            // Keeps the mark in range: removing corner 3 of four leaves three, so the mark moves
            // to min(3, 2) = 2.
            currentCorner_ = std::min(currentCorner_, static_cast<int>(shape->corners.size()) - 1);
            showCorners();
            changed();
        }
        break;
    case kLoad:
        load();
        break;
    case kSaveAs:
        saveAs();
        break;
    case kIdOk:
        finish();
        break;
    default:
        break;
    }
}

// The new shape goes to the end, so the indices of the others hold. The refit comes after the
// selection because the shape may lie outside the part of the world shown so far.
void BoardBox::addShape(BoardShape shape) {
    board_.push_back(std::move(shape));
    changed();
    selectShape(static_cast<int>(board_.size()) - 1);
    plan_->refit();
}

void BoardBox::selectShape(int index) {
    // Leaving a shape first takes its typed corners. If one fails the selection stays, and the
    // list, which has already moved to the new row, is set back under filling_ so that this
    // doesn't start another selection.
    if (index != current_ && !takeCorners()) {
        filling_ = true;
        shapes_->setCurrentRow(current_);
        filling_ = false;
        return;
    }
    // A mark belongs to one shape's corners, so it is dropped with the change of shape.
    current_ = index;
    currentCorner_ = -1;
    filling_ = true;
    const BoardShape* shape = current();
    for (size_t i = 0; i < roles_.size(); ++i) {
        roles_[i]->setEnabled(shape != nullptr);
        roles_[i]->setChecked(shape && static_cast<size_t>(shape->role) == i);
    }
    closed_->setEnabled(shape != nullptr);
    // With no shape the box is disabled and shows the checked state.
    closed_->setChecked(shape == nullptr || shape->closed);
    // filling_ is a flag and not a count: showShapes and showCorner clear it on return. They are
    // therefore called after this block, not inside it.
    filling_ = false;
    showShapes();
    showCorners();
    showSummary();
}

void BoardBox::showShapes() {
    // Clearing and refilling the list moves its current row, which would otherwise select shapes
    // on the way.
    filling_ = true;
    shapes_->clear();
    for (size_t i = 0; i < board_.size(); ++i) {
        const BoardShape& shape = board_[i];
        // A row reads like "2. Opening, 4 corners, open"; the last part appears only for a shape
        // that isn't closed.
        shapes_->addItem(tr("%1. %2, %3 corners%4")
                             .arg(i + 1)
                             .arg(tr(kRoleNames[static_cast<size_t>(shape.role)]))
                             .arg(shape.corners.size())
                             .arg(shape.closed ? QString() : tr(", open")));
    }
    shapes_->setCurrentRow(current_);
    filling_ = false;
    // These three act on the selected shape and are of no use without one.
    for (int id : {kRemoveShape, kAddCorner, kRemoveCorner}) {
        control(id)->setEnabled(current() != nullptr);
    }
}

// Builds the corner fields anew, since their number changes with the shape. Call it after any
// change to the selection or to the number of corners; showCorner is enough when only values
// change.
void BoardBox::showCorners() {
    auto* scroll = findChild<QScrollArea*>(QStringLiteral("corners"));
    // takeWidget hands the old pane to the caller, so it is deleted here. Its fields must be gone
    // before new ones take the same ids, or a lookup by id could find an old one.
    delete scroll->takeWidget();
    cornerPane_ = new QWidget;
    cornerGrid_ = new QGridLayout(cornerPane_);
    // In the dialog from the start, so that its fields are found by their ids.
    scroll->setWidget(cornerPane_);
    cornerGrid_->setColumnStretch(1, 1);
    cornerGrid_->setColumnStretch(3, 1);
    // Columns 2 and 4 hold the results; the minimum width keeps room for them while they are
    // empty.
    cornerGrid_->setColumnMinimumWidth(2, 52);
    cornerGrid_->setColumnMinimumWidth(4, 52);
    cornerGrid_->addWidget(new QLabel(QStringLiteral("x"), cornerPane_), 0, 1);
    cornerGrid_->addWidget(new QLabel(QStringLiteral("y"), cornerPane_), 0, 3);
    const BoardShape* shape = current();
    const int count = shape ? static_cast<int>(shape->corners.size()) : 0;
    for (int c = 0; c < count; ++c) {
        cornerGrid_->addWidget(new QLabel(QString::number(c + 1), cornerPane_), c + 1, 0);
        for (int axis = 0; axis < 2; ++axis) {
            auto* edit = new QLineEdit(cornerPane_);
            // The y field of corner 2 gets 1700 + 4 + 1 = 1705 and its result 1905; eventFilter
            // and takeCorners reckon back from these numbers.
            SetControlId(edit, kFirstCorner + 2 * c + axis);
            edit->setMaxLength(kFieldLength);
            // Lets eventFilter see the focus arrive, so that moving through the fields also moves
            // the mark on the plan.
            edit->installEventFilter(this);
            // textChanged fires for text set by code too, and setText leaves the modified flag
            // off. Setting the flag here makes cornerTyped and takeCorners read the field either
            // way.
            connect(edit, &QLineEdit::textChanged, this, [this, c, edit] {
                if (!filling_) {
                    edit->setModified(true);
                    cornerTyped(c);
                }
            });
            auto* result = new QLabel(cornerPane_);
            SetControlId(result, kFirstResult + 2 * c + axis);
            cornerGrid_->addWidget(edit, c + 1, 1 + 2 * axis);
            cornerGrid_->addWidget(result, c + 1, 2 + 2 * axis);
        }
        // Needs both fields of the corner in place, since it finds them by id.
        showCorner(c);
    }
    // The empty row below the last corner takes the spare height, so the others stay together at
    // the top.
    cornerGrid_->setRowStretch(count + 1, 1);
    plan_->setCurrent(current_, currentCorner_);
}

// Writes one corner from the board into its two fields, in the display unit, and clears the old
// results. The index isn't checked here, so callers must pass one that the current shape has.
void BoardBox::showCorner(int corner) {
    const BoardShape* shape = current();
    if (shape == nullptr) {
        return;
    }
    const BoardPoint& p = shape->corners[static_cast<size_t>(corner)];
    const bool inch = state().units.InchUnits;
    filling_ = true;
    for (int axis = 0; axis < 2; ++axis) {
        const double mm = axis == 0 ? p.x : p.y;
        if (auto* edit = qobject_cast<QLineEdit*>(control(kFirstCorner + 2 * corner + axis))) {
            edit->setText(latin(BoardNumberText(inch ? mm / kInchToMm : mm)));
            // Marks the text as merely shown. takeCorners then leaves the corner alone instead of
            // reading back a text that may be rounded.
            edit->setModified(false);
        }
        if (auto* result = qobject_cast<QLabel*>(control(kFirstResult + 2 * corner + axis))) {
            result->clear();
        }
    }
    filling_ = false;
}

bool BoardBox::takeCorners() {
    BoardShape* shape = current();
    // No shape means nothing to fail, so commands such as adding the first shape can go on.
    if (shape == nullptr) {
        return true;
    }
    bool allGood = true;
    for (size_t c = 0; c < shape->corners.size(); ++c) {
        for (int axis = 0; axis < 2; ++axis) {
            const int editId = kFirstCorner + 2 * static_cast<int>(c) + axis;
            double value = 0.0;
            // A failure doesn't end the loop: the remaining fields are still evaluated, so each
            // bad one gets its mark, and the good ones are stored even when the answer is false.
            // The result id is the field's plus 200, as 1905 for 1705.
            if (EvalField(*this, editId, editId - kFirstCorner + kFirstResult, value, true) != 0) {
                allGood = false;
                continue;
            }
            // Fields left as they were shown keep the corner's own value, which may be finer.
            auto* edit = qobject_cast<QLineEdit*>(control(editId));
            if (edit && edit->isModified()) {
                (axis == 0 ? shape->corners[c].x : shape->corners[c].y) = value;
            }
        }
    }
    // changed() isn't needed here: a field becomes modified by typing, and cornerTyped has already
    // called it then.
    return allGood;
}

// Follows the typing so that the plan moves along with it. An expression that can't be evaluated
// yet, such as one half typed, leaves the corner at its last good value. Typing 10 with inches as
// the unit stores 254 mm.
void BoardBox::cornerTyped(int corner) {
    BoardShape* shape = current();
    if (shape == nullptr) {
        return;
    }
    const bool inch = state().units.InchUnits;
    for (int axis = 0; axis < 2; ++axis) {
        auto* edit = qobject_cast<QLineEdit*>(control(kFirstCorner + 2 * corner + axis));
        // The other axis may hold a rounded text that nobody touched; skipping it keeps its exact
        // value.
        if (edit == nullptr || !edit->isModified()) {
            continue;
        }
        const Evaluation result = EvalExpression(state(), edit->text().toLatin1().toStdString());
        if (result.status == 0) {
            (axis == 0 ? shape->corners[static_cast<size_t>(corner)].x
                       : shape->corners[static_cast<size_t>(corner)].y) =
                inch ? result.value * kInchToMm : result.value;
        }
    }
    currentCorner_ = corner;
    plan_->setCurrent(current_, currentCorner_);
    changed();
}

// Every edit of the board must end here. Without the reset, OK would take the frame from the file
// and lose the edit. The plan is only redrawn and not refitted, so its scale holds still during a
// drag.
void BoardBox::changed() {
    stored_.reset();
    showSummary();
    plan_->update();
}

void BoardBox::showSummary() {
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    // The first corner sets all four bounds. Starting from the zeros instead would stretch an edge
    // that runs from 500 to 2500 to a width of 2500 rather than 2000. Openings and walls don't
    // count.
    bool any = false;
    for (const BoardShape& shape : board_) {
        if (shape.role != FrameRole::Edge) {
            continue;
        }
        for (const BoardPoint& p : shape.corners) {
            minX = any ? std::min(minX, p.x) : p.x;
            minY = any ? std::min(minY, p.y) : p.y;
            maxX = any ? std::max(maxX, p.x) : p.x;
            maxY = any ? std::max(maxY, p.y) : p.y;
            any = true;
        }
    }
    const bool inch = state().units.InchUnits;
    QString text = any ? tr("The board covers %1 × %2 %3")
                             .arg(latin(FormatLength(maxX - minX, 0, inch)))
                             .arg(latin(FormatLength(maxY - minY, 0, inch)))
                             .arg(inch ? tr("inch") : QStringLiteral("mm"))
                       : tr("No board edge yet");
    const int elements = FrameElementsNeeded(board_);
    text +=
        tr("; it takes %1 of the %2 elements a frame holds.").arg(elements).arg(kMaxFrameElements);
    // stored_ is set only together with a path, so path_ names the file whenever this holds.
    if (stored_) {
        text += tr(" Saved in %1.").arg(QFileInfo(QString::fromStdString(path_)).fileName());
    } else {
        text += tr(" Not saved yet: OK asks for a file.");
    }
    summary_->setText(text);
}

// Checks the board before asking for a name, so that no file is chosen for a board that can't be
// saved. A false answer means a problem, a cancelled dialog or a failed write, and finish() then
// keeps the box open.
bool BoardBox::saveAs() {
    const std::string problem = BaseboardProblem(board_);
    if (!problem.empty()) {
        ReportError(*state().platform, "%s", problem.c_str());
        return false;
    }
    const std::optional<std::string> path = state().platform->chooseSaveFile(kSaveDialog);
    return path && saveTo(*path, FrameOfBaseboard(board_));
}

bool BoardBox::saveTo(const std::string& path, const Frame& frame) {
    WriteFailure failure;
    if (WriteFileAtomically(path, FrameFileText(frame), &failure) != WriteResult::Written) {
        ReportError(*state().platform, "Cannot save frame %s\n%s", path.c_str(),
                    WriteFailureReason(path, failure).c_str());
        return false;
    }
    // Path and stored frame change only after the write has succeeded; a failure leaves the box as
    // it was, still unsaved if it was so before.
    path_ = path;
    stored_ = frame;
    stored_->FramePath = path;
    showSummary();
    return true;
}

void BoardBox::load() {
    const std::optional<std::string> path = state().platform->chooseOpenFile(kLoadDialog);
    if (!path) {
        return;
    }
    Frame frame;
    // Only a file that couldn't be opened leaves the present board in place.
    if (ReadFrameFile(*state().platform, frame, *path) == FrameNotOpened) {
        return;
    }
    // What the file drew before any fault stays, as Load Frame keeps it.
    frame.FramePath = *path;
    board_ = BaseboardOfFrame(frame);
    path_ = *path;
    stored_ = frame;
    // The fields still belong to the old board. Without a current shape selectShape doesn't read
    // them into the new one.
    current_ = -1;
    selectShape(board_.empty() ? -1 : 0);
    plan_->refit();
}

void BoardBox::finish() {
    // A board without a file is saved first; if that fails or is cancelled the box stays open.
    // Past this point stored_ holds a frame, which the lines below rely on.
    if (!stored_ && !saveAs()) {
        return;
    }
    const Frame& shown = state().frame;
    // Pressing OK on an unchanged board must not add a step to the history. The path and the count
    // are compared first and the full text last.
    const bool same = shown.FramePath == stored_->FramePath &&
                      shown.FrameCount == stored_->FrameCount &&
                      FrameFileText(shown) == FrameFileText(*stored_);
    if (!same) {
        ReplaceFrame(state(), *stored_, "Baseboard");
    }
    std::string& forNew = state().dialogs.NewLayoutFrame;
    if (useForNew_->isChecked()) {
        forNew = stored_->FramePath;
    } else if (forNew == stored_->FramePath) {
        forNew.clear();
    }
    done(1);
}

bool BoardBox::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        // Both fields of a corner give its index, as the integer division drops the axis: 1705
        // gives 5 / 2 = 2. The event is then passed on, so the field still takes the focus.
        const QVariant id = watched->property(kControlIdProperty);
        if (id.isValid() && id.toInt() >= kFirstCorner && id.toInt() < kFirstResult) {
            currentCorner_ = (id.toInt() - kFirstCorner) / 2;
            plan_->setCurrent(current_, currentCorner_);
        }
    }
    return TemplateDialog::eventFilter(watched, event);
}
