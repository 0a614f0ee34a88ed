// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/about_box.h"

#include <QApplication>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

// Shows the program's icon, name, purpose and version in a fixed grid, with one default button
// that closes the box. The base class gets the template name and the OK id, and button ids come
// back through command.
AboutBox::AboutBox(DialogsContext& state, QWidget* parent)
    : TemplateDialog(state, "ABOUTBOX", QStringLiteral("Ferrovel"), kIdOk, parent) {
    auto* grid = new QGridLayout(this);
    auto* icon = new QLabel(this);
    icon->setPixmap(QApplication::windowIcon().pixmap(32, 32));
    grid->addWidget(icon, 0, 0, 3, 1, Qt::AlignTop);
    grid->addWidget(new QLabel(QStringLiteral("Ferrovel"), this), 0, 1);
    grid->addWidget(new QLabel(tr("Railroad Layout Tool"), this), 1, 1);
    grid->addWidget(new QLabel(tr("Plans model-railroad track layouts to scale."), this), 2, 1);
    grid->addWidget(addLabel(440, tr("version ") + QStringLiteral("960427")), 3, 1);
    QPushButton* ok = addButton(kIdOk, tr("Ok"));
    ok->setDefault(true);
    grid->addWidget(ok, 4, 1, Qt::AlignHCenter);
}

void AboutBox::command(int id) {
    // OK and Cancel both end the box with the same result, since there is nothing to keep or undo.
    if (id == kIdOk || id == kIdCancel) {
        done(1);
    }
}
