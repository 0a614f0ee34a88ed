// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/main_window.h"

#include <filesystem>
#include <gtest/gtest.h>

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

    MainWindow window;

private:
    std::filesystem::path previousDirectory;
};
