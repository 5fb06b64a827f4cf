/*
 * Maps the member names of a host class to callbacks and runs them for scripts. The registration
 * calls fill one entry per name, whatever its case, so a getter, setters and a method can share
 * it. find() turns a name into that entry's index, and HostObject::invoke() passes the index back
 * to pick a callback by access. Entries are only appended, so an id stays valid.
 */
#include "vbscript/host_object.h"

#include "conversions.h"
#include "runtime.h"
#include "vbscript/error.h"

namespace vbs {

HostClass::Member& HostClass::member(std::string_view name) {
    std::string lower = detail::toLower(name);
    auto it = byLowerName_.find(lower);
    if (it != byLowerName_.end()) return members_[it->second];
    byLowerName_.emplace(lower, static_cast<int>(members_.size()));
    Member fresh;
    fresh.name = std::string(name);
    members_.push_back(std::move(fresh));
    return members_.back();
}

HostClass& HostClass::get(std::string_view name, Getter fn, bool takesArgs) {
    Member& m = member(name);
    m.get = std::move(fn);
    m.getTakesArgs = takesArgs;
    return *this;
}

bool HostClass::takesNoArgs(int id) const {
    const Member& m = members_.at(static_cast<size_t>(id));
    return m.get && !m.getTakesArgs;
}
HostClass& HostClass::let(std::string_view name, Setter fn) { member(name).let = std::move(fn); return *this; }
HostClass& HostClass::set(std::string_view name, Setter fn) { member(name).set = std::move(fn); return *this; }
HostClass& HostClass::method(std::string_view name, Method fn) { member(name).method = std::move(fn); return *this; }

HostClass& HostClass::defaultMember(std::string_view name) {
    // Creates the entry if it is new, so the default may be named before its callbacks are
    // registered.
    member(name);
    default_ = find(name);
    return *this;
}

int HostClass::find(std::string_view name) const {
    auto it = byLowerName_.find(detail::toLower(name));
    return it == byLowerName_.end() ? -1 : it->second;
}

Value HostClass::invoke(HostObject& self, int id, Access access, Args args) const {
    const Member& m = members_[static_cast<size_t>(id)];  // ids come from find()
    auto unsupported = [&]() { return ScriptError::naming(err::NoSuchMember, m.name); };
    if (access == Access::Get) {
        if (m.get) return m.get(self, args);
        if (m.method) return m.method(self, args);
        throw unsupported();
    }
    const Setter& setter = access == Access::Let ? m.let : m.set;
    // The last argument is the value being assigned, so there must be at least one. For
    // `obj.Item("k") = 5` the setter gets {"k"} and 5.
    if (!setter || args.empty()) throw unsupported();
    setter(self, args.first(args.size() - 1), args.back());
    return {};
}

Value HostObject::invoke(detail::Runtime& rt, int member, Access access, Args args) {
    // If the getter takes no arguments, they belong to its result: `obj.List(2)` reads List first
    // and then indexes that value with 2.
    if (access == Access::Get && !args.empty() && class_->takesNoArgs(member))
        return rt.indexValue(class_->invoke(*this, member, access, {}), args);
    return class_->invoke(*this, member, access, args);
}

}  // namespace vbs
