// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/catalogue_import_dialog.h"

#include "catalogue/library_list.h"
#include "catalogue/load_catalogue.h"
#include "files/atomic_file.h"
#include "platform/qt/control_id.h"
#include "platform/qt/core_texts.h"
#include "platform/qt/file_names.h"
#include "platform/qt/message_box.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Shows an imported catalogue as a tree of tickable pieces and writes the ticked ones as a track
// library. RunCatalogueImport loads the catalogue, gives up with a warning when there is nothing
// to offer, and otherwise runs the dialog. The constructor fills the tree and ticks what fits;
// from then on each change in the tree goes through showRows, which counts the rows and enables or
// disables saving. items_ runs parallel to import_.pieces, so the ticks that chosen reads line up
// with the pieces for both counting and writing. A path reaches the caller only after a successful
// write.
QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// A keyword without a case here gives an empty text, so the piece's library line then shows only
// its numbers.
const char* keywordOf(LibraryKeyword keyword) {
    switch (keyword) {
    case LibraryKeyword::Straight:
        return "straight";
    case LibraryKeyword::Curve:
        return "curve";
    case LibraryKeyword::Turnout:
        return "turnout";
    case LibraryKeyword::TurnoutB:
        return "turnoutb";
    case LibraryKeyword::Turnout3:
        return "turnout3";
    case LibraryKeyword::Cross:
        return "cross";
    case LibraryKeyword::Turntable:
        return "turntable";
    default:
        return "";
    }
}

void warn(QWidget* parent, const QString& message) {
    ShowMessage(parent, message, kAppName, QMessageBox::Warning, QMessageBox::Ok);
}

} // namespace

// The arguments are moved into the members, so the body must read import_ and cataloguePath_ and
// not the parameters.
CatalogueImportDialog::CatalogueImportDialog(CatalogueImport import, std::string cataloguePath,
                                             QWidget* parent)
    : QDialog(parent), import_(std::move(import)), cataloguePath_(std::move(cataloguePath)),
      pieces_(new QTreeWidget(this)), rows_(new QLabel(this)),
      save_(new QPushButton(tr("Save as library..."), this)) {
    setObjectName(QStringLiteral("CatalogueImport"));
    setWindowTitle(tr("Import track from %1").arg(QFileInfo(PathToQt(cataloguePath_)).fileName()));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(text(import_.title), this);
    title->setWordWrap(true);
    layout->addWidget(title);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    pieces_->setObjectName(QStringLiteral("Pieces"));
    pieces_->setColumnCount(3);
    pieces_->setHeaderLabels({tr("Piece"), tr("Library line"), tr("Description")});
    // One slot for each heading, filled when its first piece turns up. A heading without pieces
    // gets no row, and the rows follow the pieces: groups 2, 0, 2 give the row for heading 2
    // first, then the one for heading 0.
    std::vector<QTreeWidgetItem*> groups(import_.headings.size(), nullptr);
    for (const ImportedPiece& piece : import_.pieces) {
        // The reference lets the new row be stored back into its slot. The index is not checked,
        // so piece.group must be a valid index into the headings.
        QTreeWidgetItem*& group = groups[static_cast<size_t>(piece.group)];
        if (group == nullptr) {
            group = new QTreeWidgetItem(pieces_,
                                        {text(import_.headings[static_cast<size_t>(piece.group)])});
            // With the automatic tristate a tick on the heading sets all its pieces, and a mixed
            // group shows as partly ticked.
            group->setFlags(group->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
            group->setExpanded(true);
        }
        auto* item = new QTreeWidgetItem(
            group, {text(piece.name),
                    QStringLiteral("%1 %2").arg(keywordOf(piece.keyword), text(piece.numbers)),
                    text(piece.comment)});
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        items_.push_back(item);
    }
    // Every piece is ticked while the ticked ones fit in the table.
    std::vector<bool> ticked(import_.pieces.size(), false);
    // Each piece is tried in turn and dropped again if it overflows the table, but the loop goes
    // on: with 3 rows left, a piece that adds 5 stays unticked while a later one that adds 2 is
    // still taken.
    for (size_t i = 0; i < ticked.size(); ++i) {
        ticked[i] = true;
        if (RowsNeeded(import_, ticked) > kFreeTrackRows) {
            ticked[i] = false;
        }
        items_[i]->setCheckState(0, ticked[i] ? Qt::Checked : Qt::Unchecked);
    }
    pieces_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    splitter->addWidget(pieces_);

    auto* leftOut = new QTreeWidget(this);
    leftOut->setObjectName(QStringLiteral("LeftOut"));
    leftOut->setColumnCount(2);
    leftOut->setHeaderLabels({tr("Left out (%1)").arg(import_.leftOut.size()), tr("Reason")});
    leftOut->setRootIsDecorated(false);
    for (const LeftOutPiece& piece : import_.leftOut) {
        new QTreeWidgetItem(leftOut, {text(piece.label), ScreenText(piece.reason)});
    }
    leftOut->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    splitter->addWidget(leftOut);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 1);
    layout->addWidget(splitter, 1);
    layout->addWidget(rows_);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(save_, QDialogButtonBox::AcceptRole);
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    SetControlId(save_, kIdSaveLibrary);
    SetControlId(cancel, 2);
    save_->setDefault(true);
    connect(save_, &QPushButton::clicked, this, &CatalogueImportDialog::save);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Connected only after the ticks are set, so filling the tree does not recount for every
    // piece; the call below gives the first count.
    connect(pieces_, &QTreeWidget::itemChanged, this, &CatalogueImportDialog::showRows);
    showRows();
    resize(760, 620);
}

std::vector<bool> CatalogueImportDialog::chosen() const {
    std::vector<bool> ticked;
    for (const QTreeWidgetItem* item : items_) {
        ticked.push_back(item->checkState(0) == Qt::Checked);
    }
    return ticked;
}

void CatalogueImportDialog::showRows() {
    const std::vector<bool> ticked = chosen();
    const int rows = RowsNeeded(import_, ticked);
    const auto count = std::count(ticked.begin(), ticked.end(), true);
    const bool fits = rows <= kFreeTrackRows;
    rows_->setText(tr("%1 of %2 pieces chosen: they use %3 of the library's %4 "
                      "places%5")
                       .arg(count)
                       .arg(ticked.size())
                       .arg(rows)
                       .arg(kFreeTrackRows)
                       .arg(fits ? tr(".") : tr(", too many.")));
    rows_->setStyleSheet(fits ? QString() : QStringLiteral("color: #b00000"));
    // Saving needs at least one piece and a selection that fits, so save itself does not test for
    // either.
    save_->setEnabled(fits && count > 0);
}

void CatalogueImportDialog::save() {
    const QString folder = PathToQt(UserLibraryFolder());
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
    }
    QFileDialog box(this, tr("Save library"),
                    QDir(folder).filePath(PathToQt(LibraryFileNameFor(cataloguePath_))),
                    tr("Track files") + QStringLiteral(" (*.trk)"));
    box.setAcceptMode(QFileDialog::AcceptSave);
    box.setFileMode(QFileDialog::AnyFile);
    box.setDefaultSuffix(QStringLiteral("trk"));
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) {
        // Cancelling the file choice returns to the import dialog with its ticks unchanged.
        return;
    }
    const std::string path = PathFromQt(box.selectedFiles().constFirst());
    LibrarySource source;
    source.fileName = PathFromQt(QFileInfo(PathToQt(cataloguePath_)).fileName());
    const std::vector<bool> ticked = chosen();
    // A single unticked piece is enough for the library to be marked as a selection; a full import
    // leaves the field untouched.
    if (std::find(ticked.begin(), ticked.end(), false) != ticked.end()) {
        source.selection = "A selection of the catalogue's pieces, chosen in the import.";
    }
    WriteFailure failure;
    if (WriteFileAtomically(path, WriteCatalogueLibrary(import_, ticked, source), &failure) !=
        WriteResult::Written) {
        warn(this, tr("Cannot save %1\n%2")
                       .arg(PathToQt(path), PathToQt(WriteFailureReason(path, failure))));
        // After a failed write the dialog stays open, so the user can try another place without
        // ticking the pieces again.
        return;
    }
    // Set only once the file is written; RunCatalogueImport goes by this and not by the result of
    // exec.
    saved_ = path;
    accept();
}

std::optional<std::string> RunCatalogueImport(QWidget* parent, const std::string& path) {
    LoadedCatalogue loaded = LoadCatalogue(path);
    // Two cases end here: the catalogue could not be loaded, which brings its own error, or it
    // loaded but gave no usable piece, which gets a fixed reason.
    if (!loaded.import || loaded.import->pieces.empty()) {
        const QString why = loaded.import
                                ? CatalogueImportDialog::tr("none of its pieces can be converted")
                                : ScreenText(loaded.error);
        warn(parent, CatalogueImportDialog::tr("Cannot import %1:\n%2")
                         .arg(QFileInfo(PathToQt(path)).fileName(), why));
        return std::nullopt;
    }
    CatalogueImportDialog dialog(std::move(*loaded.import), path, parent);
    dialog.exec();
    // The return type is a value, so the path is copied out before the dialog is destroyed.
    return dialog.savedLibrary();
}
