// String functions: Len ... FormatNumber.
#include <algorithm>
#include <cmath>

#include "builtins.h"
#include "characters.h"
#include "conversions.h"

namespace vbs::detail {

namespace {

// A text searched again and again for one word, with or without regard to
// case: both are lowered once, not at every search.
class TextSearch {
public:
    // The views point either at the lowered copies held here or straight at the caller's strings,
    // so with case kept `text` and `word` must outlive this object and stay unchanged.
    TextSearch(const std::string& text, const std::string& word, bool ignoreCase)
        : lowerText_(ignoreCase ? toLower(text) : std::string()),
          lowerWord_(ignoreCase ? toLower(word) : std::string()),
          text_(ignoreCase ? lowerText_ : text),
          word_(ignoreCase ? lowerWord_ : word) {}
    // A copied view would still point into the strings of the object it came from, so copying is
    // ruled out.
    TextSearch(const TextSearch&) = delete;
    TextSearch& operator=(const TextSearch&) = delete;

    // The byte offset of the word at or after `from`; npos when none.
    size_t find(size_t from) const { return text_.find(word_, from); }

private:
    // Declared before the views because members are initialised in this order, and the views are
    // built from these strings.
    std::string lowerText_, lowerWord_;
    std::string_view text_, word_;
};

// For a single search. The offset may come from the lowered text but is used on the original, so
// toLower has to keep byte lengths.
size_t findText(const std::string& hay, const std::string& needle, size_t from, bool ignoreCase) {
    return TextSearch(hay, needle, ignoreCase).find(from);
}

// Here `from` is the last byte at which a match may start, not where it must end; inStrRevFn
// subtracts the needle's length for this.
size_t findTextReverse(const std::string& hay, const std::string& needle, size_t from, bool ignoreCase) {
    if (!ignoreCase) return hay.rfind(needle, from);
    return toLower(hay).rfind(toLower(needle), from);
}

// Counts characters, not bytes; Null stays Null instead of becoming an error.
Value lenFn(Runtime&, Args a) {
    if (a[0].isNull()) return Value::null();
    return Value(static_cast<int32_t>(charCount(text(a[0]))));
}

Value leftFn(Runtime&, Args a) {
    // The length is converted before the Null test, so an error in it wins over a Null result.
    size_t n = static_cast<size_t>(nonNegative(a[1]));
    if (a[0].isNull()) return Value::null();
    std::string s = text(a[0]);
    return Value(s.substr(0, byteOffset(s, n)));
}

Value rightFn(Runtime&, Args a) {
    size_t n = static_cast<size_t>(nonNegative(a[1]));
    if (a[0].isNull()) return Value::null();
    std::string s = text(a[0]);
    size_t total = charCount(s);
    // Without this cap `total - n` would wrap around, being unsigned. Right("abc", 5) takes n = 3,
    // so the cut is at character 0 and the whole text comes back.
    n = std::min(n, total);
    return Value(s.substr(byteOffset(s, total - n)));
}

Value midFn(Runtime&, Args a) {
    int32_t start = position(a[1]);
    bool hasLength = a.size() > 2 && !a[2].isEmpty();
    // npos marks a length that was left out or Empty, meaning up to the end of the text.
    size_t length = hasLength ? static_cast<size_t>(nonNegative(a[2])) : std::string::npos;
    if (a[0].isNull()) return Value::null();
    std::string s = text(a[0]);
    // Script positions count from 1 and in characters, while substr needs a byte offset from 0.
    size_t from = byteOffset(s, static_cast<size_t>(start) - 1);
    if (from >= s.size()) return Value("");
    if (length == std::string::npos) return Value(s.substr(from));
    // The length counts characters after the start, so it is measured on the rest of the text and
    // added to `from`. Using it as a byte count could cut a multi-byte character in half.
    size_t to = from + byteOffset(std::string_view(s).substr(from), length);
    return Value(s.substr(from, to - from));
}

// InStr([start, ]string1, string2[, compare])
Value inStrFn(Runtime&, Args a) {
    const auto [start, hay, needle, ignoreCase] = searchArgs(a);
    if (hay.isNull() || needle.isNull()) return Value::null();
    std::string h = text(hay), n = text(needle);
    // This test comes before the one for an empty needle: InStr(5, "abc", "") gives 0, while
    // InStr(2, "abc", "") gives 2.
    if (static_cast<size_t>(start) > charCount(h)) return Value(0);
    if (n.empty()) return Value(start);
    size_t pos = findText(h, n, byteOffset(h, static_cast<size_t>(start) - 1), ignoreCase);
    // Turns the byte offset back into a position counted in characters from 1. In "été" the "t" is
    // at byte 2 with one character before it, so the answer is 2.
    return Value(pos == std::string::npos ? 0 : static_cast<int32_t>(charsBefore(h, pos) + 1));
}

// InStrRev(string1, string2[, start[, compare]])
Value inStrRevFn(Runtime&, Args a) {
    // Null is an error here, whereas InStr passes it on as its result.
    if (a[0].isNull() || a[1].isNull()) throw ScriptError(err::InvalidUseOfNull);
    std::string h = text(a[0]), n = text(a[1]);
    if (a.size() > 2 && a[2].isNull()) throw ScriptError(err::InvalidUseOfNull);
    int32_t start = optionalLong(a, 2, -1);
    // -1, also the default, means from the last character; 0 and other negative numbers name no
    // position.
    if (start == 0 || start < -1) throw ScriptError(err::InvalidCall);
    bool ignoreCase = textCompare(a, 3);
    int32_t length = static_cast<int32_t>(charCount(h));
    if (start == -1) start = length;
    if (start > length) return Value(0);
    if (n.empty()) return Value(start);
    size_t end = byteOffset(h, static_cast<size_t>(start));  // the match ends by here
    // Keeps the subtraction below from wrapping. InStrRev("abcabc", "bc", 5) has end = 5, so a
    // match may start at byte 3 at the latest; the one at byte 4 is passed over and the one at
    // byte 1 gives 2.
    if (n.size() > end) return Value(0);
    size_t pos = findTextReverse(h, n, end - n.size(), ignoreCase);
    return Value(pos == std::string::npos ? 0 : static_cast<int32_t>(charsBefore(h, pos) + 1));
}

Value uCaseFn(Runtime&, Args a) { return a[0].isNull() ? Value::null() : Value(toUpper(text(a[0]))); }
Value lCaseFn(Runtime&, Args a) { return a[0].isNull() ? Value::null() : Value(toLower(text(a[0]))); }

// Removes spaces only, not tabs or line ends. For a text of nothing but spaces the first loop
// brings b up to e, so the second stops at once and the result is empty.
Value trimSides(const Value& v, bool left, bool right) {
    if (v.isNull()) return Value::null();
    std::string s = text(v);
    size_t b = 0, e = s.size();
    if (left) while (b < e && s[b] == ' ') ++b;
    if (right) while (e > b && s[e - 1] == ' ') --e;
    return Value(s.substr(b, e - b));
}
Value trimFn(Runtime&, Args a) { return trimSides(a[0], true, true); }
Value lTrimFn(Runtime&, Args a) { return trimSides(a[0], true, false); }
Value rTrimFn(Runtime&, Args a) { return trimSides(a[0], false, true); }

Value spaceFn(Runtime&, Args a) {
    size_t n = static_cast<size_t>(nonNegative(a[0]));
    // Checked before the string is built, so a huge count is judged before memory is asked for.
    checkSize(n);
    return Value(std::string(n, ' '));
}

Value stringFn(Runtime&, Args a) {
    size_t n = static_cast<size_t>(nonNegative(a[0]));
    if (a[1].isNull()) return Value::null();
    std::string c;
    if (a[1].isString()) {
        if (a[1].rawString().empty()) throw ScriptError(err::InvalidCall);
        const std::string& s = a[1].rawString();
        // Only the first character of a text is repeated, and it may be several bytes long.
        c = s.substr(0, byteOffset(s, 1));
    } else {
        // Only the low byte of a number counts: 321 And 255 is 65, so String(3, 321) gives "AAA".
        c = utf8(fromAnsi(a[1].toLong() & 0xFF));
    }
    // The limit is applied to bytes, so the count is multiplied by the size of the character.
    checkSize(n * c.size());
    std::string out;
    out.reserve(n * c.size());
    for (size_t i = 0; i < n; ++i) out += c;
    return Value(out);
}

// Replace(expression, find, replacewith[, start[, count[, compare]]]): the
// result starts at `start`, as VBScript's does.
Value replaceFn(Runtime& rt, Args a) {
    // Null is refused in every argument, the optional ones included.
    for (const Value& v : a)
        if (v.isNull()) throw ScriptError(err::InvalidUseOfNull);
    std::string s = text(a[0]), find = text(a[1]), with = text(a[2]);
    int32_t start = optionalLong(a, 3, 1);
    int32_t count = optionalLong(a, 4, -1);
    bool ignoreCase = textCompare(a, 5);
    if (start < 1 || count < -1) throw ScriptError(err::InvalidCall);
    size_t from = byteOffset(s, static_cast<size_t>(start) - 1);
    if (from >= s.size()) return Value("");
    // What stands before `start` is dropped from the result: Replace("abcabc", "b", "x", 4) works
    // on "abc" and gives "axc".
    s = s.substr(from);
    // An empty word would match at the same place for ever, as `pos` would not move on; it has to
    // leave here.
    if (find.empty() || count == 0) return Value(s);
    // The search may look directly into `s` and `find`, so neither may change from here on.
    const TextSearch search(s, find, ignoreCase);
    std::string out;
    size_t pos = 0;
    int32_t done = 0;
    while (count == -1 || done < count) {
        size_t hit = search.find(pos);
        if (hit == std::string::npos) break;
        checkSize(out.size() + (hit - pos) + with.size());
        // Matches are found in the lowered text when case is ignored, but the pieces are taken
        // from `s`, which keeps its capitals.
        out.append(s, pos, hit - pos);
        out += with;
        // Goes on after the match, so neither matched nor inserted text is searched again.
        // Replace("aaa", "aa", "b") replaces at 0, finds nothing from 2 and appends the last "a":
        // "ba".
        pos = hit + find.size();
        ++done;
        rt.poll();
    }
    checkSize(out.size() + (s.size() - pos));
    out.append(s, pos, std::string::npos);
    return Value(out);
}

// Split(expression[, delimiter[, count[, compare]]])
Value splitFn(Runtime& rt, Args a) {
    for (const Value& v : a)
        if (v.isNull()) throw ScriptError(err::InvalidUseOfNull);
    std::string s = text(a[0]);
    // An Empty delimiter counts as left out and becomes a space; an empty string stays empty and
    // is handled below.
    std::string delim = a.size() > 1 && !a[1].isEmpty() ? text(a[1]) : std::string(" ");
    int32_t count = optionalLong(a, 2, -1);
    bool ignoreCase = textCompare(a, 3, 1);
    if (count < -1) throw ScriptError(err::InvalidCall);
    std::vector<Value> parts;
    // No text or a count of 0 gives an array without elements, not one holding an empty string.
    if (s.empty() || count == 0) return makeArray(std::move(parts));
    // The whole text becomes the one element; searching for an empty delimiter would never
    // advance.
    if (delim.empty()) {
        parts.emplace_back(s);
        return makeArray(std::move(parts));
    }
    const TextSearch search(s, delim, ignoreCase);
    size_t pos = 0;
    for (;;) {
        // Stops one part short of the count, because the rest is added whole after the loop.
        // Split("a,b,c", ",", 2) gives "a" and "b,c".
        if (count != -1 && static_cast<int32_t>(parts.size()) == count - 1) break;
        size_t hit = search.find(pos);
        if (hit == std::string::npos) break;
        checkSize(parts.size() + 1);
        parts.emplace_back(std::string_view(s).substr(pos, hit - pos));
        pos = hit + delim.size();
        rt.poll();
    }
    // Added even when nothing is left, so a text ending in the delimiter has an empty last part:
    // "a," gives "a" and "".
    parts.emplace_back(std::string_view(s).substr(pos));
    return makeArray(std::move(parts));
}

Value joinFn(Runtime& rt, Args a) {
    if (a[0].isNull()) throw ScriptError(err::InvalidUseOfNull);
    if (a[0].isObject()) throw ScriptError(err::NoSuchMember);
    // Only a one-dimensional array joins.
    if (!a[0].isArray() || a[0].rawArray()->upper.size() != 1) throw ScriptError(err::TypeMismatch);
    const ArrayData& arr = *a[0].rawArray();
    if (a.size() > 1 && a[1].isNull()) throw ScriptError(err::InvalidUseOfNull);
    // An Empty separator is no separator; a missing one is a space.
    std::string delim = a.size() > 1 ? text(a[1]) : std::string(" ");
    std::string out;
    for (size_t i = 0; i < arr.items.size(); ++i) {
        const Value& item = arr.items[i];
        if (item.isNull()) throw ScriptError(err::TypeMismatch);
        // An object among the items is joined by its default value, which is why Join keeps
        // objects in the table below.
        std::string piece = item.isObject() ? rt.defaultValue(item).toString() : text(item);
        // The separator is counted from the second item on, as it is written only between items.
        checkSize(out.size() + (i ? delim.size() : 0) + piece.size());
        if (i) out += delim;
        out += piece;
        rt.poll();
    }
    return Value(out);
}

// Filter(list, match[, include[, compare]]): the items of a one-dimensional
// array that hold `match` (or, with include False, those that do not), as
// strings in a new array from 0.
Value filterFn(Runtime& rt, Args a) {
    if (!a[0].isArray() || a[0].rawArray()->upper.size() != 1) throw ScriptError(err::TypeMismatch);
    if (a[1].isNull()) throw ScriptError(err::InvalidUseOfNull);
    std::string match = text(a[1]);
    bool include = a.size() < 3 || a[2].isEmpty() || a[2].toBool();
    bool ignoreCase = textCompare(a, 3);
    // The word is lowered once here; each item is lowered only for the test and kept with its own
    // capitals.
    const std::string lowerMatch = ignoreCase ? toLower(match) : match;
    std::vector<Value> kept;
    for (const Value& item : a[0].rawArray()->items) {
        if (item.isNull()) throw ScriptError(err::TypeMismatch);
        std::string piece = item.isObject() ? rt.defaultValue(item).toString() : text(item);
        bool holds = (ignoreCase ? toLower(piece) : piece).find(lowerMatch) != std::string::npos;
        // An empty `match` is found in every item, so it keeps them all with include True and none
        // with include False.
        if (holds == include) kept.emplace_back(std::move(piece));
        rt.poll();
    }
    return makeArray(std::move(kept));
}

Value strCompFn(Runtime&, Args a) {
    if (a[0].isNull() || a[1].isNull()) return Value::null();
    bool ignoreCase = textCompare(a, 2);
    std::string x = text(a[0]), y = text(a[1]);
    if (ignoreCase) {
        x = toLower(x);
        y = toLower(y);
    }
    // Compares byte by byte, so capitals sort before small letters unless both were lowered:
    // StrComp("a", "B") is 1, and -1 when case is ignored.
    int c = x.compare(y);
    // compare may return any positive or negative number, while scripts expect exactly -1, 0 or 1.
    return Value::integer(static_cast<int16_t>(c < 0 ? -1 : c > 0 ? 1 : 0));
}

Value strReverseFn(Runtime&, Args a) {
    if (a[0].isNull()) throw ScriptError(err::InvalidUseOfNull);
    return Value(reverseChars(text(a[0])));
}

Value chrFn(Runtime&, Args a) {
    if (a[0].isNull()) throw ScriptError(err::InvalidUseOfNull);
    int32_t code = a[0].toLong();
    if (code < 0 || code > 255) throw ScriptError(err::InvalidCall);
    return Value(utf8(fromAnsi(code)));
}

Value chrWFn(Runtime&, Args a) {
    if (a[0].isNull()) throw ScriptError(err::InvalidUseOfNull);
    int32_t code = a[0].toLong();
    // Negative codes are the signed 16-bit form that AscW returns for characters from 32768 up:
    // -223 And 65535 is 65313 again.
    if (code < -32768 || code > 65535) throw ScriptError(err::InvalidCall);
    return Value(utf8(static_cast<uint32_t>(code) & 0xFFFFu));
}

// Shared by Asc and AscW: Null and an empty text raise different errors, as neither has a first
// character.
uint32_t firstChar(const Value& v) {
    if (v.isNull()) throw ScriptError(err::InvalidUseOfNull);
    std::string s = text(v);
    if (s.empty()) throw ScriptError(err::InvalidCall);
    return firstCodePoint(s);
}

Value ascFn(Runtime&, Args a) { return Value::integer(static_cast<int16_t>(ansiCode(firstChar(a[0])))); }

Value ascWFn(Runtime&, Args a) {
    uint32_t cp = firstChar(a[0]);
    // For U+1F600 the difference is 0xF600, shifted right it is 0x3D, and the result is 0xD83D.
    if (cp > 0xFFFF) cp = 0xD800 + ((cp - 0x10000) >> 10);  // the first of its UTF-16 pair
    // The result is a signed Integer, so codes from 32768 up come out negative: 0xD83D becomes
    // -10179.
    return Value::integer(static_cast<int16_t>(static_cast<uint16_t>(cp)));
}

// Tristate arguments: -1 true, 0 false, -2 (or left out) the default.
bool tristate(Args a, size_t i, bool fallback) {
    // Callers may ask for an argument past the end of the list; that counts as left out.
    if (i >= a.size() || a[i].isEmpty()) return fallback;
    if (a[i].isNull()) throw ScriptError(err::InvalidUseOfNull);
    int32_t v = a[i].toLong();
    if (v == -2) return fallback;
    if (v != -1 && v != 0) throw ScriptError(err::InvalidCall);
    return v == -1;
}

// The defaults are those of FormatNumber; formatArgs sets each field from the script's arguments.
struct NumberFormat {
    int digits = 2;
    bool leadingDigit = true;
    bool parensForNegative = false;
    bool groupDigits = true;
};

// FormatNumber's, FormatCurrency's and FormatPercent's optional arguments from `first` on.
NumberFormat formatArgs(Args a, size_t first, bool parensByDefault) {
    NumberFormat f;
    if (first < a.size() && a[first].isNull()) throw ScriptError(err::InvalidUseOfNull);
    int32_t digits = optionalLong(a, first, -1);
    if (digits < -1 || digits > 255) throw ScriptError(err::InvalidCall);
    // -1 asks for the default of two digits, the same as leaving the argument out.
    f.digits = digits == -1 ? 2 : digits;
    f.leadingDigit = tristate(a, first + 1, true);
    f.parensForNegative = tristate(a, first + 2, parensByDefault);
    f.groupDigits = tristate(a, first + 3, true);
    return f;
}

// The number to format; Null is no number (13), unlike Null in a later argument (94).
double formatValue(const Value& v) {
    if (v.isNull()) throw ScriptError(err::TypeMismatch);
    // Text is parsed here so that text which is no number raises a type mismatch.
    if (v.isString()) {
        auto n = parseNumber(v.rawString());
        if (!n) throw ScriptError(err::TypeMismatch);
        return *n;
    }
    return v.toDouble();
}

// The number in the US form: digits after the point (half away from zero),
// thousands grouped; `prefix` and `suffix` (a $ or a %) go inside the sign.
std::string formatted(double v, const NumberFormat& f, const std::string& prefix, const std::string& suffix) {
    double scale = std::pow(10.0, f.digits);
    double magnitude = std::fabs(v);
    // Rounded here because printf rounds an exact half to even: 2.5 with no digits would print as
    // 2, not 3. When scaling overflows to infinity the value is left as it is.
    double rounded = std::isfinite(magnitude * scale) ? std::round(magnitude * scale) / scale : magnitude;
    // A value that rounds to zero loses its sign: -0.001 with two digits is "0.00", not "-0.00".
    bool negative = v < 0 && rounded != 0;
    // The largest double has 309 digits before the point; the extra 330 bytes hold those, the
    // point and the closing zero byte.
    std::string body(static_cast<size_t>(f.digits) + 330, '\0');
    int n = std::snprintf(body.data(), body.size(), "%.*f", f.digits, rounded);
    body.resize(n > 0 ? static_cast<size_t>(n) : 0);
    size_t point = body.find('.');
    std::string whole = body.substr(0, point);
    std::string fraction = point == std::string::npos ? "" : body.substr(point);
    if (f.groupDigits) {
        std::string grouped;
        for (size_t i = 0; i < whole.size(); ++i) {
            // A comma goes where a multiple of three digits remains: in 1234567 before the 2 (six
            // left) and the 5 (three left).
            if (i && (whole.size() - i) % 3 == 0) grouped += ',';
            grouped += whole[i];
        }
        whole = grouped;
    }
    // The zero goes only when a fraction follows: 0.5 becomes ".50", but with no digits "0" stays,
    // or nothing would be left.
    if (whole == "0" && !f.leadingDigit && !fraction.empty()) whole.clear();
    std::string out = prefix + whole + fraction + suffix;
    // The sign is put around the finished text, so -1234.5 as currency reads "($1,234.50)".
    if (negative) out = f.parensForNegative ? "(" + out + ")" : "-" + out;
    return out;
}

// FormatNumber(expression[, digits[, leadingDigit[, parensForNegative[, groupDigits]]]])
Value formatNumberFn(Runtime&, Args a) {
    double v = formatValue(a[0]);
    return Value(formatted(v, formatArgs(a, 1, false), "", ""));
}

// FormatCurrency: "$1,234.50", a negative amount in parentheses (the US form).
Value formatCurrencyFn(Runtime&, Args a) {
    double v = formatValue(a[0]);
    return Value(formatted(v, formatArgs(a, 1, true), "$", ""));
}

// FormatPercent: the value times 100 with a percent sign.
Value formatPercentFn(Runtime&, Args a) {
    // Multiplied before rounding, so the digits count in the percentage: 0.125 becomes 12.5 and
    // then "12.50%".
    double v = formatValue(a[0]) * 100.0;
    return Value(formatted(v, formatArgs(a, 1, false), "", "%"));
}

}  // namespace

void addStringBuiltins(std::vector<Builtin>& t) {
    // The two numbers are the least and most arguments. callBuiltin checks them before a call, so
    // the functions read required arguments without testing the size and must be changed together
    // with this table.
    t.insert(t.end(), {
        {"Len", 1, 1, lenFn}, {"Left", 2, 2, leftFn}, {"Right", 2, 2, rightFn}, {"Mid", 2, 3, midFn},
        {"InStr", 2, 4, inStrFn}, {"InStrRev", 2, 4, inStrRevFn}, {"UCase", 1, 1, uCaseFn},
        {"LCase", 1, 1, lCaseFn}, {"Trim", 1, 1, trimFn}, {"LTrim", 1, 1, lTrimFn}, {"RTrim", 1, 1, rTrimFn},
        {"Space", 1, 1, spaceFn}, {"String", 2, 2, stringFn}, {"Replace", 3, 6, replaceFn},
        {"Split", 1, 4, splitFn}, {"Join", 1, 2, joinFn, Builtin::KeepsObjects},
        {"Filter", 2, 4, filterFn, Builtin::KeepsObjects}, {"StrComp", 2, 3, strCompFn},
        {"StrReverse", 1, 1, strReverseFn}, {"Chr", 1, 1, chrFn}, {"Asc", 1, 1, ascFn},
        {"ChrW", 1, 1, chrWFn}, {"AscW", 1, 1, ascWFn}, {"ChrB", 1, 1, chrFn}, {"AscB", 1, 1, ascFn},
        {"FormatNumber", 1, 5, formatNumberFn}, {"FormatCurrency", 1, 5, formatCurrencyFn},
        {"FormatPercent", 1, 5, formatPercentFn},
    });
}

}  // namespace vbs::detail
