// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/layout_reader.h"

#include "files/files_context.h"
#include "geometry/placement.h"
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
constexpr long kIntMax = std::numeric_limits<int>::max();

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
        return slotOf(name, variant);
    }

private:
    static constexpr size_t kSlots = 512;
    static_assert(kSlots >= 2 * kMaxTrackTypes && (kSlots & (kSlots - 1)) == 0);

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
    // A value beyond an int, "nan" and "inf" give kNoValue, beyond every count and number.
    static constexpr long kNoValue = std::numeric_limits<long>::max();
    long nextInt() {
        bool negative = false;
        if (at_ != end_ && (*at_ == '+' || *at_ == '-')) {
            negative = *at_ == '-';
            ++at_;
        }
        const char* const digits = at_;
        long value = 0;
        bool overflow = false;
        for (; at_ != end_; ++at_) {
            const unsigned digit = static_cast<unsigned char>(*at_) - unsigned{'0'};
            if (digit > 9) {
                break;
            }
            overflow = overflow || value > (kIntMax - digit) / 10;
            if (!overflow) {
                value = value * 10 + digit;
            }
        }
        const bool noValue =
            at_ == digits && NamesNoValue(std::string_view(at_, static_cast<size_t>(end_ - at_)));
        next();
        if (overflow || noValue) {
            return kNoValue;
        }
        return negative ? -value : value;
    }
    std::optional<double> nextNumber(double limit = std::numeric_limits<double>::max()) {
        return ReadCheckedNumber(next(), limit);
    }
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
    void skipBlanks() {
        // Spaces tested on their own first: nearly every blank of a record is one.
        while (at_ != end_ && (*at_ == ' ' || IsBlank(*at_))) {
            ++at_;
        }
    }

    const char* at_;
    const char* end_;
};

class LayoutReader {
public:
    LayoutReader(FilesContext& state, bool merge)
        : state_(state), layout_(state.layout), merge_(merge),
          links_(std::exchange(state.readBuffers.links, {})) {}

    bool read(std::string_view text);

private:
    bool readLine(std::string_view line);
    bool readCount(Fields fields);
    bool readRoot(Fields fields);
    bool completeRoot();
    bool readNode(std::string_view line);
    TrackNode* linkedNode(long number);
    bool finish();
    void discard();
    void reportTooManyNodes();

    FilesContext& state_;
    Layout& layout_;
    bool merge_;
    bool counted_ = false;
    long count_ = 0;
    // The slot that is to receive the node of each number.
    std::vector<TrackNode**> links_;
    // Ends of pieces read so far that no record has filled yet.
    long unfilled_ = 0;
    int layer_ = 0;
    bool rootPending_ = false;
    int rootLayer_ = 0;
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
        state_.switches.InchUnits = false;
    }
    DebugPrintf("starting load\n");
    const bool echo = DebugOutputEnabled();
    size_t position = 0;
    std::string_view line;
    while (ReadLine(text, position, line, kLineSize) > 0) {
        if (echo) {
            DebugPrintf("%.*s\n", static_cast<int>(line.size()), line.data());
        }
        if (!readLine(line)) {
            discard();
            return false;
        }
    }
    if (!finish()) {
        discard();
        return false;
    }
    return true;
}

bool LayoutReader::readLine(std::string_view line) {
    if (line.find('\0') != std::string_view::npos) {
        return false;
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
        if (nodesMade_ > 0 || !LoadNamedLibrary(state_, std::string(TrimRight(SkipBlanks(rest))))) {
            return false;
        }
        types_.clear();
        return true;
    case 'F':
        return merge_ || LoadNamedFrame(state_, std::string(TrimRight(SkipBlanks(rest))));
    case 'M':
        if (!merge_ && equalsIgnoringCase(TrimRight(SkipBlanks(rest)), "inch")) {
            state_.switches.InchUnits = true;
        }
        return true;
    case '+':
        return readCount(Fields(rest));
    case '@':
        return merge_ || readRoot(Fields(rest));
    case 'Z':
    case 'H': {
        Fields fields(rest);
        TrackNode* node = linkedNode(fields.nextInt());
        if (!node) {
            return false;
        }
        if (tag == 'H') {
            node->flags |= kHidden;
            return true;
        }
        const auto height = fields.nextNumber(kCoordinateLimit);
        if (!height) {
            return false;
        }
        node->flags |= kFixedZ;
        node->z = *height;
        return true;
    }
    case 'P': {
        if (!merge_) {
            return true;
        }
        const long number = Fields(rest).nextInt();
        if (!counted_ || number < 0 || number > count_ + 1) {
            return false;
        }
        links_[static_cast<size_t>(number)] = &pasted_;
        return true;
    }
    default:
        return false;
    }
}

bool LayoutReader::readCount(Fields fields) {
    const long count = fields.nextInt();
    if (count < 0 || count == Fields::kNoValue) {
        return false;
    }
    // Refused before the link table is made, which the count alone sizes.
    if (count > long{kMaxNodes} + 1) {
        reportTooManyNodes();
        return false;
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
    const auto heading = fields.nextNumber();
    if (!counted_ || layerNumber < 0 || layerNumber > kLayerCount || root < 0 ||
        root > count_ + 1 || !x || !y || !heading) {
        return false;
    }
    layer_ = layerNumber == 0 ? 0 : static_cast<int>(layerNumber) - 1;
    links_[static_cast<size_t>(root)] = &layout_.LayerRoot[static_cast<size_t>(layer_)];
    rootPending_ = true;
    rootLayer_ = layer_;
    rootX_ = *x;
    rootY_ = *y;
    rootHeading_ = *heading;
    return true;
}

bool LayoutReader::completeRoot() {
    rootPending_ = false;
    TrackNode* root = layout_.LayerRoot[static_cast<size_t>(rootLayer_)];
    if (!root) {
        return false;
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

TrackNode* LayoutReader::linkedNode(long number) {
    if (!counted_ || number < 0) {
        return nullptr;
    }
    if (number > count_) {
        ReportError(*state_.platform, "Invalid track number");
        return nullptr;
    }
    TrackNode** slot = links_[static_cast<size_t>(number)];
    return slot ? *slot : nullptr;
}

bool LayoutReader::readNode(std::string_view line) {
    Fields fields(line);
    const long number = fields.nextInt();
    const auto name = fields.nextQuoted();
    if (!name) {
        return false;
    }
    const long variantField = fields.nextInt();
    if (variantField == Fields::kNoValue) {
        return false;
    }
    const auto variant = static_cast<uint8_t>(variantField & 0xff);
    if (!counted_) {
        return false;
    }
    if (number > count_) {
        ReportError(*state_.platform, "Invalid track number");
        return false;
    }
    TrackType* type = types_.find(state_.library, *name, variant);
    if (!type) {
        return false;
    }
    TrackNode** slot = links_[static_cast<size_t>(number)];
    if (!slot) {
        ReportError(*state_.platform, "Trackindex was 0");
        return false;
    }
    if (*slot) {
        return false;
    }
    // Pasted track replaces the open end it is pasted at, which leaves room for one more.
    const size_t room = static_cast<size_t>(kMaxNodes) + (merge_ ? 1 : 0);
    if (layout_.nodePool.live() >= room) {
        reportTooManyNodes();
        return false;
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
            ReportError(*state_.platform, "Invalid track number");
            return false;
        }
        links_[static_cast<size_t>(follower)] = &node->next[static_cast<size_t>(end)];
    }
    if (type->kind == KindFlex) {
        fields.next();
        fields.next();
        const auto length = fields.nextNumber();
        if (!length || *length < 0.0) {
            return false;
        }
        node->flexLength = *length;
    }
    return true;
}

bool LayoutReader::finish() {
    // Every end of every piece must lead on.
    if (unfilled_ != 0) {
        return false;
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
        reportTooManyNodes();
        return false;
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

void LayoutReader::reportTooManyNodes() {
    ReportError(*state_.platform, "Too many nodes in file: a layout holds at most %d", kMaxNodes);
}

void LayoutReader::discard() {
    FreeTree(layout_, pasted_);
    pasted_ = nullptr;
    if (!merge_) {
        NewLayout(state_);
    }
}

} // namespace

bool ReadLayoutText(FilesContext& state, std::string_view text, bool merge) {
    if (merge && (!state.layout.CurNode || !state.layout.CurNode->prev)) {
        return false;
    }
    WaitCursorScope wait(*state.platform);
    return LayoutReader(state, merge).read(text);
}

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

bool ReadLayout(FilesContext& state, const std::string& path, bool merge) {
    const InputFile file =
        ReadInputFile(path, kLayoutFileLimit, std::exchange(state.readBuffers.text, {}));
    if (file.status != InputFile::Read) {
        if (file.status == InputFile::TooLarge) {
            ReportError(*state.platform, "File too large: %s", BaseName(path).c_str());
        }
        if (!merge) {
            NewLayout(state);
        }
        return false;
    }
    return ReadLayoutText(state, file.text, merge);
}
