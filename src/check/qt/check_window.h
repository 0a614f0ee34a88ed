// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "check/track_check.h"

#include <QWidget>
#include <cstdint>
#include <vector>

class QDoubleSpinBox;
class QLabel;
class QListWidget;
struct ViewContext;

// The list of the layout check; selecting a line makes its node the current node.
class CheckWindow : public QWidget {
    Q_OBJECT

public:
    explicit CheckWindow(ViewContext& state, QWidget* parent = nullptr);

    // Checks the layout as it is now and lists what was found.
    void runCheck();
    QListWidget* list() const { return list_; }
    QLabel* summary() const { return summary_; }

signals:
    void nodeChosen(int32_t number);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    ViewContext& state_;
    // Kept while the window lives, so that checking again starts no threads, and while it is
    // shown, so that it takes no fresh memory.
    CheckWorkspace workspace_;
    std::vector<CheckLine> lines_;
    QDoubleSpinBox* maxGrade_;
    QDoubleSpinBox* clearance_;
    QDoubleSpinBox* boardMargin_;
    QListWidget* list_;
    QLabel* summary_;
};
