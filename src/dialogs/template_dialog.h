// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QString>
#include <initializer_list>

class QBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
struct DialogsContext;

inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;
inline constexpr int kIdCalc = 418;
inline constexpr int kIdMore = 1040;

// A modal dialog built in code after one of the program's templates: its controls carry the
// template's ids, every button press arrives at command() with the button's id, and the dialog
// opens with one named control under the mouse pointer.
class TemplateDialog : public QDialog {
    Q_OBJECT

public:
    TemplateDialog(DialogsContext& state, const char* templateName, const QString& caption,
                   int placeId, QWidget* parent);

    const char* templateName() const { return templateName_; }
    QWidget* control(int id) const;
    DialogsContext& state() const { return state_; }

    // What a press of the control with that id does; 2 ends the dialog with 0 by default.
    virtual void command(int id);

    // Escape and the window's close box act as the Cancel button.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

    QPushButton* addButton(int id, const QString& text);

    struct ButtonText {
        int id;
        QString text;
    };
    // A row or column of buttons in the template's order; the first is the default button.
    void addButtons(QBoxLayout* box, std::initializer_list<ButtonText> buttons);
    QLabel* addLabel(int id, const QString& text);
    QLineEdit* addEdit(int id, const QString& text);

private:
    DialogsContext& state_;
    const char* templateName_;
    int placeId_;
    bool placed_ = false;
};
