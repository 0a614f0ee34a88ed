// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/app_state.h"
#include "library/library_file.h"
#include "model/nodes.h"
#include "support/fake_platform.h"
#include "view/recompute.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <unistd.h>

// Each test runs in a folder of its own that holds the test library and frame, which is where
// the names in layout files are looked up first.
class FilesTest : public ::testing::Test {
protected:
    FilesTest() {
        // mkdtemp overwrites the six X characters in place, so it needs a writable string of our
        // own.
        std::string pattern = (std::filesystem::temp_directory_path() / "lot_testXXXXXX").string();
        dir_ = ::mkdtemp(pattern.data());
        for (const char* name : {"lot_test.trk", "lot_test.frm"}) {
            std::filesystem::copy_file(std::string(FERROVEL_TEST_DATA) + "/" + name, dir_ / name);
        }
        previous_ = std::filesystem::current_path();
        // Must come before the library is loaded, since "lot_test.trk" is a relative name.
        std::filesystem::current_path(dir_);
        LoadTrackLibrary(state, "lot_test.trk");
        state.frame.FramePath = (dir_ / "lot_test.frm").string();
        NewLayout(state);
    }
    ~FilesTest() override {
        // Leaves the folder before it is deleted, so the next test does not start in a folder that
        // is gone.
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(dir_);
    }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    // Binary mode keeps the \r\n line ends for byte comparisons. A file that cannot be opened
    // gives an empty string, not an error.
    static std::string readFile(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void writeFile(const std::string& file, const std::string& text) {
        // The stream is a temporary, so the file is closed and complete when this statement ends.
        std::ofstream(file, std::ios::binary) << text;
    }
    static std::string fixture(const std::string& name) {
        return readFile(std::string(FERROVEL_TEST_DATA) + "/" + name);
    }

    int nodeCount() const {
        int count = 0;
        WalkLayout(state.layout, [&](TrackNode*) { ++count; });
        return count;
    }

    FakePlatform platform;
    // Declared after platform, to which it is bound, so it is built later and destroyed earlier.
    AppState state{platform};

private:
    std::filesystem::path dir_;
    std::filesystem::path previous_;
};
