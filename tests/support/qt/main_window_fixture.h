// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/main_window.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// A shown main window whose first tiling has read the default library and frame, which it
// finds in the current directory.
class MainWindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        previousDirectory = std::filesystem::current_path();
        std::filesystem::current_path(FERROVEL_RESOURCES);
        window.resize(1000, 700);
        window.show();
        window.layoutChildren();
    }
    void TearDown() override { std::filesystem::current_path(previousDirectory); }

    // A drag from a file manager that enters the window and, when it is taken, is let go.
    bool drop(const std::vector<std::string>& paths) {
        QMimeData data;
        QList<QUrl> urls;
        for (const std::string& path : paths) {
            urls << QUrl::fromLocalFile(QString::fromStdString(path));
        }
        data.setUrls(urls);
        const QPoint at(100, 100);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &enter);
        if (!enter.isAccepted()) {
            return false;
        }
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &dropped);
        return true;
    }

    MainWindow window;

private:
    std::filesystem::path previousDirectory;
};
