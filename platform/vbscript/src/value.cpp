/*
 * Implements the script value: construction, sharing by reference count, memory charging,
 * conversions and array offsets. Strings, arrays and objects sit behind counted pointers that
 * copies share. When the last reference to an array or object goes, the arrays and objects nested
 * in it move to a NestedValues list, and freeAll empties that list in a loop so that deep nesting
 * does not deepen the call stack. The conversions follow a Reference to its target and throw
 * ScriptError when the type or range does not fit.
 */
#include "vbscript/value.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>

#include "conversions.h"
#include "memory_use.h"
#include "vbscript/error.h"
#include "vbscript/object.h"

namespace vbs {

void checkSize(size_t size) {
    if (size > kMaxScriptSize) throw ScriptError(err::OutOfMemory);
}

Value::Value(std::string_view s) : type_(VarType::String) {
    // Checked before the allocation, so an oversized string throws without being copied.
    checkSize(s.size());
    u_.s = new StringData{1, std::string(s), {}};
}

Value::Value(Ref<Object> o) noexcept : type_(VarType::Object) {
    u_.o = o.get();
    if (u_.o) u_.o->addRef();
}

// Takes over a reference the caller already holds: the count is not raised, so the caller must not
// release it as well.
Value Value::array(ArrayData* a) noexcept {
    Value v;
    v.type_ = VarType::Array;
    v.u_.a = a;
    return v;
}

Value Value::currency(double v) noexcept {
    Value r;
    r.type_ = VarType::Currency;
    // Keeps four decimals, with ties going to the even digit: 0.03125 scales to 312.5, rounds to
    // 312 and becomes 0.0312.
    r.u_.d = detail::roundHalfEven(v * 10000.0) / 10000.0;
    return r;
}

// The charge belongs to the shared payload, not to the Value, so further copies of the same
// string, object or array add nothing.
void Value::chargeShared(MemoryBudget& budget) const {
    switch (type_) {
    case VarType::String:
        if (!u_.s->memory.charged()) u_.s->memory.add(budget, detail::stringBytes(*u_.s));
        return;
    case VarType::Object:
        if (u_.o && !u_.o->memory().charged()) u_.o->memory().add(budget, detail::kObjectBytes);
        return;
    case VarType::Array: {
        ArrayData& a = *u_.a;
        if (a.memory.charged()) return;
        a.memory.add(budget, detail::arrayBytes(a.items.capacity(), a.upper.capacity()));
        // A new array's elements are new or charged already; an array among
        // them that is new was made with it, so this goes no deeper than
        // the expression that made them.
        for (const Value& item : a.items) item.charge(budget);
        return;
    }
    default:
        return;
    }
}

bool Value::isNumber() const noexcept {
    switch (type_) {
    case VarType::Integer: case VarType::Long: case VarType::Single:
    case VarType::Double: case VarType::Currency: case VarType::Byte:
        return true;
    default:
        return false;
    }
}

void Value::retainShared() noexcept {
    switch (type_) {
    case VarType::String: ++u_.s->refs; break;
    case VarType::Array: ++u_.a->refs; break;
    case VarType::Object: if (u_.o) u_.o->addRef(); break;
    default: break;
    }
}

void Value::releaseShared() noexcept {
    switch (type_) {
    case VarType::String: if (--u_.s->refs == 0) delete u_.s; return;
    // An object frees what it holds through the work list once its last
    // reference goes.
    case VarType::Object: if (u_.o) u_.o->release(); return;
    case VarType::Array:
        // Only the last reference needs the work list.
        if (u_.a->refs > 1) {
            --u_.a->refs;
            return;
        }
        break;
    default: return;
    }
    // This was the last reference to the array. Its elements go through the list instead of
    // through their own destructors, which would recurse once per nesting level.
    NestedValues nested;
    nested.release(*this);
    nested.freeAll();
}

void Object::freeLastReference() noexcept {
    NestedValues nested;
    nested.free(this);
    nested.freeAll();
}

void NestedValues::take(Value& v) noexcept {
    // Also a value that is not the last reference: the last one may follow
    // in the same holder (Array(a, a)), and dropping it there would recurse.
    if (v.type_ != VarType::Array && !(v.type_ == VarType::Object && v.u_.o)) return;
    try {
        values_.push_back(std::move(v));
    } catch (const std::bad_alloc&) {
        // Stays in its holder, whose destructor frees it one level deeper.
    }
}

void NestedValues::release(Value& v) noexcept {
    if (v.type_ == VarType::Array) {
        ArrayData* a = v.u_.a;
        if (--a->refs == 0) {
            // Only entries added from here on are reversed; older ones keep their place. Elements
            // A, B, C end up as C, B, A, so freeAll, which pops the end, frees A first.
            const size_t mark = values_.size();
            for (Value& item : a->items) take(item);
            std::reverse(values_.begin() + static_cast<ptrdiff_t>(mark), values_.end());
            delete a;
        }
    } else if (v.type_ == VarType::Object && v.u_.o) {
        Object* o = v.u_.o;
        // The count is lowered directly because Object::release would start a second work list,
        // and with it the recursion this class avoids.
        if (--o->refs_ == 0) free(o);
    }
    // The reference is already dropped; as Empty, v will not drop it again in its destructor.
    v.type_ = VarType::Empty;
}

void NestedValues::free(Object* o) noexcept {
    // False means the object gained a new reference during its teardown, so its fields must stay
    // and it must not be deleted.
    if (!o->lastReferenceGone()) return;
    const size_t mark = values_.size();
    o->handOverValues(*this);
    // The list is freed from its end: the first value handed over goes first.
    std::reverse(values_.begin() + static_cast<ptrdiff_t>(mark), values_.end());
    delete o;
}

void NestedValues::freeAll() noexcept {
    while (!values_.empty()) {
        // Moved out and popped before the release, because release may append to values_ and move
        // its storage.
        Value v = std::move(values_.back());
        values_.pop_back();
        release(v);
    }
}

double Value::toDouble() const {
    switch (type_) {
    case VarType::Empty: return 0;
    case VarType::Null: throw ScriptError(err::InvalidUseOfNull);
    case VarType::Boolean: return u_.b ? -1 : 0;
    case VarType::Integer: case VarType::Long: case VarType::Byte: return u_.l;
    case VarType::Single: return u_.f;
    case VarType::Double: case VarType::Date: case VarType::Currency: return u_.d;
    case VarType::String: {
        auto v = detail::parseNumber(u_.s->text);
        if (!v) throw ScriptError(err::TypeMismatch);
        return *v;
    }
    case VarType::Reference: return u_.ref->toDouble();
    default: throw ScriptError(err::TypeMismatch);
    }
}

int32_t Value::toLong() const {
    switch (type_) {
    case VarType::Integer: case VarType::Long: case VarType::Byte: return u_.l;
    case VarType::Boolean: return u_.b ? -1 : 0;
    case VarType::Empty: return 0;
    default: break;
    }
    double d = detail::roundHalfEven(toDouble());
    // The range is tested after rounding: 2147483647.4 fits, while 2147483647.5 rounds to
    // 2147483648 and overflows. Written as a negation so that NaN, which fails both comparisons,
    // is rejected too.
    if (!(d >= std::numeric_limits<int32_t>::min() && d <= std::numeric_limits<int32_t>::max()))
        throw ScriptError(err::Overflow);
    return static_cast<int32_t>(d);
}

int16_t Value::toInteger() const {
    int32_t v;
    // Long is left out of this shortcut because it can exceed 16 bits: a Long of 40000 goes
    // through the range check below and overflows.
    if (type_ == VarType::Integer || type_ == VarType::Byte) return static_cast<int16_t>(u_.l);
    double d = detail::roundHalfEven(toDouble());
    if (!(d >= -32768 && d <= 32767)) throw ScriptError(err::Overflow);
    v = static_cast<int32_t>(d);
    return static_cast<int16_t>(v);
}

bool Value::toBool() const {
    switch (type_) {
    case VarType::Boolean: return u_.b;
    case VarType::Empty: return false;
    case VarType::Null: throw ScriptError(err::InvalidUseOfNull);
    case VarType::Integer: case VarType::Long: case VarType::Byte: return u_.l != 0;
    case VarType::Single: return u_.f != 0;
    case VarType::Double: case VarType::Date: case VarType::Currency: return u_.d != 0;
    case VarType::String: {
        // "True", and the "#TRUE#" form VBScript also writes and reads.
        if (detail::equalsIgnoreCase(u_.s->text, "true") || detail::equalsIgnoreCase(u_.s->text, "#true#"))
            return true;
        if (detail::equalsIgnoreCase(u_.s->text, "false") || detail::equalsIgnoreCase(u_.s->text, "#false#"))
            return false;
        auto v = detail::parseNumber(u_.s->text);
        if (!v) throw ScriptError(err::TypeMismatch);
        return *v != 0;
    }
    case VarType::Reference: return u_.ref->toBool();
    default: throw ScriptError(err::TypeMismatch);
    }
}

std::string Value::toString() const {
    switch (type_) {
    case VarType::Empty: return {};
    case VarType::Null: throw ScriptError(err::InvalidUseOfNull);
    case VarType::Boolean: return u_.b ? "True" : "False";
    case VarType::Integer: case VarType::Long: case VarType::Byte: return std::to_string(u_.l);
    case VarType::Single: return detail::formatSingle(u_.f);
    case VarType::Double: case VarType::Currency: return detail::formatDouble(u_.d);
    case VarType::Date: return detail::formatDate(u_.d);
    case VarType::String: return u_.s->text;
    case VarType::Reference: return u_.ref->toString();
    default: throw ScriptError(err::TypeMismatch);
    }
}

Object* Value::toObject() const {
    // An Object value may hold a null pointer, which is returned without an error, so callers must
    // check for it.
    if (type_ == VarType::Object) return u_.o;
    if (type_ == VarType::Reference) return u_.ref->toObject();
    throw ScriptError(err::ObjectRequired);
}

// Turns indexes into a position with the first dimension varying fastest. With upper bounds (2,
// 3), indexes (1, 2) give 1 + 2 * 3 = 7. A wrong number of indexes, or one outside 0 to its upper
// bound, gives -1.
int64_t ArrayData::offset(const int32_t* indexes, size_t count) const noexcept {
    if (count != upper.size()) return -1;
    int64_t pos = 0;
    int64_t stride = 1;
    for (size_t d = 0; d < count; ++d) {
        if (indexes[d] < 0 || indexes[d] > upper[d]) return -1;
        pos += indexes[d] * stride;
        stride *= static_cast<int64_t>(upper[d]) + 1;
    }
    return pos;
}

}  // namespace vbs
