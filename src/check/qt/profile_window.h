// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "check/height_profile.h"

#include <QWidget>
#include <cstdint>
#include <map>

class QComboBox;
class QLabel;
struct ViewContext;
struct TrackNode;

// The plot of the profile; a click near a node's mark chooses that node.
class ProfilePlot : public QWidget {
    Q_OBJECT

public:
    explicit ProfilePlot(QWidget* parent = nullptr);
    void show(const Profile& profile, bool inchUnits, int32_t currentNode);
    ProfileFrame frame() const { return {0, 0, width(), height()}; }

signals:
    void nodeClicked(int32_t number);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    Profile profile_;
    bool inch_ = false;
    int32_t current_ = 0;
};

// Height against station from a node along its main line, beside the layout view. It keeps
// its start while the current node stays or moves along the line it shows, and starts again
// from the current node when that moves elsewhere.
class ProfileWindow : public QWidget {
    Q_OBJECT

public:
    explicit ProfileWindow(ViewContext& state, QWidget* parent = nullptr);

    // Starts the profile at the node, with every turnout along its main line.
    void showFrom(const TrackNode* node);
    // After any change of the layout, the units or the current node.
    void refresh();
    const Profile& profile() const { return profile_; }
    ProfilePlot* plot() const { return plot_; }

signals:
    void nodeChosen(int32_t number);

private:
    void fillForks();
    void chooseWay(int way);

    ViewContext& state_;
    int32_t start_ = 0;
    // The current node at the last refresh: the profile starts again only when it moves off.
    int32_t lastCurrent_ = 0;
    std::map<int32_t, int> choices_;
    Profile profile_;
    QLabel* title_;
    QComboBox* forks_;
    QComboBox* ways_;
    ProfilePlot* plot_;
};
