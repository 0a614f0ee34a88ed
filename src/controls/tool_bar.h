// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/tool_bar_buttons.h"

#include <QColor>
#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>
#include <span>
#include <vector>

class QAction;
class QMenu;

// The program's own button bar: a row of 24 x 22 buttons with 16 x 15 glyphs, in the system's
// button colours. It sits along the top of its parent, full width, 27 pixels tall with a
// one-pixel border; the requests below keep their message's name in the comment. When it is
// too narrow for all the buttons, an overflow button at its right end lists the rest. On a
// screen of finer pixels every button is drawn at the screen's resolution.
class ToolBarControl : public QWidget {
    Q_OBJECT

public:
    static constexpr int Height = 27;

    ToolBarControl(QWidget* parent, int controlId);

    int controlId() const { return controlId_; }
    const ToolBarButtons& rules() const { return rules_; }

    // TBM_ADDBITMAP: the picture is a resource path; answers the first glyph's index.
    int addBitmap(int count, const QString& resource);
    int addButtons(std::span<const ToolBarButton> buttons);   // TBM_ADDBUTTONS
    int insertButton(int index, const ToolBarButton& button); // TBM_INSERTBUTTON
    int deleteButton(int index);                              // TBM_DELETEBUTTON
    std::optional<ToolBarButton> button(int index) const;     // TBM_GETBUTTON
    int buttonCount() const { return rules_.buttonCount(); }  // TBM_BUTTONCOUNT
    int commandToIndex(int command) const;                    // TBM_COMMANDTOINDEX
    int enableButton(int command, bool on);                   // TBM_ENABLE
    int checkButton(int command, bool on);                    // TBM_CHECK
    int pressButton(int command, bool on);                    // TBM_PRESS
    int hideButton(int command, bool on);                     // TBM_HIDE
    int setIndeterminate(int command, bool on);               // TBM_INDETERMINATE
    int markButton(int command, bool on);                     // TBM_MARK
    int isButtonEnabled(int command) const;                   // TBM_ISENABLED
    int isButtonChecked(int command) const;                   // TBM_ISCHECKED
    int isButtonPressed(int command) const;                   // TBM_ISPRESSED
    int isButtonHidden(int command) const;                    // TBM_ISHIDDEN
    int isButtonIndeterminate(int command) const;             // TBM_ISINDETERMINATE
    int isButtonMarked(int command) const;                    // TBM_ISMARKED
    int setState(int command, int state);                     // TBM_SETSTATE
    int buttonState(int command) const;                       // TBM_GETSTATE
    // Any of the requests above that take a command, an index or nothing, by number.
    int send(int message, int argument, int value = 0);

    // Where button index is painted, in widget coordinates (the client area starts one pixel in,
    // inside the border).
    QRect buttonGeometry(int index) const;

    QSize sizeHint() const override;

    // Where the overflow button sits while the bar is too narrow for all its buttons; an
    // empty rectangle while every button shows.
    QRect overflowGeometry() const;
    // Whether that button is left off the bar and reached through the overflow button.
    bool isOverflowed(int index) const;
    // The overflow menu names each button by this text of its command.
    void setCommandText(std::function<QString(int command)> text) {
        commandText_ = std::move(text);
    }
    // Shows the overflow menu below the button and gives the item chosen, or null; tests
    // replace QMenu::exec.
    using MenuRunner = std::function<QAction*(QMenu& menu, QPoint globalPos)>;
    void setMenuRunner(MenuRunner runner) { menuRunner_ = std::move(runner); }
    // The text shown when the mouse rests on a button, from its command; empty for none.
    void setToolTipSource(std::function<QString(int command)> source) {
        toolTipSource_ = std::move(source);
    }

signals:
    // With the control id: the left button went down (513) or up (515) on a button.
    void notification(int command, int code);
    // A click completed (state after it), or a right click (state plus 0x80).
    void commandTriggered(int command, int state);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    template <typename Change> int changed(Change change);
    QImage buttonImage(int index, std::uint8_t state);
    void paintOverflowButton(QPainter& painter);
    void showOverflowMenu();
    void clickButton(int index);
    void repaintButton(int index);
    void emitEvents(const std::vector<ToolBarEvent>& events);
    void followParent();
    void refreshColours();
    const QImage* glyphImage(int bitmap);
    QPoint clientPoint(const QPointF& position) const;
    int buttonTop() const;

    int controlId_;
    ToolBarButtons rules_;
    std::vector<std::optional<QImage>> glyphImages_;
    std::function<QString(int)> commandText_;
    MenuRunner menuRunner_;
    QColor face_, shadow_, highlight_, frame_;
    std::function<QString(int command)> toolTipSource_;
};

// Makes a toolbar on parent with the given bitmap and buttons.
ToolBarControl* ToolBarCreate(QWidget* parent, int controlId, int glyphCount,
                              const QString& bitmapResource,
                              std::span<const ToolBarButton> buttons);
