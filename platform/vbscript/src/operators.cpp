/*
 * Evaluates the script's arithmetic, comparison, logical and joining operators on Values.
 * Arithmetic and logic follow references, settle Null, and then turn operands into a Number whose
 * Rank orders the numeric types. The work is done in 64-bit integers or doubles, and the result
 * takes a type from the operands' ranks, widened where the value needs it. Comparison reduces its
 * operands to -1, 0 or 1, with separate rules for texts, dates and mixed pairs. Errors leave as
 * ScriptError, and the operands are not changed.
 */
#include "operators.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "conversions.h"
#include "dates.h"
#include "vbscript/error.h"

namespace vbs::detail {

namespace {

// Numeric ranks of the result type, narrowest first.
enum class Rank : uint8_t { Byte, Integer, Long, Single, Double, Currency, Date };

// Currency's range: 64-bit integers of ten-thousandths.
constexpr double kMaxCurrency = 922337203685477.5807;

// The rank says which field counts: i up to Long, d above it. Tests such as rank <= Rank::Long
// rely on the order of the enumerators.
struct Number {
    Rank rank;
    int64_t i = 0;  // Byte, Integer, Long
    double d = 0;   // Single, Double, Date
    double asDouble() const { return rank <= Rank::Long ? static_cast<double>(i) : d; }
};

// True counts as -1 and Empty as Integer 0. A text becomes a Double, so "2" * 3 is the Double 6.
Number toNumber(const Value& v) {
    switch (v.type()) {
    case VarType::Empty: return {Rank::Integer, 0, 0};
    case VarType::Boolean: return {Rank::Integer, v.rawBool() ? -1 : 0, 0};
    case VarType::Byte: return {Rank::Byte, v.rawInt(), 0};
    case VarType::Integer: return {Rank::Integer, v.rawInt(), 0};
    case VarType::Long: return {Rank::Long, v.rawInt(), 0};
    case VarType::Single: return {Rank::Single, 0, v.rawSingle()};
    case VarType::Double: return {Rank::Double, 0, v.rawDouble()};
    case VarType::Currency: return {Rank::Currency, 0, v.rawDouble()};
    case VarType::Date: return {Rank::Date, 0, v.rawDouble()};
    case VarType::String: return {Rank::Double, 0, v.toDouble()};
    case VarType::Reference: return toNumber(*v.target());
    case VarType::Null: throw ScriptError(err::InvalidUseOfNull);
    default: throw ScriptError(err::TypeMismatch);
    }
}

// An integer result of rank `r`, widened when it does not fit.
Value integerOfRank(Rank r, int64_t v) {
    // Each test falls through to the next wider type: Byte 200 + 100 gives Integer 300, Integer
    // 32767 + 1 gives Long 32768, and a sum beyond Long becomes a Double.
    if (r == Rank::Byte && v >= 0 && v <= 255) return Value::byte(static_cast<uint8_t>(v));
    if (r <= Rank::Integer && v >= -32768 && v <= 32767) return Value::integer(static_cast<int16_t>(v));
    if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max())
        return Value(static_cast<int32_t>(v));
    return Value(static_cast<double>(v));
}

Value floatOfRank(Rank r, double v) {
    // Catches infinity and NaN from the callers' arithmetic, so neither reaches a script value.
    if (!std::isfinite(v)) throw ScriptError(err::Overflow);
    if (r == Rank::Single) {
        // A Single result that is too large becomes a Double instead of an error.
        if (std::fabs(v) > std::numeric_limits<float>::max()) return Value(v);
        return Value::single(static_cast<float>(v));
    }
    if (r == Rank::Date) return Value::date(v);
    if (r == Rank::Currency) {
        if (std::fabs(v) > kMaxCurrency) throw ScriptError(err::Overflow);
        return Value::currency(v);
    }
    return Value(v);
}

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The result fits 32 bits, which the
// casts in logical and logicalNot rely on.
int64_t roundedLong(const Value& v) {
    Number n = toNumber(v);
    if (n.rank <= Rank::Long) return n.i;
    double d = roundHalfEven(n.d);
    // Written as a negated range test so that NaN, which fails both comparisons, is refused as
    // well.
    if (!(d >= std::numeric_limits<int32_t>::min() && d <= std::numeric_limits<int32_t>::max()))
        throw ScriptError(err::Overflow);
    return static_cast<int64_t>(d);
}

bool isNumericType(VarType t) {
    switch (t) {
    case VarType::Empty: case VarType::Boolean: case VarType::Byte: case VarType::Integer:
    case VarType::Long: case VarType::Single: case VarType::Double: case VarType::Currency:
    case VarType::Date:
        return true;
    default:
        return false;
    }
}

int compareStrings(const std::string& a, const std::string& b, bool textCompare) {
    int c;
    if (textCompare) {
        c = toLower(a).compare(toLower(b));
    } else {
        c = a.compare(b);
    }
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

}  // namespace

Value integerResult(int64_t v) { return integerOfRank(Rank::Integer, v); }


Value arithmetic(BinOp op, const Value& av, const Value& bv) {
    const Value& a = av.deref();
    const Value& b = bv.deref();
    if (a.isNull() || b.isNull()) return Value::null();
    // Plus joins two texts, or a text and Empty. A text with a number goes on to the numeric
    // rules: "2" + 3 is the Double 5.
    if (op == BinOp::Add && (a.isString() || b.isString())) {
        if (a.isString() && (b.isString() || b.isEmpty())) return concatenate(a, b);
        if (b.isString() && a.isEmpty()) return b;
    }
    switch (op) {
    case BinOp::Div: {
        double y = toNumber(b).asDouble();
        double x = toNumber(a).asDouble();
        // Tested before dividing, so 0 / 0 is also a division by zero and not an overflow from
        // NaN.
        if (y == 0) throw ScriptError(err::DivisionByZero);
        return floatOfRank(Rank::Double, x / y);
    }
    case BinOp::IntDiv: case BinOp::Mod: {
        Rank r = std::max(toNumber(a).rank, toNumber(b).rank);
        int64_t x = roundedLong(a), y = roundedLong(b);
        if (y == 0) throw ScriptError(err::DivisionByZero);
        int64_t v = op == BinOp::IntDiv ? x / y : x % y;
        return integerOfRank(r <= Rank::Integer ? r : Rank::Long, v);
    }
    case BinOp::Pow: {
        double x = toNumber(a).asDouble(), y = toNumber(b).asDouble();
        // 0 ^ -1 and (-8) ^ 0.5 have no finite real result and are reported as an invalid call
        // before pow is reached.
        if ((x == 0 && y < 0) || (x < 0 && y != std::trunc(y))) throw ScriptError(err::InvalidCall);
        return floatOfRank(Rank::Double, std::pow(x, y));
    }
    default: break;
    }
    Number x = toNumber(a), y = toNumber(b);
    Rank r = std::max(x.rank, y.rank);
    if (r <= Rank::Long) {
        // Add, subtract and multiply arrive here. Operands have at most 32 bits, so even the
        // product fits in 64 bits and integerOfRank sees the exact value.
        int64_t v = op == BinOp::Add ? x.i + y.i : op == BinOp::Sub ? x.i - y.i : x.i * y.i;
        return integerOfRank(r, v);
    }
    double dx = x.asDouble(), dy = y.asDouble();
    switch (op) {
    case BinOp::Add: return floatOfRank(r, dx + dy);
    case BinOp::Sub:
        // The difference of two dates is a plain count of days, while a date minus a number stays
        // a Date.
        if (x.rank == Rank::Date && y.rank == Rank::Date) return Value(dx - dy);
        return floatOfRank(r, dx - dy);
    default:
        // Currency times Double is Double; Currency times the others stays Currency.
        if (r == Rank::Currency && (x.rank == Rank::Double || y.rank == Rank::Double)) r = Rank::Double;
        // Date is the highest rank, so it wins in a sum, but a product with a date is returned as
        // a Double.
        return floatOfRank(r == Rank::Date ? Rank::Double : r, dx * dy);
    }
}

Value concatenate(const Value& av, const Value& bv) {
    const Value& a = av.deref();
    const Value& b = bv.deref();
    // A single Null counts as an empty text; just two of them give Null.
    if (a.isNull() && b.isNull()) return Value::null();
    // Longer texts are refused with "Out of memory" before they are built.
    std::string x = a.isNull() || a.isString() ? std::string() : a.toString();
    std::string y = b.isNull() || b.isString() ? std::string() : b.toString();
    // Texts are read in place without a copy. x and y hold the converted forms and must live as
    // long as these references.
    const std::string& left = a.isString() ? a.rawString() : x;
    const std::string& right = b.isString() ? b.rawString() : y;
    checkSize(left.size() + right.size());
    std::string s;
    s.reserve(left.size() + right.size());
    s += left;
    s += right;
    return Value(s);
}

// Null has no order here and ends in a type mismatch, so callers that allow it must handle it
// first, as comparison does.
int compareValues(const Value& av, const Value& bv, bool textCompare, bool aLiteral, bool bLiteral) {
    const Value& a = av.deref();
    const Value& b = bv.deref();
    if (a.isObject() || b.isObject() || a.isArray() || b.isArray()) throw ScriptError(err::TypeMismatch);
    bool aNum = isNumericType(a.type()), bNum = isNumericType(b.type());
    if (a.isString() && b.isString()) return compareStrings(a.rawString(), b.rawString(), textCompare);
    // Empty equals "" beside a text, and 0 beside a number through the numeric branch below.
    if (a.isString() && b.isEmpty()) return compareStrings(a.rawString(), "", textCompare);
    if (b.isString() && a.isEmpty()) return compareStrings("", b.rawString(), textCompare);
    if (aNum && bNum) {
        double x = toNumber(a).asDouble(), y = toNumber(b).asDouble();
        return x < y ? -1 : x > y ? 1 : 0;
    }
    // A date against a text: the text read as a date.
    if ((a.type() == VarType::Date && b.isString()) || (b.type() == VarType::Date && a.isString())) {
        const Value& text = a.isString() ? a : b;
        std::optional<double> d = parseDate(text.rawString());
        // A text that is no date may still be a number, which is then taken as a date serial.
        if (!d) d = parseNumber(text.rawString());
        if (!d) throw ScriptError(err::TypeMismatch);
        // Below zero, an OLE date's fraction still counts forward from its day, so raw values are
        // not in time order: -1.25 is later than -1.0.
        double x = linearFromOle(a.isString() ? *d : a.rawDouble());
        double y = linearFromOle(b.isString() ? *d : b.rawDouble());
        return x < y ? -1 : x > y ? 1 : 0;
    }
    // A number against a string: the operand typed in the source decides.
    // A number typed in the source compares with the string's number, a
    // string typed in the source with the number's text; between two
    // variables the number is less than any string.
    if (aNum && b.isString()) {
        // With v holding "10", the test 10 = v compares numbers and is true. This check comes
        // first, so the number rule also wins when both sides are literals.
        if (aLiteral) {
            double x = toNumber(a).asDouble(), y = b.toDouble();
            return x < y ? -1 : x > y ? 1 : 0;
        }
        if (bLiteral) return compareStrings(a.toString(), b.rawString(), textCompare);
        return -1;
    }
    // Mirrors the branch above with the signs turned, so swapping the operands gives the opposite
    // order.
    if (bNum && a.isString()) {
        if (bLiteral) {
            double x = a.toDouble(), y = toNumber(b).asDouble();
            return x < y ? -1 : x > y ? 1 : 0;
        }
        if (aLiteral) return compareStrings(a.rawString(), b.toString(), textCompare);
        return 1;
    }
    throw ScriptError(err::TypeMismatch);
}

Value comparison(BinOp op, const Value& av, const Value& bv, bool aLiteral, bool bLiteral) {
    const Value& a = av.deref();
    const Value& b = bv.deref();
    int c;
    if ((a.type() == VarType::Integer || a.type() == VarType::Long) &&
        (b.type() == VarType::Integer || b.type() == VarType::Long)) {
        // The common case (Select Case on a number) without the general rules.
        c = a.rawInt() < b.rawInt() ? -1 : a.rawInt() > b.rawInt() ? 1 : 0;
    } else {
        // A comparison with Null is neither true nor false but Null.
        if (a.isNull() || b.isNull()) return Value::null();
        c = compareValues(a, b, false, aLiteral, bLiteral);
    }
    switch (op) {
    case BinOp::Eq: return Value(c == 0);
    case BinOp::Ne: return Value(c != 0);
    case BinOp::Lt: return Value(c < 0);
    case BinOp::Gt: return Value(c > 0);
    case BinOp::Le: return Value(c <= 0);
    default: return Value(c >= 0);
    }
}

Value logical(BinOp op, const Value& av, const Value& bv) {
    const Value& a = av.deref();
    const Value& b = bv.deref();
    bool aNull = a.isNull(), bNull = b.isNull();
    if (aNull || bNull) {
        // Three-valued logic: a known side can still decide And, Or and Imp.
        const Value& known = aNull ? b : a;
        if (aNull && bNull) return Value::null();
        bool knownIsBool = known.type() == VarType::Boolean;
        // Converted before the operator is looked at, so a known side that is not numeric raises
        // its error even where the answer would be Null.
        int64_t k = roundedLong(known);
        switch (op) {
        // False And Null is False, and 0 And Null is Integer 0. Any other known value leaves the
        // result open, hence Null.
        case BinOp::And: if (k == 0) return knownIsBool ? Value(false) : integerResult(0); break;
        case BinOp::Or: if (k == -1) return knownIsBool ? Value(true) : integerResult(-1); break;
        case BinOp::Imp:
            // Imp is not symmetric: a false left side or a true right side settles it whatever the
            // other is.
            if (bNull && k == 0) return knownIsBool ? Value(true) : integerResult(-1);
            if (aNull && k == -1) return knownIsBool ? Value(true) : integerResult(-1);
            break;
        default: break;
        }
        return Value::null();
    }
    // Two Booleans stay Boolean. A mixed pair is combined bit by bit, so True And 3 is -1 And 3,
    // which is 3.
    if (a.type() == VarType::Boolean && b.type() == VarType::Boolean) {
        bool x = a.rawBool(), y = b.rawBool();
        switch (op) {
        case BinOp::And: return Value(x && y);
        case BinOp::Or: return Value(x || y);
        case BinOp::Xor: return Value(x != y);
        case BinOp::Eqv: return Value(x == y);
        default: return Value(!x || y);
        }
    }
    int64_t x = roundedLong(a), y = roundedLong(b);
    int32_t r;
    switch (op) {
    case BinOp::And: r = static_cast<int32_t>(x & y); break;
    case BinOp::Or: r = static_cast<int32_t>(x | y); break;
    case BinOp::Xor: r = static_cast<int32_t>(x ^ y); break;
    case BinOp::Eqv: r = static_cast<int32_t>(~(x ^ y)); break;
    default: r = static_cast<int32_t>(~x | y); break;
    }
    // Operands of at most 16 bits give a result that fits an Integer, since the bits above only
    // repeat the sign. Other types, texts included, give a Long.
    bool narrow = [](VarType t) {
        return t == VarType::Integer || t == VarType::Boolean || t == VarType::Empty || t == VarType::Byte;
    }(a.type()) && [](VarType t) {
        return t == VarType::Integer || t == VarType::Boolean || t == VarType::Empty || t == VarType::Byte;
    }(b.type());
    if (narrow) {
        // Two Bytes keep the low eight bits: 5 Eqv 3 is -7, stored as 249.
        if (a.type() == VarType::Byte && b.type() == VarType::Byte) return Value::byte(static_cast<uint8_t>(r));
        return Value::integer(static_cast<int16_t>(r));
    }
    return Value(r);
}

Value negate(const Value& av) {
    const Value& a = av.deref();
    if (a.isNull()) return Value::null();
    Number n = toNumber(a);
    // A Byte cannot hold a negative, so it is raised to Integer first. Negating Integer -32768
    // gives the Long 32768.
    if (n.rank <= Rank::Long) return integerOfRank(n.rank == Rank::Byte ? Rank::Integer : n.rank, -n.i);
    return floatOfRank(n.rank, -n.d);
}

Value logicalNot(const Value& av) {
    const Value& a = av.deref();
    if (a.isNull()) return Value::null();
    if (a.type() == VarType::Boolean) return Value(!a.rawBool());
    // Other types are rounded first and then inverted: Not 5 is -6, Byte 5 gives 250, Empty gives
    // -1, and the Double 2.5 becomes 2 and gives the Long -3.
    int64_t x = roundedLong(a);
    VarType t = a.type();
    if (t == VarType::Byte) return Value::byte(static_cast<uint8_t>(~x));
    if (t == VarType::Integer || t == VarType::Empty) return Value::integer(static_cast<int16_t>(~x));
    return Value(static_cast<int32_t>(~x));
}

}  // namespace vbs::detail
