// SPDX-License-Identifier: GPL-3.0-or-later

#include "automation/headless_layout.h"

#include "files/files_context.h"
#include "files/layout_reader.h"
#include "library/library_file.h"
#include "model/nodes.h"
#include "platform/file_search.h"
#include "view/frame_file.h"
#include "view/recompute.h"

#include <filesystem>

// Opens a layout without a window and stands in for the user where the program would ask
// something. OpenHeadlessLayout() loads the default library and frame, starts a new layout and
// reads the file into the state, while StreamPlatform declines questions, dialogs and imports and
// names each on err. Warnings gather in platform.warnings and are printed through OneLine(), which
// joins lines with a colon and a space and trims colons and spaces from the end, so that "A", a
// line break, "B" and a line break become "A: B".
std::string OneLine(const std::string& text) {
    std::string line;
    for (const char c : text) {
        if (c == '\n') {
            line += ": ";
        } else {
            line += c;
        }
    }
    while (!line.empty() && (line.back() == ' ' || line.back() == ':')) {
        line.pop_back();
    }
    return line;
}

// The question may run over several lines, so it is joined into one to keep each cancelled action
// on a line of its own.
bool StreamPlatform::askYesNo(const std::string& text) {
    cancelled(OneLine(text));
    return false;
}

int StreamPlatform::runDialog(const std::string& templateName) {
    cancelled(templateName);
    return 0;
}

std::optional<std::string> StreamPlatform::chooseOpenFile(const FileDialog& dialog) {
    cancelled(dialog.title);
    return std::nullopt;
}

std::optional<std::string> StreamPlatform::chooseSaveFile(const FileDialog& dialog) {
    cancelled(dialog.title);
    return std::nullopt;
}

void StreamPlatform::importCatalogue(const std::string& path) {
    cancelled("Import track from " + std::filesystem::path(path).filename().string());
}

void StreamPlatform::cancelled(const std::string& name) {
    err_ << "ferrovel: cancelled: " << name << '\n';
}

// Gives the reason why the path cannot be read, or an empty string for a regular file. The status
// follows symbolic links, so a link to a regular file passes.
std::string NotAFileToRead(const std::string& path) {
    std::error_code problem;
    const std::filesystem::file_status status = std::filesystem::status(path, problem);
    if (std::filesystem::is_regular_file(status)) {
        return {};
    }
    if (std::filesystem::is_directory(status)) {
        return "a folder";
    }
    return std::filesystem::exists(status) ? "not a regular file" : "no such file";
}

bool OpenHeadlessLayout(FilesContext& state, StreamPlatform& platform, const std::string& name,
                        std::ostream& err) {
    LoadDefaultLibrary(state);
    LoadDefaultFrame(state);
    NewLayout(state);
    // Drops what loading the defaults reported, so that the warnings printed below come from
    // reading this layout.
    platform.warnings.clear();

    std::error_code problem;
    // The absolute path is used for reading and is kept as the layout's file name; messages show
    // the name as the user typed it.
    const std::filesystem::path layout = std::filesystem::absolute(name, problem);
    const std::string notReadable = problem ? "no such file" : NotAFileToRead(layout.string());
    if (!notReadable.empty()) {
        err << "ferrovel: cannot read " << name << ": " << notReadable << '\n';
        return false;
    }
    if (!ReadLayout(state, layout.string(), false, FolderOf(layout.string()))) {
        err << "ferrovel: cannot read " << name;
        // Starts true when there is no reason to give, and turns true when a warning already
        // contains the reason, so that it is not printed twice.
        bool said = state.LayoutReadReason.empty();
        for (const std::string& warning : platform.warnings) {
            err << ": " << OneLine(warning);
            said = said || warning.find(state.LayoutReadReason) != std::string::npos;
        }
        // A refusal that the reader did not report as a warning of its own still says why.
        if (!said) {
            err << ": " << state.LayoutReadReason;
        }
        err << '\n';
        return false;
    }
    // A layout that was read may still have warnings; they are printed and the run goes on.
    for (const std::string& warning : platform.warnings) {
        err << "ferrovel: " << name << ": " << OneLine(warning) << '\n';
    }
    state.LayoutFileName = layout.string();
    state.layout.CurNode = state.layout.LayerRoot[0];
    RenumberNodes(state);
    RecomputeLayout(state);
    return true;
}
