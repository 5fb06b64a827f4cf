// Evaluating expressions.
#include <cmath>
#include <cstdint>
#include "err_object.h"
#include "operators.h"
#include "runtime.h"
#include "script_class.h"

namespace vbs::detail {

namespace {

// Byte and Boolean are left out on purpose, so they take the generic rules in eval().
bool isSmallInteger(VarType t) { return t == VarType::Integer || t == VarType::Long; }

// The comparisons, for two operands already of one numeric type.
template <class Number>
bool fastCompare(BinOp op, Number x, Number y, Value& out) {
    switch (op) {
    case BinOp::Eq: out = Value(x == y); return true;
    case BinOp::Ne: out = Value(x != y); return true;
    case BinOp::Lt: out = Value(x < y); return true;
    case BinOp::Gt: out = Value(x > y); return true;
    case BinOp::Le: out = Value(x <= y); return true;
    case BinOp::Ge: out = Value(x >= y); return true;
    // Any other operator reports false and leaves out untouched, which sends eval() on to its
    // generic code.
    default: return false;
    }
}

// The common case of two Integer/Long operands, without the generic rules.
bool fastIntegerOp(BinOp op, const Value& a, const Value& b, Value& out) {
    // Both operands fit in 32 bits, so the 64-bit sum, difference or product cannot overflow: the
    // largest product, -2147483648 squared, is 2^62.
    int64_t x = a.rawInt(), y = b.rawInt();
    bool narrow = a.type() == VarType::Integer && b.type() == VarType::Integer;
    int64_t r;
    switch (op) {
    case BinOp::Add: r = x + y; break;
    case BinOp::Sub: r = x - y; break;
    case BinOp::Mul: r = x * y; break;
    default: return fastCompare(op, x, y, out);
    }
    // The result widens only as far as needed. Integer 32767 + 1 gives Long 32768, and Long
    // 2147483647 + 1 gives Double 2147483648. Two Longs never narrow: Long 2 + Long 3 stays Long
    // 5.
    if (narrow && r >= -32768 && r <= 32767) out = Value::integer(static_cast<int16_t>(r));
    else if (r >= INT32_MIN && r <= INT32_MAX) out = Value(static_cast<int32_t>(r));
    else out = Value(static_cast<double>(r));
    return true;
}

// False means the result must not be used, even though out may have been written. An infinite or
// NaN result, such as 1E308 * 10, is left to the generic arithmetic() in eval().
bool fastDoubleOp(BinOp op, double x, double y, Value& out) {
    switch (op) {
    case BinOp::Add: out = Value(x + y); return std::isfinite(x + y);
    case BinOp::Sub: out = Value(x - y); return std::isfinite(x - y);
    case BinOp::Mul: out = Value(x * y); return std::isfinite(x * y);
    default: return fastCompare(op, x, y, out);
    }
}

// Takes only Double, Integer or Long, because every type but Double is read through rawInt(). The
// caller checks this first.
double asDouble(const Value& v) {
    return v.type() == VarType::Double ? v.rawDouble() : static_cast<double>(v.rawInt());
}

}  // namespace

// Walks the expression tree recursively and returns each result by value. Errors leave as
// exceptions, and execBlock() adds the position of the statement. Slots were assigned before the
// run, so most names need no lookup here.
Value Runtime::eval(const Expr& e) {
    switch (e.kind) {
    case ExprKind::Literal:
        return e.value;
    case ExprKind::Local: {
        const Value& v = frame->locals[e.slot].deref();
        // Without parentheses the variable's value itself is the result. With them, even empty
        // ones, the value is indexed or called through indexWithExprs().
        if (!e.hasParens) return v;
        return indexWithExprs(v, e.args);
    }
    case ExprKind::Global: {
        const Value& v = *e.global;
        if (!e.hasParens) return v;
        return indexWithExprs(v, e.args);
    }
    case ExprKind::Field: {
        const Value& v = frame->me->fields()[static_cast<size_t>(e.slot)];
        if (!e.hasParens) return v;
        return indexWithExprs(v, e.args);
    }
    case ExprKind::ProcCall:
        // The procedure is fetched from procs at each call, so a redefinition that has taken over
        // the slot is the one that runs.
        return callProcedure(*procs[static_cast<size_t>(e.slot)], nullptr, e.args);
    case ExprKind::MeMember: {
        const ClassMember& m = frame->me->decl().members[static_cast<size_t>(e.slot)];
        // A member without a getter cannot be read, so the error carries its name.
        if (!m.get) throw ScriptError::naming(err::NoSuchMember, m.name);
        return callProcedure(*m.get, frame->me, e.args);
    }
    case ExprKind::BuiltinCall:
        // Randomize gives no value to use.
        if (e.builtin->flags & Builtin::StatementOnly) throw ScriptError(err::TypeMismatch);
        return callBuiltin(e);
    case ExprKind::Member: {
        const Expr& base = *e.a;
        bool plainVariable = !base.hasParens && (base.kind == ExprKind::Local || base.kind == ExprKind::Global ||
                                                 base.kind == ExprKind::Field);
        if (plainVariable) {  // the object is used where it is stored, not copied
            const Value& obj = base.kind == ExprKind::Global  ? *base.global
                             : base.kind == ExprKind::Local ? frame->locals[base.slot].deref()
                                                            : *variable(base);
            return invokeMember(obj, e, Access::Get, nullptr);
        }
        // The local keeps a temporary object, such as a function's result, alive until the member
        // call has finished.
        Value obj = eval(base);
        return invokeMember(obj, e, Access::Get, nullptr);
    }
    case ExprKind::WithMember:
        // execWith() stored the object in this slot, so the With expression is evaluated once
        // however many members the body uses.
        return invokeMember(frame->locals[e.slot], e, Access::Get, nullptr);
    case ExprKind::Index: {
        Value base = eval(*e.a);
        return indexWithExprs(base, e.args);
    }
    case ExprKind::Paren:
        return eval(*e.a);
    case ExprKind::Unary: {
        Value v = eval(*e.a);
        if (v.isObject()) v = defaultValue(v);
        switch (static_cast<UnOp>(e.op)) {
        case UnOp::Neg: return negate(v);
        case UnOp::Not: return logicalNot(v);
        default:  // unary + leaves its operand as it is, text too
            return Value(v.deref());
        }
    }
    case ExprKind::Binary: {
        // Both sides are evaluated, left first, before the operator is looked at. And and Or
        // therefore do not short-circuit: in `False And f()` the function f still runs.
        Value a = eval(*e.a);
        Value b = eval(*e.b);
        BinOp op = static_cast<BinOp>(e.op);
        VarType ta = a.type(), tb = b.type();
        Value out;
        // A fast path that returns false falls through to the generic code below, with a and b
        // unchanged.
        if (isSmallInteger(ta) && isSmallInteger(tb)) {
            if (fastIntegerOp(op, a, b, out)) return out;
        } else if ((ta == VarType::Double || isSmallInteger(ta)) && (tb == VarType::Double || isSmallInteger(tb))) {
            if (fastDoubleOp(op, asDouble(a), asDouble(b), out)) return out;
        }
        // Is must come before the defaultValue() calls, which would replace the objects by their
        // default values. It compares identity, so two distinct objects with equal contents give
        // False.
        if (op == BinOp::Is) {
            if (!a.isObject() || !b.isObject()) throw ScriptError(err::ObjectRequired);
            return Value(a.rawObject() == b.rawObject());
        }
        if (a.isObject()) a = defaultValue(a);
        if (b.isObject()) b = defaultValue(b);
        switch (op) {
        case BinOp::Concat: return counted(concatenate(a, b));
        case BinOp::Eq: case BinOp::Ne: case BinOp::Lt: case BinOp::Gt: case BinOp::Le: case BinOp::Ge:
            // The sourceLiteral marks come from the expressions, because the computed values no
            // longer tell whether an operand was written as a literal.
            return comparison(op, a, b, e.a->sourceLiteral, e.b->sourceLiteral);
        case BinOp::And: case BinOp::Or: case BinOp::Xor: case BinOp::Eqv: case BinOp::Imp:
            return logical(op, a, b);
        default:  // + of two texts joins them
            return counted(arithmetic(op, a, b));
        }
    }
    case ExprKind::New:
        return newInstance(e);
    case ExprKind::Me:
        return Value(Ref<Object>(frame->me));
    case ExprKind::Undefined:
        // The error is raised when the name is evaluated, so a branch that never runs does not
        // fail over an undeclared variable.
        throw ScriptError::naming(err::VariableUndefined, e.name);
    case ExprKind::UnknownCall: {
        // A Sub or Function that ExecuteGlobal declared after this code was compiled.
        if (const ProcDecl* proc = procedureNamed(e.lowerName)) return callProcedure(*proc, nullptr, e.args);
        throw ScriptError::naming(err::TypeMismatch, e.name);
    }
    // A Name has no value of its own here and ends in the throw below the switch.
    case ExprKind::Name:
        break;
    }
    throw ScriptError(51);
}

}  // namespace vbs::detail
