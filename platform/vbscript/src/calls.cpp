// Calls of script procedures, built-ins and object members; indexing and assignment.
#include "err_object.h"
#include "memory_use.h"
#include "regexp.h"
#include "runtime.h"
#include "script_class.h"

namespace vbs::detail {

namespace {

// Pops the value stack back to where it stood, also when an error leaves.
struct StackMark {
    Runtime& rt;
    // The height of the stack before the first value to be dropped, not the height when the mark
    // is made; several callers push first and mark afterwards.
    size_t base;
    ~StackMark() { rt.popTo(base); }
};

// Something that can be passed ByRef as a direct reference, because it names a whole variable.
bool isPlainVariable(const Expr& e) {
    return !e.hasParens && (e.kind == ExprKind::Local || e.kind == ExprKind::Global || e.kind == ExprKind::Field);
}

// a(i) on a variable: an array element (or an object's default member).
bool isVariableElement(const Expr& e) {
    return e.hasParens && !e.args.empty() &&
           (e.kind == ExprKind::Local || e.kind == ExprKind::Global || e.kind == ExprKind::Field);
}

// The member an object answers to when used as a value or indexed;
// Nothing and objects without one are errors.
int defaultMemberOf(Object* obj) {
    // Tested before the object is asked for its default member, so Nothing has its own error.
    if (!obj) throw ScriptError(err::ObjectNotSet);
    int id = obj->defaultMember();
    if (id < 0) throw ScriptError(err::NoSuchMember);
    return id;
}

[[noreturn]] void wrongArgumentCount(const std::string& name) {
    throw ScriptError::naming(err::WrongArgumentCount, name);
}

}  // namespace

// The address of a local shows how far the native stack has grown down from stackTop. The limit on
// depth alone would not do, as nested expressions use native stack without a new script frame.
// With no stackTop set nothing is checked.
void Runtime::checkStackRoom() const {
    char here;
    if (stackTop && static_cast<size_t>(stackTop - &here) > kMaxStackBytes) throw ScriptError(err::OutOfStackSpace);
}

// The caller has pushed an Empty slot for the result at `base` and the arguments after it; the
// remaining locals follow up to frameSize. With `value` given, that expression is evaluated in the
// new frame instead of the body.
Value Runtime::runFrame(const ProcDecl& proc, ClassInstance* me, size_t base, const Expr* value, Frame* call) {
    if (depth >= kMaxDepth) throw ScriptError(err::OutOfStackSpace);
    checkStackRoom();
    size_t end = base + static_cast<size_t>(proc.frameSize);
    if (end > kStackSize) throw ScriptError(err::OutOfStackSpace);
    sp = std::max(sp, end);  // slots above sp are always Empty
    Frame f{stack.get() + base, me, &proc, false, nullptr, nullptr};
    // Without a frame handed in, the new frame stands for its own call.
    f.call = call ? call : &f;
    ChunkInUse inUse(proc.chunk);  // also while Restore releases the locals
    struct Restore {
        Runtime& rt;
        Frame* saved;
        size_t base;
        // Runs on a normal return and on an error alike. The limits are tested before this object
        // exists, so a refused call does not lower a depth it never raised.
        ~Restore() {
            rt.frame = saved;
            --rt.depth;
            rt.popTo(base);
        }
    } restore{*this, frame, base};
    frame = &f;
    ++depth;
    poll();
    if (value) stack[base] = eval(*value);
    else execBlock(proc.body);
    // The result is moved out before Restore clears the slot it lies in.
    return std::move(stack[base]);
}

Value Runtime::callProcedure(const ProcDecl& proc, ClassInstance* me, const std::vector<ExprPtr>& args) {
    if (args.size() != proc.params.size()) wrongArgumentCount(proc.name);
    // Has to stand before the first argument is evaluated, not only in runFrame.
    ChunkInUse inUse(proc.chunk);  // an argument may run ExecuteGlobal, which replaces `proc`
    for (size_t i = 0; i < args.size(); ++i) {
        // One ByRef element sends the whole call the other way, before any argument was evaluated,
        // so none is evaluated twice. An omitted argument is a null pointer.
        if (args[i] && proc.params[i].byRef && isVariableElement(*args[i])) return callWithElements(proc, me, args);
    }
    size_t base = sp;
    StackMark mark{*this, base};
    // The slot for the result, which runFrame expects below the arguments.
    push(Value());
    for (size_t i = 0; i < args.size(); ++i) {
        const Expr* a = args[i].get();
        // The callee gets a reference and writes straight into the caller's variable; anything
        // else is passed as a value.
        if (a && proc.params[i].byRef && isPlainVariable(*a)) push(Value::reference(variable(*a)));
        else push(a ? eval(*a) : Value());
    }
    return runFrame(proc, me, base);
}

// An array element passed ByRef: the callee works on a copy that is written
// back into the element when it returns. A pointer into the array could
// dangle if the callee resized or replaced it; the copy cannot.
Value Runtime::callWithElements(const ProcDecl& proc, ClassInstance* me, const std::vector<ExprPtr>& args) {
    struct ElementArgument {
        const Expr* element;
        std::vector<Value> indexes;
        Value value;
    };
    std::vector<ElementArgument> elements;
    // Growing the vector would move the values while the stack still refers to them, so room for
    // all is made first.
    elements.reserve(args.size());  // the callee holds pointers to the values
    size_t base = sp;
    StackMark mark{*this, base};
    push(Value());
    for (size_t i = 0; i < args.size(); ++i) {
        const Expr* a = args[i].get();
        if (a && proc.params[i].byRef && isPlainVariable(*a)) {
            push(Value::reference(variable(*a)));
            continue;
        }
        // Only a real array needs the copy; the same form on an object reads its default member
        // and is passed as a value below.
        if (a && proc.params[i].byRef && isVariableElement(*a) && variable(*a)->isArray()) {
            ElementArgument& element = elements.emplace_back();
            element.element = a;
            // Evaluated once and kept for writing back: with a(i), the element chosen before the
            // call is written even if the callee changes i.
            for (const ExprPtr& index : a->args) element.indexes.push_back(index ? eval(*index).deref() : Value());
            element.value = indexValue(*variable(*a), element.indexes);
            push(Value::reference(&element.value));
            continue;
        }
        push(a ? eval(*a) : Value());
    }
    Value result = runFrame(proc, me, base);
    // Reached only when the call succeeds, so an error leaves the elements untouched. Copies go
    // back in argument order: if one element was passed twice, the later copy stands.
    for (ElementArgument& element : elements) {
        Value* var = variable(*element.element);
        // Resized or replaced meanwhile: the element the caller named is gone.
        if (!var->isArray()) continue;
        const ArrayData& array = *var->rawArray();
        if (element.indexes.size() != array.upper.size()) continue;
        std::vector<int32_t> idx;
        for (const Value& index : element.indexes) idx.push_back(index.toLong());
        // Indexes that no longer fit are skipped without an error.
        if (array.offset(idx.data(), idx.size()) < 0) continue;
        // Written as a Set so that an object is stored itself and not replaced by its default
        // value.
        assignIndexed(*var, element.indexes, std::move(element.value), true);
    }
    return result;
}

// With padMissing fewer arguments are allowed; the slots they leave stay Empty because runFrame
// reserves the whole frame.
Value Runtime::callWithValues(const ProcDecl& proc, ClassInstance* me, Args args, bool padMissing) {
    if (args.size() > proc.params.size() || (!padMissing && args.size() != proc.params.size()))
        wrongArgumentCount(proc.name);
    size_t base = sp;
    StackMark mark{*this, base};
    push(Value());
    // References are resolved to values, so even a ByRef parameter cannot change what the caller
    // passed.
    for (const Value& a : args) push(a.deref());
    return runFrame(proc, me, base);
}

// Only pushes; the caller has to set a StackMark with the returned base to have the values dropped
// again.
size_t Runtime::pushArgs(const std::vector<ExprPtr>& args) {
    size_t base = sp;
    for (const ExprPtr& a : args) push(a ? eval(*a) : Value());
    return base;
}

Value Runtime::callBuiltin(const Expr& e) {
    const Builtin& b = *e.builtin;
    int n = static_cast<int>(e.args.size());
    // Checked before the arguments are evaluated, so a wrong call has no side effects from them.
    if (n < b.minArgs || n > b.maxArgs) wrongArgumentCount(e.name);
    size_t base = pushArgs(e.args);
    StackMark mark{*this, base};
    for (size_t i = base; i < sp; ++i) {
        // Resolved first, since a reference to an object must also pass the object test below.
        if (stack[i].isReference()) stack[i] = Value(stack[i].deref());
        // Conversions and numeric functions see an object's default property.
        if (stack[i].isObject() && !(b.flags & Builtin::KeepsObjects)) stack[i] = defaultValue(stack[i]);
    }
    return counted(b.fn(*this, argsFrom(base)));
}

int Runtime::memberId(Object* obj, const Expr& site) {
    const void* key = obj->memberTableKey();
    // The place of the call remembers the last member table and the number found in it, so a loop
    // over objects of one kind looks the name up once. Objects with the same key must therefore
    // number their members alike. Failed lookups are not kept.
    if (key == site.cachedKey) return site.cachedMember;
    int id = obj->findMember(site.lowerName);
    if (id < 0)
        throw ScriptError::naming(err::NoSuchMember, site.name);
    site.cachedKey = key;
    site.cachedMember = id;
    return id;
}

Value Runtime::invokeMember(const Value& objectValue, const Expr& site, Access access, const Value* assigned) {
    const Value& ov = objectValue.deref();
    if (!ov.isObject()) throw ScriptError(err::ObjectRequired);
    Object* obj = ov.rawObject();
    if (!obj) throw ScriptError(err::ObjectNotSet);
    Ref<Object> keep(obj);  // the call may drop the variable that holds it
    int id = memberId(obj, site);
    if (site.args.empty() && !assigned) return counted(obj->invoke(*this, id, access, {}));
    size_t base = pushArgs(site.args);
    StackMark mark{*this, base};
    // The assigned value comes after the indexes: o.p(1) = 5 passes 1, 5.
    if (assigned) push(*assigned);
    return counted(obj->invoke(*this, id, access, argsFrom(base)));
}

// Goes one step only: if the default member yields another object, that object is returned as it
// is.
Value Runtime::defaultValue(const Value& v) {
    const Value& x = v.deref();
    if (!x.isObject()) return x;
    Object* obj = x.rawObject();
    int id = defaultMemberOf(obj);
    Ref<Object> keep(obj);
    return counted(obj->invoke(*this, id, Access::Get, {}));
}

void Runtime::sizeArray(ArrayData& a, const std::vector<ExprPtr>& bounds) {
    int64_t count = 1;
    for (const ExprPtr& b : bounds) {
        int32_t upper = eval(*b).toLong();
        if (upper < -1) throw ScriptError(err::SubscriptOutOfRange);
        a.upper.push_back(upper);
        // A bound is the highest index, so (2, 3) makes 3 * 4 = 12 elements and -1 makes none. The
        // limit is tested after each factor, which keeps the product from growing past 64 bits.
        count *= static_cast<int64_t>(upper) + 1;
        if (count > kMaxArrayElements) throw ScriptError(err::OutOfMemory);
    }
    // Charged before the elements are made: past the limit none are.
    a.memory.add(*memory, arrayBytes(static_cast<size_t>(count), a.upper.capacity()));
    a.items.resize(static_cast<size_t>(count));
}

Value Runtime::emptyArray() { return counted(Value::array(new ArrayData)); }

ArrayData& Runtime::writableArray(Value& x) {
    ArrayData& a = *x.rawArray();
    // Values may share one array until one of them is written to. A sole owner writes in place;
    // otherwise `x` gets its own copy and the other holders keep the old contents.
    if (a.refs == 1) return a;
    auto* copy = new ArrayData;
    Value fresh = Value::array(copy);
    // Charged before the contents are copied; if this fails, `fresh` releases the new array and
    // `x` still holds the old one.
    copy->memory.add(*memory, arrayBytes(a.items.size(), a.upper.size()));
    copy->fixedSize = a.fixedSize;
    copy->upper = a.upper;
    copy->items = a.items;
    x = std::move(fresh);
    return *copy;
}

size_t Runtime::elementPosition(const ArrayData& a, Args indexes) {
    int32_t idx[64];
    // Both tests must come before the loop, which fills a fixed buffer of 64 indexes.
    if (indexes.size() != a.upper.size() || indexes.size() > 64) throw ScriptError(err::SubscriptOutOfRange);
    for (size_t i = 0; i < indexes.size(); ++i) idx[i] = indexes[i].toLong();
    int64_t pos = a.offset(idx, indexes.size());
    if (pos < 0) throw ScriptError(err::SubscriptOutOfRange);
    return static_cast<size_t>(pos);
}

Value Runtime::indexValue(const Value& v, Args indexes) {
    const Value& x = v.deref();
    if (x.isArray()) {
        const ArrayData& a = *x.rawArray();
        return a.items[elementPosition(a, indexes)];
    }
    if (x.isObject()) {
        Object* obj = x.rawObject();
        int id = defaultMemberOf(obj);
        Ref<Object> keep(obj);
        return counted(obj->invoke(*this, id, Access::Get, indexes));
    }
    throw ScriptError(err::TypeMismatch);
}

Value Runtime::indexWithExprs(const Value& v, const std::vector<ExprPtr>& args) {
    size_t base = pushArgs(args);
    StackMark mark{*this, base};
    return indexValue(v, argsFrom(base));
}

Value* Runtime::variable(const Expr& e) {
    switch (e.kind) {
    // A ByRef parameter holds a reference, so this leads on to the caller's variable.
    case ExprKind::Local: return &frame->locals[e.slot].deref();
    case ExprKind::Global: return e.global;
    case ExprKind::Field: return &frame->me->fields()[static_cast<size_t>(e.slot)];
    case ExprKind::Undefined:
        throw ScriptError::naming(err::VariableUndefined, e.name);
    default:
        throw ScriptError(err::IllegalAssignment);
    }
}

void Runtime::assignIndexed(Value& var, Args indexes, Value value, bool isSet) {
    Value& x = var.deref();
    if (x.isArray()) {
        // Done before the array is made writable, because reading a default member can run script
        // code.
        if (!isSet && value.isObject()) value = defaultValue(value);
        ArrayData& a = writableArray(x);
        a.items[elementPosition(a, indexes)] = std::move(value);
        return;
    }
    if (x.isObject()) {
        Object* obj = x.rawObject();
        int id = defaultMemberOf(obj);
        Ref<Object> keep(obj);
        size_t base = sp;
        StackMark mark{*this, base};
        for (const Value& i : indexes) push(i);
        push(std::move(value));
        obj->invoke(*this, id, isSet ? Access::Set : Access::Let, argsFrom(base));
        return;
    }
    throw ScriptError(err::TypeMismatch);
}

void Runtime::assign(const Expr& target, Value value, bool isSet) {
    switch (target.kind) {
    case ExprKind::Local: case ExprKind::Global: case ExprKind::Field: case ExprKind::Undefined: {
        if (!target.hasParens) {
            Value* var = variable(target);
            if (!isSet && value.deref().isObject()) value = defaultValue(value);
            *var = std::move(value.deref());
            return;
        }
        // The indexes are evaluated before the variable is looked up, so changes they make to it
        // are already in place.
        size_t base = pushArgs(target.args);
        StackMark mark{*this, base};
        assignIndexed(*variable(target), argsFrom(base), std::move(value), isSet);
        return;
    }
    case ExprKind::Member: {
        Value obj = eval(*target.a);
        if (!isSet && value.deref().isObject()) value = defaultValue(value);  // Let passes the object's value
        invokeMember(obj, target, isSet ? Access::Set : Access::Let, &value);
        return;
    }
    case ExprKind::WithMember:
        if (!isSet && value.deref().isObject()) value = defaultValue(value);
        // The object of the With block lies in a local slot of the frame, so it is not evaluated
        // again for each member.
        invokeMember(frame->locals[target.slot], target, isSet ? Access::Set : Access::Let, &value);
        return;
    case ExprKind::MeMember: {
        const ClassMember& m = frame->me->decl().members[static_cast<size_t>(target.slot)];
        // Set and Let have separate procedures; a property that lacks the one needed is reported
        // as a missing member.
        const ProcDecl* proc = isSet ? m.set : m.let;
        if (!proc) throw ScriptError::naming(err::NoSuchMember, m.name);
        size_t base = pushArgs(target.args);
        StackMark mark{*this, base};
        push(std::move(value));
        // No padding here: the indexes and the value together must match the parameters exactly.
        callWithValues(*proc, frame->me, argsFrom(base));
        return;
    }
    case ExprKind::Index: {
        Value base = eval(*target.a);
        size_t at = pushArgs(target.args);
        StackMark mark{*this, at};
        assignIndexed(base, argsFrom(at), std::move(value), isSet);
        return;
    }
    default:
        throw ScriptError(err::IllegalAssignment);
    }
}

Value Runtime::newInstance(const Expr& e) {
    // New RegExp is VBScript's own, whatever classes the script declares.
    if (e.lowerName == "regexp") return counted(Value(newRegExp()));
    const ClassDecl* cls = e.cls ? e.cls : classNamed(e.lowerName);
    if (!cls) throw ScriptError::naming(err::ClassNotDefined, e.name);
    // Charged before the object is made: one that never was runs no Class_Terminate.
    MemoryCharge charge;
    charge.add(*memory, sizeof(ClassInstance) + kBlockOverhead + cls->fields.size() * sizeof(Value) + kBlockOverhead);
    Ref<ClassInstance> obj(new ClassInstance(*this, *cls, alive));
    obj->memory() = std::move(charge);
    for (size_t i = 0; i < cls->fields.size(); ++i) {
        const FieldDecl& f = cls->fields[i];
        if (f.dynamic) obj->fields()[i] = emptyArray();  // Dim a(): no elements yet
        if (f.bounds.empty()) continue;
        auto* a = new ArrayData;
        // Takes ownership before sizeArray, which can throw, so the array is then released.
        Value arr = Value::array(a);
        sizeArray(*a, f.bounds);
        // Marks an array declared with bounds, as opposed to the dynamic ones above.
        a->fixedSize = true;
        obj->fields()[i] = std::move(arr);
    }
    // Runs last, so Class_Initialize finds the arrays among the fields already made.
    if (cls->initialize) callWithValues(*cls->initialize, obj.get(), {});
    return Value(Ref<Object>(obj));
}

void Runtime::runTerminate(ClassInstance& obj) noexcept {
    // A count and not a flag, since one Class_Terminate may release another object that has its
    // own. The class must have a terminate procedure when this is called.
    ++terminating;
    try {
        callWithValues(*obj.decl().terminate, &obj, {});
    } catch (...) {
        // An error in Class_Terminate cannot reach anyone: the object is going.
    }
    --terminating;
}

}  // namespace vbs::detail
