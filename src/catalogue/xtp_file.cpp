// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/xtp_file.h"

#include "catalogue/catalogue_text.h"
#include "library/line_reader.h"
#include "platform/reports.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <numbers>

namespace {

// Far beyond any piece of track (about 2.5 km), near enough that every sum stays finite.
constexpr double kLargestInches = 100000.0;
// The direction of an end; some catalogues count past a full turn (up to 420 degrees).
constexpr double kLargestDegrees = 720.0;

// Words that, before "by", make a comment a credit rather than a remark on the track.
constexpr std::string_view kCreditVerbs[] = {
    "added",     "compiled", "contributed", "converted", "corrected", "created", "data",
    "design",    "designed", "designs",     "drawn",     "edited",    "entered", "file",
    "generated", "made",     "mfg",         "modified",  "updated",   "written",
};

// Only the bytes A to Z change, so the parts of a multi-byte UTF-8 character pass through
// untouched and every offset stays the same as in the input.
std::string lowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

// A comment counts as a credit in two ways: one of the marks stands anywhere in it, or a listed
// verb comes straight before " by " and a letter follows. "Data by the club" passes the second
// test; "widened by 3 mm" fails both, since "widened" is not listed and a digit follows.
bool isCredit(std::string_view text) {
    const std::string lower = lowerAscii(text);
    for (const char* mark : {"copyright", "(c)", "\xc2\xa9", "author"}) {
        if (lower.find(mark) != std::string::npos) {
            return true;
        }
    }
    // A " by " that fails does not settle the matter, so the search goes on from the next byte. In
    // "side by side, made by hand" the first hit gives "side" and the second gives "made", which
    // is listed.
    for (size_t at = lower.find(" by "); at != std::string::npos; at = lower.find(" by ", at + 1)) {
        const size_t wordEnd = at;
        size_t wordStart = wordEnd;
        // The word is the run of letters that touches the blank, so "re-edited by" yields
        // "edited". The cast matters because isalpha is undefined for negative char values.
        while (wordStart > 0 && std::isalpha(static_cast<unsigned char>(lower[wordStart - 1]))) {
            --wordStart;
        }
        const std::string_view word =
            std::string_view(lower).substr(wordStart, wordEnd - wordStart);
        const std::string_view after = TrimBlanks(std::string_view(lower).substr(at + 4));
        const bool named = !after.empty() && std::isalpha(static_cast<unsigned char>(after[0]));
        if (named && std::find(std::begin(kCreditVerbs), std::end(kCreditVerbs), word) !=
                         std::end(kCreditVerbs)) {
            return true;
        }
    }
    return false;
}

// A number that is the whole field, as the catalogues write them; none with the reason set
// when it is no sane finite value.
std::optional<double> parseNumber(std::string_view field, double limit, std::string& reason,
                                  int line) {
    const CheckedNumber number = CheckNumber(field, limit, NumberEnd::Blanks);
    // A reason that is already set stays, so a caller that passes the same string for several
    // numbers ends up with the first failure.
    if (!number.value && reason.empty()) {
        reason = FormatText("line %d: %s", line, number.problem.c_str());
    }
    return number.value;
}

// Blank-separated words of a record line, quoted words kept whole without their quotes.
std::vector<std::string_view> splitWords(std::string_view text) {
    // The words are views into text, which must outlive them.
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsBlank(text[i])) {
            ++i;
        }
        if (i == text.size()) {
            break;
        }
        size_t end = i;
        // A quote opens a quoted word only at the start of a word. An empty pair of quotes still
        // yields an empty word, so the fields after it keep their positions. With no closing quote
        // the word runs to the end of the text, and i then lands one past the end, which stops the
        // outer loop.
        if (text[i] == '"') {
            end = text.find('"', i + 1);
            end = end == std::string_view::npos ? text.size() : end;
            words.push_back(text.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        while (end < text.size() && !IsBlank(text[end])) {
            ++end;
        }
        words.push_back(text.substr(i, end - i));
        i = end;
    }
    return words;
}

// An arc of the catalogue: signed radius, centre, start bearing and clockwise sweep; a
// negative radius starts the segment at the end of its sweep.
XtpSegment arcSegment(const std::array<double, 5>& n) {
    const double r = CatalogueLengthToMm(std::fabs(n[0]));
    const double cx = CatalogueLengthToMm(n[1]);
    const double cy = CatalogueLengthToMm(n[2]);
    const double degree = std::numbers::pi / 180.0;
    // Bearings count clockwise from the y axis, hence sine for x and cosine for y: bearing 0 lies
    // straight above the centre and 90 to its right.
    const auto at = [&](double bearing) {
        return std::pair{cx + r * std::sin(bearing * degree), cy + r * std::cos(bearing * degree)};
    };
    auto [ax, ay] = at(n[3]);
    auto [bx, by] = at(n[3] + n[4]);
    // A clockwise sweep is a negative turn in the segment's counter-clockwise sense. With radius
    // 10, centre 0,0, start 0 and sweep 90, the arc runs from (0,10) to (10,0), before scaling,
    // and turns by -pi/2. With radius -10 the ends change places and the turn becomes +pi/2, so
    // the same curve is followed the other way.
    double turn = -n[4] * degree;
    if (n[0] < 0) {
        std::swap(ax, bx);
        std::swap(ay, by);
        turn = -turn;
    }
    return {true, ax, ay, bx, by, cx, cy, r, turn};
}

// A segment line's numbers after its colour and width; none when one is missing or no sane
// value, as the segment then only draws.
std::optional<XtpSegment> readSegment(std::string_view word,
                                      const std::vector<std::string_view>& fields) {
    // A word other than S or C, such as J, has a count of 0 and gives no segment. The 2 added to
    // the count covers the colour and width that come first.
    const size_t count = word == "S" ? 4 : word == "C" ? 5 : 0;
    if (count == 0 || fields.size() < count + 2) {
        return std::nullopt;
    }
    std::array<double, 5> n{};
    // The reason is dropped on purpose: a bad number here loses this segment only and does not
    // mark the piece through badNumber. That is also why the line number passed is 0.
    std::string ignored;
    for (size_t i = 0; i < count; ++i) {
        // In an arc the first three numbers are lengths and the last two are angles, so each kind
        // gets its own limit.
        const double limit = word == "C" && i >= 3 ? kLargestDegrees : kLargestInches;
        const std::optional<double> value = parseNumber(fields[i + 2], limit, ignored, 0);
        if (!value) {
            return std::nullopt;
        }
        n[i] = *value;
    }
    if (word == "C") {
        return arcSegment(n);
    }
    return XtpSegment{false, CatalogueLengthToMm(n[0]), CatalogueLengthToMm(n[1]),
                      CatalogueLengthToMm(n[2]), CatalogueLengthToMm(n[3])};
}

// Takes the lines of a catalogue in file order and holds at most one open TURNOUT record in
// piece_. Each line that starts or ends a record first moves the open one into the catalogue;
// other lines add to it, or are passed over when none is open, as within a structure. finish()
// must come last and once, since it moves the catalogue out.
class Reader {
public:
    explicit Reader(bool latin1) { catalogue_.latin1 = latin1; }

    std::string text(std::string_view bytes) const {
        const std::string_view trimmed = TrimBlanks(bytes);
        return catalogue_.latin1 ? Latin1ToUtf8(trimmed) : std::string(trimmed);
    }

    void readLine(std::string_view line, int number) {
        const std::string_view body = TrimBlanks(line);
        if (body.empty()) {
            return;
        }
        if (body.front() == '#') {
            // All leading # signs are dropped, and a line of nothing else gives an empty text. A
            // comment does not close the open record, so it may stand between the lines of a
            // piece.
            addCredit(body.substr(body.find_first_not_of('#') == std::string_view::npos
                                      ? body.size()
                                      : body.find_first_not_of('#')));
            return;
        }
        size_t wordEnd = 0;
        // A quote ends the word as well as a blank does, so a header written right up against its
        // keyword is still recognised.
        while (wordEnd < body.size() && !IsBlank(body[wordEnd]) && body[wordEnd] != '"') {
            ++wordEnd;
        }
        const std::string_view word = body.substr(0, wordEnd);
        const std::string_view rest = body.substr(wordEnd);
        if (word == "CONTENTS") {
            closeRecord();
            // The first title that is not empty stands; later ones only close the record before
            // them.
            if (catalogue_.title.empty()) {
                catalogue_.title = text(rest);
            }
        } else if (word == "SUBCONTENTS") {
            closeRecord();
            catalogue_.groups.push_back(text(rest));
        } else if (word == "TURNOUT") {
            closeRecord();
            openPiece(rest, number);
        } else if (word == "STRUCTURE") {
            closeRecord();
            addOther(rest, "structure");
        } else if (word == "CARPART" || word == "CARPROTO") {
            closeRecord();
            addOther(rest, "rolling stock");
        } else if (word == "END") {
            closeRecord();
        } else if (piece_) {
            readPieceLine(word, splitWords(rest), number);
        }
    }

    XtpCatalogue finish() {
        // The last record may have no END line, and would be lost without this.
        closeRecord();
        // Designers come after the credits from comments and skip the isCredit test.
        for (const std::string& designer : designers_) {
            addCreditText("Piece designs by " + designer);
        }
        return std::move(catalogue_);
    }

private:
    // A header that cannot be read leaves its record out, with the reason, and the rest of
    // the catalogue is read on.
    void openPiece(std::string_view rest, int number) {
        // The header runs from the first quote to the last, because quotes inside it are written
        // doubled and the next quote need not be the closing one.
        const size_t open = rest.find('"');
        size_t close = rest.rfind('"');
        XtpPiece piece;
        piece.line = number;
        // The cast comes before the subtraction, so that no headings gives -1 instead of wrapping
        // round as an unsigned size.
        piece.group = static_cast<int>(catalogue_.groups.size()) - 1;
        if (open == std::string_view::npos) {
            piece.unreadable = FormatText("line %d: the record has no header", number);
            // The piece is opened even so: its lines are still taken in, and closeRecord lists it
            // with the reason.
            piece_ = std::move(piece);
            return;
        }
        if (close == open) {
            piece.unreadable =
                FormatText("line %d: the quote around the record's header is not closed", number);
            // Whatever follows the lone quote is still read as the header, so the unreadable piece
            // can be named.
            close = rest.size();
        }
        piece.scale = text(rest.substr(0, open));
        std::string header;
        const std::string_view quoted = rest.substr(open + 1, close - open - 1);
        // Each doubled quote becomes one: 9"" radius is kept as 9" radius.
        for (size_t i = 0; i < quoted.size(); ++i) {
            header += quoted[i];
            if (quoted[i] == '"' && i + 1 < quoted.size() && quoted[i + 1] == '"') {
                ++i;
            }
        }
        std::vector<std::string_view> fields;
        // The fields are views into the local header, which is safe only because text() copies
        // them into the piece. Empty fields are kept, so a header that starts with a tab has an
        // empty maker and its description still comes second.
        std::string_view remaining = header;
        for (size_t tab = remaining.find('\t'); tab != std::string_view::npos;
             tab = remaining.find('\t')) {
            fields.push_back(remaining.substr(0, tab));
            remaining.remove_prefix(tab + 1);
        }
        fields.push_back(remaining);
        if (fields.size() == 1) {
            piece.description = text(fields[0]);
        } else {
            piece.maker = text(fields[0]);
            piece.description = text(fields[1]);
            if (fields.size() > 2) {
                piece.partNumber = text(fields[2]);
            }
        }
        piece_ = std::move(piece);
    }

    void addOther(std::string_view rest, const char* reason) {
        const size_t open = rest.find('"');
        const size_t close = rest.find('"', open == std::string_view::npos ? open : open + 1);
        std::string label = open == std::string_view::npos
                                ? std::string()
                                : text(rest.substr(open + 1, close == std::string_view::npos
                                                                 ? std::string_view::npos
                                                                 : close - open - 1));
        // Tabs between the header's fields become blanks, and the trim below removes those left at
        // either end by empty fields.
        std::replace(label.begin(), label.end(), '\t', ' ');
        catalogue_.others.push_back({std::string(TrimBlanks(label)), reason});
    }

    void readPieceLine(std::string_view word, const std::vector<std::string_view>& fields,
                       int line) {
        XtpPiece& piece = *piece_;
        if (word == "E") {
            std::array<double, 3> n{};
            // A missing or bad number counts as 0 and the end is still added, so the piece keeps
            // its number of ends while badNumber tells that one is wrong. "E 0 5" gives an end at
            // 0, 5 with angle 0 and the reason that a number is missing.
            for (size_t i = 0; i < n.size(); ++i) {
                if (i >= fields.size()) {
                    if (piece.badNumber.empty()) {
                        piece.badNumber = FormatText("line %d: a number is missing", line);
                    }
                    continue;
                }
                const double limit = i == 2 ? kLargestDegrees : kLargestInches;
                n[i] = parseNumber(fields[i], limit, piece.badNumber, line).value_or(0.0);
            }
            piece.ends.push_back(CataloguePoseToWorld(n[0], n[1], n[2]));
        } else if (word == "S" || word == "C" || word == "J") {
            // Set before the numbers are read, so that a J line, or an arc whose numbers fail,
            // still marks the piece as curved although no segment is stored.
            piece.curvedSegments = piece.curvedSegments || word != "S";
            if (const std::optional<XtpSegment> segment = readSegment(word, fields)) {
                piece.segments.push_back(*segment);
            }
        } else if (word == "X" && fields.size() >= 3 && fields[0] == "adjustable") {
            const std::optional<double> low =
                parseNumber(fields[1], kLargestInches, piece.badNumber, line);
            const std::optional<double> high =
                parseNumber(fields[2], kLargestInches, piece.badNumber, line);
            piece.adjustable = {CatalogueLengthToMm(low.value_or(0.0)),
                                CatalogueLengthToMm(high.value_or(0.0))};
        } else if (word == "U" && fields.size() >= 2) {
            // The name is the second field. Each designer is kept once for the whole catalogue, in
            // order of first appearance.
            const std::string designer = text(fields[1]);
            if (!designer.empty() &&
                std::find(designers_.begin(), designers_.end(), designer) == designers_.end()) {
                designers_.push_back(designer);
            }
        }
    }

    void closeRecord() {
        if (piece_) {
            catalogue_.pieces.push_back(std::move(*piece_));
            // A moved-from optional still holds a value. Without the reset the next close would
            // add an emptied piece, and later lines would go to it.
            piece_.reset();
        }
    }

    void addCredit(std::string_view comment) {
        const std::string credit = text(comment);
        if (isCredit(credit)) {
            addCreditText(credit);
        }
    }

    void addCreditText(const std::string& credit) {
        std::vector<std::string>& credits = catalogue_.credits;
        if (std::find(credits.begin(), credits.end(), credit) == credits.end()) {
            credits.push_back(credit);
        }
    }

    XtpCatalogue catalogue_;
    std::optional<XtpPiece> piece_;
    std::vector<std::string> designers_;
};

} // namespace

// Splits the bytes into lines, feeds them to a Reader and returns either a catalogue with at least
// one piece or an error.
XtpReadResult ReadXtpCatalogue(std::string_view bytes) {
    XtpReadResult result;
    if (bytes.find('\0') != std::string_view::npos) {
        result.error = "holds a NUL byte";
        return result;
    }
    // The encoding is settled once from all the bytes: a single sequence that is not valid UTF-8
    // makes the whole file count as Latin-1.
    Reader reader(!IsValidUtf8(bytes));
    int number = 0;
    for (size_t start = 0; start < bytes.size();) {
        size_t end = bytes.find('\n', start);
        // A last line without a newline ends at the end of the bytes; start then moves past it and
        // the loop stops. Blank lines are counted too, so the numbers in the reasons match the
        // file.
        end = end == std::string_view::npos ? bytes.size() : end;
        ++number;
        reader.readLine(bytes.substr(start, end - start), number);
        start = end + 1;
    }
    XtpCatalogue catalogue = reader.finish();
    // Records marked unreadable count as pieces here, so a catalogue of nothing else is still
    // returned, with its reasons. One that holds only structures or rolling stock is refused.
    if (catalogue.pieces.empty()) {
        result.error = "holds no TURNOUT record";
        return result;
    }
    result.catalogue = std::move(catalogue);
    return result;
}
