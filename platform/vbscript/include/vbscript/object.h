// Objects a script can hold in a variable: host objects, script classes,
// Scripting.Dictionary, the Err object.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "vbscript/error.h"
#include "vbscript/value.h"

namespace vbs {

// How a member is used: read or called, `x.P = v`, or `Set x.P = obj`.
enum class Access : uint8_t { Get, Let, Set };

using Args = std::span<const Value>;

// The i-th argument of a member call; a script that passed fewer gets
// "Wrong number of arguments or invalid property assignment".
inline const Value& argAt(Args args, size_t i) {
    if (i >= args.size()) throw ScriptError(err::WrongArgumentCount);
    return args[i];
}

namespace detail { class Runtime; }

class Object {
public:
    virtual ~Object() = default;
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    void addRef() noexcept { ++refs_; }
    void release() noexcept { if (--refs_ == 0) freeLastReference(); }

    // The name TypeName() gives.
    virtual std::string_view typeName() const = 0;
    // Objects answering the same key share one member table: a call site
    // resolves a name once per key and then reuses the member id.
    virtual const void* memberTableKey() const = 0;
    // Member id for a lower-case name, or -1.
    virtual int findMember(std::string_view lowerName) const = 0;
    // Member used by `obj(args)` and by `x = obj` without Set; -1 for none.
    virtual int defaultMember() const { return -1; }
    // Reads, calls or assigns a member. For Let and Set the assigned value
    // is the last element of `args`. Errors are thrown as ScriptError.
    virtual Value invoke(detail::Runtime& rt, int member, Access access, Args args) = 0;
    // Items of For Each; false when the object is no collection.
    virtual bool enumerate(std::vector<Value>& /*items*/) { return false; }

    // What the script's memory budget counts for the object. The interpreter
    // charges a new object's record; an object that grows as the script uses
    // it (Dictionary) charges what it adds.
    MemoryCharge& memory() noexcept { return memory_; }

protected:
    // Called when the last reference went, before the object is deleted:
    // script classes run Class_Terminate. False when that gave the object a
    // new reference (Class_Terminate stored Me), so it must stay.
    virtual bool lastReferenceGone() noexcept { return true; }
    // An object that holds values hands them to `nested` (NestedValues::take)
    // before it is deleted, so that deleting it frees nothing nested.
    virtual void handOverValues(NestedValues& /*nested*/) noexcept {}
    int32_t refs_ = 0;

private:
    friend class NestedValues;
    MemoryCharge memory_;
    void freeLastReference() noexcept;
};

}  // namespace vbs
