// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/export_commands.h"

#include "app/command_window.h"
#include "dialogs/export_box.h"
#include "export/export_drawing.h"
#include "export/model_export.h"
#include "export/qt/export_writers.h"
#include "platform/reports.h"
#include "platform/wait_cursor.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>
#include <array>

namespace {

// Asks for a file and a format, gathers the export options and writes the file. ExportCommand gets
// a Target from chooseTarget, fills in its options from the window's state, by way of the options
// box for drawings, and hands it to writeExport. ExportPartsListCommand goes straight from a save
// dialog to writeExport. Backing out of a dialog ends the command with nothing written.
struct ExportType {
    const char* description;
    const char* patterns;
    ExportFormat format;
    PosterPaper sheets;
};

// The order matters: the dialog's filters are made row by row, and the place of the chosen filter
// is used as an index into this table. The three PDF rows share a pattern and a format, and differ
// only in description and sheets.
constexpr std::array<ExportType, 8> kTypes{{
    {QT_TRANSLATE_NOOP("Export", "PDF files"), "*.pdf", ExportFormat::Pdf, PosterPaper::None},
    {QT_TRANSLATE_NOOP("Export", "Poster PDF on A4 sheets"), "*.pdf", ExportFormat::Pdf,
     PosterPaper::A4},
    {QT_TRANSLATE_NOOP("Export", "Poster PDF on A3 sheets"), "*.pdf", ExportFormat::Pdf,
     PosterPaper::A3},
    {QT_TRANSLATE_NOOP("Export", "SVG files"), "*.svg", ExportFormat::Svg, PosterPaper::None},
    {QT_TRANSLATE_NOOP("Export", "PNG files"), "*.png", ExportFormat::Png, PosterPaper::None},
    {QT_TRANSLATE_NOOP("Export", "CSV parts lists"), "*.csv", ExportFormat::Csv, PosterPaper::None},
    {QT_TRANSLATE_NOOP("Export", "glTF 3D models"), "*.glb", ExportFormat::Glb, PosterPaper::None},
    {QT_TRANSLATE_NOOP("Export", "STL 3D models"), "*.stl", ExportFormat::Stl, PosterPaper::None},
}};

struct Target {
    std::string path;
    ExportOptions options;
};

// The path and its type: the extension typed, or else the chosen filter's, which is added.
std::optional<Target> chooseTarget(CommandWindow& window) {
    QStringList filters;
    for (const ExportType& type : kTypes) {
        // Translated here, as the table holds only the English sources; the same strings are
        // searched again once the dialog closes.
        filters << QStringLiteral("%1 (%2)").arg(
            QCoreApplication::translate("Export", type.description), QLatin1String(type.patterns));
    }
    QFileDialog box(&window.dialogParent(), QCoreApplication::translate("Export", "Export"),
                    QString(), filters.join(QStringLiteral(";;")));
    // Scripts name the dialog by its English title, in any language.
    box.setObjectName(QStringLiteral("Export"));
    box.setAcceptMode(QFileDialog::AcceptSave);
    box.setFileMode(QFileDialog::AnyFile);
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    // indexOf gives -1 when the selected filter is not in the list; the first row, plain PDF, then
    // stands in, which keeps the index within the table.
    const qsizetype index = std::max<qsizetype>(filters.indexOf(box.selectedNameFilter()), 0);
    const ExportType& chosen = kTypes[static_cast<size_t>(index)];
    Target target{box.selectedFiles().constFirst().toStdString(), {}};
    target.options.format = chosen.format;
    target.options.sheets = chosen.sheets;
    // A known extension in the name outranks the filter. "plan.svg" under the A4 poster filter
    // becomes a plain SVG without sheets, while "plan.pdf" under the same filter agrees with it
    // and keeps the A4 sheets. A name whose extension is not known gets the filter's added.
    const std::optional<ExportFormat> typed = FormatOfPath(target.path);
    if (!typed) {
        target.path += std::string(".") + ExtensionOf(chosen.format);
        // The dialog only knew the name as typed, so a file that already has the extended name
        // must be asked about here.
        if (QFileInfo::exists(QString::fromStdString(target.path)) &&
            !window.state().platform->askYesNo(FormatText(
                "%s already exists.\nDo you want to replace it?",
                QFileInfo(QString::fromStdString(target.path)).fileName().toStdString().c_str()))) {
            return std::nullopt;
        }
    } else if (*typed != chosen.format) {
        target.options.format = *typed;
        target.options.sheets = PosterPaper::None;
    }
    return target;
}

// The wait cursor lasts for the whole function. An empty message from WriteExportFile means
// success, and only then is the result read for labels that were left out.
void writeExport(CommandWindow& window, const Target& target) {
    AppState& state = window.state();
    WaitCursorScope wait(*state.platform);
    ExportResult result;
    const std::string message = WriteExportFile(state, target.options, target.path, &result);
    if (!message.empty()) {
        ReportError(*state.platform, "%s", message.c_str());
        return;
    }
    // Said on the message pane, as it leaves the file as good as written.
    const std::string leftOut = LabelsLeftOutText(result);
    if (!leftOut.empty()) {
        SetStatusText(state,
                      QFileInfo(QString::fromStdString(target.path)).fileName().toStdString() +
                          ": " + leftOut);
    }
}

} // namespace

void ExportCommand(CommandWindow& window, const CommandEvent&) {
    std::optional<Target> target = chooseTarget(window);
    if (!target) {
        return;
    }
    AppState& state = window.state();
    if (IsModelFormat(target->options.format)) {
        // The model shows the layers that the view shows; it has no scale, page or resolution.
        target->options.layers = state.layout.LayerShown;
    } else if (target->options.format != ExportFormat::Csv) {
        // Drawings start from the print and display settings in use now, with the format and
        // sheets already chosen. The box edits this copy, so cancelling leaves the settings alone,
        // and its answer replaces the target's options as a whole. CSV takes neither branch and is
        // written with the options as they are.
        ExportOptions start = target->options;
        start.scale = state.print.PrintScale;
        start.layers = state.layout.LayerShown;
        start.grid = state.display.ShowGrid;
        start.frame = state.display.ShowFrame;
        start.rails = state.display.ShowRails;
        start.labels = state.print.PrintPieceNames;
        ExportBox box(
            *state.platform, start, &window.dialogParent(),
            [&state](const ExportOptions& options) { return PosterSheetCount(state, options); });
        if (box.exec() != QDialog::Accepted) {
            return;
        }
        target->options = box.options();
    }
    writeExport(window, *target);
}

// The format is set to CSV whatever extension the path has, and the other options keep their
// defaults.
void ExportPartsListCommand(CommandWindow& window, const CommandEvent&) {
    const std::optional<std::string> path = window.state().platform->chooseSaveFile(
        {"Export Parts List", "CSV parts lists", "*.csv", "csv"});
    if (!path) {
        return;
    }
    Target target{*path, {}};
    target.options.format = ExportFormat::Csv;
    writeExport(window, target);
}
