// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue/library_list.h"

#include <QWidget>
#include <vector>

class QComboBox;
class QFileDialog;
class QTreeWidget;

// The libraries that the program finds, beside the file dialog of "Load track": its own, the
// user's and the installed catalogues, with scale, maker and piece count, filterable by scale.
// Choosing one picks its file in the dialog.
class LibraryChooser : public QWidget {
    Q_OBJECT

public:
    LibraryChooser(std::vector<LibraryEntry> entries, QFileDialog& dialog);

private:
    void filter();
    void choose();

    std::vector<LibraryEntry> entries_;
    QFileDialog& dialog_;
    QComboBox* scales_;
    QTreeWidget* list_;
};

// Puts the chooser beside the "Load track" dialog (the Qt file dialog, so that it has room
// for it) and lets it take catalogues too; leaves every other file dialog alone.
void AddLibraryChooser(QFileDialog& dialog);
