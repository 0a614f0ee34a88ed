// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/library_file.h"

#include "library/library_context.h"
#include "library/line_reader.h"
#include "library/piece_note.h"
#include "library/track_derivation.h"
#include "platform/file_search.h"
#include "platform/input_file.h"
#include "platform/reports.h"
#include "platform/wait_cursor.h"
#include "units/numbers.h"

#include <array>
#include <cmath>
#include <iterator>
#include <limits>
#include <span>
#include <utility>

namespace {

struct LibraryLine {
    std::string_view keyword;
    // Inside the line: the rows copy it, each into its own name.
    std::string_view name;
    // The text from the start of each number on, for the first fieldCount numbers; the line
    // gives no others. Left as they are past that count, so that no line clears them all.
    std::array<std::string_view, kLineNumbers> fields{};
    size_t fieldCount = 0;
};

// Where in text the first c lies at or after from, or its size.
size_t firstAt(std::string_view text, size_t from, char c) {
    while (from < text.size() && text[from] != c) {
        ++from;
    }
    return from;
}

size_t pastBlanks(std::string_view text, size_t from) {
    while (from < text.size() && IsBlank(text[from])) {
        ++from;
    }
    return from;
}

// Keyword, a space and blanks, quoted name, up to kLineNumbers numbers, each up to the next space;
// false when the quoted name is missing. A name without its closing quote runs to the end of the
// line and leaves no numbers.
bool splitLine(std::string_view text, LibraryLine& line) {
    const size_t space = firstAt(text, 0, ' ');
    const size_t quote = pastBlanks(text, space + 1);
    if (space == text.size() || quote == text.size() || text[quote] != '"') {
        return false;
    }
    line.keyword = text.substr(0, space);
    const size_t close = firstAt(text, quote + 1, '"');
    line.name = text.substr(quote + 1, close - quote - 1);
    line.fieldCount = 0;
    if (close == text.size()) {
        return true;
    }
    size_t field = pastBlanks(text, close + 1);
    while (field < text.size() && line.fieldCount < line.fields.size()) {
        const size_t end = firstAt(text, field, ' ');
        line.fields[line.fieldCount++] = text.substr(field, end - field);
        field = pastBlanks(text, end + 1);
    }
    return true;
}

// Where a library line is, for the reason line of a message.
struct LinePlace {
    const std::string& path;
    int line;
};

// The numbers that the keyword uses into numbers, each read up to the first character that
// cannot continue it, and 0 for every other; the first that no piece may take is reported and
// gives false. Each number is set in turn, so that numbers is never cleared as a whole.
bool lineNumbers(LibraryContext& state, LibraryKeyword keyword, const LibraryLine& line,
                 const LinePlace& place, LineNumbers& numbers) {
    const std::array<NumberUse, kLineNumbers>& uses = LibraryNumberUses(keyword);
    // Past the line's fields in a loop of their own, which asks nothing of each number.
    for (size_t i = line.fieldCount; i < kLineNumbers; ++i) {
        numbers.values[i] = 0.0;
    }
    for (size_t i = 0; i < line.fieldCount; ++i) {
        numbers.values[i] = 0.0;
        if (uses[i] == NumberUse::Unused) {
            continue;
        }
        const double limit = uses[i] == NumberUse::Angle ? kAngleLimitDegrees : kCoordinateLimit;
        const CheckedNumber number = CheckNumber(line.fields[i], limit, NumberEnd::AnyText);
        if (!number.value) {
            ReportError(*state.platform, "Number out of range\n%s",
                        ReasonLine(place.path, place.line, number.problem).c_str());
            return false;
        }
        numbers.values[i] = *number.value;
    }
    return true;
}

std::string problemText(LibraryKeyword keyword, const DerivedLine& derived,
                        const LineNumbers& numbers) {
    switch (derived.problem) {
    case LineProblem::None:
        break;
    case LineProblem::OutOfRange:
        return "the piece's numbers give no position for its ends";
    case LineProblem::BadTurntablePositions:
        if (keyword == LibraryKeyword::SectorPlate) {
            const double reach = SectorPlateReach(numbers[1]);
            return FormatText("positions must be whole numbers from %.0f to %.0f, each once",
                              -reach, reach);
        }
        return FormatText("positions must be whole numbers from 0 to %.0f, each once",
                          std::floor(360.0 / numbers[1] + 0.5) - 1);
    case LineProblem::NoRoomForDiagonal:
        return "the diagonal's arcs need more room than the tracks give";
    case LineProblem::BadTurntableStep:
        if (!(numbers[1] > 0)) {
            return FormatText("a step of %g degrees gives no tracks", numbers[1]);
        }
        return FormatText("a step of %g degrees gives %.0f tracks", numbers[1],
                          std::floor(360.0 / numbers[1] + 0.5));
    }
    return {};
}

// Widens the library-wide values and appends the rows of one line, its numbers read into
// numbers and its rows derived into derived, both kept by the caller from line to line. unmade
// counts the rows of the line that found no room in the table.
int addLine(LibraryContext& state, LibraryKeyword keyword, const LibraryLine& line,
            const LinePlace& place, LineNumbers& numbers, DerivedLine& derived, size_t& unmade) {
    TrackLibrary& library = state.library;
    if (!lineNumbers(state, keyword, line, place, numbers)) {
        return LibraryBadValue;
    }
    // The rows are made where they belong, in the table's rows past the last one in use; the
    // rows beyond its end are counted as left out.
    derived.into =
        std::span(library.TrackTypes).subspan(static_cast<size_t>(library.TrackTypeCount));
    derived.shapes = &state.shapePool;
    DeriveTrackTypes(keyword, line.name, numbers, derived);
    if (derived.problem != LineProblem::None) {
        const char* report = derived.problem == LineProblem::BadTurntableStep
                                 ? "Turntable step must give 1 to 255 tracks"
                                 : "Number out of range";
        ReportError(
            *state.platform, "%s\n%s", report,
            ReasonLine(place.path, place.line, problemText(keyword, derived, numbers)).c_str());
        return LibraryBadValue;
    }
    // No piece alone carries the layout out of the reach of a coordinate.
    if (!EndsWithin(derived, kCoordinateLimit)) {
        ReportError(*state.platform, "Number out of range\n%s",
                    ReasonLine(place.path, place.line,
                               FormatText("an end of the piece lies more than %s mm from its start",
                                          FormatNumber(kCoordinateLimit, 0)))
                        .c_str());
        return LibraryBadValue;
    }
    if (keyword == LibraryKeyword::Scale) {
        library.TrackGauge = numbers[0];
        library.ScaleName = line.name;
        return LibraryRead;
    }
    library.LibraryMaxRadius = std::max(library.LibraryMaxRadius, derived.maxRadius);
    library.LibraryMaxAngle = std::max(library.LibraryMaxAngle, derived.maxAngle);
    library.LibraryMaxDx = std::max(library.LibraryMaxDx, derived.maxDx);
    const bool showStation = DebugOutputEnabled() && (keyword == LibraryKeyword::Straight ||
                                                      keyword == LibraryKeyword::Curve);
    const int lineStart = library.TrackTypeCount;
    for (size_t made = 0; made < derived.madeInto; ++made) {
        const TrackType& row = AppendMadeRow(library, lineStart);
        if (showStation) {
            DebugPrintf("%s station: %d\n", row.name.c_str(), ClampedInt(row.stationLength));
        }
        if (keyword == LibraryKeyword::Text) {
            SetStatusPart(state, 3, row.name);
        }
    }
    if (!derived.rows.empty()) {
        unmade = derived.rows.size();
        return LibraryTooManyTypes;
    }
    return LibraryRead;
}

// The rows that the lines still to be read would make, leaving out lines that are no piece.
size_t rowsOfTheRest(std::string_view data, size_t position) {
    size_t rows = 0;
    std::string_view buffer;
    LibraryLine line;
    DerivedLine derived;
    while (ReadLine(data, position, buffer, kLineBufferSize) > 0) {
        const std::string_view text = SkipBlanks(buffer);
        if (text.empty() || text.front() == ';') {
            continue;
        }
        const std::optional<LibraryKeyword> keyword =
            splitLine(text, line) ? FindLibraryKeyword(line.keyword) : std::nullopt;
        if (!keyword) {
            continue;
        }
        LineNumbers numbers;
        for (size_t i = 0; i < line.fieldCount; ++i) {
            numbers.values[i] = CheckNumber(line.fields[i], kCoordinateLimit, NumberEnd::AnyText)
                                    .value.value_or(0.0);
        }
        DeriveTrackTypes(*keyword, line.name, numbers, derived);
        rows += derived.count();
    }
    return rows;
}

// rowsWanted, when given, takes the rows that a library beyond the table needs in place of the
// warning, for a caller that refuses what named it.
int readLines(LibraryContext& state, std::string_view data, const std::string& path,
              size_t* rowsWanted) {
    std::string_view buffer;
    size_t position = 0;
    int lineNumber = 0;
    // The note of the last comment that holds one, inside data.
    std::optional<PieceNoteText> note;
    // Only a NUL byte or a CR can make a line no line of a text file, so a text without either
    // needs no look at each line.
    const bool plainText =
        data.find('\0') == std::string_view::npos && data.find('\r') == std::string_view::npos;
    LibraryLine line;
    LineNumbers numbers;
    DerivedLine derived;
    while (ReadLine(data, position, buffer, kLineBufferSize) > 0) {
        ++lineNumber;
        const std::string_view text = SkipBlanks(buffer);
        if (!plainText) {
            if (const std::string problem = LineTextProblem(text); !problem.empty()) {
                ReportError(*state.platform, "Unknown track type %s\nline %d, file %s\n%s",
                            QuotedText(text).c_str(), lineNumber, BaseName(path).c_str(),
                            ReasonLine(path, lineNumber, problem).c_str());
                return LibraryUnknownKeyword;
            }
        }
        if (text.empty() || text.front() == ';') {
            if (const std::optional<PieceNoteText> read = ReadPieceNoteText(text)) {
                note = read;
            }
            continue;
        }
        if (!splitLine(text, line)) {
            ReportError(*state.platform, "Missing track name\nline %d, file %s", lineNumber,
                        BaseName(path).c_str());
            return LibraryMissingName;
        }
        const std::optional<LibraryKeyword> keyword = FindLibraryKeyword(line.keyword);
        if (!keyword) {
            ReportError(*state.platform, "Unknown track type %s\nline %d, file %s",
                        QuotedText(line.keyword).c_str(), lineNumber, BaseName(path).c_str());
            return LibraryUnknownKeyword;
        }
        size_t unmade = 0;
        const int firstRow = state.library.TrackTypeCount;
        const int result =
            addLine(state, *keyword, line, {path, lineNumber}, numbers, derived, unmade);
        // The note of the comment before a line belongs to the rows of that line, which read
        // it from the first of them.
        if (note && firstRow < state.library.TrackTypeCount) {
            state.library.RowNotes[static_cast<size_t>(firstRow)] = PlaceOfNote(data, *note);
        }
        note.reset();
        if (result == LibraryTooManyTypes) {
            const size_t leftOut = unmade + rowsOfTheRest(data, position);
            if (rowsWanted) {
                *rowsWanted = static_cast<size_t>(kLibraryRows) + leftOut;
            } else {
                ReportError(
                    *state.platform, "Too many types\n%s",
                    ReasonLine(path, lineNumber,
                               FormatText(leftOut == 1
                                              ? "a library holds at most %d rows, and %zu row "
                                                "from this line to the end of the file is "
                                                "left out"
                                              : "a library holds at most %d rows, and %zu rows "
                                                "from this line to the end of the file are "
                                                "left out",
                                          kLibraryRows, leftOut))
                        .c_str());
            }
        }
        if (result != LibraryRead) {
            return result;
        }
    }
    return LibraryRead;
}

// text is the whole library, or none when file says why it could not be read (or the stream it
// came from had failed).
int loadLibrary(LibraryContext& state, const std::string* text, const std::string& path,
                const InputFile& file, size_t* rowsWanted = nullptr) {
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

    if (file.status != InputFile::Read || !text) {
        const char* report = file.status == InputFile::TooLarge ? "File too large: %s\n%s"
                                                                : "File not found: %s\n%s";
        ReportError(*state.platform, report, BaseName(path).c_str(),
                    ReasonLine(path, 0, InputFileProblem(file, kLibraryFileLimit)).c_str());
        return LibraryNotOpened;
    }
    const int result = readLines(state, *text, path, rowsWanted);
    library.LibraryArcHeight =
        (1 - std::cos(0.5 * DegToRad(library.LibraryMaxAngle))) * library.LibraryMaxRadius;
    if (library.ScaleName.empty()) {
        library.TrackGauge = 9.0;
    }
    return result;
}

// The notes of the rows lie in the text that they were read from, which the library keeps; the
// next load reads its file into the memory of that text, rather than into a fresh allocation that
// is first filled with zeros.
int loadFile(LibraryContext& state, const std::string& path, size_t* rowsWanted) {
    InputFile file = ReadInputFile(path, kLibraryFileLimit, std::move(state.library.Text));
    const int result = loadLibrary(state, file.status == InputFile::Read ? &file.text : nullptr,
                                   path, file, rowsWanted);
    state.library.Text = std::move(file.text);
    return result;
}

} // namespace

int LoadTrackLibrary(LibraryContext& state, const std::string& path) {
    return loadFile(state, path, nullptr);
}

int LoadTrackLibrary(LibraryContext& state, std::istream& in, const std::string& path) {
    InputFile file;
    file.status = InputFile::Read;
    const bool opened = static_cast<bool>(in);
    if (opened) {
        file.text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const int result = loadLibrary(state, opened ? &file.text : nullptr, path, file);
    state.library.Text = std::move(file.text);
    return result;
}

// If the file is missing, the current library stays as it is, since the reset happens only inside
// the load.
void LoadDefaultLibrary(LibraryContext& state) {
    const std::optional<std::string> path = FindDataFile("roco-n.trk");
    if (!path) {
        ReportError(*state.platform, "Missing file: roco-n.trk");
        return;
    }
    LoadTrackLibrary(state, *path);
}

bool LoadNamedLibrary(LibraryContext& state, const std::string& name, const std::string& folder,
                      std::string* tooLarge) {
    const std::optional<std::string> path = FindDataFile(name, folder);
    if (!path) {
        ReportError(*state.platform, "File not found: %s", QuotedText(name).c_str());
        return false;
    }
    size_t rowsWanted = 0;
    loadFile(state, *path, tooLarge ? &rowsWanted : nullptr);
    if (rowsWanted == 0) {
        return true;
    }
    *tooLarge = FormatText("the track library %s that the layout names needs %zu rows, and a "
                           "library holds at most %d",
                           QuotedText(name).c_str(), rowsWanted, kLibraryRows);
    return false;
}
