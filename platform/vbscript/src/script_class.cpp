/*
 * Gives script-declared classes their behaviour as objects. A lower-case name resolves to a member
 * index, and invoke uses that index to read or write a field or to call the procedure for the
 * requested access. When the last reference goes, lastReferenceGone may run Class_Terminate and
 * decides whether deletion goes ahead. Only then should handOverValues empty the fields into the
 * work list.
 */
#include "script_class.h"

#include "runtime.h"

namespace vbs::detail {

ClassInstance::ClassInstance(Runtime& rt, const ClassDecl& cls, std::weak_ptr<int> runtimeAlive)
    : rt_(rt), cls_(cls), fields_(cls.fields.size()), runtimeAlive_(std::move(runtimeAlive)) {}

int ClassInstance::findMember(std::string_view lowerName) const {
    auto it = cls_.memberIndex.find(std::string(lowerName));
    return it == cls_.memberIndex.end() ? -1 : it->second;
}

Value ClassInstance::invoke(Runtime& rt, int member, Access access, Args args) {
    const ClassMember& m = cls_.members[member];
    // Private members answer only while the running frame's Me is this very instance; another
    // instance of the same class is refused too.
    if (!m.isPublic && (!rt.frame || rt.frame->me != this))
        throw ScriptError::naming(err::NoSuchMember, m.name);
    if (m.field >= 0) {
        Value& field = fields_[m.field];
        if (access == Access::Get) {
            if (args.empty()) return field;
            return rt.indexValue(field, args);
        }
        // Let and Set pass the new value last, after any indexes, so args must not be empty here.
        Value value = args.back();
        Args indexes = args.first(args.size() - 1);
        if (indexes.empty()) {
            if (access == Access::Set) {
                if (!value.isObject()) throw ScriptError(err::ObjectRequired);
                field = value;
            } else {
                // Plain assignment of an object stores its default value, not a reference to it.
                field = value.isObject() ? rt.defaultValue(value) : value;
            }
        } else {
            rt.assignIndexed(field, indexes, value, access == Access::Set);
        }
        return {};
    }
    const ProcDecl* proc = access == Access::Get ? m.get : access == Access::Let ? m.let : m.set;
    if (!proc) throw ScriptError::naming(err::NoSuchMember, m.name);
    // o.P(i) on a property without parameters indexes what it gives.
    if (access == Access::Get && proc->params.empty() && !args.empty())
        return rt.indexValue(rt.callWithValues(*proc, this, {}), args);
    return rt.callWithValues(*proc, this, args);
}

bool ClassInstance::lastReferenceGone() noexcept {
    if (!cls_.terminate || runtimeAlive_.expired()) return true;
    refs_ = 1;  // keep Me alive while Class_Terminate runs
    rt_.runTerminate(*this);
    // Storing Me once makes refs_ 2, so this leaves 1 and the object lives on.
    return --refs_ == 0;  // else Class_Terminate stored Me somewhere
}

void ClassInstance::handOverValues(NestedValues& nested) noexcept {
    for (Value& field : fields_) nested.take(field);
}

}  // namespace vbs::detail
