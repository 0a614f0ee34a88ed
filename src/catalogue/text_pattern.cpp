// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/text_pattern.h"

#include "platform/reports.h"

#include <utility>

namespace {

// Limits that no pattern typed by hand comes near; they bound the parser's depth and the
// work of a search per byte of text.
constexpr int kMaxDepth = 100;
constexpr size_t kMaxSteps = 5000;
// Counts calls of emit rather than steps, because an empty group adds no step however often it
// repeats: (((){1000}){1000}) would make about a million calls while the program stayed empty and
// kMaxSteps never tripped.
constexpr long kMaxWork = 100000;
// The largest n or m in braces. parseCount gives up at the first digit that takes the value past
// it, which also keeps the int arithmetic there from overflowing.
constexpr int kMaxCount = 1000;

using ByteSet = std::bitset<256>;

// Bytes above 127 are not word bytes, so the bytes of a non-ASCII UTF-8 letter count as word edges
// next to ASCII letters. Keep this in step with wordSet, or \w and \b would disagree about what a
// word is.
bool isWordByte(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Both ends are included. A first above last gives an empty set.
ByteSet rangeSet(unsigned char first, unsigned char last) {
    ByteSet set;
    // The counter is an int because an unsigned char would wrap from 255 to 0 and never end the
    // loop when last is 255, as in [\x00-\xff].
    for (int c = first; c <= last; ++c) {
        set.set(static_cast<size_t>(c));
    }
    return set;
}

ByteSet wordSet() {
    return rangeSet('a', 'z') | rangeSet('A', 'Z') | rangeSet('0', '9') | rangeSet('_', '_');
}

ByteSet spaceSet() {
    // The range from \t to \r is bytes 9 to 13: tab, newline, vertical tab, form feed and carriage
    // return.
    return rangeSet('\t', '\r') | rangeSet(' ', ' ');
}

// The sets of [:name:] as the C locale has them.
std::optional<ByteSet> namedSet(std::string_view name) {
    const ByteSet upper = rangeSet('A', 'Z');
    const ByteSet lower = rangeSet('a', 'z');
    const ByteSet digit = rangeSet('0', '9');
    const ByteSet graph = rangeSet('!', '~');
    if (name == "alpha") {
        return upper | lower;
    }
    if (name == "digit") {
        return digit;
    }
    if (name == "alnum") {
        return upper | lower | digit;
    }
    if (name == "upper") {
        return upper;
    }
    if (name == "lower") {
        return lower;
    }
    if (name == "space") {
        return spaceSet();
    }
    if (name == "blank") {
        return rangeSet(' ', ' ') | rangeSet('\t', '\t');
    }
    if (name == "punct") {
        // The 94 visible characters less the 62 letters and digits leave 32.
        return graph & ~(upper | lower | digit);
    }
    if (name == "xdigit") {
        return digit | rangeSet('a', 'f') | rangeSet('A', 'F');
    }
    if (name == "cntrl") {
        return rangeSet(0, 31) | rangeSet(127, 127);
    }
    if (name == "print") {
        return graph | rangeSet(' ', ' ');
    }
    if (name == "graph") {
        return graph;
    }
    if (name == "w") {
        return wordSet();
    }
    // Names are matched exactly and in lower case. parseBracketItem turns the empty result into an
    // error that quotes the name.
    return std::nullopt;
}

// Returns -1 for anything but a hex digit, which parseEscape uses to detect a number that is too
// short.
int hexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

} // namespace

// Reads the pattern into a tree, then lays the tree out as the steps of the search.
class PatternCompiler {
public:
    // Keeps a view of the pattern and a reference to the error text, so both must outlive the
    // compiler.
    PatternCompiler(std::string_view pattern, std::string& error)
        : pattern_(pattern), error_(error) {}

    // Works in two passes: the parse functions descend through the pattern and fill nodes_, then
    // emit walks that tree and writes steps. Node and step links are indexes, so they stay valid
    // when the vectors grow and when the finished program is moved out.
    std::optional<TextPattern> compile() {
        const int root = parseEither(0);
        if (failed()) {
            return std::nullopt;
        }
        // parseEither stops at a ) without taking it. Inside a group parseAtom takes it; at the
        // top level nobody does, so leftover text here means a stray one.
        if (at_ < pattern_.size()) {
            return fail("a ) without its (");
        }
        TextPattern made;
        // The set numbers held in the nodes are positions in this vector, so it has to be handed
        // over in the order it was filled.
        made.sets_ = std::move(sets_);
        program_ = &made;
        if (!emit(root)) {
            return fail("the pattern is too large");
        }
        // Branches that leave the end of the tree were aimed at here(), one past the last emitted
        // step. This final step makes that index valid, and it must stay last.
        made.steps_.push_back({});
        return made;
    }

private:
    using Op = TextPattern::Op;

    // One struct serves all kinds: byte goes with Byte, anchor with Anchor, set with Set, and min
    // and max with Repeat. The parts are indexes into nodes_: the members of a Sequence, the
    // alternatives of an Either, or the single body of a Repeat.
    struct Node {
        enum Kind { Byte, Set, Anchor, Sequence, Either, Repeat };
        Kind kind = Sequence;
        uint8_t byte = 0;
        Op anchor = Op::Begin;
        int set = 0;
        int min = 0;
        // Below 0: no upper bound.
        int max = 0;
        std::vector<int> parts;
    };

    // A bracket or escape gives a byte or a set.
    struct Item {
        bool isSet = false;
        uint8_t byte = 0;
        ByteSet set;
    };

    // The error text doubles as the failure flag, so a reason passed to fail must not be empty.
    // After a failure the parse functions still return some index, which callers must not use
    // before checking here.
    bool failed() const { return !error_.empty(); }

    std::nullopt_t fail(std::string reason) {
        // The first reason is kept, since it lies nearest to the cause and callers may fail again
        // while unwinding.
        if (error_.empty()) {
            error_ = std::move(reason);
        }
        return std::nullopt;
    }

    bool more() const { return at_ < pattern_.size(); }
    // Needs more() to be true.
    char peek() const { return pattern_[at_]; }

    int add(Node node) {
        nodes_.push_back(std::move(node));
        return static_cast<int>(nodes_.size()) - 1;
    }

    int addSet(const ByteSet& set) {
        sets_.push_back(set);
        Node node;
        node.kind = Node::Set;
        node.set = static_cast<int>(sets_.size()) - 1;
        return add(std::move(node));
    }

    int addItem(const Item& item) {
        if (item.isSet) {
            return addSet(item.set);
        }
        Node node;
        node.kind = Node::Byte;
        node.byte = item.byte;
        return add(std::move(node));
    }

    // Parses alternatives up to a ) or the end of the pattern. An alternative may be empty: a|
    // matches an a or nothing.
    int parseEither(int depth) {
        Node either;
        either.kind = Node::Either;
        either.parts.push_back(parseSequence(depth));
        while (!failed() && more() && peek() == '|') {
            ++at_;
            either.parts.push_back(parseSequence(depth));
        }
        // A lone alternative is returned as its own Sequence node, which spares emit a pointless
        // Either.
        return either.parts.size() == 1 ? either.parts.front() : add(std::move(either));
    }

    // Adds a Sequence node even for no atoms or a single one. That lets an empty pattern or group
    // compile, to something that matches the empty string.
    int parseSequence(int depth) {
        Node sequence;
        sequence.kind = Node::Sequence;
        while (!failed() && more() && peek() != '|' && peek() != ')') {
            const int atom = parseAtom(depth);
            if (failed()) {
                break;
            }
            sequence.parts.push_back(parseQuantifier(atom));
        }
        return add(std::move(sequence));
    }

    int parseAtom(int depth) {
        // parseSequence has made sure that a byte is left and that it is neither | nor ). A ] or }
        // met here falls to the default case and stands for itself.
        const char c = pattern_[at_++];
        switch (c) {
        case '(': {
            // The outermost group arrives with depth 0, so 100 nested groups pass and the 101st is
            // refused. This bounds the recursion of the parser and also that of emit, which
            // follows the same nesting.
            if (depth >= kMaxDepth) {
                fail(FormatText("groups nest more than %d deep", kMaxDepth));
                return 0;
            }
            // The search reports only whether there is a match, so no group is recorded and (?:
            // means the same as a plain parenthesis.
            if (pattern_.substr(at_).starts_with("?:")) {
                at_ += 2;
            } else if (more() && peek() == '?') {
                fail("lookahead is not supported");
                return 0;
            }
            const int inner = parseEither(depth + 1);
            if (!failed() && (!more() || peek() != ')')) {
                fail("a ( without its )");
            }
            ++at_;
            return inner;
        }
        case '[':
            return parseBracket();
        case '.':
            // Matches any byte but the two line-end bytes. Matching is by byte, so a two-byte
            // UTF-8 character needs two dots.
            return addSet(~(rangeSet('\n', '\n') | rangeSet('\r', '\r')));
        case '^':
        case '$': {
            Node anchor;
            anchor.kind = Node::Anchor;
            // These hold at the start and end of the whole text, not of its lines; foundIn
            // compares the position with 0 and with the text's size.
            anchor.anchor = c == '^' ? Op::Begin : Op::End;
            return add(std::move(anchor));
        }
        case '\\':
            // Taken before parseEscape because they test a position and use up no byte, which an
            // Item cannot express.
            if (more() && (peek() == 'b' || peek() == 'B')) {
                Node anchor;
                anchor.kind = Node::Anchor;
                anchor.anchor = pattern_[at_++] == 'b' ? Op::WordEdge : Op::NotWordEdge;
                return add(std::move(anchor));
            }
            return addItem(parseEscape(false));
        case '*':
        case '+':
        case '?':
        case '{':
            fail(FormatText("nothing to repeat before %c", c));
            return 0;
        default: {
            Item item;
            item.byte = static_cast<uint8_t>(c);
            return addItem(item);
        }
        }
    }

    // Wraps the atom in a Repeat node if a quantifier follows, and otherwise hands back the same
    // index.
    int parseQuantifier(int atom) {
        if (!more()) {
            return atom;
        }
        int min = 0;
        // These starting values already describe *, from none to unbounded; the other cases change
        // what differs.
        int max = -1;
        switch (peek()) {
        case '*':
            ++at_;
            break;
        case '+':
            min = 1;
            ++at_;
            break;
        case '?':
            max = 1;
            ++at_;
            break;
        case '{':
            if (!parseCount(min, max)) {
                return atom;
            }
            break;
        default:
            return atom;
        }
        // Concerns a bare anchor such as ^*. In (^)* the atom is the group's Sequence node, so
        // that is accepted.
        if (nodes_[static_cast<size_t>(atom)].kind == Node::Anchor) {
            fail("an anchor cannot repeat");
            return atom;
        }
        // Lazy or greedy, what is found is the same.
        if (more() && peek() == '?') {
            ++at_;
        }
        if (more() && (peek() == '*' || peek() == '+' || peek() == '?' || peek() == '{')) {
            fail(FormatText("nothing to repeat before %c", peek()));
            return atom;
        }
        Node repeat;
        repeat.kind = Node::Repeat;
        repeat.min = min;
        repeat.max = max;
        repeat.parts.push_back(atom);
        return add(std::move(repeat));
    }

    // {n}, {n,} or {n,m}.
    bool parseCount(int& min, int& max) {
        // Reads decimal digits into value. False means either that there was no digit or that the
        // value passed kMaxCount.
        const auto number = [this](int& value) {
            const size_t start = at_;
            value = 0;
            while (more() && peek() >= '0' && peek() <= '9') {
                value = value * 10 + (pattern_[at_++] - '0');
                if (value > kMaxCount) {
                    return false;
                }
            }
            return at_ > start;
        };
        const size_t open = at_++;
        if (!number(min)) {
            // With no digit, at_ is still just behind the brace; if it has moved on, the number
            // was too large. So {,5} is malformed, as the lower count is required.
            fail(at_ > open + 1 ? FormatText("a count above %d", kMaxCount)
                                : std::string("a count in braces is malformed"));
            return false;
        }
        // {n} means exactly n, so both bounds start equal; a comma then opens the upper one until
        // a second number closes it.
        max = min;
        if (more() && peek() == ',') {
            ++at_;
            max = -1;
            if (more() && peek() != '}' && !number(max)) {
                fail(FormatText("a count above %d", kMaxCount));
                return false;
            }
        }
        // Refuses {3,2}, while {0} is allowed and makes emit write no steps for the atom.
        if (!more() || peek() != '}' || (max >= 0 && max < min)) {
            fail("a count in braces is malformed");
            return false;
        }
        ++at_;
        return true;
    }

    // Starts behind the backslash. On failure the returned item is a placeholder, so callers check
    // failed() before the result matters.
    Item parseEscape(bool inBracket) {
        Item item;
        if (!more()) {
            fail("a \\ at the end of the pattern");
            return item;
        }
        const char c = pattern_[at_++];
        const auto set = [&item](const ByteSet& bytes) {
            item.isSet = true;
            item.set = bytes;
        };
        switch (c) {
        case 'd':
            set(rangeSet('0', '9'));
            break;
        case 'D':
            set(~rangeSet('0', '9'));
            break;
        case 'w':
            set(wordSet());
            break;
        case 'W':
            set(~wordSet());
            break;
        case 's':
            set(spaceSet());
            break;
        case 'S':
            set(~spaceSet());
            break;
        case 't':
            item.byte = '\t';
            break;
        case 'n':
            item.byte = '\n';
            break;
        case 'v':
            item.byte = '\v';
            break;
        case 'f':
            item.byte = '\f';
            break;
        case 'r':
            item.byte = '\r';
            break;
        case 'b':
            // Only inside brackets: outside, \b is the word edge.
            item.byte = inBracket ? '\b' : 'b';
            break;
        case '0':
            // Takes the one digit and no octal number: \012 is a zero byte followed by the
            // characters 1 and 2.
            item.byte = 0;
            break;
        case 'c':
            // Word bytes without digits and underscore are the ASCII letters.
            if (!more() || !isWordByte(static_cast<unsigned char>(peek())) ||
                (peek() >= '0' && peek() <= '9') || peek() == '_') {
                fail("\\c needs a letter");
                break;
            }
            // Upper and lower case letters lie 32 apart, so both give the same control byte: J is
            // 74 and j is 106, and both leave 10, a newline.
            item.byte = static_cast<uint8_t>(pattern_[at_++] % 32);
            break;
        case 'x':
        case 'u': {
            // Exactly this many digits are read, so \x414 is the byte 0x41 followed by the
            // character 4.
            const size_t digits = c == 'x' ? 2 : 4;
            int value = 0;
            for (size_t i = 0; i < digits; ++i) {
                const int digit = more() ? hexValue(peek()) : -1;
                if (digit < 0) {
                    fail(FormatText("\\%c needs %zu hex digits", c, digits));
                    return item;
                }
                value = value * 16 + digit;
                ++at_;
            }
            if (value > 0xff) {
                fail("\\u above \\u00ff is no single byte");
                break;
            }
            item.byte = static_cast<uint8_t>(value);
            break;
        }
        default:
            if (c >= '1' && c <= '9') {
                fail("back-references are not supported");
                break;
            }
            // Any other escaped character stands for itself, which is how \. or \[ gives the plain
            // character.
            item.byte = static_cast<uint8_t>(c);
            break;
        }
        return item;
    }

    // One member of a bracket expression: a byte, an escape or a [:name:] class.
    Item parseBracketItem() {
        // Callers make sure a byte is left. Without a later :] the [ is an ordinary member of the
        // brackets.
        if (pattern_.substr(at_).starts_with("[:")) {
            const size_t close = pattern_.find(":]", at_ + 2);
            if (close != std::string_view::npos) {
                const std::string_view name = pattern_.substr(at_ + 2, close - at_ - 2);
                at_ = close + 2;
                Item item;
                item.isSet = true;
                if (const std::optional<ByteSet> set = namedSet(name)) {
                    item.set = *set;
                } else {
                    fail(FormatText("no class [:%s:]", std::string(name).c_str()));
                }
                return item;
            }
        }
        const char c = pattern_[at_++];
        if (c == '\\') {
            return parseEscape(true);
        }
        Item item;
        item.byte = static_cast<uint8_t>(c);
        return item;
    }

    // Starts behind the opening bracket and merges all members into one set, so that the search
    // needs a single step for the whole expression.
    int parseBracket() {
        ByteSet set;
        const bool negated = more() && peek() == '^';
        if (negated) {
            ++at_;
        }
        for (;;) {
            if (!more()) {
                fail("a [ without its ]");
                return 0;
            }
            // Checked before any member is read, so a ] in first place closes the brackets: []
            // matches no byte and [^] matches every byte.
            if (peek() == ']') {
                ++at_;
                break;
            }
            const Item first = parseBracketItem();
            if (failed()) {
                return 0;
            }
            // A hyphen makes a range only with a member after it. In [a-] and [-a] it is read as a
            // plain byte.
            if (at_ + 1 < pattern_.size() && peek() == '-' && pattern_[at_ + 1] != ']') {
                ++at_;
                const Item last = parseBracketItem();
                if (failed()) {
                    return 0;
                }
                // A class has no single first or last byte, so [\d-z] is refused, as is a reversed
                // range like [z-a].
                if (first.isSet || last.isSet || first.byte > last.byte) {
                    fail("a range in brackets is malformed");
                    return 0;
                }
                set |= rangeSet(first.byte, last.byte);
            } else if (first.isSet) {
                set |= first.set;
            } else {
                set.set(first.byte);
            }
        }
        // Negation covers all 256 byte values, so [^a] matches a newline although a dot does not.
        return addSet(negated ? ~set : set);
    }

    int push(TextPattern::Step step) {
        program_->steps_.push_back(step);
        return static_cast<int>(program_->steps_.size()) - 1;
    }

    // The index the next pushed step will get, used to aim branches at code not yet written.
    int here() const { return static_cast<int>(program_->steps_.size()); }

    // False once the program grows past its limit.
    bool emit(int index) {
        // Tested on entry to each node, so a nested repeat such as (a{1000}){1000} stops soon
        // after 5000 steps instead of unrolling to a million.
        if (++work_ > kMaxWork || program_->steps_.size() > kMaxSteps) {
            return false;
        }
        const Node& node = nodes_[static_cast<size_t>(index)];
        // Refers to the vector, not to a step. A push may move the steps in memory, so branches
        // are patched through their index.
        std::vector<TextPattern::Step>& steps = program_->steps_;
        switch (node.kind) {
        case Node::Byte:
            push({Op::Byte, node.byte, 0, 0});
            return true;
        case Node::Set:
            // The set number travels in target, where foundIn reads it back.
            push({Op::Set, 0, node.set, 0});
            return true;
        case Node::Anchor:
            push({node.anchor, 0, 0, 0});
            return true;
        case Node::Sequence:
            for (const int part : node.parts) {
                if (!emit(part)) {
                    return false;
                }
            }
            return true;
        // For a|b the steps are 0 Split to 1 or 3, 1 Byte a, 2 Jump to 4, 3 Byte b. The last
        // alternative needs neither split nor jump, since it runs straight on to step 4.
        case Node::Either: {
            std::vector<int> jumps;
            for (size_t i = 0; i + 1 < node.parts.size(); ++i) {
                const int split = push({Op::Split, 0, 0, 0});
                steps[static_cast<size_t>(split)].target = here();
                if (!emit(node.parts[i])) {
                    return false;
                }
                jumps.push_back(push({Op::Jump, 0, 0, 0}));
                steps[static_cast<size_t>(split)].other = here();
            }
            if (!emit(node.parts.back())) {
                return false;
            }
            // The jumps can be aimed only now, when the end of the last alternative is known.
            for (const int jump : jumps) {
                steps[static_cast<size_t>(jump)].target = here();
            }
            return true;
        }
        case Node::Repeat: {
            const int body = node.parts.front();
            // The required copies are written out in full, because the search keeps no counters.
            // Emitting the same body node repeatedly gives separate steps.
            for (int i = 0; i < node.min; ++i) {
                if (!emit(body)) {
                    return false;
                }
            }
            if (node.max < 0) {
                // a+ becomes 0 Byte a, 1 Split to 2 or 4, 2 Byte a, 3 Jump to 1. The split comes
                // before the body, so the loop may run no times.
                const int loop = push({Op::Split, 0, 0, 0});
                steps[static_cast<size_t>(loop)].target = here();
                if (!emit(body)) {
                    return false;
                }
                push({Op::Jump, 0, loop, 0});
                steps[static_cast<size_t>(loop)].other = here();
                return true;
            }
            std::vector<int> exits;
            // Each optional copy gets a split that leaves the whole repeat: a{2,3} is 0 and 1 Byte
            // a, 2 Split to 3 or 4, 3 Byte a.
            for (int i = node.min; i < node.max; ++i) {
                const int split = push({Op::Split, 0, 0, 0});
                steps[static_cast<size_t>(split)].target = here();
                exits.push_back(split);
                if (!emit(body)) {
                    return false;
                }
            }
            for (const int exit : exits) {
                steps[static_cast<size_t>(exit)].other = here();
            }
            return true;
        }
        }
        return true;
    }

    std::string_view pattern_;
    std::string& error_;
    size_t at_ = 0;
    std::vector<Node> nodes_;
    std::vector<ByteSet> sets_;
    TextPattern* program_ = nullptr;
    long work_ = 0;
};

std::optional<TextPattern> TextPattern::compile(std::string_view pattern, std::string& error) {
    // Must come before parsing, since leftover text from an earlier call would read as a failure.
    error.clear();
    return PatternCompiler(pattern, error).compile();
}

// Every thread of the search advances over the text together, one byte at a time, so each
// byte costs at most one visit of every step.
bool TextPattern::foundIn(std::string_view text) const {
    const size_t count = steps_.size();
    std::vector<int> current;
    std::vector<int> next;
    std::vector<int> pending;
    // Holds the round in which a step was last visited. Raising round forgets all visits at once
    // without clearing the vector; rounds start at 1, so the initial 0 means not yet visited.
    std::vector<size_t> seen(count, 0);
    size_t round = 0;
    bool found = false;

    // Follows the steps that take no byte from `from` at position at, and keeps those that do.
    const auto follow = [&](std::vector<int>& threads, int from, size_t at) {
        // The text's outside counts as no word byte, so \b holds before the c of a text that is
        // just cat.
        const bool wordBefore = at > 0 && isWordByte(static_cast<unsigned char>(text[at - 1]));
        const bool wordAfter = at < text.size() && isWordByte(static_cast<unsigned char>(text[at]));
        pending.push_back(from);
        while (!pending.empty()) {
            const int index = pending.back();
            pending.pop_back();
            const auto slot = static_cast<size_t>(index);
            // Keeps a step from being listed twice for one position, and ends loops whose body can
            // match nothing, such as (a*)*, which would otherwise circle here forever.
            if (seen[slot] == round) {
                continue;
            }
            seen[slot] = round;
            const Step& step = steps_[slot];
            switch (step.op) {
            case Op::Byte:
            case Op::Set:
                threads.push_back(index);
                break;
            case Op::Split:
                pending.push_back(step.other);
                pending.push_back(step.target);
                break;
            case Op::Jump:
                pending.push_back(step.target);
                break;
            case Op::Begin:
                if (at == 0) {
                    pending.push_back(index + 1);
                }
                break;
            case Op::End:
                if (at == text.size()) {
                    pending.push_back(index + 1);
                }
                break;
            case Op::WordEdge:
            case Op::NotWordEdge:
                // An edge lies where exactly one neighbour is a word byte. NotWordEdge goes on in
                // the opposite case.
                if ((wordBefore != wordAfter) == (step.op == Op::WordEdge)) {
                    pending.push_back(index + 1);
                }
                break;
            case Op::Match:
                found = true;
                break;
            }
        }
    };

    ++round;
    // Handles position 0 before any byte is read, so ^$ is found in an empty text and a* is found
    // at once in any text.
    follow(current, 0, 0);
    for (size_t at = 0; !found && at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        ++round;
        next.clear();
        for (const int index : current) {
            const Step& step = steps_[static_cast<size_t>(index)];
            // follow keeps nothing but Byte and Set steps, so whatever is not a Byte here has a
            // valid set number in target.
            if (step.op == Op::Byte ? step.byte == byte
                                    : sets_[static_cast<size_t>(step.target)].test(byte)) {
                // The position passed is the one behind the byte just taken. After the last byte
                // it equals the text's size, which lets $ hold. All calls in this pass share one
                // round and position, as the visit marks require.
                follow(next, index + 1, at + 1);
            }
        }
        // A match may also start at the next byte.
        follow(next, 0, at + 1);
        std::swap(current, next);
    }
    return found;
}
