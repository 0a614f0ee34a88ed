// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/library_file.h"

#include "library/library_context.h"
#include "library/line_reader.h"
#include "library/track_derivation.h"
#include "platform/file_search.h"
#include "platform/input_file.h"
#include "platform/reports.h"
#include "platform/wait_cursor.h"
#include "units/numbers.h"

#include <array>
#include <cmath>
#include <limits>
#include <sstream>

namespace {

struct LibraryLine {
    std::string_view keyword;
    std::string name;
    std::array<double, 4> numbers{};
};

// Keyword, blanks, quoted name, up to four numbers; none when the quoted name is missing.
std::optional<LibraryLine> splitLine(std::string_view text) {
    LibraryLine line;
    std::string_view keyword = text;
    const std::optional<std::string_view> rest = CutAt(keyword, ' ');
    if (!rest || rest->empty() || rest->front() != '"') {
        return std::nullopt;
    }
    line.keyword = keyword;
    std::string_view name = rest->substr(1);
    std::optional<std::string_view> field = SkipBlanks(CutAt(name, '"'));
    line.name = std::string(name);
    for (double& number : line.numbers) {
        if (!field) {
            break;
        }
        std::string_view text = *field;
        field = CutAt(text, ' ');
        // A number that is no value makes the line's rows not finite, and a keyword that uses
        // it refuses the line.
        number = ReadCheckedNumber(text).value_or(std::numeric_limits<double>::quiet_NaN());
    }
    return line;
}

// Widens the library-wide values and appends the rows of one line.
int addLine(LibraryContext& state, LibraryKeyword keyword, const LibraryLine& line, int lineNumber,
            const std::string& fileName) {
    TrackLibrary& library = state.library;
    const DerivedLine derived = DeriveTrackTypes(keyword, line.name, line.numbers);
    switch (derived.problem) {
    case LineProblem::None:
        break;
    case LineProblem::OutOfRange:
        ReportError(*state.platform, "Number out of range\nline %d, file %s", lineNumber,
                    fileName.c_str());
        return LibraryBadValue;
    case LineProblem::BadTurntableStep:
        ReportError(*state.platform, "Turntable step must give 1 to 255 tracks\nline %d, file %s",
                    lineNumber, fileName.c_str());
        return LibraryBadValue;
    }
    if (keyword == LibraryKeyword::Scale) {
        library.TrackGauge = line.numbers[0];
        library.ScaleName = line.name;
        return LibraryRead;
    }
    library.LibraryMaxRadius = std::max(library.LibraryMaxRadius, derived.maxRadius);
    library.LibraryMaxAngle = std::max(library.LibraryMaxAngle, derived.maxAngle);
    library.LibraryMaxDx = std::max(library.LibraryMaxDx, derived.maxDx);
    for (const TrackType& made : derived.rows) {
        TrackType* row = NewTrackType(state);
        if (!row) {
            return LibraryTooManyTypes;
        }
        *row = made;
        if (row->kind == KindStraight || row->kind == KindCurve) {
            DebugPrintf("%s station: %d\n", row->name.c_str(), ClampedInt(row->stationLength));
        }
        if (row->kind == KindText) {
            SetStatusPart(state, 3, row->name);
        }
    }
    return LibraryRead;
}

int readLines(LibraryContext& state, std::istream& in, const std::string& fileName) {
    std::string buffer;
    int lineNumber = 0;
    while (ReadLine(in, buffer, kLineBufferSize) > 0) {
        ++lineNumber;
        const std::string_view text = SkipBlanks(std::string_view(buffer));
        if (text.find('\0') != std::string_view::npos) {
            ReportError(*state.platform, "Unknown track type %s\nline %d, file %s",
                        QuotedText(text).c_str(), lineNumber, fileName.c_str());
            return LibraryUnknownKeyword;
        }
        if (text.empty() || text.front() == ';') {
            continue;
        }
        const std::optional<LibraryLine> line = splitLine(text);
        if (!line) {
            ReportError(*state.platform, "Missing track name\nline %d, file %s", lineNumber,
                        fileName.c_str());
            return LibraryMissingName;
        }
        const std::optional<LibraryKeyword> keyword = FindLibraryKeyword(line->keyword);
        if (!keyword) {
            ReportError(*state.platform, "Unknown track type %s\nline %d, file %s",
                        QuotedText(line->keyword).c_str(), lineNumber, fileName.c_str());
            return LibraryUnknownKeyword;
        }
        if (const int result = addLine(state, *keyword, *line, lineNumber, fileName);
            result != LibraryRead) {
            return result;
        }
    }
    return LibraryRead;
}

int loadLibrary(LibraryContext& state, std::istream* in, const std::string& path,
                InputFile::Status status) {
    TrackLibrary& library = state.library;
    library.LibraryMaxRadius = 0.0;
    library.LibraryMaxAngle = 0.0;
    library.LibraryMaxDx = 0.0;
    library.TrackTypeCount = 0;
    library.LibraryPath = path;
    const WaitCursorScope waitCursor(*state.platform);
    TrackType* end = NewTrackType(state);
    end->name = "END";
    end->kind = KindEnd;

    const std::string fileName = BaseName(path);
    if (status == InputFile::TooLarge) {
        ReportError(*state.platform, "File too large: %s", fileName.c_str());
        return LibraryNotOpened;
    }
    if (!in || !*in) {
        ReportError(*state.platform, "File not found: %s", fileName.c_str());
        return LibraryNotOpened;
    }
    const int result = readLines(state, *in, fileName);
    library.LibraryArcHeight =
        (1 - std::cos(0.5 * DegToRad(library.LibraryMaxAngle))) * library.LibraryMaxRadius;
    if (library.ScaleName.empty()) {
        library.TrackGauge = 9.0;
    }
    return result;
}

} // namespace

int LoadTrackLibrary(LibraryContext& state, const std::string& path) {
    InputFile file = ReadInputFile(path, kLibraryFileLimit);
    std::istringstream in(std::move(file.text));
    return loadLibrary(state, file.status == InputFile::Read ? &in : nullptr, path, file.status);
}

int LoadTrackLibrary(LibraryContext& state, std::istream& in, const std::string& path) {
    return loadLibrary(state, &in, path, InputFile::Read);
}

void LoadDefaultLibrary(LibraryContext& state) {
    const std::optional<std::string> path = FindDataFile("roco-n.trk");
    if (!path) {
        ReportError(*state.platform, "Missing file: roco-n.trk");
        return;
    }
    LoadTrackLibrary(state, *path);
}

bool LoadNamedLibrary(LibraryContext& state, const std::string& name, const std::string& folder) {
    const std::optional<std::string> path = FindDataFile(name, folder);
    if (!path) {
        ReportError(*state.platform, "File not found: %s", QuotedText(name).c_str());
        return false;
    }
    LoadTrackLibrary(state, *path);
    return true;
}
