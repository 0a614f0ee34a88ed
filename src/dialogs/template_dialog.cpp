// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/template_dialog.h"

#include "platform/qt/control_id.h"
#include "platform/qt/place_window.h"

#include <QBoxLayout>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Gives the program's dialogs their common frame: caption, font, controls found by id and one
// entry point for commands. A derived constructor adds its controls with the helpers below, which
// tag each with its id for control() to find. Button presses, Escape and the close box then all
// reach the virtual command().
TemplateDialog::TemplateDialog(DialogsContext& state, const char* templateName,
                               const QString& caption, int placeId, QWidget* parent)
    : QDialog(parent), state_(state), templateName_(templateName), placeId_(placeId) {
    setObjectName(QString::fromLatin1(templateName));
    setWindowTitle(caption);
    setModal(true);
    QFont font(QStringLiteral("MS Sans Serif"), 8);
    font.setStyleHint(QFont::SansSerif);
    setFont(font);
}

QWidget* TemplateDialog::control(int id) const {
    return FindControl(this, id);
}

void TemplateDialog::command(int id) {
    if (id == kIdCancel) {
        done(0);
    }
}

void TemplateDialog::reject() {
    // Goes through command() instead of QDialog::reject(), so an override of command() sees this
    // way out too.
    command(kIdCancel);
}

void TemplateDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A dialog can be shown more than once; only the first time places it, so a later one leaves
    // it where the user moved it.
    if (!placed_) {
        placed_ = true;
        PlaceDialog(this, placeId_);
    }
}

QPushButton* TemplateDialog::addButton(int id, const QString& text) {
    auto* button = new QPushButton(text, this);
    SetControlId(button, id);
    // Buttons in a QDialog are auto-default otherwise, and Enter would then press whichever has
    // the focus instead of the default one.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, id] { command(id); });
    return button;
}

void TemplateDialog::addButtons(QBoxLayout* box, std::initializer_list<ButtonText> buttons) {
    bool first = true;
    for (const ButtonText& button : buttons) {
        QPushButton* pushButton = addButton(button.id, button.text);
        pushButton->setDefault(first);
        first = false;
        box->addWidget(pushButton);
    }
}

QLabel* TemplateDialog::addLabel(int id, const QString& text) {
    auto* label = new QLabel(text, this);
    SetControlId(label, id);
    return label;
}

QLineEdit* TemplateDialog::addEdit(int id, const QString& text) {
    auto* edit = new QLineEdit(text, this);
    SetControlId(edit, id);
    return edit;
}
