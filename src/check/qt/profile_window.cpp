// SPDX-License-Identifier: GPL-3.0-or-later

#include "check/qt/profile_window.h"

#include "model/nodes.h"
#include "view/qt/qt_canvas.h"
#include "view/view_context.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Plots the heights along a line of track and lets the user pick the way taken at each turnout.
// ProfileWindow::refresh() does the main work: it settles the start node, builds the profile from
// it and choices_, refills both combo boxes and hands the result to the plot. Picking a way stores
// it and refreshes, while picking another turnout only refills the ways. Nodes are remembered by
// number between calls, with 0 for none; onProfile() searches the points by number to tell whether
// the current node is still on the line shown.
bool onProfile(const Profile& profile, int32_t number) {
    for (const ProfilePoint& p : profile.points) {
        if (p.number == number) {
            return true;
        }
    }
    return false;
}

} // namespace

ProfilePlot::ProfilePlot(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ProfilePlot"));
    setMinimumSize(360, 220);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
}

// Hides QWidget::show() for this class: it takes new data and schedules a repaint. The profile is
// copied, so painting and clicks don't depend on the caller's object.
void ProfilePlot::show(const Profile& profile, bool inchUnits, int32_t currentNode) {
    profile_ = profile;
    inch_ = inchUnits;
    current_ = currentNode;
    update();
}

void ProfilePlot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QtCanvas canvas(painter, logicalDpiY(), rect());
    canvas.setFont(Font{"arial", 8});
    DrawProfile(canvas, profile_, frame(), inch_, current_);
}

void ProfilePlot::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const QPoint p = event->position().toPoint();
    // The same frame() as in paintEvent, so that clicks match the marks drawn; 0 means no node was
    // hit.
    if (const int32_t number = ProfileNodeAt(profile_, frame(), p.x(), p.y())) {
        emit nodeClicked(number);
    }
}

ProfileWindow::ProfileWindow(ViewContext& state, QWidget* parent)
    : QWidget(parent, Qt::Tool), state_(state), title_(new QLabel(this)),
      forks_(new QComboBox(this)), ways_(new QComboBox(this)), plot_(new ProfilePlot(this)) {
    setObjectName(QStringLiteral("ProfileWindow"));
    setWindowTitle(tr("Profile"));
    forks_->setObjectName(QStringLiteral("ProfileForks"));
    ways_->setObjectName(QStringLiteral("ProfileWays"));
    auto* row = new QHBoxLayout;
    row->addWidget(title_, 1);
    row->addWidget(new QLabel(tr("Turnout:"), this));
    row->addWidget(forks_);
    row->addWidget(ways_);
    auto* column = new QVBoxLayout(this);
    column->addLayout(row);
    column->addWidget(plot_, 1);
    connect(forks_, &QComboBox::currentIndexChanged, this, [this] { fillForks(); });
    // Unlike currentIndexChanged, activated comes only from the user, so refilling ways_ in code
    // never stores a choice.
    connect(ways_, &QComboBox::activated, this, &ProfileWindow::chooseWay);
    connect(plot_, &ProfilePlot::nodeClicked, this, &ProfileWindow::nodeChosen);
    resize(560, 320);
}

void ProfileWindow::showFrom(const TrackNode* node) {
    start_ = node ? node->number : 0;
    choices_.clear();
    const TrackNode* current = state_.layout.CurNode;
    // Makes refresh() see no move; otherwise a current node off the new line would replace the
    // requested start at once.
    lastCurrent_ = current ? current->number : 0;
    refresh();
}

void ProfileWindow::refresh() {
    const Layout& layout = state_.layout;
    const TrackNode* current = layout.CurNode;
    const int32_t currentNumber = current ? current->number : 0;
    const bool moved = currentNumber != lastCurrent_;
    lastCurrent_ = currentNumber;
    // Looked up afresh each time, so a node that has been deleted gives null and the profile falls
    // back to the current node.
    const TrackNode* start = start_ != 0 ? FindNodeByNumber(layout, start_) : nullptr;
    if (!start) {
        start = current;
        choices_.clear();
    }
    profile_ = BuildProfile(start, choices_, &layout);
    // With nodes 5, 6 and 7 shown, moving from 6 to 7 keeps the start at 5, while moving to 20,
    // off the line, starts again there. Without the test of moved, choosing a way that leaves the
    // current node off the line would also reset the start.
    if (moved && current && !onProfile(profile_, currentNumber)) {
        start = current;
        choices_.clear();
        profile_ = BuildProfile(start, choices_, &layout);
    }
    start_ = start ? start->number : 0;
    title_->setText(start ? tr("From node %1").arg(start_) : QString());
    const QString chosenFork = forks_->currentText();
    {
        // Clearing and adding items would otherwise run fillForks() on a half-filled box; it is
        // called once below instead.
        const QSignalBlocker quiet(forks_);
        forks_->clear();
        for (const ProfileFork& fork : profile_.forks) {
            forks_->addItem(tr("node %1").arg(fork.number), fork.number);
        }
        // Matched by text, as the turnout's index may have shifted; if it is gone, the first one
        // is taken.
        const int again = forks_->findText(chosenFork);
        forks_->setCurrentIndex(again >= 0 ? again : 0);
    }
    fillForks();
    plot_->show(profile_, state_.units.InchUnits, current ? current->number : 0);
}

// Fills ways_ for the turnout selected in forks_.
void ProfileWindow::fillForks() {
    const QSignalBlocker quiet(ways_);
    ways_->clear();
    const int index = forks_->currentIndex();
    forks_->setEnabled(!profile_.forks.empty());
    ways_->setEnabled(index >= 0 && index < static_cast<int>(profile_.forks.size()));
    if (!ways_->isEnabled()) {
        return;
    }
    const ProfileFork& fork = profile_.forks[static_cast<size_t>(index)];
    ways_->addItem(tr("main line"));
    for (int end = 1; end < fork.ends; ++end) {
        ways_->addItem(tr("branch %1").arg(end));
    }
    ways_->setCurrentIndex(fork.chosen);
}

void ProfileWindow::chooseWay(int way) {
    const int index = forks_->currentIndex();
    if (index < 0 || index >= static_cast<int>(profile_.forks.size())) {
        return;
    }
    // Kept by node number, so the choice outlives the rebuilding of profile_.forks.
    choices_[profile_.forks[static_cast<size_t>(index)].number] = way;
    refresh();
}
