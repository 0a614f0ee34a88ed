// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/layout_reader.h"

#include "files/files_context.h"
#include "geometry/placement.h"
#include "kinds/kind_behaviour.h"
#include "library/library_file.h"
#include "library/line_reader.h"
#include "model/nodes.h"
#include "platform/input_file.h"
#include "platform/reports.h"
#include "platform/wait_cursor.h"
#include "units/numbers.h"
#include "view/frame_file.h"
#include "view/recompute.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr int kLineSize = 1000;
constexpr double kManyTurns = 3600.0;
// The two-decimal length and the exact one of a bent piece agree within its rounding.
constexpr double kWrittenLengthPlay = 0.005 + 1e-9;
constexpr long kIntMax = std::numeric_limits<int>::max();

// Changes A to Z alone, whatever the locale, so that hashing and comparing treat a name the same
// way.
char lowerCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (lowerCase(a[i]) != lowerCase(b[i])) {
            return false;
        }
    }
    return true;
}

// The library's rows by name in any letter case and variant, the first row of each winning:
// open addressing over a table of at least twice as many slots as there can be rows.
class TypeTable {
public:
    void clear() {
        slots_.fill(nullptr);
        filled_ = false;
        last_ = nullptr;
    }

    TrackType* find(TrackLibrary& library, std::string_view name, uint8_t variant) {
        if (!filled_) {
            for (int row = 0; row < library.TrackTypeCount; ++row) {
                TrackType& type = library.TrackTypes[static_cast<size_t>(row)];
                TrackType*& slot = slotOf(type.name, type.variant);
                if (!slot) {
                    slot = &type;
                }
            }
            filled_ = true;
        }
        // Pieces come in runs of one kind, as straights along a line.
        if (last_ && variant == lastVariant_ && name == lastName_) {
            return last_;
        }
        TrackType* const type = slotOf(name, variant);
        if (type) {
            last_ = type;
            lastName_.assign(name);
            lastVariant_ = variant;
        }
        return type;
    }

private:
    static constexpr size_t kSlots = 4096;
    static_assert(kSlots >= 2 * kMaxTrackTypes && (kSlots & (kSlots - 1)) == 0);

    // Gives the slot that holds this name and variant, or the empty one where they belong, by
    // reference so that find can fill it. Name and variant are hashed together, the upper half of
    // the hash picks the first slot, and the search moves on one slot at a time, wrapping at the
    // end.
    TrackType*& slotOf(std::string_view name, uint8_t variant) {
        uint64_t hash = 14695981039346656037ull;
        for (char c : name) {
            hash = (hash ^ static_cast<unsigned char>(lowerCase(c))) * 1099511628211ull;
        }
        hash = (hash ^ variant) * 1099511628211ull;
        for (size_t at = hash >> 32;; ++at) {
            TrackType*& slot = slots_[at % kSlots];
            if (!slot || (slot->variant == variant && equalsIgnoringCase(slot->name, name))) {
                return slot;
            }
        }
    }

    std::array<TrackType*, kSlots> slots_{};
    bool filled_ = false;
    // The row found last, under the name as the file spelt it.
    TrackType* last_ = nullptr;
    std::string lastName_;
    uint8_t lastVariant_ = 0;
};

// The fields of one record, taken one after the other; a missing field reads as empty. A field
// ends at a space, and the blanks after that space are skipped.
class Fields {
public:
    explicit Fields(std::string_view rest) : at_(rest.data()), end_(rest.data() + rest.size()) {
        skipBlanks();
    }

    std::string_view next() {
        const char* const start = at_;
        while (at_ != end_ && *at_ != ' ') {
            ++at_;
        }
        const std::string_view field(start, static_cast<size_t>(at_ - start));
        if (at_ != end_) {
            ++at_;
            skipBlanks();
        }
        return field;
    }
    // An integer field as %d reads it: optional sign and digits, nothing readable gives 0.
    // A value beyond an int, "nan", "inf" and a field that holds more than its digits give
    // kNoValue, beyond every count and number, and leave the reason in problem().
    static constexpr long kNoValue = std::numeric_limits<long>::max();
    long nextInt() {
        const char* const start = at_;
        bool negative = false;
        if (at_ != end_ && (*at_ == '+' || *at_ == '-')) {
            negative = *at_ == '-';
            ++at_;
        }
        const char* const digits = at_;
        // Once past an int the value only has to stay past it, which it does without a care
        // for overflow.
        long value = 0;
        for (; at_ != end_; ++at_) {
            const unsigned digit = static_cast<unsigned char>(*at_) - unsigned{'0'};
            if (digit > 9) {
                break;
            }
            if (value <= kIntMax) {
                value = value * 10 + digit;
            }
        }
        const bool overflow = value > kIntMax;
        // Nearly every field is its digits and then a space or the end of the line.
        if (at_ != digits && !overflow && (at_ == end_ || *at_ == ' ')) {
            if (at_ != end_) {
                ++at_;
                skipBlanks();
            }
            return negative ? -value : value;
        }
        const char* const after = at_;
        const std::string_view field = text(start, next());
        if (after == digits && NamesNoValue(field)) {
            return refuse(CheckNumber(field, kCoordinateLimit, NumberEnd::Blanks).problem);
        }
        if (overflow) {
            return refuse(FormatText("a number is too large: %s", QuotedText(field).c_str()));
        }
        if (!SkipBlanks(field.substr(static_cast<size_t>(after - start))).empty()) {
            return refuse(FormatText(after == digits ? "a number is not a number: %s"
                                                     : "a number has text after it: %s",
                                     QuotedText(field).c_str()));
        }
        return negative ? -value : value;
    }
    // A real that only blanks may follow; none, with the reason in problem(), for one that no
    // field may take or that lies beyond limit.
    std::optional<double> nextNumber(double limit) {
        const CheckedNumber number = CheckNumber(next(), limit, NumberEnd::Blanks);
        if (!number.value) {
            refuse(number.problem);
        }
        return number.value;
    }
    // Why the first field refused was refused; empty while none was.
    const std::string& problem() const { return problem_; }
    // A name in double quotes, which may hold spaces; the fields go on after the closing quote.
    std::optional<std::string_view> nextQuoted() {
        if (at_ == end_ || *at_ != '"') {
            return std::nullopt;
        }
        const char* const start = ++at_;
        while (at_ != end_ && *at_ != '"') {
            ++at_;
        }
        if (at_ == end_) {
            return std::nullopt;
        }
        const std::string_view name(start, static_cast<size_t>(at_ - start));
        ++at_;
        skipBlanks();
        return name;
    }

private:
    static std::string_view text(const char* start, std::string_view rest) {
        return std::string_view(start, static_cast<size_t>(rest.data() + rest.size() - start));
    }
    long refuse(std::string reason) {
        if (problem_.empty()) {
            problem_ = std::move(reason);
        }
        return kNoValue;
    }
    void skipBlanks() {
        // Spaces tested on their own first: nearly every blank of a record is one.
        while (at_ != end_ && (*at_ == ' ' || IsBlank(*at_))) {
            ++at_;
        }
    }

    const char* at_;
    const char* end_;
    std::string problem_;
};

class LayoutReader {
public:
    LayoutReader(FilesContext& state, bool merge, std::string_view path, const std::string& folder)
        : state_(state), layout_(state.layout), merge_(merge), path_(path), folder_(folder),
          links_(std::exchange(state.readBuffers.links, {})) {}

    bool read(std::string_view text);
    // Why the read failed, as the reason line of a report; empty after one that succeeded.
    std::string reason() const { return reason_; }

private:
    bool readLine(std::string_view line);
    bool readCount(Fields fields);
    bool readRoot(Fields fields);
    bool completeRoot();
    bool readNode(std::string_view line);
    // The bend that may follow a flexible piece's length.
    bool readBend(Fields& fields, TrackNode& node);
    TrackNode* linkedNode(long number, char tag, const std::string& problem);
    bool finish();
    void discard();
    bool reportTooManyNodes(const std::string& why);
    // Each way out of a read that fails gives its reason; the first one given stands.
    bool fail(const std::string& why);
    bool failWithReport(const char* report, const std::string& why);
    std::string defaultReason(std::string_view line) const;

    FilesContext& state_;
    Layout& layout_;
    bool merge_;
    std::string_view path_;
    const std::string& folder_;
    int lineNumber_ = 0;
    std::string reason_;
    bool mayHoldNul_ = true;
    bool counted_ = false;
    long count_ = 0;
    // The slot that is to receive the node of each number.
    std::vector<TrackNode**> links_;
    // Ends of pieces read so far that no record has filled yet.
    long unfilled_ = 0;
    int layer_ = 0;
    bool rootPending_ = false;
    int rootLayer_ = 0;
    long rootNumber_ = 0;
    double rootX_ = 0.0;
    double rootY_ = 0.0;
    double rootHeading_ = 0.0;
    long nodesMade_ = 0;
    // Pasted track is built here and linked into the layout only once it is complete.
    TrackNode* pasted_ = nullptr;
    TypeTable types_;
};

bool LayoutReader::read(std::string_view text) {
    if (merge_) {
        layer_ = layout_.CurNode->layer;
    } else {
        for (TrackNode*& root : layout_.LayerRoot) {
            DiscardTree(layout_, root);
            root = nullptr;
        }
        state_.units.InchUnits = false;
    }
    DebugPrintf("starting load\n");
    const bool echo = DebugOutputEnabled();
    // One look over the whole text spares each line its own look for a NUL byte.
    mayHoldNul_ = text.find('\0') != std::string_view::npos;
    size_t position = 0;
    std::string_view line;
    while (ReadLine(text, position, line, kLineSize) > 0) {
        ++lineNumber_;
        if (echo) {
            DebugPrintf("%.*s\n", static_cast<int>(line.size()), line.data());
        }
        if (!readLine(line)) {
            fail(defaultReason(line));
            discard();
            return false;
        }
    }
    // What is missing at the end belongs to no line.
    lineNumber_ = 0;
    if (!finish()) {
        discard();
        return false;
    }
    return true;
}

bool LayoutReader::fail(const std::string& why) {
    if (reason_.empty()) {
        reason_ = ReasonLine(path_, lineNumber_, why);
    }
    return false;
}

bool LayoutReader::failWithReport(const char* report, const std::string& why) {
    fail(why);
    ReportError(*state_.platform, "%s", WithReason(report, reason_).c_str());
    return false;
}

// For the records whose reading reports nothing itself: the library and frame lines.
std::string LayoutReader::defaultReason(std::string_view line) const {
    line = SkipBlanks(line);
    const std::string name = QuotedText(TrimRight(SkipBlanks(line.substr(1))));
    switch (line.empty() ? ' ' : line[0]) {
    case '$':
        if (nodesMade_ > 0) {
            return "the track library is named after the first nodes; its record ($) must come "
                   "before them";
        }
        return FormatText("the track library %s that the layout names cannot be found",
                          name.c_str());
    case 'F':
        return FormatText("the frame file %s that the layout names cannot be found", name.c_str());
    default:
        return "the line cannot be read";
    }
}

bool LayoutReader::readLine(std::string_view line) {
    if (mayHoldNul_ || line.find('\r') != std::string_view::npos) {
        if (const std::string problem = LineTextProblem(line); !problem.empty()) {
            return fail(problem);
        }
    }
    line = SkipBlanks(line);
    if (line.empty() || line[0] == ';') {
        return true;
    }
    const char tag = line[0];
    const std::string_view rest = line.substr(1);
    if (tag >= '0' && tag <= '9') {
        return readNode(line);
    }
    switch (tag) {
    case '$':
        if (merge_) {
            return true;
        }
        // Nodes refer to rows of the table, which a second library would change under them.
        if (nodesMade_ > 0) {
            return false;
        }
        // A library cut to the table would lose pieces unsaid, so the layout is refused.
        if (std::string tooLarge; !LoadNamedLibrary(
                state_, std::string(TrimRight(SkipBlanks(rest))), folder_, &tooLarge)) {
            return tooLarge.empty() ? false : fail(tooLarge);
        }
        types_.clear();
        return true;
    case 'F':
        return merge_ || LoadNamedFrame(state_, std::string(TrimRight(SkipBlanks(rest))), folder_);
    case 'M':
        if (!merge_ && equalsIgnoringCase(TrimRight(SkipBlanks(rest)), "inch")) {
            state_.units.InchUnits = true;
        }
        return true;
    case '+':
        return readCount(Fields(rest));
    case '@':
        return merge_ || readRoot(Fields(rest));
    case 'Z':
    case 'H': {
        Fields fields(rest);
        const long number = fields.nextInt();
        TrackNode* node = linkedNode(number, tag, fields.problem());
        if (!node) {
            return false;
        }
        if (tag == 'H') {
            node->flags |= kHidden;
            return true;
        }
        const auto height = fields.nextNumber(kCoordinateLimit);
        if (!height) {
            return fail(fields.problem());
        }
        node->flags |= kFixedZ;
        node->z = *height;
        return true;
    }
    case 'P': {
        if (!merge_) {
            return true;
        }
        Fields fields(rest);
        const long number = fields.nextInt();
        if (!fields.problem().empty()) {
            return fail(fields.problem());
        }
        if (!counted_) {
            return fail("the paste record (P) comes before the count record (+)");
        }
        if (number < 0 || number > count_ + 1) {
            return fail(FormatText("the paste record (P) names node %ld, beyond the count %ld",
                                   number, count_));
        }
        links_[static_cast<size_t>(number)] = &pasted_;
        return true;
    }
    default:
        return fail(
            FormatText("the line is no record of a layout file: %s", QuotedText(line).c_str()));
    }
}

bool LayoutReader::readCount(Fields fields) {
    const long count = fields.nextInt();
    if (!fields.problem().empty()) {
        return fail(fields.problem());
    }
    if (count < 0) {
        return fail(FormatText("the count record (+) holds a negative count: %ld", count));
    }
    // Refused before the link table is made, which the count alone sizes.
    if (count > long{kMaxNodes} + 1) {
        return reportTooManyNodes(
            FormatText("the count record (+) names %ld nodes", count > 0 ? count - 1 : 0));
    }
    counted_ = true;
    count_ = count;
    links_.assign(static_cast<size_t>(count) + 2, nullptr);
    layout_.nodePool.reserve(static_cast<size_t>(count));
    return true;
}

bool LayoutReader::readRoot(Fields fields) {
    if (rootPending_ && !completeRoot()) {
        return false;
    }
    const long layerNumber = fields.nextInt();
    const long root = layerNumber == 0 ? 0 : fields.nextInt();
    const auto x = fields.nextNumber(kCoordinateLimit);
    const auto y = fields.nextNumber(kCoordinateLimit);
    // Any heading is taken: one of many turns is brought into one turn as the root is placed.
    const auto heading = fields.nextNumber(std::numeric_limits<double>::max());
    if (!fields.problem().empty()) {
        return fail(fields.problem());
    }
    if (!counted_) {
        return fail("the layer record (@) comes before the count record (+)");
    }
    if (layerNumber < 0 || layerNumber > kLayerCount) {
        return fail(
            FormatText("the layer number %ld is not one of 1 to %d", layerNumber, kLayerCount));
    }
    if (root < 0 || root > count_ + 1) {
        return fail(FormatText("the root node %ld of layer %ld is beyond the count %ld", root,
                               layerNumber, count_));
    }
    layer_ = layerNumber == 0 ? 0 : static_cast<int>(layerNumber) - 1;
    links_[static_cast<size_t>(root)] = &layout_.LayerRoot[static_cast<size_t>(layer_)];
    rootPending_ = true;
    rootLayer_ = layer_;
    rootNumber_ = root;
    rootX_ = *x;
    rootY_ = *y;
    rootHeading_ = *heading;
    return true;
}

bool LayoutReader::completeRoot() {
    rootPending_ = false;
    TrackNode* root = layout_.LayerRoot[static_cast<size_t>(rootLayer_)];
    if (!root) {
        return fail(FormatText("no node record gives the root node %ld of layer %d", rootNumber_,
                               rootLayer_ + 1));
    }
    root->x = rootX_;
    root->y = rootY_;
    root->angle = DegToRad(rootHeading_);
    // The two conversions use circle constants of different precision, so a heading of many
    // turns would come back changed at every save; such a heading is brought into one turn.
    if (std::fabs(rootHeading_) >= kManyTurns) {
        root->angle = NormalizeAngle(root->angle);
    }
    root->layer = static_cast<uint8_t>(rootLayer_);
    // The root's height is always fixed; its piece keeps a hidden mark from its H record.
    root->flags = kFixedZ | (root->flags & kHidden);
    return true;
}

// problem is why the number field was refused, if it was.
TrackNode* LayoutReader::linkedNode(long number, char tag, const std::string& problem) {
    if (!counted_) {
        fail(FormatText("the %c record comes before the count record (+)", tag));
        return nullptr;
    }
    if (number < 0) {
        fail(FormatText("the %c record names node %ld", tag, number));
        return nullptr;
    }
    if (number > count_) {
        failWithReport("Invalid track number",
                       number == Fields::kNoValue
                           ? problem
                           : FormatText("the %c record names node %ld, beyond the count %ld", tag,
                                        number, count_));
        return nullptr;
    }
    TrackNode** slot = links_[static_cast<size_t>(number)];
    if (!slot || !*slot) {
        fail(FormatText("the %c record names node %ld, which no node record gave before it", tag,
                        number));
        return nullptr;
    }
    return *slot;
}

bool LayoutReader::readNode(std::string_view line) {
    Fields fields(line);
    const long number = fields.nextInt();
    const auto name = fields.nextQuoted();
    if (!name) {
        return fail("the node record has no track name in double quotes");
    }
    const long variantField = fields.nextInt();
    if (variantField == Fields::kNoValue && number != Fields::kNoValue) {
        return fail(fields.problem());
    }
    const auto variant = static_cast<uint8_t>(variantField & 0xff);
    if (!counted_) {
        return fail("the node record comes before the count record (+)");
    }
    if (number > count_) {
        return failWithReport(
            "Invalid track number",
            number == Fields::kNoValue
                ? fields.problem()
                : FormatText("the node number %ld is beyond the count %ld", number, count_));
    }
    TrackType* type = types_.find(state_.library, *name, variant);
    if (!type) {
        const std::string& library = state_.library.LibraryPath;
        const size_t slash = library.find_last_of("/\\");
        return fail(FormatText(
            "the track library %s has no piece \"%s\" of variant %d",
            QuotedText(library.substr(slash == std::string::npos ? 0 : slash + 1)).c_str(),
            QuotedText(*name).c_str(), variant));
    }
    TrackNode** slot = links_[static_cast<size_t>(number)];
    if (!slot) {
        return failWithReport(
            "Trackindex was 0",
            FormatText("node %ld follows no earlier piece or layer record (a broken link)",
                       number));
    }
    if (*slot) {
        return fail(FormatText("node %ld is given a second time", number));
    }
    // Pasted track replaces the open end it is pasted at, which leaves room for one more.
    const size_t room = static_cast<size_t>(kMaxNodes) + (merge_ ? 1 : 0);
    if (layout_.nodePool.live() >= room) {
        return reportTooManyNodes(
            FormatText("the node records give more than %d nodes", kMaxNodes));
    }
    if (slot != &pasted_ &&
        (slot < layout_.LayerRoot.data() || slot >= layout_.LayerRoot.data() + kLayerCount)) {
        --unfilled_;
    }
    TrackNode* node = NewNode(layout_, type->ends);
    ++nodesMade_;
    unfilled_ += type->ends;
    *slot = node;
    node->prev = slot;
    node->shape = variant;
    node->type = type;
    node->layer = static_cast<uint8_t>(layer_);
    for (int end = 0; end < type->ends; ++end) {
        const long follower = fields.nextInt();
        if (follower < 0 || follower > count_) {
            return failWithReport(
                "Invalid track number",
                follower == Fields::kNoValue
                    ? fields.problem()
                    : FormatText("the piece of node %ld leads on to node %ld, beyond the count "
                                 "%ld",
                                 number, follower, count_));
        }
        links_[static_cast<size_t>(follower)] = &node->next[static_cast<size_t>(end)];
    }
    if (HasNodeLength(*type)) {
        fields.next();
        fields.next();
        const auto length = fields.nextNumber(kCoordinateLimit);
        if (!length) {
            return fail(fields.problem());
        }
        if (*length < 0.0) {
            return fail(FormatText("the length of a flexible piece is negative: %s",
                                   std::string(FormatNumber(*length, 2)).c_str()));
        }
        node->flexLength = *length;
        return readBend(fields, *node);
    }
    return true;
}

bool LayoutReader::readBend(Fields& fields, TrackNode& node) {
    const std::string_view shape = fields.next();
    if (shape != "R" && shape != "E") {
        return true;
    }
    const bool easement = shape == "E";
    // Every number of a bend must be there: none of them reads as 0.
    std::string problem;
    auto number = [&fields, &problem]() -> std::optional<double> {
        const std::string_view field = fields.next();
        if (field.empty()) {
            problem = "a bent flexible piece lacks its radius or its length";
            return std::nullopt;
        }
        const CheckedNumber checked = CheckNumber(field, kCoordinateLimit, NumberEnd::Blanks);
        if (!checked.value) {
            problem = checked.problem;
        }
        return checked.value;
    };
    std::optional<double> start;
    if (easement && !(start = number())) {
        return fail(problem);
    }
    const auto radius = number();
    const auto length = radius ? number() : std::nullopt;
    if (!radius || !length) {
        return fail(problem);
    }
    for (const double r : {start.value_or(*radius), *radius}) {
        if (r != 0.0 && std::fabs(r) < kSmallestFlexRadius) {
            return fail(FormatText("the radius of a flexible piece is below %s mm: %s",
                                   std::string(FormatNumber(kSmallestFlexRadius, 0)).c_str(),
                                   std::string(FormatNumber(r, 6)).c_str()));
        }
    }
    if (!easement && *radius == 0.0) {
        return fail("a bent flexible piece has the radius 0");
    }
    if (!FlexPiece(node.flexLength, *radius, start.value_or(*radius)).turnAllowed()) {
        return fail(FormatText("a flexible piece turns more than %d times",
                               static_cast<int>(kMostFlexTurns)));
    }
    node.flexRadius = *radius;
    node.flexStartRadius = start.value_or(*radius);
    // The length to the micrometre, unless the written one was changed since.
    if (std::fabs(*length - node.flexLength) <= kWrittenLengthPlay) {
        node.flexLength = *length;
    }
    return true;
}

bool LayoutReader::finish() {
    // Every end of every piece must lead on.
    if (unfilled_ != 0) {
        return fail(unfilled_ == 1 ? std::string("an end of a piece leads on to a node that no "
                                                 "record gives (a broken link)")
                                   : FormatText("%ld ends of pieces lead on to nodes that no "
                                                "record gives (broken links)",
                                                unfilled_));
    }
    if (merge_) {
        if (!pasted_) {
            return true;
        }
        TrackNode** slot = layout_.CurNode->prev;
        *slot = pasted_;
        pasted_->prev = slot;
        pasted_ = nullptr;
        return true;
    }
    if (rootPending_ && !completeRoot()) {
        return false;
    }
    const auto missing = std::count(layout_.LayerRoot.begin(), layout_.LayerRoot.end(), nullptr);
    if (layout_.nodePool.live() + static_cast<size_t>(missing) > static_cast<size_t>(kMaxNodes)) {
        return reportTooManyNodes(FormatText("the file holds %zu nodes, and %ld layers need a "
                                             "root of their own beside them",
                                             layout_.nodePool.live(), static_cast<long>(missing)));
    }
    for (int layer = 0; layer < kLayerCount; ++layer) {
        TrackNode*& root = layout_.LayerRoot[static_cast<size_t>(layer)];
        if (root) {
            continue;
        }
        root = NewNode(layout_, 0);
        InitEndNode(state_, root);
        root->prev = &root;
        root->x = 100.0 * layer;
        root->layer = static_cast<uint8_t>(layer);
        root->flags = kFixedZ;
    }
    return true;
}

bool LayoutReader::reportTooManyNodes(const std::string& why) {
    fail(why);
    ReportError(*state_.platform, "Too many nodes in file: a layout holds at most %d\n%s",
                kMaxNodes, reason_.c_str());
    return false;
}

// A merge has touched nothing but its own tree, so freeing that leaves the layout as it was. A
// full read has already dropped the old trees and has to start a new layout.
void LayoutReader::discard() {
    FreeTree(layout_, pasted_);
    pasted_ = nullptr;
    if (!merge_) {
        NewLayout(state_);
    }
}

} // namespace

bool ReadLayoutText(FilesContext& state, std::string_view text, bool merge, std::string_view path,
                    const std::string& folder) {
    state.LayoutReadReason.clear();
    if (merge && (!state.layout.CurNode || !state.layout.CurNode->prev)) {
        state.LayoutReadReason = ReasonLine(path, 0, "there is no open end to paste at");
        return false;
    }
    WaitCursorScope wait(*state.platform);
    LayoutReader reader(state, merge, path, folder);
    const bool read = reader.read(text);
    state.LayoutReadReason = reader.reason();
    return read;
}

// Looks just as far as the count record and changes no state. A node, root, height or hidden
// record ahead of the count gives none, as does a count outside the range readCount accepts.
std::optional<size_t> LayoutNodeCount(std::string_view text) {
    size_t position = 0;
    std::string_view line;
    while (ReadLine(text, position, line, kLineSize) > 0) {
        if (line.find('\0') != std::string_view::npos) {
            return std::nullopt;
        }
        line = SkipBlanks(line);
        if (line.empty() || line[0] == ';') {
            continue;
        }
        switch (line[0]) {
        case '$':
        case 'F':
        case 'M':
        case 'P':
            continue;
        case '+': {
            const long count = Fields(line.substr(1)).nextInt();
            if (count < 0 || count > long{kMaxNodes} + 1) {
                return std::nullopt;
            }
            return static_cast<size_t>(count);
        }
        default:
            return std::nullopt;
        }
    }
    return std::nullopt;
}

bool ReadLayout(FilesContext& state, const std::string& path, bool merge,
                const std::string& folder) {
    // The clipboard file has a made-up name that means nothing to the user.
    const std::string_view name = merge ? std::string_view("clipboard") : path;
    const InputFile file =
        ReadInputFile(path, kLayoutFileLimit, std::exchange(state.readBuffers.text, {}));
    if (file.status != InputFile::Read) {
        state.LayoutReadReason = ReasonLine(name, 0, InputFileProblem(file, kLayoutFileLimit));
        if (file.status == InputFile::TooLarge) {
            ReportError(*state.platform, "File too large: %s\n%s", BaseName(path).c_str(),
                        state.LayoutReadReason.c_str());
        }
        if (!merge) {
            NewLayout(state);
        }
        return false;
    }
    return ReadLayoutText(state, file.text, merge, name, folder);
}
