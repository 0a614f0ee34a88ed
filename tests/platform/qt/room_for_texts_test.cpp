// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/room_for_texts.h"

#include <QCheckBox>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <map>

namespace {

// A dialog as the program builds them: a framed column of a label and a check box, and a button
// beside it. Windows are shown through the program's application object, which makes room for
// their texts as they are shown.
struct Framed {
    Framed() {
        auto* row = new QHBoxLayout(&dialog);
        auto* frame = new QGroupBox(QStringLiteral("Layer"), &dialog);
        auto* column = new QVBoxLayout(frame);
        label = new QLabel(QStringLiteral("Node 12"), frame);
        box = new QCheckBox(QStringLiteral("&Hidden track"), frame);
        column->addWidget(label);
        column->addWidget(box);
        row->addWidget(frame);
        button = new QPushButton(QStringLiteral("Cancel"), &dialog);
        row->addWidget(button);
    }

    std::map<const QWidget*, QRect> places() const {
        std::map<const QWidget*, QRect> at{{&dialog, dialog.geometry()}};
        for (const QWidget* widget : dialog.findChildren<QWidget*>()) {
            at[widget] = widget->geometry();
        }
        return at;
    }

    QDialog dialog;
    QLabel* label;
    QCheckBox* box;
    QPushButton* button;
};

int textWidth(const QWidget& widget) {
    return QFontMetrics(widget.font()).horizontalAdvance(widget.property("text").toString());
}

TEST(RoomForTexts, AWindowWhoseTextsFitKeepsEverySizeAndPlace) {
    Framed framed;
    framed.dialog.show();
    const std::map<const QWidget*, QRect> shown = framed.places();
    MakeRoomForTexts(framed.dialog);
    EXPECT_EQ(framed.places(), shown);
}

// A control held narrower than its text, as one laid out for a shorter English text: it takes
// the room its text needs, what lies beside it moves along and the window grows.
TEST(RoomForTexts, AControlTooNarrowForItsTextWidensAndTheWindowWithIt) {
    for (const bool isLabel : {true, false}) {
        Framed framed;
        QWidget* held = isLabel ? static_cast<QWidget*>(framed.label) : framed.box;
        held->setMaximumWidth(40);
        held->setProperty("text", QStringLiteral("Eine Beschriftung, die viel länger ist"));
        framed.dialog.adjustSize();
        const int narrow = framed.dialog.width();
        framed.dialog.show();
        EXPECT_GE(held->width(), textWidth(*held)) << isLabel;
        EXPECT_GE(framed.button->x(), held->mapTo(&framed.dialog, QPoint(held->width(), 0)).x())
            << isLabel;
        EXPECT_GT(framed.dialog.width(), narrow) << isLabel;
        EXPECT_TRUE(framed.dialog.rect().contains(framed.button->geometry())) << isLabel;
    }
}

// A menu bar too narrow for its titles puts the last ones away behind a button of its own.
TEST(RoomForTexts, AMenuBarTooNarrowForItsTitlesWidensItsWindow) {
    QMainWindow window;
    for (const char* title : {"&Datei", "&Bearbeiten", "&Darstellung", "&Ebenen", "&Gleise",
                              "&Drucken", "&Werkzeuge", "&Hilfe"}) {
        window.menuBar()->addMenu(QString::fromUtf8(title));
    }
    window.resize(200, 300);
    window.show();
    const QList<QAction*> titles = window.menuBar()->actions();
    EXPECT_EQ(window.menuBar()->actionGeometry(titles.last()).top(),
              window.menuBar()->actionGeometry(titles.first()).top());
    EXPECT_LT(window.menuBar()->actionGeometry(titles.last()).right(), window.menuBar()->width());
    EXPECT_GT(window.width(), 200);
}

} // namespace
