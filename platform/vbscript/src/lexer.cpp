/*
 * Turns script text into a flat vector of tokens in one pass from left to right. The main loop
 * looks at the current character and hands over to the scanner for that form, which moves the
 * shared position forward and appends its token. Line number and line start are kept in step with
 * the position, so a column is a plain subtraction. Some choices look back at the last token
 * emitted, such as whether a dot opens a number. Errors leave as CompileError at the start of the
 * offending token, so no partial vector is returned. Splitting into lines is separate but breaks
 * at the same places.
 */
#include "lexer.h"

#include "dates.h"

#include <cctype>
#include <cmath>
#include <unordered_map>

#include "characters.h"
#include "compile_error.h"
#include "conversions.h"

namespace vbs::detail {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Keys are lower case, so callers must lower a word before the lookup.
const std::unordered_map<std::string, Kw>& keywords() {
    static const std::unordered_map<std::string, Kw> table = {
        {"and", Kw::And}, {"byref", Kw::ByRef}, {"byval", Kw::ByVal}, {"call", Kw::Call},
        {"case", Kw::Case}, {"class", Kw::Class}, {"const", Kw::Const}, {"default", Kw::Default},
        {"dim", Kw::Dim}, {"do", Kw::Do}, {"each", Kw::Each}, {"else", Kw::Else},
        {"elseif", Kw::ElseIf}, {"empty", Kw::Empty}, {"end", Kw::End}, {"eqv", Kw::Eqv},
        {"erase", Kw::Erase}, {"error", Kw::Error}, {"exit", Kw::Exit}, {"explicit", Kw::Explicit},
        {"false", Kw::False}, {"for", Kw::For}, {"function", Kw::Function}, {"get", Kw::Get},
        {"goto", Kw::GoTo}, {"if", Kw::If}, {"imp", Kw::Imp}, {"in", Kw::In}, {"is", Kw::Is},
        {"let", Kw::Let}, {"loop", Kw::Loop}, {"me", Kw::Me}, {"mod", Kw::Mod}, {"new", Kw::New},
        {"next", Kw::Next}, {"not", Kw::Not}, {"nothing", Kw::Nothing}, {"null", Kw::Null},
        {"on", Kw::On}, {"option", Kw::Option}, {"or", Kw::Or}, {"preserve", Kw::Preserve},
        {"private", Kw::Private}, {"property", Kw::Property}, {"public", Kw::Public},
        {"redim", Kw::ReDim}, {"resume", Kw::Resume}, {"select", Kw::Select}, {"set", Kw::Set},
        {"step", Kw::Step}, {"sub", Kw::Sub}, {"then", Kw::Then}, {"to", Kw::To},
        {"true", Kw::True}, {"until", Kw::Until}, {"wend", Kw::Wend}, {"while", Kw::While},
        {"with", Kw::With}, {"xor", Kw::Xor},
    };
    return table;
}

bool isIdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool isIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// Integer literals take the smallest of Integer, Long, Double that holds them.
Value integerLiteral(double v) {
    // The sign is a token of its own, so v is not negative here. 32767 gives an Integer, 32768 a
    // Long and 2147483648 a Double.
    if (v <= 32767) return Value::integer(static_cast<int16_t>(v));
    if (v <= 2147483647.0) return Value(static_cast<int32_t>(v));
    return Value(v);
}

// Works on a view, so the text must outlive the run. One object serves one run, because run moves
// the tokens out.
class Lexer {
public:
    explicit Lexer(std::string_view text) : s_(text) {}

    std::vector<Token> run() {
        while (pos_ < s_.size()) {
            // A UTF-8 byte order mark, as editors write it, is no part of the
            // script, also where a host joined the file after its own text.
            if (pos_ == lineStart_ && s_.substr(pos_, 3) == kByteOrderMark) {
                pos_ += 3;
                // The line start moves along, so the first character after the mark is still
                // column 1.
                lineStart_ = pos_;
                continue;
            }
            char c = s_[pos_];
            if (c == ' ' || c == '\t' || c == '\f' || c == '\v') { ++pos_; continue; }
            if (c == '\r' || c == '\n') { newline(); continue; }
            if (c == '\'') { skipComment(); continue; }
            // On success the call has already moved the position to the next line. Otherwise the
            // underscore falls through to operatorToken, which rejects it.
            if (c == '_' && continuationFollows()) continue;
            int col = column();
            if (isIdentStart(c)) { identifier(col); continue; }
            if (c == '[') { bracketIdentifier(col); continue; }
            // In "x = .5" the dot opens a number; directly after a name or a closing parenthesis
            // it stays an operator.
            if (isDigit(c) || (c == '.' && pos_ + 1 < s_.size() && isDigit(s_[pos_ + 1]) && !memberDotPossible())) {
                number(col);
                continue;
            }
            // Must come before operatorToken, which would take the & of &h1F as concatenation.
            if (c == '&' && radixNumberFollows()) {
                radixNumber(col);
                continue;
            }
            if (c == '"') { string(col); continue; }
            if (c == '#') { date(col); continue; }
            if (c == ':') { push(Tok::Colon, ":", col); ++pos_; continue; }
            operatorToken(col);
        }
        // The closing Newline is added even to an empty text or after a final line break, so End
        // always has a Newline before it.
        push(Tok::Newline, "", column());
        push(Tok::End, "", column());
        return std::move(out_);
    }

private:
    // Counts bytes: a tab is one column, a UTF-8 character as many as it has bytes.
    int column() const { return static_cast<int>(pos_ - lineStart_) + 1; }

    void push(Tok kind, std::string text, int col, Value value = {}) {
        Token t;
        t.kind = kind;
        t.text = std::move(text);
        t.value = std::move(value);
        t.line = line_;
        t.column = col;
        // The start is rebuilt from the column because some scanners push before they advance and
        // others after.
        size_t start = lineStart_ + static_cast<size_t>(col - 1);
        // The first test keeps the look back inside the line, so a token at column 1 never has
        // spaceBefore set.
        t.spaceBefore = start > lineStart_ && (s_[start - 1] == ' ' || s_[start - 1] == '\t');
        out_.push_back(std::move(t));
    }

    // Tokens do not span lines, so the current line is also the line where the failing token
    // began.
    [[noreturn]] void fail(int32_t code, int col) { throw CompileError{code, line_, col, {}}; }

    void newline() {
        // Pushed before the counters move, so the token belongs to the line it ends.
        push(Tok::Newline, "", column());
        if (s_[pos_] == '\r' && pos_ + 1 < s_.size() && s_[pos_ + 1] == '\n') ++pos_;
        ++pos_;
        ++line_;
        lineStart_ = pos_;
    }

    void skipComment() {
        while (pos_ < s_.size() && s_[pos_] != '\r' && s_[pos_] != '\n') ++pos_;
    }

    // "_" at the end of a line (blanks may follow) joins the next line.
    bool continuationFollows() {
        size_t p = pos_ + 1;
        while (p < s_.size() && (s_[p] == ' ' || s_[p] == '\t')) ++p;
        if (p < s_.size() && s_[p] != '\r' && s_[p] != '\n') return false;
        // An underscore as the last thing in the text is accepted and swallowed.
        if (p >= s_.size()) { pos_ = p; return true; }
        if (s_[p] == '\r' && p + 1 < s_.size() && s_[p + 1] == '\n') ++p;
        pos_ = p + 1;
        // No Newline token is pushed, so the statement goes on, yet the line still counts and
        // later tokens report their physical line.
        ++line_;
        lineStart_ = pos_;
        return true;
    }

    bool memberDotPossible() const {
        if (out_.empty() || pos_ == 0) return false;
        const Token& prev = out_.back();
        bool adjacent = s_[pos_ - 1] != ' ' && s_[pos_ - 1] != '\t';
        // A blank before the dot decides: "f .5" passes a number, while "f.5" keeps the dot as an
        // operator.
        return adjacent && (prev.kind == Tok::Identifier || (prev.kind == Tok::Operator && prev.text == ")"));
    }

    void identifier(int col) {
        size_t start = pos_;
        while (pos_ < s_.size() && isIdentChar(s_[pos_])) ++pos_;
        std::string text(s_.substr(start, pos_ - start));
        std::string lower = toLower(text);
        bool afterDot = !out_.empty() && out_.back().kind == Tok::Operator && out_.back().text == ".";
        // Rem starts a comment wherever a word can start, except after a dot, where it is a member
        // name.
        if (lower == "rem" && !afterDot) { skipComment(); return; }
        push(Tok::Identifier, std::move(text), col);
        // Keywords stay Identifier tokens with kw set, also after a dot: in "x.Next" the name
        // keeps its spelling and carries Kw::Next.
        auto it = keywords().find(lower);
        if (it != keywords().end()) out_.back().kw = it->second;
    }

    void bracketIdentifier(int col) {
        size_t start = ++pos_;
        while (pos_ < s_.size() && s_[pos_] != ']' && s_[pos_] != '\r' && s_[pos_] != '\n') ++pos_;
        if (pos_ >= s_.size() || s_[pos_] != ']') fail(1007, col);
        // The brackets are dropped and kw stays None, so [end] is an ordinary name and may also
        // hold blanks.
        push(Tok::Identifier, std::string(s_.substr(start, pos_ - start)), col);
        ++pos_;
    }

    void number(int col) {
        size_t start = pos_;
        bool isFloat = false;
        while (pos_ < s_.size() && isDigit(s_[pos_])) ++pos_;
        if (pos_ < s_.size() && s_[pos_] == '.') {
            // A dot alone makes the literal a Double: "5." and "5.0" are Double where "5" is
            // Integer.
            isFloat = true;
            ++pos_;
            while (pos_ < s_.size() && isDigit(s_[pos_])) ++pos_;
        }
        if (pos_ < s_.size() && (s_[pos_] == 'e' || s_[pos_] == 'E')) {
            size_t p = pos_ + 1;
            if (p < s_.size() && (s_[p] == '+' || s_[p] == '-')) ++p;
            // The exponent is taken only when a digit follows. In "1e+" the position stays on the
            // e, and the letter test below then fails.
            if (p < s_.size() && isDigit(s_[p])) {
                isFloat = true;
                pos_ = p;
                while (pos_ < s_.size() && isDigit(s_[pos_])) ++pos_;
            }
        }
        // "12abc" is an error rather than a number and a name. An underscore passes, so "5_" can
        // end a continued line.
        if (pos_ < s_.size() && isIdentStart(s_[pos_])) fail(1031, col);
        std::string text(s_.substr(start, pos_ - start));
        double v = std::strtod(text.c_str(), nullptr);
        // A literal such as 1e999 overflows to infinity in strtod and is refused here.
        if (!std::isfinite(v)) fail(1031, col);
        push(Tok::Number, text, col, isFloat ? Value(v) : integerLiteral(v));
    }

    // "&h1F" is a number, "&hi" the operator & before a name: "a" &hi
    bool radixNumberFollows() const {
        if (pos_ + 2 >= s_.size()) return false;
        char r = static_cast<char>(std::tolower(static_cast<unsigned char>(s_[pos_ + 1])));
        if (r != 'h' && r != 'o') return false;
        size_t p = pos_ + 2;
        size_t digits = 0;
        while (p < s_.size()) {
            char c = static_cast<char>(std::tolower(static_cast<unsigned char>(s_[p])));
            bool ok = r == 'h' ? (isDigit(c) || (c >= 'a' && c <= 'f')) : (c >= '0' && c <= '7');
            if (!ok) break;
            ++p;
            ++digits;
        }
        // "&hi" has no hex digit after the h, so the & remains an operator.
        if (digits == 0) return false;
        // A name may begin with hex digits: "&hfact" reads fac, stops at t, and since "t" is no
        // operator word the whole stays & and a name.
        if (p >= s_.size() || s_[p] == '&' || !isIdentChar(s_[p])) return true;
        // "&h01or&h02": an operator word may follow the digits directly.
        size_t end = p;
        while (end < s_.size() && isIdentChar(s_[end])) ++end;
        std::string_view word = std::string_view(s_).substr(p, end - p);
        for (std::string_view op : {"and", "or", "xor", "eqv", "imp", "mod", "is"})
            if (equalsIgnoreCase(word, op)) return true;
        return false;
    }

    void radixNumber(int col) {
        size_t start = pos_;
        ++pos_;
        int radix = (s_[pos_] == 'h' || s_[pos_] == 'H') ? 16 : 8;
        ++pos_;
        uint64_t v = 0;
        size_t digits = 0;
        while (pos_ < s_.size()) {
            char c = static_cast<char>(std::tolower(static_cast<unsigned char>(s_[pos_])));
            int d = isDigit(c) ? c - '0' : (radix == 16 && c >= 'a' && c <= 'f') ? c - 'a' + 10 : -1;
            if (d < 0 || d >= radix) break;
            v = v * radix + d;
            ++digits;
            ++pos_;
            // Tested after each digit, so v stays below 36 bits and the multiplication cannot
            // wrap. &h100000000 fails at its ninth digit.
            if (v > 0xFFFFFFFFull) fail(1031, col);
        }
        if (digits == 0) fail(1031, col);
        bool longSuffix = pos_ < s_.size() && s_[pos_] == '&';
        if (longSuffix) ++pos_;
        // Without the suffix, up to 16 bits are read as a signed Integer: &hFFFF is -1, but
        // &hFFFF& is the Long 65535. &hFFFFFFFF is the Long -1.
        Value value = (!longSuffix && v <= 0xFFFF)
            ? Value::integer(static_cast<int16_t>(static_cast<uint16_t>(v)))
            : Value(static_cast<int32_t>(static_cast<uint32_t>(v)));
        push(Tok::Number, std::string(s_.substr(start, pos_ - start)), col, value);
    }

    void string(int col) {
        std::string text;
        ++pos_;
        for (;;) {
            // Checked before each read, so a string left open fails at its opening quote instead
            // of running into the next line.
            if (pos_ >= s_.size() || s_[pos_] == '\r' || s_[pos_] == '\n') fail(1033, col);
            char c = s_[pos_++];
            if (c == '"') {
                // A doubled quote stands for one: "a""b" yields a, a quote and b.
                if (pos_ < s_.size() && s_[pos_] == '"') { text += '"'; ++pos_; continue; }
                break;
            }
            text += c;
        }
        // The content goes into the value; the token's text stays empty.
        push(Tok::String, "", col, Value(text));
    }

    // #m/d/yyyy#, #yyyy-mm-dd#, #m/d/yyyy h:mm:ss AM#, #h:mm#: a Date value.
    void date(int col) {
        size_t start = ++pos_;
        while (pos_ < s_.size() && s_[pos_] != '#' && s_[pos_] != '\r' && s_[pos_] != '\n') ++pos_;
        if (pos_ >= s_.size() || s_[pos_] != '#') fail(1032, col);
        std::string body(s_.substr(start, pos_ - start));
        ++pos_;
        int m = 0, d = 0, y = 0, h = 0, mi = 0, sec = 0;
        char ampm[3] = {0};
        double days = 0;
        const char* p = body.c_str();
        int consumed = 0;
        int first = 0, second = 0, third = 0;
        bool dated = std::sscanf(p, " %d/%d/%d%n", &m, &d, &y, &consumed) == 3;
        // The failed slash attempt may have stored a number in m, as 2024 from "2024-01-02", but
        // this branch sets m, d and y again.
        if (!dated && std::sscanf(p, " %d-%d-%d%n", &first, &second, &third, &consumed) == 3) {
            dated = true;
            // A year of more than two digits first: year-month-day order.
            bool yearFirst = first >= 100;
            y = yearFirst ? first : third;
            m = yearFirst ? second : first;
            d = yearFirst ? third : second;
        }
        if (dated) {
            if (m < 1 || m > 12 || d < 1 || d > 31) fail(1032, col);
            // Two-digit years pivot at 30: 29 becomes 2029 and 30 becomes 1930.
            if (y < 100) y += y < 30 ? 2000 : 1900;
            days = daysFromCivil(y, m, d);
            p += consumed;
        }
        // p now stands behind the date, if there was one. A time alone leaves days at 0, so
        // #10:30# is 0.4375.
        if (std::sscanf(p, " %d:%d%n", &h, &mi, &consumed) == 2) {
            p += consumed;
            if (std::sscanf(p, ":%d%n", &sec, &consumed) == 1) p += consumed;
            if (std::sscanf(p, " %2[AaPp]", ampm) == 1) {
                bool pm = ampm[0] == 'p' || ampm[0] == 'P';
                // 12 AM is hour 0 and 12 PM is hour 12, so 12 is zeroed before the afternoon adds
                // its 12.
                if (h == 12) h = 0;
                if (pm) h += 12;
            }
        }
        push(Tok::Date, body, col, Value::date(days + (h * 3600 + mi * 60 + sec) / 86400.0));
    }

    void operatorToken(int col) {
        char c = s_[pos_];
        char n = pos_ + 1 < s_.size() ? s_[pos_ + 1] : '\0';
        std::string op(1, c);
        // Pairs are tried before single characters, so "<=" is one token. Reversed spellings are
        // stored in the usual form, and a parser sees just one.
        if ((c == '<' && (n == '>' || n == '=')) || (c == '>' && n == '=')) op += n;
        else if (c == '>' && n == '<') op = "<>";  // VBScript also reads >< as not-equal
        else if (c == '=' && n == '<') op = "<=";   // VBScript also reads =< and =>
        else if (c == '=' && n == '>') op = ">=";
        if (std::string_view("+-*/\\^&=<>(),.").find(c) == std::string_view::npos) fail(1032, col);
        pos_ += op.size() == 2 ? 2 : 1;
        push(Tok::Operator, op, col);
    }

    std::string_view s_;
    size_t pos_ = 0;
    // Offset of the current line's first character, behind any byte order mark.
    size_t lineStart_ = 0;
    int line_ = 0;
    std::vector<Token> out_;
};

}  // namespace

// Text with n line ends gives n + 1 entries, so empty text gives one empty line. Joined lines stay
// separate, and a token's line number indexes this list. The views point into the caller's text.
std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    auto withoutMark = [](std::string_view line) {
        return line.starts_with(kByteOrderMark) ? line.substr(kByteOrderMark.size()) : line;
    };
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back(withoutMark(text.substr(start, i - start)));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    lines.push_back(withoutMark(text.substr(start)));
    return lines;
}

std::vector<Token> tokenize(std::string_view text) { return Lexer(text).run(); }

}  // namespace vbs::detail
