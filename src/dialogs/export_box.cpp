// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/export_box.h"

#include "platform/platform.h"
#include "platform/qt/control_id.h"
#include "platform/qt/core_texts.h"
#include "platform/reports.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Collects the choices for one export, starting from the given options, and hands them back only
// if they pass the checks in accept. The constructor sets the controls from those options and adds
// the ones that depend on the job: the page fit for a PDF that is not a poster, the resolution for
// a PNG, the sheet count for a poster. ticked reads the controls back into a copy of the options,
// both for the live sheet count and for the final result. The order of the scales here matters,
// since the index into them also gives the button's slot and control id.
constexpr double kScales[] = {1.0, 2.0, 5.0, 10.0, 20.0, 50.0};
constexpr int kIdOk = 1;
constexpr int kIdCancel = 2;

} // namespace

ExportBox::ExportBox(Platform& platform, const ExportOptions& start, QWidget* parent,
                     SheetCounter counter)
    : QDialog(parent), platform_(platform), counter_(std::move(counter)), options_(start) {
    setObjectName(QStringLiteral("EXPORTBOX"));
    setWindowTitle(tr("Export"));
    auto* top = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    top->addLayout(columns);

    auto* scaleGroup = new QGroupBox(tr("Scale"), this);
    auto* scaleColumn = new QVBoxLayout(scaleGroup);
    for (size_t i = 0; i < std::size(kScales); ++i) {
        scales_[i] = new QRadioButton(
            QStringLiteral("1:%1").arg(QString::fromStdString(ScaleText(kScales[i]))), scaleGroup);
        // An exact comparison, so a starting scale that is not in the list ticks none of these
        // buttons.
        scales_[i]->setChecked(start.scale == kScales[i]);
        SetControlId(scales_[i], kFirstScale + static_cast<int>(i));
        scaleColumn->addWidget(scales_[i]);
    }
    // The last of the seven slots, after the six fixed scales; loops over kScales never touch it.
    QRadioButton*& fit = scales_.back();
    fit = new QRadioButton(tr("Fit to one &page"), scaleGroup);
    SetControlId(fit, kFitScale);
    const bool fitAllowed = start.format == ExportFormat::Pdf && start.sheets == PosterPaper::None;
    // A scale of 0 stands for fitting to one page.
    fit->setChecked(fitAllowed && start.scale == 0.0);
    fit->setVisible(fitAllowed);
    scaleColumn->addWidget(fit);
    if (std::none_of(scales_.begin(), scales_.end(),
                     [](QRadioButton* b) { return b->isChecked(); })) {
        // Index 3 is 1:10. It is the fallback when the starting scale is not offered, for example
        // 0 for a PNG, where the page fit is not allowed.
        scales_[3]->setChecked(true);
    }
    columns->addWidget(scaleGroup);

    auto* layerGroup = new QGroupBox(tr("Layers"), this);
    auto* layerGrid = new QGridLayout(layerGroup);
    for (int layer = 0; layer < kLayerCount; ++layer) {
        QCheckBox* box = new QCheckBox(tr("Layer &%1").arg(layer + 1), layerGroup);
        box->setChecked(start.layers[static_cast<size_t>(layer)]);
        SetControlId(box, kFirstLayer + layer);
        // Fills columns of four: index 5, shown as layer 6, lands in row 1 of column 1.
        layerGrid->addWidget(box, layer % 4, layer / 4);
        layers_[static_cast<size_t>(layer)] = box;
    }
    columns->addWidget(layerGroup);

    auto* drawingGroup = new QGroupBox(tr("Track"), this);
    auto* drawingColumn = new QVBoxLayout(drawingGroup);
    rails_ = new QCheckBox(tr("Ra&ils and sleepers"), drawingGroup);
    rails_->setChecked(start.rails);
    SetControlId(rails_, kRails);
    labels_ = new QCheckBox(tr("Piece &names"), drawingGroup);
    labels_->setChecked(start.labels);
    SetControlId(labels_, kLabels);
    drawingColumn->addWidget(rails_);
    drawingColumn->addWidget(labels_);
    drawingColumn->addStretch();
    columns->addWidget(drawingGroup);

    auto* extras = new QHBoxLayout;
    grid_ = new QCheckBox(tr("&Grid"), this);
    grid_->setChecked(start.grid);
    SetControlId(grid_, kGrid);
    frame_ = new QCheckBox(tr("&Frame"), this);
    frame_->setChecked(start.frame);
    SetControlId(frame_, kFrame);
    extras->addWidget(grid_);
    extras->addWidget(frame_);
    extras->addStretch();
    // For other formats dpi_ stays null, which accept uses to skip the resolution check.
    if (start.format == ExportFormat::Png) {
        auto* label = new QLabel(tr("&Resolution (dpi)"), this);
        dpi_ = new QLineEdit(QString::number(start.dpi), this);
        dpi_->setMaxLength(4);
        SetControlId(dpi_, kDpi);
        label->setBuddy(dpi_);
        extras->addWidget(label);
        extras->addWidget(dpi_);
    }
    top->addLayout(extras);

    if (start.sheets != PosterPaper::None && counter_) {
        sheets_ = new QLabel(this);
        SetControlId(sheets_, kSheetCount);
        top->addWidget(sheets_);
        for (QRadioButton* scale : scales_) {
            connect(scale, &QRadioButton::toggled, this, &ExportBox::countSheets);
        }
        for (QCheckBox* layer : layers_) {
            connect(layer, &QCheckBox::toggled, this, &ExportBox::countSheets);
        }
        connect(frame_, &QCheckBox::toggled, this, &ExportBox::countSheets);
        connect(rails_, &QCheckBox::toggled, this, &ExportBox::countSheets);
        // The first count is made by hand, as the controls were set before they were connected.
        countSheets();
    }

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    QPushButton* cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    SetControlId(ok, kIdOk);
    SetControlId(cancel, kIdCancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &ExportBox::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ExportBox::reject);
    top->addWidget(buttons);
}

ExportOptions ExportBox::ticked() const {
    // Starting from a copy keeps what has no control read here, such as the format, the poster
    // paper and the resolution.
    ExportOptions chosen = options_;
    for (size_t i = 0; i < std::size(kScales); ++i) {
        if (scales_[i]->isChecked()) {
            chosen.scale = kScales[i];
        }
    }
    // isHidden tells whether the button itself was hidden, even while the dialog is not on screen,
    // where isVisible would be false for every button.
    if (scales_.back()->isChecked() && !scales_.back()->isHidden()) {
        chosen.scale = 0.0;
    }
    for (int layer = 0; layer < kLayerCount; ++layer) {
        chosen.layers[static_cast<size_t>(layer)] =
            layers_[static_cast<size_t>(layer)]->isChecked();
    }
    chosen.grid = grid_->isChecked();
    chosen.frame = frame_->isChecked();
    chosen.rails = rails_->isChecked();
    chosen.labels = labels_->isChecked();
    return chosen;
}

// A radio button's toggle comes twice, off and on; only the one that is on counts.
void ExportBox::countSheets() {
    // For a check box, or a direct call from the constructor, the cast gives null and the count
    // goes ahead.
    if (const auto* button = qobject_cast<QRadioButton*>(sender());
        button != nullptr && !button->isChecked()) {
        return;
    }
    const std::string count = counter_(ticked());
    sheets_->setText(count.empty() ? QString() : tr("Sheets: %1").arg(ScreenText(count)));
}

// Works on a copy and replaces options_ only at the end, so after a refused OK the dialog stays
// open and options() still gives the earlier choices.
void ExportBox::accept() {
    ExportOptions chosen = ticked();
    if (std::none_of(chosen.layers.begin(), chosen.layers.end(), [](bool on) { return on; })) {
        ReportError(platform_, "Choose at least one layer to export");
        return;
    }
    if (dpi_ != nullptr) {
        bool number = false;
        // An empty text or one such as 300.5 does not convert and is refused like a number out of
        // range.
        const int dpi = dpi_->text().trimmed().toInt(&number);
        if (!number || dpi < kMinExportDpi || dpi > kMaxExportDpi) {
            ReportError(platform_, "The resolution must be a whole number from %d to %d dpi",
                        kMinExportDpi, kMaxExportDpi);
            dpi_->setFocus();
            dpi_->selectAll();
            return;
        }
        // The resolution is taken over here because ticked does not read its field.
        chosen.dpi = dpi;
    }
    options_ = chosen;
    QDialog::accept();
}
