// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

class Platform;
struct ViewContext;

enum FrameKind : int16_t {
    FrameMove = 1,
    FrameLine = 2,
    FrameEnd = 3,
};

// What a stretch of the outline stands for. A frame file gives it in a marker comment, which
// every reader of frames may skip: the outline stays the same, only its drawing differs.
enum class FrameRole : uint8_t {
    Edge,    // the board's edge
    Opening, // the edge of a hole cut into the board for access
    Wall,    // a wall of the room around the board
};

// Move: absolute world mm; line: offset from the current point; end: 0, 0. Kept in 32 bits
// (about seven significant digits) and widened where used.
struct FrameElement {
    int16_t kind = FrameEnd;
    float x = 0.0f;
    float y = 0.0f;
    FrameRole role = FrameRole::Edge;
};

// The comment line that gives the role of the elements after it, up to the next such line.
std::string_view FrameRoleMarker(FrameRole role);
// The role that a comment line (without its leading blanks) marks; none for other comments.
std::optional<FrameRole> MarkedFrameRole(std::string_view comment);

constexpr int kMaxFrameElements = 100;

// The baseboard outline, drawn under the track.
struct Frame {
    std::array<FrameElement, kMaxFrameElements> FrameElements{};
    int16_t FrameCount = 0;
    std::string FramePath;
};

// Results of a frame load; 2 is not used.
enum FrameLoadResult {
    FrameRead = 0,
    FrameNotOpened = 1,
    FrameUnknownTag = 3,
    FrameTooManyElements = 4,
    FrameBadValue = 5,
};

// Replaces the frame by the elements of the file at path; the frame stays as it was when the
// file cannot be opened. Problems are reported; the elements read before one stay.
int LoadFrameFile(ViewContext& state, const std::string& path);
// The same from an open stream; path names the file in messages.
int LoadFrameFile(ViewContext& state, std::istream& in, const std::string& path);

// The same into any frame, reporting on that platform; the path stays as it was.
int ReadFrameFile(Platform& platform, Frame& frame, const std::string& path);

// "default.frm" from the data directories, at the first creation of the layout view.
void LoadDefaultFrame(ViewContext& state);
// The frame named by a layout file, looked for first in the layout's folder; false when no such
// file is found.
bool LoadNamedFrame(ViewContext& state, const std::string& name, const std::string& folder = {});
// "Load &Frame...".
void LoadFrameCommand(ViewContext& state);
