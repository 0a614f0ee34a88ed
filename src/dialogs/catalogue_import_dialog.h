// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue/catalogue_import.h"

#include <QDialog>
#include <optional>
#include <string>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

inline constexpr int kIdSaveLibrary = 1401;

// The pieces of a catalogue that our kinds express, grouped as in the catalogue and each with
// a check box, the rows that the ticked pieces need, and the pieces left out with their
// reasons; "Save as library..." writes the ticked pieces as a track library.
class CatalogueImportDialog : public QDialog {
    Q_OBJECT

public:
    CatalogueImportDialog(CatalogueImport import, std::string cataloguePath, QWidget* parent);

    // The library file written, once the dialog has saved one.
    const std::optional<std::string>& savedLibrary() const { return saved_; }
    std::vector<bool> chosen() const;

private:
    void showRows();
    void save();

    CatalogueImport import_;
    std::string cataloguePath_;
    std::vector<QTreeWidgetItem*> items_;
    QTreeWidget* pieces_;
    QLabel* rows_;
    QPushButton* save_;
    std::optional<std::string> saved_;
};

// Reads the catalogue at path (a warning when it gives no pieces) and runs its import dialog;
// the library saved, if any.
std::optional<std::string> RunCatalogueImport(QWidget* parent, const std::string& path);
