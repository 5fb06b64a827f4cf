// Math: Int, Fix, Abs, Sgn, Round, Sqr, Exp, Log, Atn, Sin, Cos, Tan, Rnd, Randomize, Hex, Oct.
#include <chrono>
#include <cmath>
#include <cstring>

#include "builtins.h"
#include "conversions.h"
#include "operators.h"

namespace vbs::detail {

namespace {

// Int and Fix keep the argument's numeric type.
Value wholePart(const Value& v, bool floor) {
    // Floor and truncation part only below zero: Int(-2.5) is -3, Fix(-2.5) is -2. Empty and
    // Boolean have no fraction to cut and become Integer; types not listed, such as text, become
    // Double.
    switch (v.type()) {
    case VarType::Null: return Value::null();
    case VarType::Empty: return Value::integer(0);
    case VarType::Boolean: return Value::integer(v.rawBool() ? -1 : 0);
    case VarType::Integer: case VarType::Long: case VarType::Byte: return v;
    case VarType::Single: {
        float f = v.rawSingle();
        return Value::single(floor ? std::floor(f) : std::trunc(f));
    }
    case VarType::Date: return Value::date(floor ? std::floor(v.rawDouble()) : std::trunc(v.rawDouble()));
    case VarType::Currency: return Value::currency(floor ? std::floor(v.rawDouble()) : std::trunc(v.rawDouble()));
    default: {
        double d = v.toDouble();
        return Value(floor ? std::floor(d) : std::trunc(d));
    }
    }
}

Value intFn(Runtime&, Args a) { return wholePart(a[0], true); }
Value fixFn(Runtime&, Args a) { return wholePart(a[0], false); }

Value absFn(Runtime&, Args a) {
    const Value& v = a[0];
    switch (v.type()) {
    case VarType::Null: return Value::null();
    case VarType::Empty: return Value::integer(0);
    case VarType::Integer: case VarType::Long: case VarType::Boolean:
        // Widened to 64 bits first, because the absolute value of -2147483648 does not fit in 32.
        // True counts as -1 and so gives 1.
        return integerResult(std::llabs(static_cast<long long>(v.type() == VarType::Boolean ? (v.rawBool() ? -1 : 0) : v.rawInt())));
    case VarType::Byte: return v;
    case VarType::Single: return Value::single(std::fabs(v.rawSingle()));
    case VarType::Currency: return Value::currency(std::fabs(v.rawDouble()));
    default: return Value(std::fabs(v.toDouble()));
    }
}

Value sgnFn(Runtime&, Args a) {
    // Null is an error here, whereas Abs, Int and Round hand it back.
    if (a[0].isNull()) throw ScriptError(err::InvalidUseOfNull);
    double d = a[0].toDouble();
    return Value::integer(static_cast<int16_t>(d > 0 ? 1 : d < 0 ? -1 : 0));
}

Value roundFn(Runtime&, Args a) {
    const Value& v = a[0];
    if (v.isNull()) return Value::null();
    int32_t digits = optionalLong(a, 1, 0);
    // Tested before the early returns below, so a negative digit count is an error even for a
    // whole number.
    if (digits < 0) throw ScriptError(err::InvalidCall);
    if (v.type() == VarType::Integer || v.type() == VarType::Long || v.type() == VarType::Byte) return v;
    if (v.type() == VarType::Empty) return Value::integer(0);
    if (v.type() == VarType::Boolean) return v;
    double d = v.toDouble();
    double scale = std::pow(10.0, digits);
    // Halves go to the even digit: Round(0.125, 2) scales to 12.5, rounds to 12 and gives 0.12.
    double r = roundHalfEven(d * scale) / scale;
    // A very large digit count makes the scale infinite and the quotient NaN; that many digits
    // would change nothing, so the value itself is the answer.
    if (!std::isfinite(r)) r = d;
    if (v.type() == VarType::Single) return Value::single(static_cast<float>(r));
    if (v.type() == VarType::Currency) return Value::currency(r);
    if (v.type() == VarType::Date) return Value::date(r);
    return Value(r);
}

double number(const Value& v) { return v.toDouble(); }

Value checked(double r) {
    // Exp(710), for one, is beyond the largest Double and comes back as infinity.
    if (!std::isfinite(r)) throw ScriptError(err::Overflow);
    return Value(r);
}

Value sqrFn(Runtime&, Args a) {
    if (a[0].isNull()) return Value::null();
    double d = number(a[0]);
    if (d < 0) throw ScriptError(err::InvalidCall);
    return Value(std::sqrt(d));
}
Value expFn(Runtime&, Args a) { return a[0].isNull() ? Value::null() : checked(std::exp(number(a[0]))); }
Value logFn(Runtime&, Args a) {
    if (a[0].isNull()) return Value::null();
    double d = number(a[0]);
    // Zero is refused along with negatives, since its logarithm is minus infinity.
    if (d <= 0) throw ScriptError(err::InvalidCall);
    return Value(std::log(d));
}
Value atnFn(Runtime&, Args a) { return a[0].isNull() ? Value::null() : Value(std::atan(number(a[0]))); }
// Angles are in radians, as the C++ functions take them.
Value sinFn(Runtime&, Args a) { return a[0].isNull() ? Value::null() : Value(std::sin(number(a[0]))); }
Value cosFn(Runtime&, Args a) { return a[0].isNull() ? Value::null() : Value(std::cos(number(a[0]))); }
Value tanFn(Runtime&, Args a) { return a[0].isNull() ? Value::null() : Value(std::tan(number(a[0]))); }

// VBScript's generator: seed' = (seed * 0x43FD43FD + 0xC39EC3) mod 2^24.
void advance(RndState& r) { r.seed = (r.seed * 0x43FD43FDu + 0xC39EC3u) & 0xFFFFFFu; }

Value rndFn(Runtime& rt, Args a) {
    // The state belongs to the Runtime and is shared with Randomize.
    RndState& r = rt.rnd;
    if (!a.empty() && !a[0].isEmpty()) {
        float x = static_cast<float>(a[0].toDouble());
        // Zero repeats the last number and leaves the sequence where it is.
        if (x == 0) return Value::single(static_cast<float>(r.last));
        if (x < 0) {
            // A negative argument restarts the sequence from its bits: the same number, the same sequence.
            uint32_t bits;
            std::memcpy(&bits, &x, sizeof bits);
            // The top byte is added in so that it still counts after the cut to 24 bits: -1 has
            // the bits 0xBF800000, and adding 0xBF leaves the seed 0x8000BF.
            r.seed = (bits + (bits >> 24)) & 0xFFFFFFu;
        }
    }
    // A restarted sequence takes this step too, so the new seed itself is never the answer. The
    // 32-bit product may wrap: the low 24 bits that are kept stay right.
    advance(r);
    // Divided by 2^24, the result is at least 0 and below 1. A 24-bit seed fits a Single exactly,
    // so the cast can't round it up to 1.
    r.last = static_cast<double>(r.seed) / 16777216.0;
    return Value::single(static_cast<float>(r.last));
}

Value randomizeFn(Runtime& rt, Args a) {
    double n;
    if (!a.empty() && !a[0].isEmpty()) {
        n = a[0].toDouble();
    } else {
        auto now = std::chrono::system_clock::now().time_since_epoch();
        // Without an argument, the seconds since midnight UTC, with milliseconds.
        n = static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % 86400000) / 1000.0;
    }
    uint64_t bits;
    std::memcpy(&bits, &n, sizeof bits);
    uint32_t high = static_cast<uint32_t>(bits >> 32);
    // The upper half of the Double, folded to 16 bits and moved to bits 8 to 23. For 1 it is
    // 0x3FF00000, which folds to 0x3FF0 and gives 0x3FF000.
    uint32_t mixed = ((high & 0xFFFFu) ^ (high >> 16)) << 8;
    // The old low byte stays, so the same argument alone need not repeat a sequence; calling Rnd
    // with a negative number first fixes that byte as well.
    rt.rnd.seed = (rt.rnd.seed & 0xFFu) | (mixed & 0xFFFF00u);
    return {};
}

// Hex and Oct show Integer-sized negative numbers in 16 bits, others in 32.
std::string radixText(const Value& v, int radix) {
    int32_t n = v.toLong();
    // Hex(-1) is FFFF for an Integer but FFFFFFFF for a Long. Other types, such as Double, go by
    // size: -1 is narrow, -40000 is not and gives FFFF63C0.
    bool narrow = v.type() == VarType::Integer || v.type() == VarType::Byte || v.type() == VarType::Boolean ||
                  v.type() == VarType::Empty || (n >= -32768 && n < 0 && v.type() != VarType::Long);
    uint32_t u = narrow && n < 0 ? static_cast<uint32_t>(n) & 0xFFFFu : static_cast<uint32_t>(n);
    // The longest text is 11 octal digits, 37777777777, plus the closing zero.
    char buf[16];
    std::snprintf(buf, sizeof buf, radix == 16 ? "%X" : "%o", u);
    return buf;
}

Value hexFn(Runtime&, Args a) { return a[0].isNull() ? Value::null() : Value(radixText(a[0], 16)); }
Value octFn(Runtime&, Args a) { return a[0].isNull() ? Value::null() : Value(radixText(a[0], 8)); }

}  // namespace

void addMathBuiltins(std::vector<Builtin>& t) {
    // Rnd and Randomize may be called with no argument, so both test for an empty list before
    // reading a[0].
    t.insert(t.end(), {
        {"Int", 1, 1, intFn}, {"Fix", 1, 1, fixFn}, {"Abs", 1, 1, absFn}, {"Sgn", 1, 1, sgnFn},
        {"Round", 1, 2, roundFn}, {"Sqr", 1, 1, sqrFn}, {"Exp", 1, 1, expFn}, {"Log", 1, 1, logFn},
        {"Atn", 1, 1, atnFn}, {"Sin", 1, 1, sinFn}, {"Cos", 1, 1, cosFn}, {"Tan", 1, 1, tanFn},
        {"Rnd", 0, 1, rndFn}, {"Randomize", 0, 1, randomizeFn, Builtin::StatementOnly}, {"Hex", 1, 1, hexFn}, {"Oct", 1, 1, octFn},
    });
}

}  // namespace vbs::detail
