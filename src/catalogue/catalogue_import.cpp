// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/catalogue_import.h"

#include "catalogue/catalogue_text.h"
#include "catalogue/geometry_check.h"
#include "catalogue/piece_kinds.h"
#include "library/line_reader.h"
#include "library/piece_note.h"
#include "platform/reports.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <set>

namespace {

// Turns a parsed track catalogue into the text of a track library. ConvertCatalogue comes first:
// it names each piece, matches it to a library keyword, checks the geometry of the rounded numbers
// and files the piece under either pieces or leftOut, with a reason. The other entry points work
// from that CatalogueImport and a list of chosen flags that runs parallel to its pieces.
// RowsNeeded and PrintedSummary report on a choice, and WriteCatalogueLibrary writes it out.
// Names, headings and comment lines are cut to byte limits on the way, without splitting a UTF-8
// character.
constexpr size_t kNameBytes = 19;
// A library line and its line end within the reader's buffer.
constexpr size_t kLineBytes = kLineBufferSize - 2;
constexpr const char* kFlexHeading = "Flex track";
// NameBook holds this name back from the start, because WriteCatalogueLibrary ends each library
// with a flex line of this name and a piece must not share it.
constexpr const char* kFlexName = "Flex";

// Ties a keyword to its spelling in a library line and to the count of numbers that follow the
// name.
struct KeywordText {
    LibraryKeyword keyword;
    const char* word;
    // Also the bound for reading a recognised piece's numbers and filling LineNumbers in
    // ConvertCatalogue, so it must not exceed what either of those holds.
    size_t numbers;
    // Later keywords leave out the zeros at the end of their line, which read as 0 again.
    bool trimZeros = false;
};

// A keyword without an entry here would be written as "straight" through the fallback in
// keywordText, so a new LibraryKeyword that RecognisePiece can return needs its line in this
// table.
constexpr KeywordText kKeywords[] = {
    {LibraryKeyword::Straight, "straight", 1},
    {LibraryKeyword::Curve, "curve", 2},
    {LibraryKeyword::Turnout, "turnout", 4},
    {LibraryKeyword::TurnoutB, "turnoutb", 3},
    {LibraryKeyword::Turnout3, "turnout3", 4},
    {LibraryKeyword::Cross, "cross", 2},
    {LibraryKeyword::Turntable, "turntable", 2},
    {LibraryKeyword::Buffer, "buffer", 2, true},
    {LibraryKeyword::TurnoutR, "turnoutr", 8, true},
    {LibraryKeyword::Wye, "wye", 8, true},
    {LibraryKeyword::Turnout3R, "turnout3r", 12, true},
    {LibraryKeyword::Crossing, "crossing", 5, true},
    {LibraryKeyword::Slip, "slip", 2, true},
    {LibraryKeyword::DoubleSlip, "doubleslip", 2, true},
    {LibraryKeyword::Crossover, "crossover", 4, true},
    {LibraryKeyword::Scissors, "scissors", 4, true},
    {LibraryKeyword::Double, "double", 2, true},
    {LibraryKeyword::DoubleCurve, "doublecurve", 3, true},
    {LibraryKeyword::SCurve, "scurve", 12, true},
    {LibraryKeyword::TurntableP, "turntablep", 12, true},
    {LibraryKeyword::SectorPlate, "sectorplate", 12, true},
};

// Searches by keyword, not by position, so the table's order is free. The reference points into
// the constant table and stays valid.
const KeywordText& keywordText(LibraryKeyword keyword) {
    for (const KeywordText& k : kKeywords) {
        if (k.keyword == keyword) {
            return k;
        }
    }
    return kKeywords[0];
}

// Folds only A to Z, whatever the locale. Bytes of multi-byte UTF-8 characters pass unchanged, so
// accented capitals and small letters still count as different.
std::string lower(std::string_view text) {
    std::string folded(text);
    for (char& c : folded) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return folded;
}

// A text that a quoted library name can hold: no quote, no control character.
std::string quotable(std::string_view text) {
    std::string clean;
    for (const char c : text) {
        // Without the unsigned type, bytes of UTF-8 characters from 0x80 up could be negative
        // where char is signed, and would be blanked as control characters.
        const auto byte = static_cast<unsigned char>(c);
        clean += c == '"' ? '\'' : (byte < 0x20 || byte == 0x7F) ? ' ' : c;
    }
    return std::string(TrimBlanks(clean));
}

// Cut to fit, at the last blank that keeps a word whole where there is one.
std::string fitted(std::string_view text, size_t bytes) {
    if (text.size() <= bytes) {
        return std::string(text);
    }
    const std::string_view cut = CutUtf8(text, bytes);
    // The byte after the cut exists, since the text is longer than the limit. If it is a blank,
    // the cut already ends on a whole word. "Straight track 168 mm" at 19 bytes is cut to
    // "Straight track 168 " with "m" next, so the last blank, at 18, gives "Straight track 168". A
    // single long word has no such blank and is split.
    const size_t blank = text[cut.size()] == ' ' ? cut.size() : cut.rfind(' ');
    return std::string(
        TrimBlanks(blank == std::string_view::npos || blank == 0 ? cut : cut.substr(0, blank)));
}

// Splits at spaces only. A run of spaces gives no empty words, because a word is kept only when it
// has at least one byte.
std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> split;
    size_t i = 0;
    while (i < text.size()) {
        const size_t end = std::min(text.find(' ', i), text.size());
        if (end > i) {
            split.emplace_back(text.substr(i, end - i));
        }
        i = end + 1;
    }
    return split;
}

// Counts equal words from the start and stops at the first difference; case matters here, unlike
// in NameBook.
size_t commonWords(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    size_t n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n]) {
        ++n;
    }
    return n;
}

// A heading cut to a name's length, without a dangling joining word at its end.
std::string shortHeading(const std::string& text) {
    // "Curved turnouts and crossings" is first cut to "Curved turnouts and", 19 bytes, and then
    // loses "and". The last remaining word is kept even if it is a joining word, and an empty text
    // becomes "Track", so a heading is never empty.
    std::vector<std::string> kept = words(fitted(text, kNameBytes));
    while (kept.size() > 1 && (kept.back() == "-" || kept.back() == "&" || kept.back() == "and" ||
                               kept.back() == "with" || kept.back() == "of")) {
        kept.pop_back();
    }
    std::string heading;
    for (const std::string& word : kept) {
        heading += (heading.empty() ? "" : " ") + word;
    }
    return heading.empty() ? "Track" : heading;
}

// Group headings without the words that all of them, or they and the title, begin with.
std::vector<std::string> headingsOf(const XtpCatalogue& catalogue) {
    const std::vector<std::string> title = words(quotable(catalogue.title));
    std::vector<std::vector<std::string>> split;
    for (const std::string& group : catalogue.groups) {
        split.push_back(words(quotable(group)));
    }
    size_t common = 0;
    if (!split.empty()) {
        size_t shared = split[0].size();
        size_t withTitle = split[0].size();
        for (const std::vector<std::string>& w : split) {
            shared = std::min(shared, commonWords(w, split[0]));
            withTitle = std::min(withTitle, commonWords(w, title));
        }
        // A lone group shares all its words with itself, so only the title may shorten it. With
        // two or more groups, "Code 100 Straights" and "Code 100 Curves" share two words and
        // become "Straights" and "Curves".
        common = std::max(split.size() >= 2 ? shared : 0, withTitle);
    }
    // Entry 0 comes from the title and serves pieces without a group. Group g therefore lies at g
    // + 1, the offset ConvertCatalogue applies to each piece's group.
    std::vector<std::string> headings{shortHeading(quotable(catalogue.title))};
    for (const std::vector<std::string>& w : split) {
        std::string rest;
        std::string full;
        for (size_t i = 0; i < w.size(); ++i) {
            (i < common ? full : rest) += (rest.empty() && i >= common ? "" : " ") + w[i];
        }
        // Removing the common words can leave a separator in front: "- Curves" becomes "Curves".
        const size_t start = rest.find_first_not_of(" -:,.");
        rest = start == std::string::npos ? std::string() : rest.substr(start);
        // Where nothing remains after the common words, the whole group text is used again. At
        // this point headings holds the title and the groups before this one, so its size less one
        // is the index of the current group.
        headings.push_back(
            shortHeading(rest.empty() ? quotable(catalogue.groups[headings.size() - 1]) : rest));
    }
    return headings;
}

// Hands out piece names that are unique without regard to ASCII case. The set holds folded names,
// so each lookup and insertion must go through lower.
class NameBook {
public:
    NameBook() {
        taken_.insert(lower("END"));
        taken_.insert(lower(kFlexName));
    }

    // For names used elsewhere in the library, such as headings. It must run before the first
    // take, as names already handed out are not changed; reserving a name twice does no harm.
    void reserve(const std::string& name) { taken_.insert(lower(name)); }

    std::string take(const std::string& wanted) {
        std::string name = fitted(wanted, kNameBytes);
        // Each try cuts the wanted text afresh, so suffixes do not pile up and the result stays
        // within 19 bytes. If "Straight track 168" is taken, " (2)" leaves 15 bytes for the text
        // and gives "Straight track (2)".
        for (int n = 2; taken_.count(lower(name)) != 0; ++n) {
            const std::string suffix = " (" + std::to_string(n) + ")";
            name = std::string(TrimBlanks(CutUtf8(wanted, kNameBytes - suffix.size()))) + suffix;
        }
        taken_.insert(lower(name));
        return name;
    }

private:
    std::set<std::string> taken_;
};

// Empty parts are skipped together with their separator, so a missing part number or maker leaves
// no stray blank.
std::string joined(std::initializer_list<std::string_view> parts, std::string_view between) {
    std::string text;
    for (const std::string_view part : parts) {
        if (!part.empty()) {
            text += (text.empty() ? "" : std::string(between)) + std::string(part);
        }
    }
    return text;
}

// Fixed decimals with a point, as printf's %.Nf gives them in the C locale: the import also
// runs inside the program, under the user's locale, and library files never hold a comma.
std::string fixed(double value, int decimals) {
    // The largest double has 309 digits before the point, so with a sign and the few decimals
    // asked for here it fits.
    char text[400];
    const auto [end, error] =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    return std::string(text, error == std::errc() ? end : text);
}

// On a tie, the key that first reaches the highest count wins: for A, B, B, A that is B. An empty
// list gives a default Key, here an empty string.
template <typename Key> Key mostCommon(const std::vector<Key>& keys) {
    std::map<Key, int> counts;
    Key best{};
    int bestCount = 0;
    for (const Key& key : keys) {
        if (++counts[key] > bestCount) {
            bestCount = counts[key];
            best = key;
        }
    }
    return best;
}

void appendComment(std::string& out, std::string_view text) {
    std::string clean(TrimBlanks(text));
    // A line break inside a catalogue text would end the comment early and leave the rest to be
    // read as a library line, so control characters become blanks.
    for (char& c : clean) {
        const auto byte = static_cast<unsigned char>(c);
        c = byte < 0x20 || byte == 0x7F ? ' ' : c;
    }
    std::string_view rest = clean;
    // The body runs at least once, so an empty text still gives one comment line.
    do {
        // The two bytes taken off make room for "; " in front of the text.
        const std::string line = fitted(rest, kLineBytes - 2);
        out += "; " + line + "\n";
        rest = TrimBlanks(rest.substr(std::min(rest.size(), line.size())));
    } while (!rest.empty());
}

// Expects word in lower case, since only text is folded. Digits, hyphens and blanks count as word
// ends: "slot" is found in "Slot 1/32" but not in "slotted".
bool holdsWord(std::string_view text, std::string_view word) {
    const std::string folded = lower(text);
    const auto letter = [](char c) { return c >= 'a' && c <= 'z'; };
    for (size_t at = folded.find(word); at != std::string::npos; at = folded.find(word, at + 1)) {
        const size_t end = at + word.size();
        if ((at == 0 || !letter(folded[at - 1])) &&
            (end == folded.size() || !letter(folded[end]))) {
            return true;
        }
    }
    return false;
}

// Pieces that no railway lays, told by the heading of their group (or the catalogue's title):
// the lanes of slot-car track and the baseboards of T-Trak modules.
std::optional<std::string> notRailwayTrack(const XtpCatalogue& catalogue, const XtpPiece& piece) {
    const std::string& heading =
        piece.group >= 0 ? catalogue.groups[static_cast<size_t>(piece.group)] : catalogue.title;
    // The title is searched even when the piece has a group, so a catalogue titled for slot-car
    // track marks its pieces whatever their group headings say.
    for (const std::string* text : {&heading, &catalogue.title}) {
        if (holdsWord(*text, "slot")) {
            return "slot-car lane: not railway track";
        }
        // "tt-trak" needs its own search: the "t-trak" inside it follows a letter, which holdsWord
        // does not accept as a word start.
        if (holdsWord(*text, "t-trak") || holdsWord(*text, "tt-trak")) {
            return "T-Trak module: not a piece of track";
        }
    }
    return std::nullopt;
}

} // namespace

std::string LibraryNumber(double value) {
    std::string text = fixed(value, 4);
    // The decimal point stops this loop, so zeros of the whole part survive: "100.0000" becomes
    // "100." and then "100", and "168.9400" becomes "168.94".
    while (text.back() == '0') {
        text.pop_back();
    }
    if (text.back() == '.') {
        text.pop_back();
    }
    // A tiny negative value such as -0.00001 rounds to "-0.0000" and is stripped to "-0".
    return text == "-0" ? "0" : text;
}

CatalogueImport ConvertCatalogue(const XtpCatalogue& catalogue,
                                 const std::vector<CatalogueScale>& scales) {
    CatalogueImport import;
    import.title = catalogue.title;
    import.credits = catalogue.credits;
    import.headings = headingsOf(catalogue);
    // The library gets a single maker and scale, so the most frequent value among all pieces is
    // taken, including those left out later.
    std::vector<std::string> makers;
    std::vector<std::string> scaleNames;
    for (const XtpPiece& piece : catalogue.pieces) {
        makers.push_back(piece.maker);
        scaleNames.push_back(piece.scale);
    }
    import.maker = mostCommon(makers);
    import.scaleName = mostCommon(scaleNames);
    import.scale = FindCatalogueScale(scales, import.scaleName);

    NameBook names;
    // Headings are reserved before any piece takes a name, so a piece that would repeat one gets a
    // numbered name instead.
    for (const std::string& heading : import.headings) {
        names.reserve(heading);
    }
    for (size_t source = 0; source < catalogue.pieces.size(); ++source) {
        const XtpPiece& piece = catalogue.pieces[source];
        const std::string part = quotable(piece.partNumber);
        const std::string label = joined({part, piece.description}, " ");
        // Every piece takes its name, converted or not, so that a piece's name follows from the
        // catalogue alone: once more pieces convert, the others keep the names that layouts
        // know them by.
        const std::string shortName = quotable(piece.description);
        const std::string name = names.take(!part.empty()        ? part
                                            : !shortName.empty() ? shortName
                                                                 : std::string("Piece"));
        // The kind must not carry figures that vary from piece to piece, or LeftOutCounts would
        // list each such piece as a reason of its own.
        const auto leave = [&](std::string reason, std::string kind) {
            import.leftOut.push_back({label, std::move(reason), std::move(kind)});
        };
        if (!piece.unreadable.empty()) {
            leave(piece.unreadable, "record that cannot be read");
            continue;
        }
        if (!piece.badNumber.empty()) {
            leave(FormatText("bad number, %s", piece.badNumber.c_str()), "bad number");
            continue;
        }
        const Recognised recognised = RecognisePiece(piece);
        // Lanes and module bases that only the later kinds would take stay out as before.
        const bool laterKind =
            recognised.kind && recognised.kind->keyword >= LibraryKeyword::Buffer;
        // A piece recognised as one of the kinds before Buffer skips this test and is converted
        // even under a slot-car heading. The split rests on the order of the LibraryKeyword
        // enumerators.
        if (!recognised.kind || laterKind) {
            if (const std::optional<std::string> aside = notRailwayTrack(catalogue, piece)) {
                leave(*aside, *aside);
                continue;
            }
        }
        if (!recognised.kind) {
            leave(recognised.reason, recognised.reason);
            continue;
        }
        const PieceKind& kind = *recognised.kind;
        const KeywordText& keyword = keywordText(kind.keyword);
        size_t count = keyword.numbers;
        // The written text is tested, not the value, so 0.00001 counts as zero too. At least one
        // number always stays: 50 and 0 for a buffer become "50", while two zeros become "0".
        while (keyword.trimZeros && count > 1 && LibraryNumber(kind.numbers[count - 1]) == "0") {
            --count;
        }
        std::string numbers;
        LineNumbers written;
        for (size_t i = 0; i < count; ++i) {
            const std::string number = LibraryNumber(kind.numbers[i]);
            numbers += (i == 0 ? "" : " ") + number;
            // Reading back the written text lets the geometry check and the row count work on the
            // rounded numbers that the library line holds, not on the more exact ones.
            written.values[i] = ReadNumber(number);
        }
        const GeometryMiss miss = CheckGeometry(kind.keyword, written, piece, kind.entry);
        if (!miss.within()) {
            // A miss in length is reported ahead of one in angle; the angle is named only when the
            // length is within tolerance. The figure goes into the reason alone, so all such
            // pieces are counted together.
            leave(
                miss.mm > kEndToleranceMm
                    ? FormatText("geometry differs by %s mm", fixed(miss.mm, 2).c_str())
                    : FormatText("geometry differs by %s\xc2\xb0", fixed(miss.degrees, 3).c_str()),
                "geometry differs");
            continue;
        }
        ImportedPiece imported;
        imported.name = name;
        imported.keyword = kind.keyword;
        imported.numbers = numbers;
        imported.group = piece.group + 1;
        imported.source = source;
        imported.rows = static_cast<int>(DeriveTrackTypes(kind.keyword, "", written).rows.size());
        std::string comment = joined({piece.maker, piece.description}, " ");
        if (!piece.partNumber.empty()) {
            comment += ", part " + piece.partNumber;
        }
        if (piece.adjustable) {
            comment += ", adjustable from " + LibraryNumber(piece.adjustable->first) + " to " +
                       LibraryNumber(piece.adjustable->second) + " mm";
        }
        imported.comment = comment;
        imported.note = {quotable(piece.maker), quotable(piece.description), part};
        const std::string group =
            piece.group >= 0 ? catalogue.groups[static_cast<size_t>(piece.group)] : "";
        // Takes the catalogue's own wording, before quotes are replaced or anything is cut. A
        // piece without a group still gets its leading tab, so the fields keep their places.
        imported.matchText = group + "\t" + piece.description + "\t" + piece.partNumber;
        import.pieces.push_back(std::move(imported));
    }
    // These entries are not pieces: they take no name and follow the left-out pieces in the list,
    // with the reason serving as its own kind.
    for (const XtpOther& other : catalogue.others) {
        import.leftOut.push_back({other.label, other.reason, other.reason});
    }
    return import;
}

int RowsNeeded(const CatalogueImport& import, const std::vector<bool>& chosen) {
    std::set<int> groups;
    // The two rows are the flex heading and the flex line, which WriteCatalogueLibrary adds to any
    // choice. Three chosen pieces of one row each from two groups need 2 + 3 + 2 = 7.
    int rows = 2;
    for (size_t i = 0; i < import.pieces.size(); ++i) {
        // A piece past the end of chosen counts as not chosen. WriteCatalogueLibrary applies the
        // same test, and the two must agree for the count to fit the text.
        if (i < chosen.size() && chosen[i]) {
            rows += import.pieces[i].rows;
            groups.insert(import.pieces[i].group);
        }
    }
    return rows + static_cast<int>(groups.size());
}

std::vector<std::pair<std::string, int>> LeftOutCounts(const CatalogueImport& import) {
    std::map<std::string, int> counts;
    for (const LeftOutPiece& piece : import.leftOut) {
        ++counts[piece.kind];
    }
    std::vector<std::pair<std::string, int>> sorted(counts.begin(), counts.end());
    // The map has already put the reasons in order of name, and the stable sort keeps that order
    // among equal counts.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    return sorted;
}

std::string PrintedSummary(const CatalogueImport& import, const std::vector<bool>& chosen) {
    const auto count = std::count(chosen.begin(), chosen.end(), true);
    std::string text = std::to_string(import.pieces.size()) + " pieces converted, " +
                       std::to_string(import.leftOut.size()) + " left out\n" +
                       std::to_string(count) + " chosen, using " +
                       std::to_string(RowsNeeded(import, chosen)) + " of the library's " +
                       std::to_string(kFreeTrackRows) + " places\n";
    if (!import.leftOut.empty()) {
        text += "left out by reason:\n";
        for (const auto& [reason, n] : LeftOutCounts(import)) {
            text += "  " + std::to_string(n) + " " + reason + "\n";
        }
        text += "left out:\n";
        for (const LeftOutPiece& piece : import.leftOut) {
            text += "  " + (piece.label.empty() ? "(no name)" : piece.label) + ": " + piece.reason +
                    "\n";
        }
    }
    return text;
}

std::string WriteCatalogueLibrary(const CatalogueImport& import, const std::vector<bool>& chosen,
                                  const LibrarySource& source) {
    std::string out;
    appendComment(out, import.title.empty() ? source.fileName : import.title);
    appendComment(out, "Ferrovel track library converted from the catalogue \"" + source.fileName +
                           "\".");
    appendComment(out, "Licence: GPL-2.0-or-later, as the catalogue it was converted from; the "
                       "catalogue's authors are named in its own lines below and in the "
                       "copyright file of the xtrkcad-common package.");
    for (const std::string& credit : import.credits) {
        appendComment(out, credit);
    }
    if (!import.maker.empty()) {
        appendComment(out, "Maker: " + import.maker);
    }
    if (!source.selection.empty()) {
        appendComment(out, source.selection);
    }
    appendComment(out, "Lengths and radii in mm, angles in degrees.");
    if (import.scale) {
        out += "scale \"" +
               quotable(import.scale->name + " 1:" + LibraryNumber(import.scale->ratio)) + "\" " +
               LibraryNumber(import.scale->gaugeMm) + "\n";
    } else {
        appendComment(out, "The catalogue's scale \"" + import.scaleName +
                               "\" is not known, so the library gives no gauge.");
    }
    // Imported groups count from 0, so -1 differs from the first chosen piece's group and its
    // heading is written.
    int group = -1;
    for (size_t i = 0; i < import.pieces.size(); ++i) {
        if (i >= chosen.size() || !chosen[i]) {
            continue;
        }
        const ImportedPiece& piece = import.pieces[i];
        // A heading is written when the group changes between chosen pieces, so groups with
        // nothing chosen give none. RowsNeeded counts each group once, which matches as long as a
        // group's pieces stand together.
        if (piece.group != group) {
            group = piece.group;
            out += "\ntext \"" + import.headings[static_cast<size_t>(group)] + "\"\n";
        }
        // The comment and note lines go directly above the piece they describe; keep the three
        // together when changing the order of output.
        appendComment(out, piece.comment);
        if (!piece.note.empty()) {
            out += PieceNoteLine(piece.note, kLineBytes) + "\n";
        }
        out += std::string(keywordText(piece.keyword).word) + " \"" + piece.name + "\" " +
               piece.numbers + "\n";
    }
    // Written even when nothing is chosen, so the library always offers flexible track.
    out += std::string("\ntext \"") + kFlexHeading + "\"\nflex \"" + kFlexName + "\"\n";
    return out;
}
