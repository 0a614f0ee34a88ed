// SPDX-License-Identifier: GPL-3.0-or-later

#include "check/qt/check_window.h"

#include "platform/qt/core_texts.h"
#include "platform/wait_cursor.h"
#include "view/baseboard.h"
#include "view/view_context.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// Builds the window that runs the layout check and lists its findings, a line of text for each.
// The spin boxes' limits are read only when runCheck() runs, so editing them changes nothing until
// then, and the list stays empty until the first run. runCheck() fills lines_ and list_ in the
// same order, so a row number in the list is also the index in lines_ that yields the node to
// emit.
CheckWindow::CheckWindow(ViewContext& state, QWidget* parent)
    : QWidget(parent, Qt::Tool), state_(state), maxGrade_(new QDoubleSpinBox(this)),
      clearance_(new QDoubleSpinBox(this)), boardMargin_(new QDoubleSpinBox(this)),
      list_(new QListWidget(this)), summary_(new QLabel(this)) {
    setObjectName(QStringLiteral("CheckWindow"));
    setWindowTitle(tr("Check Layout"));
    maxGrade_->setObjectName(QStringLiteral("CheckMaxGrade"));
    maxGrade_->setRange(0.1, 100.0);
    maxGrade_->setDecimals(1);
    maxGrade_->setSingleStep(0.5);
    maxGrade_->setSuffix(QStringLiteral(" %"));
    maxGrade_->setValue(CheckLimits{}.maxGrade);
    clearance_->setObjectName(QStringLiteral("CheckClearance"));
    clearance_->setRange(0.0, 10000.0);
    clearance_->setDecimals(1);
    clearance_->setSuffix(QStringLiteral(" mm"));
    // Read once, here: with a gauge of 16.5 the box starts at 66.0 mm, and a later change of gauge
    // leaves it alone.
    clearance_->setValue(4.0 * state.library.TrackGauge);
    boardMargin_->setObjectName(QStringLiteral("CheckBoardMargin"));
    boardMargin_->setRange(0.0, 10000.0);
    boardMargin_->setDecimals(1);
    boardMargin_->setSuffix(QStringLiteral(" mm"));
    boardMargin_->setValue(BoardLimits{}.margin);
    auto* again = new QPushButton(tr("Check &Again"), this);
    again->setObjectName(QStringLiteral("CheckAgain"));
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("Steepest grade:"), this));
    row->addWidget(maxGrade_);
    row->addWidget(new QLabel(tr("Clearance:"), this));
    row->addWidget(clearance_);
    row->addWidget(new QLabel(tr("Board margin:"), this));
    row->addWidget(boardMargin_);
    row->addStretch(1);
    row->addWidget(again);
    list_->setObjectName(QStringLiteral("CheckList"));
    // Lines of one height, so that a long list is laid out without measuring each of them.
    list_->setUniformItemSizes(true);
    summary_->setObjectName(QStringLiteral("CheckSummary"));
    summary_->setWordWrap(true);
    auto* column = new QVBoxLayout(this);
    column->addLayout(row);
    column->addWidget(list_, 1);
    column->addWidget(summary_);
    connect(again, &QPushButton::clicked, this, &CheckWindow::runCheck);
    // Clearing the list reports row -1, which the lower bound drops. The closing "and ... more"
    // lines carry node 0, so receivers of nodeChosen can get 0.
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row < static_cast<int>(lines_.size())) {
            emit nodeChosen(lines_[static_cast<size_t>(row)].node);
        }
    });
    resize(760, 340);
}

void CheckWindow::hideEvent(QHideEvent* event) {
    // Only the check's working memory goes; lines_ and the list stay, so rows still choose their
    // nodes when the window is shown again.
    workspace_.releaseMemory();
    QWidget::hideEvent(event);
}

void CheckWindow::runCheck() {
    const WaitCursorScope wait(*state_.platform);
    CheckLimits limits{maxGrade_->value(), clearance_->value()};
    // Open ends are judged by the same tolerance as the join settings in the state.
    limits.tolerance = state_.join.tolerance;
    const CheckReport report = CheckTrack(state_, limits, workspace_,
                                          {BaseboardOfFrame(state_.frame), boardMargin_->value()});
    // The unit is fixed into the texts here, so a change of units shows only after the next check.
    lines_ = CheckLines(report, state_.units.InchUnits);
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(lines_.size()));
    for (const CheckLine& line : lines_) {
        texts.append(ScreenText(line.text));
    }
    list_->clear();
    list_->addItems(texts);
    summary_->setText(ScreenText(CheckSummary(report)));
}
