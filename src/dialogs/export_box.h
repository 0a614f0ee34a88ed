// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "export/export_options.h"

#include <QDialog>
#include <array>

class Platform;
class QCheckBox;
class QLineEdit;
class QRadioButton;

// The choices for one export of the plan: scale, layers, grid and frame, the drawing of the
// track and its names, and for a PNG its resolution. It starts from what the view shows and the
// print scale.
class ExportBox : public QDialog {
    Q_OBJECT

public:
    static constexpr int kFirstScale = 701; // 1:1, 1:2, 1:5, 1:10, 1:20, 1:50
    static constexpr int kFitScale = 707;
    static constexpr int kFirstLayer = 711; // layers 1..8
    static constexpr int kGrid = 720;
    static constexpr int kFrame = 721;
    static constexpr int kDpi = 730;
    static constexpr int kRails = 750;
    static constexpr int kLabels = 751;

    ExportBox(Platform& platform, const ExportOptions& start, QWidget* parent);

    // The choices once the dialog was accepted.
    ExportOptions options() const { return options_; }

    void accept() override;

private:
    Platform& platform_;
    ExportOptions options_;
    std::array<QRadioButton*, 7> scales_{};
    std::array<QCheckBox*, kLayerCount> layers_{};
    QCheckBox* grid_ = nullptr;
    QCheckBox* frame_ = nullptr;
    QLineEdit* dpi_ = nullptr;
    QCheckBox* rails_ = nullptr;
    QCheckBox* labels_ = nullptr;
};
