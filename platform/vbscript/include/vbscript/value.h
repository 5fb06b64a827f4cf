// Variant values of the VBScript language.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "vbscript/memory_budget.h"

namespace vbs {

// The Variant subtypes, numbered as VarType() reports them.
enum class VarType : uint16_t {
    Empty = 0,
    Null = 1,
    Integer = 2,
    Long = 3,
    Single = 4,
    Double = 5,
    Currency = 6,
    Date = 7,
    String = 8,
    Object = 9,
    Error = 10,
    Boolean = 11,
    Variant = 12,
    Byte = 17,
    Array = 0x200C,  // vbArray + vbVariant: every script array holds Variants
    Reference = 0x4000,  // internal: a ByRef argument pointing at the caller's variable
};

class Object;
struct ArrayData;
class NestedValues;

// The largest string (in bytes) and array (in elements) a script may build;
// every operation that builds one refuses more with "Out of memory".
inline constexpr size_t kMaxScriptSize = size_t{1} << 24;
// Throws ScriptError "Out of memory" when `size` is over kMaxScriptSize.
void checkSize(size_t size);
// What all the values of one script may take together; building more is
// "Out of memory" too.
inline constexpr size_t kMaxScriptMemory = size_t{1} << 30;

// A shared immutable string; Values share it by counting references.
struct StringData {
    int32_t refs = 1;
    std::string text;
    MemoryCharge memory;  // charged once the interpreter counts it
};

// Intrusive smart pointer for reference-counted objects (Object and its kin).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* p) : p_(p) { if (p_) p_->addRef(); }  // NOLINT: implicit on purpose
    Ref(const Ref& o) : Ref(o.p_) {}
    Ref(Ref&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <class U>
    Ref(const Ref<U>& o) : Ref(o.get()) {}  // NOLINT: upcast
    ~Ref() { if (p_) p_->release(); }
    Ref& operator=(Ref o) noexcept { std::swap(p_, o.p_); return *this; }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }

private:
    T* p_ = nullptr;
};

template <class T, class... A>
Ref<T> makeRef(A&&... args) { return Ref<T>(new T(std::forward<A>(args)...)); }

// A VBScript Variant. Numbers, Booleans, Empty and Null are held inline (no
// allocation); strings, arrays and objects are shared by reference count.
// Conversions follow VBScript's coercion rules and throw ScriptError (Type
// mismatch, Overflow, Invalid use of Null) as the language does.
class Value {
public:
    Value() noexcept : type_(VarType::Empty) { u_.l = 0; }
    Value(bool b) noexcept : type_(VarType::Boolean) { u_.l = 0; u_.b = b; }
    Value(int32_t v) noexcept : type_(VarType::Long) { u_.l = v; }
    Value(double v) noexcept : type_(VarType::Double) { u_.d = v; }
    // A 64-bit count: Long when it fits, else Double.
    Value(int64_t v) noexcept : type_(VarType::Long) {
        if (v >= INT32_MIN && v <= INT32_MAX) {
            u_.l = static_cast<int32_t>(v);
        } else {
            type_ = VarType::Double;
            u_.d = static_cast<double>(v);
        }
    }
    Value(std::string_view s);
    Value(const char* s) : Value(std::string_view(s)) {}
    Value(const std::string& s) : Value(std::string_view(s)) {}
    Value(Ref<Object> o) noexcept;

    static Value null() noexcept { Value v; v.type_ = VarType::Null; return v; }
    static Value nothing() noexcept { Value v; v.type_ = VarType::Object; v.u_.o = nullptr; return v; }
    static Value integer(int16_t v) noexcept { Value r; r.type_ = VarType::Integer; r.u_.l = v; return r; }
    static Value byte(uint8_t v) noexcept { Value r; r.type_ = VarType::Byte; r.u_.l = v; return r; }
    static Value single(float v) noexcept { Value r; r.type_ = VarType::Single; r.u_.f = v; return r; }
    static Value date(double oleDate) noexcept { Value r; r.type_ = VarType::Date; r.u_.d = oleDate; return r; }
    // Currency keeps four decimals; the caller has checked the range (CCur).
    static Value currency(double v) noexcept;
    static Value array(ArrayData* a) noexcept;  // takes one reference of `a`
    static Value reference(Value* target) noexcept { Value r; r.type_ = VarType::Reference; r.u_.ref = target; return r; }

    Value(const Value& o) noexcept : type_(o.type_), u_(o.u_) { retain(); }
    Value(Value&& o) noexcept : type_(o.type_), u_(o.u_) { o.type_ = VarType::Empty; }
    Value& operator=(const Value& o) noexcept {
        if (this != &o) { Value t(o); swap(t); }
        return *this;
    }
    Value& operator=(Value&& o) noexcept {
        if (this != &o) { Value t(std::move(o)); swap(t); }
        return *this;
    }
    ~Value() { if (isShared()) releaseShared(); }
    void swap(Value& o) noexcept { std::swap(type_, o.type_); std::swap(u_, o.u_); }

    VarType type() const noexcept { return type_; }
    bool isEmpty() const noexcept { return type_ == VarType::Empty; }
    bool isNull() const noexcept { return type_ == VarType::Null; }
    bool isString() const noexcept { return type_ == VarType::String; }
    bool isObject() const noexcept { return type_ == VarType::Object; }
    bool isNothing() const noexcept { return type_ == VarType::Object && u_.o == nullptr; }
    bool isArray() const noexcept { return type_ == VarType::Array; }
    bool isReference() const noexcept { return type_ == VarType::Reference; }
    // Integer, Long, Single, Double, Currency, Byte (not Boolean, Date, String).
    bool isNumber() const noexcept;

    // Raw access; the caller has checked the type.
    int32_t rawInt() const noexcept { return u_.l; }
    double rawDouble() const noexcept { return u_.d; }
    float rawSingle() const noexcept { return u_.f; }
    bool rawBool() const noexcept { return u_.b; }
    const std::string& rawString() const noexcept { return u_.s->text; }
    Object* rawObject() const noexcept { return u_.o; }
    ArrayData* rawArray() const noexcept { return u_.a; }
    Value* target() const noexcept { return u_.ref; }
    // Follows a Reference to the variable it names.
    const Value& deref() const noexcept { return type_ == VarType::Reference ? *u_.ref : *this; }
    Value& deref() noexcept { return type_ == VarType::Reference ? *u_.ref : *this; }

    // Coercions with VBScript's rules (throw ScriptError on failure).
    double toDouble() const;
    int32_t toLong() const;      // CLng: banker's rounding, Overflow outside 32 bits
    int16_t toInteger() const;   // CInt
    bool toBool() const;         // CBool
    std::string toString() const;  // CStr; Null raises "Invalid use of Null"
    // Object held (may be null for Nothing); Object required error otherwise.
    Object* toObject() const;

    // Charges the string, array or object held to `budget` unless something
    // was charged for it before (it is new): an array with its elements.
    // Past the budget's limit it throws ScriptError "Out of memory".
    void charge(MemoryBudget& budget) const {
        if (isShared()) chargeShared(budget);
    }

private:
    void chargeShared(MemoryBudget& budget) const;
    friend class NestedValues;
    bool isShared() const noexcept {
        return type_ == VarType::String || type_ == VarType::Object || type_ == VarType::Array;
    }
    void retain() noexcept { if (isShared()) retainShared(); }
    void retainShared() noexcept;
    void releaseShared() noexcept;

    VarType type_;
    union {
        int32_t l;
        bool b;
        float f;
        double d;
        StringData* s;
        Object* o;
        ArrayData* a;
        Value* ref;
    } u_;
};

// A script array: up to 60 dimensions, each with a lower bound of 0.
struct ArrayData {
    int32_t refs = 1;
    bool fixedSize = false;         // declared with Dim a(n): ReDim is refused
    std::vector<int32_t> upper;     // upper bound per dimension
    std::vector<Value> items;       // first index varies fastest
    MemoryCharge memory;            // charged once the interpreter counts it

    // Flat position of the indexes, or -1 when one is out of range.
    int64_t offset(const int32_t* indexes, size_t count) const noexcept;
};

// Frees values without recursion. Freeing an array or object frees what it
// holds, and a script can nest arrays, objects and Dictionaries a million
// deep: freeing each inside the destructor of the one that holds it would
// run out of native stack. Instead a container whose last reference goes
// hands the arrays and objects it holds to this list before it is deleted,
// and the list releases them one at a time, in the order a recursive
// freeing would (so Class_Terminate runs in the same order).
class NestedValues {
public:
    NestedValues() = default;
    NestedValues(const NestedValues&) = delete;
    NestedValues& operator=(const NestedValues&) = delete;

    // Moves `v` into the list when it is an array or an object; any other
    // value frees nothing nested and stays.
    void take(Value& v) noexcept;

private:
    friend class Value;
    friend class Object;
    // Drops the reference of an array or object value and leaves it Empty.
    void release(Value& v) noexcept;
    // Frees an object whose last reference went, handing over what it holds.
    void free(Object* o) noexcept;
    void freeAll() noexcept;

    std::vector<Value> values_;
};

}  // namespace vbs
