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
#include <cmath>
#include <optional>
#include <sstream>

namespace {

// The frame's lines add up from its moves; each point they reach stays within the reach of a
// coordinate, as a move's does.
bool withinReach(double x, double y) {
    return std::fabs(x) <= kCoordinateLimit && std::fabs(y) <= kCoordinateLimit;
}

// The position of a marker here is the numeric value of its FrameRole, and both lookups below cast
// between the two, so the order has to match the enum: Edge, Opening, Wall.
constexpr std::string_view kRoleMarkers[] = {";@board", ";@opening", ";@wall"};

// Takes one element from a line, a tag letter and up to two numbers, and stops at the first
// problem. Since elements go straight into frame, those before the faulty line remain and
// FrameCount counts them.
int readElements(Platform& platform, Frame& frame, std::istream& in, const std::string& path) {
    const std::string fileName = BaseName(path);
    frame.FrameCount = 0;
    FrameRole role = FrameRole::Edge;
    std::string buffer;
    int lineNumber = 1;
    double atX = 0.0;
    double atY = 0.0;
    // The step sits in the loop header so that blank lines and comments, which leave by continue,
    // are counted too and the reported numbers match the file.
    for (; ReadLine(in, buffer, kLineBufferSize) > 0; ++lineNumber) {
        const std::string_view line = SkipBlanks(std::string_view(buffer));
        // This test comes before the ones for blank lines and comments, so unacceptable text
        // inside a comment ends the load as well.
        if (const std::string problem = LineTextProblem(line); !problem.empty()) {
            ReportError(platform, "Unknown tag type %s\nline %d, file %s\n%s",
                        QuotedText(line).c_str(), lineNumber, fileName.c_str(),
                        ReasonLine(path, lineNumber, problem).c_str());
            return FrameUnknownTag;
        }
        if (line.empty()) {
            continue;
        }
        if (line.front() == ';') {
            // An ordinary comment marks no role and leaves the current one in force; ";@wall"
            // switches it for the elements that follow.
            role = MarkedFrameRole(line).value_or(role);
            continue;
        }
        // The cast to unsigned char is needed because tolower is undefined for negative values
        // other than EOF, which a plain char above 127 can be. "L 50 0" reads like "l 50 0".
        const char tag = static_cast<char>(std::tolower(static_cast<unsigned char>(line[0])));
        std::string_view first = SkipBlanks(line.substr(1));
        // The difference in sizes is the offset of first only while first still runs to the end of
        // the line, so it is taken before CutAt.
        const size_t firstStart = line.size() - first.size();
        const std::optional<std::string_view> second = CutAt(first, ' ');

        FrameElement element;
        if (tag == 'm') {
            element = {FrameMove, 0.0f, 0.0f, role};
        } else if (tag == 'l') {
            element = {FrameLine, 0.0f, 0.0f, role};
        } else if (tag == 'e') {
            // An end element is stored like the others and does not stop the reading; numbers
            // after its tag are not looked at.
            element = {FrameEnd, 0.0f, 0.0f, role};
        } else {
            const std::string shown(line.substr(0, firstStart + first.size()));
            ReportError(platform, "Unknown tag type %s\nline %d, file %s",
                        QuotedText(shown).c_str(), lineNumber, fileName.c_str());
            return FrameUnknownTag;
        }
        if (element.kind != FrameEnd) {
            const CheckedNumber x = CheckNumber(first, kCoordinateLimit, NumberEnd::AnyText);
            // A missing second number counts as 0, so "l 100" is a line of 100 mm along x.
            const CheckedNumber y = second
                                        ? CheckNumber(*second, kCoordinateLimit, NumberEnd::AnyText)
                                        : CheckedNumber{0.0, {}};
            std::string problem = !x.value ? x.problem : y.problem;
            if (problem.empty()) {
                // The values are narrowed before they are added up, so that the reach is checked
                // with the numbers that the frame really holds.
                element.x = static_cast<float>(*x.value);
                element.y = static_cast<float>(*y.value);
                // A move sets the point and a line adds to it: "m 100 200" and then "l 50 -20"
                // lead to 150, 180. Two offsets of 0.6 times the limit pass CheckNumber singly,
                // but from the origin their sum of 1.2 times the limit is refused here.
                const double toX = element.kind == FrameMove ? element.x : atX + element.x;
                const double toY = element.kind == FrameMove ? element.y : atY + element.y;
                if (withinReach(toX, toY)) {
                    atX = toX;
                    atY = toY;
                } else {
                    problem = FormatText("the frame's line leads beyond %s mm from the origin",
                                         FormatNumber(kCoordinateLimit, 0));
                }
            }
            if (!problem.empty()) {
                ReportError(platform, "Number out of range\n%s",
                            ReasonLine(path, lineNumber, problem).c_str());
                return FrameBadValue;
            }
        }
        // Tested before the store, so a frame of exactly kMaxFrameElements loads, and one more
        // element is reported while the full array stays.
        if (frame.FrameCount >= kMaxFrameElements) {
            ReportError(
                platform, "too many elements in frame\n%s",
                ReasonLine(path, lineNumber,
                           FormatText("a frame holds at most %d elements", kMaxFrameElements))
                    .c_str());
            return FrameTooManyElements;
        }
        frame.FrameElements[frame.FrameCount++] = element;
    }
    return FrameRead;
}

// The common part of both ways to load. It turns down an unreadable source before readElements
// resets FrameCount, which is what keeps the old frame in that case.
int loadFrame(Platform& platform, Frame& frame, std::istream* in, const std::string& path,
              const InputFile& file) {
    // It needs a name: an unnamed temporary would be destroyed at the end of this statement
    // instead of after the reading.
    const WaitCursorScope waitCursor(platform);
    if (file.status != InputFile::Read || !in || !*in) {
        const char* report = file.status == InputFile::TooLarge ? "File too large: %s\n%s"
                                                                : "File not found: %s\n%s";
        ReportError(platform, report, BaseName(path).c_str(),
                    ReasonLine(path, 0, InputFileProblem(file, kFrameFileLimit)).c_str());
        return FrameNotOpened;
    }
    return readElements(platform, frame, *in, path);
}

} // namespace

std::string_view FrameRoleMarker(FrameRole role) {
    return kRoleMarkers[static_cast<size_t>(role)];
}

// Trailing white space, such as the carriage return of a CRLF file, is dropped first; the rest
// must match exactly. ";@wall  " gives Wall, while ";@Wall" and ";@wall 2" give none.
std::optional<FrameRole> MarkedFrameRole(std::string_view comment) {
    while (!comment.empty() && std::isspace(static_cast<unsigned char>(comment.back()))) {
        comment.remove_suffix(1);
    }
    for (size_t i = 0; i < std::size(kRoleMarkers); ++i) {
        if (comment == kRoleMarkers[i]) {
            return static_cast<FrameRole>(i);
        }
    }
    return std::nullopt;
}

int ReadFrameFile(Platform& platform, Frame& frame, const std::string& path) {
    InputFile file = ReadInputFile(path, kFrameFileLimit);
    // Only the text is moved out of file; its status is still needed for the call below and for
    // the report.
    std::istringstream in(std::move(file.text));
    return loadFrame(platform, frame, file.status == InputFile::Read ? &in : nullptr, path, file);
}

int LoadFrameFile(ViewContext& state, const std::string& path) {
    return ReadFrameFile(*state.platform, state.frame, path);
}

int LoadFrameFile(ViewContext& state, std::istream& in, const std::string& path) {
    InputFile file;
    // No file was read here, so the status is set by hand and the state of the stream alone
    // decides whether loading goes on.
    file.status = InputFile::Read;
    return loadFrame(*state.platform, state.frame, &in, path, file);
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

// True means that the file was found, not that its elements were read without a problem: the
// result of the load is dropped, as LoadFrameFile has reported the problem itself.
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
