// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/frame_file.h"

#include "library/line_reader.h"
#include "platform/file_search.h"
#include "platform/input_file.h"
#include "platform/reports.h"
#include "platform/wait_cursor.h"
#include "units/numbers.h"
#include "view/view_context.h"

#include <cctype>
#include <optional>
#include <sstream>

namespace {

int readElements(ViewContext& state, std::istream& in, const std::string& fileName) {
    Frame& frame = state.frame;
    frame.FrameCount = 0;
    std::string buffer;
    int lineNumber = 1;
    for (; ReadLine(in, buffer, kLineBufferSize) > 0; ++lineNumber) {
        const std::string_view line = SkipBlanks(std::string_view(buffer));
        if (line.find('\0') != std::string_view::npos) {
            ReportError(*state.platform, "Unknown tag type %s\nline %d, file %s",
                        QuotedText(line).c_str(), lineNumber, fileName.c_str());
            return FrameUnknownTag;
        }
        if (line.empty() || line.front() == ';') {
            continue;
        }
        const char tag = static_cast<char>(std::tolower(static_cast<unsigned char>(line[0])));
        std::string_view first = SkipBlanks(line.substr(1));
        const size_t firstStart = line.size() - first.size();
        const std::optional<std::string_view> second = CutAt(first, ' ');
        const std::optional<double> x = ReadCheckedNumber(first, kCoordinateLimit);
        const std::optional<double> y =
            second ? ReadCheckedNumber(*second, kCoordinateLimit) : std::optional<double>(0.0);

        FrameElement element;
        if (tag == 'm') {
            element = {FrameMove, 0.0f, 0.0f};
        } else if (tag == 'l') {
            element = {FrameLine, 0.0f, 0.0f};
        } else if (tag == 'e') {
            element = {FrameEnd, 0.0f, 0.0f};
        } else {
            const std::string shown(line.substr(0, firstStart + first.size()));
            ReportError(*state.platform, "Unknown tag type %s\nline %d, file %s",
                        QuotedText(shown).c_str(), lineNumber, fileName.c_str());
            return FrameUnknownTag;
        }
        if (element.kind != FrameEnd) {
            if (!x || !y) {
                ReportError(*state.platform, "Number out of range\nline %d, file %s", lineNumber,
                            fileName.c_str());
                return FrameBadValue;
            }
            element.x = static_cast<float>(*x);
            element.y = static_cast<float>(*y);
        }
        if (frame.FrameCount >= kMaxFrameElements) {
            ReportError(*state.platform, "too many elements in frame\n");
            return FrameTooManyElements;
        }
        frame.FrameElements[frame.FrameCount++] = element;
    }
    return FrameRead;
}

int loadFrame(ViewContext& state, std::istream* in, const std::string& path,
              InputFile::Status status) {
    const WaitCursorScope waitCursor(*state.platform);
    if (status == InputFile::TooLarge) {
        ReportError(*state.platform, "File too large: %s", BaseName(path).c_str());
        return FrameNotOpened;
    }
    if (!in || !*in) {
        ReportError(*state.platform, "File not found: %s", BaseName(path).c_str());
        return FrameNotOpened;
    }
    return readElements(state, *in, BaseName(path));
}

} // namespace

int LoadFrameFile(ViewContext& state, const std::string& path) {
    InputFile file = ReadInputFile(path, kFrameFileLimit);
    std::istringstream in(std::move(file.text));
    return loadFrame(state, file.status == InputFile::Read ? &in : nullptr, path, file.status);
}

int LoadFrameFile(ViewContext& state, std::istream& in, const std::string& path) {
    return loadFrame(state, &in, path, InputFile::Read);
}

void LoadDefaultFrame(ViewContext& state) {
    const std::optional<std::string> path = FindDataFile("default.frm");
    if (!path) {
        ReportError(*state.platform, "Missing file: default.frm");
        return;
    }
    state.frame.FramePath = *path;
    LoadFrameFile(state, *path);
}

bool LoadNamedFrame(ViewContext& state, const std::string& name, const std::string& folder) {
    const std::optional<std::string> path = FindDataFile(name, folder);
    if (!path) {
        ReportError(*state.platform, "File not found: %s", QuotedText(name).c_str());
        return false;
    }
    state.frame.FramePath = *path;
    LoadFrameFile(state, *path);
    return true;
}

void LoadFrameCommand(ViewContext& state) {
    const std::optional<std::string> path =
        state.platform->chooseOpenFile({"Load Frame", "Frame files", "*.frm", "frm"});
    if (!path) {
        return;
    }
    state.frame.FramePath = *path;
    LoadFrameFile(state, *path);
}
