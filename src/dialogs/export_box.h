// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "export/export_options.h"

#include <QDialog>
#include <array>
#include <functional>
#include <string>

class Platform;
class QCheckBox;
class QLabel;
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
    static constexpr int kSheetCount = 740;
    static constexpr int kRails = 750;
    static constexpr int kLabels = 751;

    // What a choice makes of a poster, such as "6 sheets and an overview".
    using SheetCounter = std::function<std::string(const ExportOptions&)>;

    // For a poster, counter names its sheets under the choices, anew as they change.
    ExportBox(Platform& platform, const ExportOptions& start, QWidget* parent,
              SheetCounter counter = {});

    // The choices once the dialog was accepted.
    ExportOptions options() const { return options_; }

    void accept() override;

private:
    // The scale, layers, grid and frame as they are ticked.
    ExportOptions ticked() const;
    void countSheets();

    Platform& platform_;
    SheetCounter counter_;
    QLabel* sheets_ = nullptr;
    ExportOptions options_;
    std::array<QRadioButton*, 7> scales_{};
    std::array<QCheckBox*, kLayerCount> layers_{};
    QCheckBox* grid_ = nullptr;
    QCheckBox* frame_ = nullptr;
    QLineEdit* dpi_ = nullptr;
    QCheckBox* rails_ = nullptr;
    QCheckBox* labels_ = nullptr;
};
