// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dialogs/template_dialog.h"
#include "view/baseboard.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

class BoardPlan;
class QCheckBox;
class QGridLayout;
class QLabel;
class QListWidget;
class QRadioButton;

// "Edit &Baseboard...": the frame as shapes (board edges, openings, room walls), each corner an
// expression in the display unit, or dragged on the plan. OK puts the board in place of the
// frame as one step of the history; a board that no file holds yet is saved first, since the
// layout only names its frame file. "Use for new layouts" makes File New start on the board.
class BoardBox : public TemplateDialog {
    Q_OBJECT

public:
    static constexpr int kShapes = 1601;
    static constexpr int kFirstRole = 1611; // board edge, opening, room wall
    static constexpr int kClosed = 1614;
    static constexpr int kAddRectangle = 1621;
    static constexpr int kAddL = 1622;
    static constexpr int kAddU = 1623;
    static constexpr int kAddPolygon = 1624;
    static constexpr int kRemoveShape = 1625;
    static constexpr int kAddCorner = 1631;
    static constexpr int kRemoveCorner = 1632;
    static constexpr int kSummary = 1641;
    static constexpr int kLoad = 1651;
    static constexpr int kSaveAs = 1652;
    static constexpr int kUseForNew = 1653;
    // Corner n (from 0): x in kFirstCorner + 2n, y in the one after; the results beside them
    // in kFirstResult + 2n and the one after.
    static constexpr int kFirstCorner = 1700;
    static constexpr int kFirstResult = 1900;

    BoardBox(DialogsContext& state, QWidget* parent);

    void command(int id) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addShape(BoardShape shape);
    void selectShape(int index);
    void showShapes();
    void showCorners();
    void showCorner(int corner);
    void showSummary();
    // Every corner field evaluated into the shape, as the calculator does; false, with "Error"
    // beside the fields that failed, when one did.
    bool takeCorners();
    void cornerTyped(int corner);
    void changed();
    bool saveAs();
    bool saveTo(const std::string& path, const Frame& frame);
    void load();
    void finish();
    BoardShape* current();

    Baseboard board_;
    int current_ = -1;
    int currentCorner_ = -1;
    std::string path_;
    // The frame as a file holds it, while nothing has changed since it was read or written.
    std::optional<Frame> stored_;
    bool filling_ = false;

    BoardPlan* plan_ = nullptr;
    QListWidget* shapes_ = nullptr;
    std::array<QRadioButton*, 3> roles_{};
    QCheckBox* closed_ = nullptr;
    QCheckBox* useForNew_ = nullptr;
    QWidget* cornerPane_ = nullptr;
    QGridLayout* cornerGrid_ = nullptr;
    QLabel* summary_ = nullptr;
};
