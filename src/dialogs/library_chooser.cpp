// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/library_chooser.h"

#include "catalogue/catalogue_scales.h"
#include "platform/qt/file_names.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <set>

namespace {

// Adds a list of track libraries to the "Load track" file dialog. AddLibraryChooser() switches
// that dialog to Qt's own widgets, extends its name filters and puts a LibraryChooser in a new
// grid column. The chooser makes one row per entry and keeps the file path in the row's data;
// filter() hides rows by scale, and choose() passes the selected path to the file dialog and
// accepts it. The dialog is the chooser's parent and so outlives its use of dialog_.
constexpr int kPathRole = Qt::UserRole;
// Only marked for translation here; the constructor and filter() both pass it through tr(). They
// must keep doing so alike, since filter() recognises this choice by comparing the translated
// text.
constexpr const char* kAllScales = QT_TRANSLATE_NOOP("LibraryChooser", "All scales");

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

QString sourceName(LibraryEntry::Source source) {
    switch (source) {
    case LibraryEntry::Shipped:
        return QStringLiteral("Ferrovel");
    case LibraryEntry::Users:
        return LibraryChooser::tr("Yours");
    // Leaves the switch for the final return, which also serves a value outside the enumeration,
    // so the function returns a name in every case.
    case LibraryEntry::Catalogue:
        break;
    }
    return LibraryChooser::tr("Catalogue, to import");
}

} // namespace

LibraryChooser::LibraryChooser(std::vector<LibraryEntry> entries, QFileDialog& dialog)
    : QWidget(&dialog), entries_(std::move(entries)), dialog_(dialog), scales_(new QComboBox(this)),
      list_(new QTreeWidget(this)) {
    setObjectName(QStringLiteral("LibraryChooser"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("Libraries found:"), this), 1);
    top->addWidget(scales_);
    layout->addLayout(top);

    // The set removes duplicates and sorts the names. Entries without a scale add no choice, and
    // their rows show up under "All scales" alone, because an empty text equals no other choice.
    std::set<QString> scales;
    for (const LibraryEntry& entry : entries_) {
        if (!entry.scale.empty()) {
            scales.insert(text(entry.scale));
        }
    }
    scales_->addItem(tr(kAllScales));
    for (const QString& scale : scales) {
        scales_->addItem(scale);
    }
    list_->setColumnCount(5);
    list_->setHeaderLabels({tr("Library"), tr("Scale"), tr("Maker"), tr("Pieces"), tr("From")});
    list_->setRootIsDecorated(false);
    // Rows stay in the order in which the entries were passed in.
    list_->setSortingEnabled(false);
    for (const LibraryEntry& entry : entries_) {
        auto* item =
            new QTreeWidgetItem(list_, {text(entry.title), text(entry.scale), text(entry.maker),
                                        QString::number(entry.pieces), sourceName(entry.source)});
        // choose() reads the path back from this role, so titles need not be unique.
        item->setData(0, kPathRole, PathToQt(entry.path));
        item->setToolTip(0, PathToQt(entry.path));
        item->setTextAlignment(3, Qt::AlignRight);
    }
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    list_->header()->setSectionResizeMode(0, QHeaderView::Interactive);
    list_->header()->resizeSection(0, 240);
    list_->header()->setSectionResizeMode(2, QHeaderView::Interactive);
    list_->header()->resizeSection(2, 140);
    list_->setTextElideMode(Qt::ElideRight);
    list_->setMinimumWidth(600);
    layout->addWidget(list_, 1);
    auto* use = new QPushButton(tr("&Use this library"), this);
    use->setEnabled(false);
    layout->addWidget(use, 0, Qt::AlignRight);

    // Connected after the combo box has been filled, so filter() does not run during construction.
    // Nothing needs hiding then, as the first choice is "All scales".
    connect(scales_, &QComboBox::currentTextChanged, this, &LibraryChooser::filter);
    connect(list_, &QTreeWidget::itemActivated, this, &LibraryChooser::choose);
    connect(list_, &QTreeWidget::itemSelectionChanged, this,
            [this, use] { use->setEnabled(!list_->selectedItems().isEmpty()); });
    connect(use, &QPushButton::clicked, this, &LibraryChooser::choose);
}

void LibraryChooser::filter() {
    const QString scale = scales_->currentText();
    for (int i = 0; i < list_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list_->topLevelItem(i);
        // Column 1 holds the scale: with "H0" chosen, a row reading "N" is hidden and one reading
        // "H0" is shown again.
        item->setHidden(scale != tr(kAllScales) && item->text(1) != scale);
    }
}

void LibraryChooser::choose() {
    const QList<QTreeWidgetItem*> selected = list_->selectedItems();
    if (selected.isEmpty()) {
        return;
    }
    // The whole path in the name field, as if typed, picks the file in any folder at once.
    const QString path = selected.front()->data(0, kPathRole).toString();
    // "fileNameEdit" is the object name Qt gives the name field inside its own file dialog;
    // selectFile() is the fallback should no such field be found.
    if (auto* name = dialog_.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
        name->setText(path);
    } else {
        dialog_.selectFile(path);
    }
    // accept() is protected in QFileDialog but public in QDialog, hence the cast. The call is
    // virtual, so QFileDialog's own handling of the chosen name still runs.
    static_cast<QDialog&>(dialog_).accept();
}

void AddLibraryChooser(QFileDialog& dialog) {
    if (dialog.objectName() != QLatin1String("Load track")) {
        return;
    }
    // Must precede the use of layout() below: a native dialog has no Qt grid to put the chooser
    // into.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    QStringList filters = dialog.nameFilters();
    filters << LibraryChooser::tr("Catalogues") + QStringLiteral(" (*.xtp *.XTP)");
    dialog.setNameFilters(filters);
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    // Without a grid the dialog still works and keeps the added catalogue filter; it just gets no
    // list.
    if (grid == nullptr) {
        return;
    }
    auto* chooser = new LibraryChooser(FindLibraries(kCatalogueFolder), dialog);
    // columnCount() is the index of the first free column, and the chooser spans the existing
    // rows: in a grid of 4 rows and 3 columns it takes column 3 across 4 rows.
    grid->addWidget(chooser, 0, grid->columnCount(), grid->rowCount(), 1);
}
