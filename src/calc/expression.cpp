// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/expression.h"

#include "model/nodes.h"
#include "units/numbers.h"
#include "view/view_context.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

// Evaluates calculator text against the current view: numbers, pi, functions in degrees, values of
// CurNode and NodeHit, node distances and the coordinates of numbered nodes. EvalExpression trims
// the text, ends it with a line feed and runs an Evaluator, which pulls tokens from a Scanner
// through one token of lookahead and computes while it parses, with no tree in between. A fault is
// reported as the scanner's position at that moment, so when a token is read is part of the
// result. A syntax error sets stopped_, which the rules check after nested calls; a fault of value
// only records its position and parsing goes on.
constexpr double kCalcPi = 3.14159265359;
// This is kCalcPi / 180, not the exact ratio, so that angles agree with the pi of the expressions.
// It leaves sin(180) at about -2e-13 instead of 0.
constexpr double kDegreeFactor = 0.017453292519944444;
// Finite on purpose of the arithmetic: a division by zero yields this value and raises no fault,
// so 1/0 evaluates to 1e99.
constexpr double kDivideByZero = 1e99;

// LineEnd is a line feed in the text, EndOfInput the end of the text itself. Char covers
// operators, parentheses and any character the scanner does not know.
enum class TokenKind { EndOfInput, LineEnd, Number, Pi, Variable, NodeVar, Function, Char };

enum class Variable { Xc, Yc, Zc, Ac, Xs, Ys, Zs, As, Dd, Xd, Yd, Zd, Ad };

enum class Function { Sin, Cos, Tan, Abs, Sqrt };

// Only the fields that belong to kind carry a value; the others keep their defaults and must not
// be read.
struct Token {
    TokenKind kind = TokenKind::EndOfInput;
    double number = 0.0;
    Variable variable = Variable::Xc;
    Function function = Function::Sin;
    char coordinate = 0;
    // The digits of a node variable; beyond the range of node numbers it names no node.
    long nodeNumber = 0;
    char ch = 0;
};

// Each row fills both variable and function, but kind decides which of them counts; the other is a
// filler, and for pi both are.
struct Word {
    std::string_view text;
    TokenKind kind;
    Variable variable;
    Function function;
};

// In scanner order: a tie in length goes to the earlier row.
constexpr Word kWords[] = {
    {"xc", TokenKind::Variable, Variable::Xc, Function::Sin},
    {"yc", TokenKind::Variable, Variable::Yc, Function::Sin},
    {"zc", TokenKind::Variable, Variable::Zc, Function::Sin},
    {"ac", TokenKind::Variable, Variable::Ac, Function::Sin},
    {"xs", TokenKind::Variable, Variable::Xs, Function::Sin},
    {"ys", TokenKind::Variable, Variable::Ys, Function::Sin},
    {"zs", TokenKind::Variable, Variable::Zs, Function::Sin},
    {"as", TokenKind::Variable, Variable::As, Function::Sin},
    {"dd", TokenKind::Variable, Variable::Dd, Function::Sin},
    {"xd", TokenKind::Variable, Variable::Xd, Function::Sin},
    {"yd", TokenKind::Variable, Variable::Yd, Function::Sin},
    {"zd", TokenKind::Variable, Variable::Zd, Function::Sin},
    {"ad", TokenKind::Variable, Variable::Ad, Function::Sin},
    {"pi", TokenKind::Pi, Variable::Xc, Function::Sin},
    {"sin", TokenKind::Function, Variable::Xc, Function::Sin},
    {"cos", TokenKind::Function, Variable::Xc, Function::Cos},
    {"tan", TokenKind::Function, Variable::Xc, Function::Tan},
    {"abs", TokenKind::Function, Variable::Xc, Function::Abs},
    {"sqrt", TokenKind::Function, Variable::Xc, Function::Sqrt},
};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads tokens one at a time, only when the parser asks for the next one, so that the scanner
// position at a fault is where a table-driven parser would have been.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    // Just past the last token read, which is the lookahead when the parser holds one.
    size_t position() const { return pos_; }

    // All three matchers start at the same position and at most one can succeed: a number starts
    // with a digit or a point, a node variable is a letter followed by a digit, and the words hold
    // only letters. Matching is case-sensitive, so "Sin" starts with an unknown character.
    Token next() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) {
            ++pos_;
        }
        Token token;
        if (pos_ >= text_.size()) {
            // The position stays at the end, so further calls keep returning EndOfInput.
            return token;
        }
        const size_t numberLength = matchNumber();
        // Words need no boundary after them: "xc2" scans as xc and then 2, which the parser
        // refuses as two operands side by side.
        const WordMatch word = matchWord();
        const size_t nodeVarLength = matchNodeVar();
        if (numberLength > 0) {
            token.kind = TokenKind::Number;
            token.number = convertNumber(text_.substr(pos_, numberLength));
            pos_ += numberLength;
        } else if (word.length > 0 && word.length >= nodeVarLength) {
            token.kind = word.word->kind;
            token.variable = word.word->variable;
            token.function = word.word->function;
            pos_ += word.length;
        } else if (nodeVarLength > 0) {
            // a12 gives the coordinate 'a' and the node number 12.
            token.kind = TokenKind::NodeVar;
            token.coordinate = text_[pos_];
            for (size_t i = pos_ + 1; i < pos_ + nodeVarLength; ++i) {
                if (token.nodeNumber <= std::numeric_limits<int32_t>::max()) {
                    token.nodeNumber = token.nodeNumber * 10 + (text_[i] - '0');
                }
            }
            pos_ += nodeVarLength;
        } else if (text_[pos_] == '\n') {
            token.kind = TokenKind::LineEnd;
            ++pos_;
        } else {
            // An unknown character becomes a token too, so the parser refuses it and the position
            // lies just past it.
            token.kind = TokenKind::Char;
            token.ch = text_[pos_];
            ++pos_;
        }
        return token;
    }

private:
    struct WordMatch {
        const Word* word = nullptr;
        size_t length = 0;
    };

    // Reads as NUL past the end, which no matcher accepts, so they can look ahead without bounds
    // checks of their own.
    char at(size_t i) const { return i < text_.size() ? text_[i] : '\0'; }

    size_t digitsFrom(size_t i) const {
        size_t n = 0;
        while (isDigit(at(i + n))) {
            ++n;
        }
        return n;
    }

    // Length of an exponent part (E or e, optional sign, digits) at i, or 0.
    size_t exponentAt(size_t i) const {
        if (at(i) != 'e' && at(i) != 'E') {
            return 0;
        }
        size_t n = 1;
        if (at(i + n) == '+' || at(i + n) == '-') {
            ++n;
        }
        const size_t digits = digitsFrom(i + n);
        // Without digits there is no exponent: "2e" is the number 2 followed by the character e.
        // In "2e+5" the part is 3 long.
        return digits > 0 ? n + digits : 0;
    }

    // The longest of: digits with an optional point; digits with an exponent; optional digits,
    // a point and digits, with or without an exponent. 1.e5 is thus 1. followed by e5.
    size_t matchNumber() const {
        // In "1.5e3" the first block finds 1 digit and a point, so 2; the second adds the fraction
        // for 3 and the exponent for 5, which wins. A point alone gives 0 and is left to be a
        // plain character.
        const size_t intDigits = digitsFrom(pos_);
        size_t best = 0;
        if (intDigits > 0) {
            best = intDigits + (at(pos_ + intDigits) == '.' ? 1 : 0);
            const size_t exponent = exponentAt(pos_ + intDigits);
            if (exponent > 0 && intDigits + exponent > best) {
                best = intDigits + exponent;
            }
        }
        if (at(pos_ + intDigits) == '.') {
            const size_t fraction = digitsFrom(pos_ + intDigits + 1);
            if (fraction > 0) {
                size_t length = intDigits + 1 + fraction;
                length += exponentAt(pos_ + length);
                if (length > best) {
                    best = length;
                }
            }
        }
        return best;
    }

    // Needs pos_ within the text, because substr throws beyond its end; next() has returned by
    // then if nothing is left. With no match the length is 0 and word is null, so callers test the
    // length first.
    WordMatch matchWord() const {
        WordMatch match;
        for (const Word& word : kWords) {
            if (word.text.size() > match.length &&
                text_.substr(pos_, word.text.size()) == word.text) {
                match.word = &word;
                match.length = word.text.size();
            }
        }
        return match;
    }

    size_t matchNodeVar() const {
        const char c = at(pos_);
        if (c != 'x' && c != 'y' && c != 'z' && c != 'a') {
            return 0;
        }
        const size_t digits = digitsFrom(pos_ + 1);
        return digits > 0 ? digits + 1 : 0;
    }

    // Independent of the C locale, which a desktop session may set to a decimal comma.
    static double convertNumber(std::string_view text) {
        double value = 0.0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // std::from_chars leaves value untouched when it is out of range, so the result is set
        // here by the sign of the exponent: 1e-999 becomes 0 and 1e999 infinity, which primary()
        // then reports as a fault.
        if (error == std::errc::result_out_of_range) {
            const size_t e = text.find_first_of("eE");
            const bool tiny =
                e != std::string_view::npos && e + 1 < text.size() && text[e + 1] == '-';
            value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
        }
        return value;
    }

    std::string_view text_;
    size_t pos_ = 0;
};

// Recursive descent that finds syntax errors at the same lookahead token as the LALR(1)
// grammar and evaluates each rule at the moment that grammar would reduce it: products,
// quotients and functions before the next token is read, sums and differences after.
class Evaluator {
public:
    Evaluator(const ViewContext& state, std::string_view text) : state_(state), scanner_(text) {}

    // Each line must hold a whole expression, and the value of the last one is the result: "1", a
    // line feed and "2" give 2. An empty line is a syntax error, because primary() finds the line
    // end where it needs an operand.
    Evaluation run() {
        double result = 0.0;
        while (!stopped_) {
            if (peek().kind == TokenKind::EndOfInput) {
                break;
            }
            const double value = expression();
            if (stopped_) {
                break;
            }
            if (peek().kind != TokenKind::LineEnd) {
                syntaxError();
                break;
            }
            take();
            result = value;
        }
        // Zero can stand for no error because at least one token has been read before any fault is
        // recorded. For "1+" the fault is found after the line feed at position 3, and 4 is
        // returned.
        if (errorPosition_ > 0) {
            return {static_cast<int>(errorPosition_) + 1, 0.0};
        }
        return {0, result};
    }

private:
    // The scanner moves only here, and only when no token is held. The reference is to lookahead_,
    // which the next read overwrites.
    const Token& peek() {
        if (!hasLookahead_) {
            lookahead_ = scanner_.next();
            hasLookahead_ = true;
        }
        return lookahead_;
    }

    // Drops the held token without reading another. That delay lets a product be computed before
    // the scanner moves on.
    void take() { hasLookahead_ = false; }

    // Asking may read a token and so move the position that a later fault reports; repeated
    // questions about the same token do not.
    bool peekChar(char c) {
        const Token& token = peek();
        return token.kind == TokenKind::Char && token.ch == c;
    }

    void syntaxError() {
        // The offending token has already been read, so the position is just past it.
        errorPosition_ = scanner_.position();
        stopped_ = true;
    }

    // A rule whose inputs were finite and whose value is not has faulted; values that are
    // already infinite or undefined carry an earlier fault and raise none of their own.
    double checked(double value, bool inputsFinite) {
        // stopped_ stays false, so a later fault or syntax error replaces this position. In
        // sqrt(-1)+2 the root records the fault; the sum has an undefined input and records
        // nothing.
        if (inputsFinite && !std::isfinite(value)) {
            errorPosition_ = scanner_.position();
        }
        return value;
    }

    // Groups from the left, so 10-4-3 is 3. term() has already looked at the token after the right
    // operand when the sum is checked: 1e308+1e308 faults past the line feed, at 12, and 13 is
    // returned.
    double expression() {
        double left = term();
        while (!stopped_ && (peekChar('+') || peekChar('-'))) {
            const bool plus = peekChar('+');
            take();
            const double right = term();
            if (stopped_) {
                return 0.0;
            }
            const bool finite = std::isfinite(left) && std::isfinite(right);
            left = checked(plus ? left + right : left - right, finite);
        }
        return left;
    }

    // unary() returns without looking past its operand, so a product is checked before the next
    // token is read: 1e200*1e200 faults right after the second number, at 11, and 12 is returned.
    // The loop condition must stay after the computation to keep this.
    double term() {
        double left = unary();
        while (!stopped_ && (peekChar('*') || peekChar('/'))) {
            const bool times = peekChar('*');
            take();
            const double right = unary();
            if (stopped_) {
                return 0.0;
            }
            const bool finite = std::isfinite(left) && std::isfinite(right);
            if (times) {
                left = checked(left * right, finite);
            } else {
                // The test comes before the division, so the sign of the left side does not
                // matter: -5/0 gives 1e99 as well.
                left = right == 0.0 ? kDivideByZero : checked(left / right, finite);
            }
        }
        return left;
    }

    // Binds tighter than the products and may repeat, so 2*-3 is -6 and --2 is 2. There is no
    // unary plus: "+2" ends in primary() as a syntax error.
    double unary() {
        if (peekChar('-')) {
            take();
            return -unary();
        }
        return primary();
    }

    double primary() {
        // A copy, because parenthesised() reads further tokens into lookahead_ before
        // token.function is used.
        const Token token = peek();
        switch (token.kind) {
        case TokenKind::Number:
            take();
            // Faults only when convertNumber gave infinity, as for 1e999.
            return checked(token.number, true);
        case TokenKind::Pi:
            take();
            return kCalcPi;
        case TokenKind::Variable:
            take();
            // The value comes from the layout, not from a rule with inputs, so a coordinate that
            // is not finite counts as a new fault at its name.
            return checked(variable(token.variable), true);
        case TokenKind::NodeVar:
            take();
            return checked(nodeVariable(token), true);
        case TokenKind::Function: {
            take();
            // The parentheses are required, so "sin 30" is an error; blanks before them are
            // skipped.
            if (!peekChar('(')) {
                syntaxError();
                return 0.0;
            }
            take();
            const double argument = parenthesised();
            if (stopped_) {
                return 0.0;
            }
            // Runs after the closing parenthesis is taken and before anything more is read, so
            // sqrt(-4) faults at 8, right behind it, and 9 is returned.
            return checked(apply(token.function, argument), std::isfinite(argument));
        }
        case TokenKind::Char:
            if (token.ch == '(') {
                take();
                return parenthesised();
            }
            break;
        default:
            break;
        }
        syntaxError();
        return 0.0;
    }

    // The rest of a parenthesised expression, after its opening parenthesis.
    double parenthesised() {
        const double value = expression();
        if (stopped_) {
            return 0.0;
        }
        if (!peekChar(')')) {
            syntaxError();
            return 0.0;
        }
        take();
        return value;
    }

    // Angles are taken in degrees. tan(90) is no fault: the scaled angle only comes near the pole,
    // so the result is a very large finite number.
    static double apply(Function function, double argument) {
        switch (function) {
        case Function::Sin:
            return std::sin(argument * kDegreeFactor);
        case Function::Cos:
            return std::cos(argument * kDegreeFactor);
        case Function::Tan:
            return std::tan(argument * kDegreeFactor);
        case Function::Abs:
            return std::fabs(argument);
        case Function::Sqrt:
            return std::sqrt(argument);
        }
        return 0.0;
    }

    // Converts only when the view shows inches. Angles must not pass through here.
    double length(double mm) const { return state_.units.InchUnits ? mm * kMmToInch : mm; }

    double coordinate(const TrackNode* node, char which) const {
        // A missing node counts as 0 and raises no error, so expressions still evaluate when
        // nothing is current or hit.
        if (!node) {
            return 0.0;
        }
        switch (which) {
        case 'x':
            return length(node->x);
        case 'y':
            return length(node->y);
        case 'z':
            return length(node->z);
        default:
            // The angle is turned into degrees, the unit apply() expects, so sin(ac) works
            // directly.
            return RadToDeg(node->angle);
        }
    }

    double variable(Variable v) const {
        const Layout& layout = state_.layout;
        const NodeDistances& distance = state_.window.NodeDistance;
        switch (v) {
        case Variable::Xc:
            return coordinate(layout.CurNode, 'x');
        case Variable::Yc:
            return coordinate(layout.CurNode, 'y');
        case Variable::Zc:
            return coordinate(layout.CurNode, 'z');
        case Variable::Ac:
            return coordinate(layout.CurNode, 'a');
        case Variable::Xs:
            return coordinate(layout.NodeHit, 'x');
        case Variable::Ys:
            return coordinate(layout.NodeHit, 'y');
        case Variable::Zs:
            return coordinate(layout.NodeHit, 'z');
        case Variable::As:
            return coordinate(layout.NodeHit, 'a');
        case Variable::Dd:
            return length(distance.dd);
        case Variable::Xd:
            return length(distance.xd);
        case Variable::Yd:
            return length(distance.yd);
        case Variable::Zd:
            return length(distance.zd);
        case Variable::Ad:
            // Returned as stored, with neither the inch conversion nor RadToDeg.
            return distance.ad;
        }
        return 0.0;
    }

    double nodeVariable(const Token& token) const {
        // Must come before the cast below, which could otherwise turn a number that is too large
        // into that of an existing node.
        if (token.nodeNumber > std::numeric_limits<int32_t>::max()) {
            return 0.0;
        }
        const TrackNode* node =
            FindNodeByNumber(state_.layout, static_cast<int32_t>(token.nodeNumber));
        return coordinate(node, token.coordinate);
    }

    const ViewContext& state_;
    Scanner scanner_;
    // Meaningful only while hasLookahead_ is true.
    Token lookahead_;
    bool hasLookahead_ = false;
    bool stopped_ = false;
    // Holds the latest fault; 0 means none.
    size_t errorPosition_ = 0;
};

} // namespace

Evaluation EvalExpression(const ViewContext& state, std::string_view text) {
    // Without a NUL find gives npos, and the whole text is kept.
    text = text.substr(0, text.find('\0'));
    // Anything beyond kFieldLength is dropped without an error. The cut also bounds how deep
    // parentheses and minus signs can make the parser recurse.
    std::string line(text.substr(0, kFieldLength));
    // run() accepts an expression only when a line end follows it. A text that already ends in a
    // line feed gains an empty last line here, which is a syntax error.
    line += '\n';
    // The scanner keeps only a view of line, which stays alive until run() has returned.
    return Evaluator(state, line).run();
}
