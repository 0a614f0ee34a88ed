// SPDX-License-Identifier: GPL-3.0-or-later

#include "automation/qt/script_runner.h"

#include "app/command_table.h"
#include "app/main_window.h"
#include "automation/layout_dump.h"
#include "automation/qt/synthetic_input.h"
#include "calc/expression.h"
#include "check/qt/check_window.h"
#include "check/qt/profile_window.h"
#include "controls/status_bar.h"
#include "controls/tool_bar.h"
#include "library/line_reader.h"
#include "platform/reports.h"
#include "trackmenu/qt/track_menu.h"
#include "view/qt/layout_view.h"
#include "view/view_transform.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QScrollBar>
#include <filesystem>
#include <vector>

namespace {

// Plays a script against the main window. load reads and checks every line first, so a bad one
// stops the script before anything runs; run then performs the lines in order and lets events
// settle after each. perform turns an action into synthetic input, a window command, a line of
// output or an entry in the answer queues, and returns an empty string or the reason it failed.
// Queued answers have to come before the line that opens their box. A failure noted in answers_
// while a line runs is reported under that line's number.
const MenuHit* findMarker(const TrackMenuState& menu, const std::string& name, int variant,
                          const QRect& inside) {
    for (int i = 0; i < menu.MenuHitCount; ++i) {
        const MenuHit& hit = menu.MenuHits[i];
        if (hit.row != nullptr && hit.row->name == name && hit.row->variant == variant &&
            inside.contains(hit.x, hit.y)) {
            return &hit;
        }
    }
    return nullptr;
}

// Ids are checked before anything runs, as a menu shows only the commands there are.
std::string unknownCommand(const ScriptAction& action) {
    // Only a command, or a popup line that chooses an item, is looked up here. A toolbar line is
    // checked against the toolbar when it runs.
    if (action.verb != ScriptAction::Command &&
        (action.verb != ScriptAction::Popup || action.none)) {
        return {};
    }
    const CommandRow* command = FindCommand(action.command);
    if (command == nullptr) {
        return "no command " + std::to_string(CommandId(action.command));
    }
    if (command->handler == nullptr) {
        return "command " + std::to_string(CommandId(action.command)) + " cannot be carried out";
    }
    return {};
}

} // namespace

ScriptRunner::ScriptRunner(MainWindow& window, std::ostream& out, std::ostream& err)
    : window_(window), out_(out), err_(err), answers_(err) {
    // The handler captures this object, so the destructor has to clear it before the window can
    // beep again.
    window_.platform().setBeepHandler([this] { err_ << "beep\n"; });
}

ScriptRunner::~ScriptRunner() {
    window_.platform().setBeepHandler({});
}

bool ScriptRunner::load(std::istream& script, const std::string& name) {
    std::string text;
    size_t taken = 0;
    std::string refusal;
    // Lines that yield no action are counted too, so that a reported number matches the line in
    // the script.
    for (int number = 1;; ++number) {
        // False means either the end of the script or a refused line; only a non-empty refusal
        // tells them apart.
        if (!ReadScriptLine(script, text, taken, refusal)) {
            if (!refusal.empty()) {
                err_ << "script:" << number << ": " << name << ": " << refusal << '\n';
                return false;
            }
            break;
        }
        const ScriptParse parse = ParseScriptLine(text);
        const std::string error =
            parse.action ? unknownCommand(*parse.action) : std::string(parse.error);
        if (!error.empty()) {
            err_ << "script:" << number << ": " << error << '\n';
            return false;
        }
        // A line with neither an action nor an error has nothing to run and is left out of lines_.
        if (parse.action) {
            lines_.push_back({number, *parse.action});
        }
    }
    return true;
}

int ScriptRunner::run() {
    settle();
    // Wheel, swipe and drag lines do nothing when there is no view, so the children are laid out
    // here if the first events have not brought one.
    if (window_.layoutView() == nullptr) {
        window_.layoutChildren();
    }
    for (const Line& line : lines_) {
        std::string failure = perform(line.action);
        settle();
        if (failure.empty()) {
            // Asked only after settle(), since a dialog may be answered while those events are
            // processed. A reason from perform itself comes first.
            failure = answers_.takeFailure();
        }
        if (!failure.empty()) {
            err_ << "script:" << line.number << ": " << failure << '\n';
            return 2;
        }
        // Flushed line by line, so that whoever reads the output has it before the next action
        // starts.
        out_.flush();
        // After File Exit there is nothing left to drive.
        if (!window_.isVisible()) {
            // Lines after the window has closed are skipped, and the status is still 0.
            break;
        }
    }
    return 0;
}

// As a window manager does, the main window gets the focus back once a dialog has gone.
void ScriptRunner::settle() {
    if (QApplication::activeWindow() == nullptr) {
        window_.activateWindow();
    }
    // Handling events can post new ones, such as a repaint after a resize, so several passes are
    // made; the fixed count ends the wait even if events keep coming.
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
    }
}

std::string ScriptRunner::perform(const ScriptAction& action) {
    AppState& state = window_.state();
    switch (action.verb) {
    case ScriptAction::Command:
        // As a menu does when it opens, the items first show what can be chosen now.
        window_.syncControls();
        // A command for which there is no menu item passes this test and is dispatched.
        if (const QAction* item = window_.commandAction(action.command);
            item && !item->isEnabled()) {
            return "command " + std::to_string(CommandId(action.command)) + " is disabled";
        }
        // Delivered as an event, as a chosen menu item is, so that a command that fails is
        // caught and reported where any other event's failure is.
        QMetaObject::invokeMethod(
            &window_, [this, id = action.command] { window_.dispatchCommand(id); },
            Qt::QueuedConnection);
        // Runs the call just posted without waiting for the event loop, so perform goes on only
        // once the command, and any dialog it runs with exec(), has ended.
        QCoreApplication::sendPostedEvents(&window_, QEvent::MetaCall);
        return {};
    case ScriptAction::Key:
        PressKey(&window_, action.text);
        return {};
    case ScriptAction::Toolbar:
        return clickToolbar(action.command, action.right);
    case ScriptAction::TrackMenu:
        return clickTrackMenu(action.text, action.variant);
    case ScriptAction::Click:
        return clickView(action.x, action.y, action.right ? Qt::RightButton : Qt::LeftButton,
                         action.shift ? Qt::ShiftModifier : Qt::NoModifier);
    case ScriptAction::Wheel:
        if (LayoutView* view = window_.layoutView()) {
            Qt::KeyboardModifiers modifiers = Qt::NoModifier;
            // Ctrl wins when the action has both Ctrl and Shift.
            if (action.ctrl) {
                modifiers = Qt::ControlModifier;
            } else if (action.shift) {
                modifiers = Qt::ShiftModifier;
            }
            WheelAt(view->viewport(), viewPoint(action.x, action.y), action.notches, modifiers);
        }
        return {};
    case ScriptAction::Swipe:
        if (LayoutView* view = window_.layoutView()) {
            SwipeAt(view->viewport(), viewPoint(action.x, action.y),
                    QPoint(action.slideX, action.slideY));
        }
        return {};
    case ScriptAction::Drag:
        if (LayoutView* view = window_.layoutView()) {
            DragAt(view->viewport(), viewPoint(action.x, action.y), viewPoint(action.x2, action.y2),
                   action.middle ? Qt::MiddleButton : Qt::LeftButton);
        }
        return {};
    case ScriptAction::Drop:
        // A relative name is taken from the current directory of the process, and parts such as
        // ".." are resolved in the text alone.
        DropFileOn(&window_, std::filesystem::absolute(action.text).lexically_normal().string());
        return {};
    case ScriptAction::Where: {
        const QPoint at = viewPoint(action.x, action.y);
        out_ << at.x() << ' ' << at.y() << '\n';
        return {};
    }
    case ScriptAction::Pixel: {
        LayoutView* view = window_.layoutView();
        if (view == nullptr) {
            return "no layout view";
        }
        const QPoint at = viewPoint(action.x, action.y);
        // grab() renders the viewport afresh instead of reading the screen, so another window
        // lying over it does not change the colour.
        const QColor colour = view->viewport()->grab().toImage().pixelColor(at);
        out_ << colour.red() << ' ' << colour.green() << ' ' << colour.blue() << '\n';
        return {};
    }
    case ScriptAction::Size:
        // A maximised or minimised window is first brought back to normal, so that the size given
        // applies to what is shown.
        window_.showNormal();
        window_.resize(action.width, action.height);
        return {};
    // This and the next four verbs only fill queues and cannot fail here; whether an entry fits
    // shows when a later line opens its box, dialog or popup.
    case ScriptAction::Answer:
        answers_.queueAnswer(action.text);
        return {};
    case ScriptAction::File:
        answers_.queueFile(action.text);
        return {};
    case ScriptAction::Printer:
        answers_.queuePrinter(action.text, action.copies);
        return {};
    case ScriptAction::Dialog:
        answers_.queueDialog(action.steps);
        return {};
    case ScriptAction::Popup:
        // Without an id the popup is closed with nothing chosen, and that is not reported as a
        // cancellation.
        answers_.queuePopup(action.none ? std::nullopt
                                        : std::optional<int>(CommandId(action.command)));
        return {};
    case ScriptAction::Status:
        out_ << window_.statusBarControl()->text(action.pane).toStdString() << '\n';
        return {};
    case ScriptAction::Title:
        out_ << window_.windowTitle().toStdString() << '\n';
        return {};
    case ScriptAction::Eval: {
        const Evaluation result = EvalExpression(state, action.text);
        // An expression that fails is a result too: status 3 writes "error 3", and the script goes
        // on.
        out_ << (result.status == 0 ? FormatText("value %.10g", result.value)
                                    : FormatText("error %d", result.status))
             << '\n';
        return {};
    }
    case ScriptAction::Dump:
        out_ << DumpLayout(state.layout);
        return {};
    case ScriptAction::Snapshot: {
        // Variant 1 is the profile, 2 the check and any other the main window. The casts give the
        // branches one pointer type.
        QWidget* shown = action.variant == 1   ? static_cast<QWidget*>(window_.profileWindow())
                         : action.variant == 2 ? static_cast<QWidget*>(window_.checkWindow())
                                               : &window_;
        if (shown == nullptr || !shown->isVisible()) {
            return action.variant == 1 ? "the profile is not shown" : "the check is not shown";
        }
        // The image format follows from the file name's suffix, so a suffix Qt cannot write also
        // fails here.
        if (!shown->grab().save(QString::fromStdString(action.text))) {
            return "cannot write " + QuotedText(action.text);
        }
        return {};
    }
    case ScriptAction::ProfileClick: {
        ProfileWindow* profile = window_.profileWindow();
        if (profile == nullptr || !profile->isVisible()) {
            return "the profile is not shown";
        }
        ProfilePlot* plot = profile->plot();
        // The position is given in the profile's own terms and turned into a pixel with the plot's
        // present frame, so the same values can land elsewhere after a resize.
        const ProfilePixel at =
            ProfilePixelAt(profile->profile(), plot->frame(), action.x, action.y);
        ClickAt(plot, QPoint(at.x, at.y), Qt::LeftButton, Qt::NoModifier);
        return {};
    }
    }
    return {};
}

std::string ScriptRunner::clickToolbar(Command command, bool right) {
    ToolBarControl* toolbar = window_.toolbar();
    // No toolbar and no button for the command both give a negative index, and so the same
    // message.
    const int index = toolbar != nullptr ? toolbar->commandToIndex(CommandId(command)) : -1;
    if (index < 0) {
        return "no toolbar button for command " + std::to_string(CommandId(command));
    }
    ClickAt(toolbar, toolbar->buttonGeometry(index).center(),
            right ? Qt::RightButton : Qt::LeftButton);
    return {};
}

// Markers exist only for the rows the last paint showed, so the pane is scrolled up, then
// down, a page at a time, until the marker lies inside it.
std::string ScriptRunner::clickTrackMenu(const std::string& name, int variant) {
    TrackMenu* menu = window_.trackMenu();
    if (menu == nullptr) {
        return "the track menu is not shown";
    }
    QWidget* pane = menu->viewport();
    QScrollBar* bar = menu->verticalScrollBar();
    // A reference, not a copy: scrolling and repainting below change the hits and the scroll
    // position that are read through it.
    const TrackMenuState& rows = window_.state().trackMenu;
    for (const auto step : {QAbstractSlider::SliderNoAction, QAbstractSlider::SliderPageStepSub,
                            QAbstractSlider::SliderPageStepAdd}) {
        for (int pages = 0; pages < 1000; ++pages) {
            const int before = rows.MenuScrollPos;
            if (step != QAbstractSlider::SliderNoAction) {
                bar->triggerAction(step);
            }
            // repaint() paints before it returns, where update() would only ask for it, so the
            // markers searched next belong to the new position.
            pane->repaint();
            if (const MenuHit* hit = findMarker(rows, name, variant, pane->rect())) {
                ClickAt(pane, QPoint(hit->x, hit->y), Qt::LeftButton);
                return {};
            }
            // A page step that leaves the position as it was has reached the end. With the pane
            // already at the top, the upward pass stops after one try and the downward pass
            // begins.
            if (step == QAbstractSlider::SliderNoAction || rows.MenuScrollPos == before) {
                break;
            }
        }
    }
    return "no track menu marker for \"" + QuotedText(name) + "\" " + std::to_string(variant);
}

std::string ScriptRunner::clickView(double x, double y, Qt::MouseButton button,
                                    Qt::KeyboardModifiers modifiers) {
    LayoutView* view = window_.layoutView();
    const QPoint at = viewPoint(x, y);
    // The pixel comes from the view state and not from the widget, so it can be worked out before
    // the null test. A point outside the viewport is refused; the view is not scrolled to it.
    if (view == nullptr || !view->viewport()->rect().contains(at)) {
        return "the point is not in the layout view";
    }
    // Set before the click, as the popup opens while the click is handled. The view may outlive
    // the answers, and the popup then chooses nothing.
    view->setPopupRunner([answers = QPointer<ScriptAnswers>(&answers_)](QMenu& menu, QPoint) {
        return answers ? answers->choosePopup(menu) : nullptr;
    });
    ClickAt(view->viewport(), at, button, modifiers);
    return {};
}

QPoint ScriptRunner::viewPoint(double x, double y) const {
    // Read anew on each call, because an earlier line may have scrolled or zoomed the view.
    const ViewState& transform = window_.state().view;
    return {WorldToWinX(transform, x), WorldToWinY(transform, y)};
}
