// Running statements.
#include <cmath>
#include <new>
#include <stdexcept>

#include "conversions.h"
#include "err_object.h"
#include "operators.h"
#include "runtime.h"

namespace vbs::detail {

namespace {

// Integer loop counters stay Integer or Long; anything else counts in Double.
bool isIntegral(const Value& v) {
    VarType t = v.type();
    return t == VarType::Integer || t == VarType::Long || t == VarType::Byte || t == VarType::Empty ||
           t == VarType::Boolean;
}

bool isWhole(const Value& v) { return v.type() == VarType::Integer || v.type() == VarType::Long; }

}  // namespace

void Runtime::recordError(const ScriptError& e) { err->set(e); }

ScriptError asScriptError(const RaisedError& e) {
    // A named error keeps its name for the host's message.
    ScriptError s = e.name.empty() ? ScriptError(e.code, e.description, e.source) : ScriptError::naming(e.code, e.name);
    s.withHelp(e.helpFile, e.helpContext);
    return s;
}

template <class F>
bool Runtime::resumable(F&& f) {
    try {
        f();
        return true;
    } catch (const ScriptError& e) {
        if (!frame->resumeNext) throw;
        recordError(e);
    } catch (const RaisedError& e) {
        if (!frame->resumeNext) throw;
        recordError(asScriptError(e));
    } catch (const std::bad_alloc&) {
        // A script that builds a huge string or array fails, the host survives.
        if (!frame->resumeNext) throw ScriptError(err::OutOfMemory);
        recordError(ScriptError(err::OutOfMemory));
    } catch (const std::length_error&) {
        if (!frame->resumeNext) throw ScriptError(err::OutOfMemory);
        recordError(ScriptError(err::OutOfMemory));
    }
    return false;
}

Flow Runtime::execBlock(const Block& block) {
    for (const StmtPtr& s : block) {
        try {
            Flow f = Flow::Normal;
            if (resumable([&] { f = exec(*s); }) && f != Flow::Normal) return f;
        } catch (const ScriptError& e) {
            throw raised(e, s->line, s->column);
        } catch (Interrupted& i) {
            if (i.error.line < 0) {
                i.error.line = s->line;
                i.error.column = s->column;
                i.error.chunk = frame->proc->chunk;
            }
            throw;
        } catch (const std::exception& other) {
            // Any other failure of a host callback becomes a run-time error of the statement.
            ScriptError e(51, describeError(51) + ": " + other.what());
            if (!frame->resumeNext) throw raised(e, s->line, s->column);
            recordError(e);
        }
    }
    return Flow::Normal;
}

bool Runtime::condition(const Expr& e) {
    Value v = eval(e);
    const Value& d = v.deref();
    if (d.type() == VarType::Boolean) return d.rawBool();
    if (d.isNull()) return false;
    if (d.isObject()) return defaultValue(d).toBool();
    return d.toBool();
}

Flow Runtime::exec(const Stmt& s) {
    switch (s.kind) {
    case StmtKind::Call: {
        const Expr& t = *s.target;
        // A variable named as a statement does nothing; anything callable is called.
        if (t.kind == ExprKind::Local || t.kind == ExprKind::Global || t.kind == ExprKind::Field) {
            if (t.args.empty()) {
                Value* var = variable(t);
                if (var->isObject()) defaultValue(*var);
                return Flow::Normal;
            }
            // `f 1, 2`: the object's default member called with the arguments (a GetRef).
            if (!t.hasParens) {
                indexWithExprs(*variable(t), t.args);
                return Flow::Normal;
            }
        }
        // A built-in called as a statement gives no value, so Randomize may be one.
        if (t.kind == ExprKind::BuiltinCall) callBuiltin(t);
        else eval(t);
        // CInt x as a statement: the conversion's own error comes first, a
        // converted value that nothing takes is refused after it.
        if (t.kind == ExprKind::BuiltinCall && (t.builtin->flags & Builtin::Conversion))
            throw ScriptError(err::UnsupportedType);
        return Flow::Normal;
    }
    case StmtKind::Assign:
        assign(*s.target, eval(*s.value), false);
        return Flow::Normal;
    case StmtKind::Set: {
        Value v = eval(*s.value);
        if (!v.deref().isObject()) throw ScriptError(err::ObjectRequired);
        assign(*s.target, std::move(v), true);
        return Flow::Normal;
    }
    case StmtKind::Dim: case StmtKind::ReDim: return execDim(s);
    case StmtKind::Erase: return execErase(s);
    case StmtKind::If: {
        for (size_t i = 0; i < s.conditions.size(); ++i) {
            // With On Error Resume Next a failing test goes on with the next
            // statement, the first of the block it guards.
            bool taken = true;
            resumable([&] { taken = condition(*s.conditions[i]); });
            if (taken) return execBlock(s.blocks[i]);
        }
        if (s.blocks.size() > s.conditions.size()) return execBlock(s.blocks.back());
        return Flow::Normal;
    }
    case StmtKind::Select: return execSelect(s);
    case StmtKind::For: return execFor(s);
    case StmtKind::ForEach: return execForEach(s);
    case StmtKind::Do: return execDo(s);
    case StmtKind::While: {
        for (;;) {
            bool more = true;
            resumable([&] { more = condition(*s.value); });
            if (!more) break;
            Flow f = execBlock(s.body);
            if (f != Flow::Normal) return f;
            poll();
        }
        return Flow::Normal;
    }
    case StmtKind::ExitDo: return Flow::ExitDo;
    case StmtKind::ExitFor: return Flow::ExitFor;
    case StmtKind::ExitProc: return Flow::ExitProc;
    case StmtKind::OnErrorResumeNext:
        frame->resumeNext = true;
        err->clear();
        return Flow::Normal;
    case StmtKind::OnErrorGoto0:
        frame->resumeNext = false;
        err->clear();
        return Flow::Normal;
    case StmtKind::With: return execWith(s);
    case StmtKind::Nop:
        return Flow::Normal;
    }
    return Flow::Normal;
}

Flow Runtime::execDim(const Stmt& s) {
    for (const DimItem& d : s.dims) {
        if (d.bounds.empty()) {
            // Dim a(): a dynamic array without elements, waiting for ReDim.
            if (d.dynamic && s.kind == StmtKind::Dim) {
                Value* var = variable(*d.target);
                if (!var->isArray()) *var = emptyArray();
            }
            continue;
        }
        Value* var = variable(*d.target);
        if (s.kind == StmtKind::Dim && var->isArray() && var->rawArray()->fixedSize) continue;  // declared once
        if (s.kind == StmtKind::ReDim && var->isArray() && var->rawArray()->fixedSize)
            throw ScriptError(err::ArrayFixed);
        auto* a = new ArrayData;
        Value fresh = Value::array(a);
        a->fixedSize = s.kind == StmtKind::Dim;
        sizeArray(*a, d.bounds);
        if (s.flag && var->isArray()) {
            // ReDim Preserve: keep the elements whose indexes still exist.
            const ArrayData& old = *var->rawArray();
            // Preserve keeps the dimensions and changes only the last one.
            if (!old.upper.empty()) {
                if (old.upper.size() != a->upper.size()) throw ScriptError(err::SubscriptOutOfRange);
                for (size_t dim = 0; dim + 1 < old.upper.size(); ++dim)
                    if (old.upper[dim] != a->upper[dim]) throw ScriptError(err::SubscriptOutOfRange);
            }
            std::vector<int32_t> idx(old.upper.size(), 0);
            for (size_t n = 0; n < old.items.size(); ++n) {
                int64_t pos = a->offset(idx.data(), idx.size());
                if (pos >= 0) a->items[static_cast<size_t>(pos)] = old.items[n];
                for (size_t dim = 0; dim < idx.size(); ++dim) {
                    if (++idx[dim] <= old.upper[dim]) break;
                    idx[dim] = 0;
                }
                poll();
            }
        }
        *var = std::move(fresh);
    }
    return Flow::Normal;
}

Flow Runtime::execErase(const Stmt& s) {
    Value* var = variable(*s.dims[0].target);
    if (!var->isArray()) throw ScriptError(err::TypeMismatch);
    if (var->rawArray()->fixedSize) {
        for (Value& item : writableArray(*var).items) item = Value();
    } else {
        *var = Value();
    }
    return Flow::Normal;
}

Flow Runtime::execSelect(const Stmt& s) {
    Value test;
    bool tested = resumable([&] {
        test = eval(*s.value);
        if (test.deref().isObject()) test = defaultValue(test);
    });
    // A failing test under On Error Resume Next skips the whole Select.
    if (!tested) return Flow::Normal;
    for (const CaseClause& c : s.cases) {
        bool match = c.items.empty();
        for (const CaseItem& item : c.items) {
            if (item.kind == CaseItem::Equal && item.a->kind == ExprKind::Literal && isWhole(test) &&
                isWhole(item.a->value)) {
                // Case 4, 10 on a number: no conversions needed.
                if (test.rawInt() == item.a->value.rawInt()) { match = true; break; }
                continue;
            }
            // Both bounds are evaluated before the comparison, so that an error
            // of their own is raised, not taken for a text that does not match.
            // Under On Error Resume Next such an error enters the Case's body.
            Value a, b;
            if (!resumable([&] {
                    a = eval(*item.a);
                    if (item.kind == CaseItem::Range) b = eval(*item.b);
                })) {
                match = true;
                break;
            }
            Value r;
            try {
                if (item.kind == CaseItem::Equal) {
                    r = comparison(BinOp::Eq, test, a, s.value->sourceLiteral, item.a->sourceLiteral);
                } else if (item.kind == CaseItem::Compare) {
                    r = comparison(item.compare, test, a, false, item.a->sourceLiteral);
                } else {
                    Value lo = comparison(BinOp::Ge, test, a, false, item.a->sourceLiteral);
                    Value hi = comparison(BinOp::Le, test, b, false, item.b->sourceLiteral);
                    r = logical(BinOp::And, lo, hi);
                }
            } catch (const ScriptError& e) {
                // A text that is no number never matches a numeric Case.
                if (e.code() != err::TypeMismatch) throw;
                continue;
            }
            if (r.type() == VarType::Boolean && r.rawBool()) { match = true; break; }
        }
        if (match) return execBlock(c.body);
    }
    return Flow::Normal;
}

// A For or For Each header that failed under On Error Resume Next goes on
// with the body, once.
Flow Runtime::bodyOnce(const Stmt& s) {
    Flow f = execBlock(s.body);
    return f == Flow::ExitFor ? Flow::Normal : f;
}

Flow Runtime::execFor(const Stmt& s) {
    Value start, limit, step;
    bool ready = resumable([&] {
        start = eval(*s.value);
        limit = eval(*s.limit);
        step = s.step ? eval(*s.step) : Value::integer(1);
        for (Value* v : {&start, &limit, &step}) {
            if (v->deref().isObject()) *v = defaultValue(*v);
            *v = Value(v->deref());
            // Text bounds count as numbers.
            if (v->isString()) *v = Value(v->toDouble());
        }
        if (start.isNull() || limit.isNull() || step.isNull()) throw ScriptError(err::InvalidUseOfNull);
        *variable(*s.target) = start;
    });
    if (!ready) return bodyOnce(s);
    if (isIntegral(start) && isIntegral(limit) && isIntegral(step)) {
        int64_t last = limit.toLong(), by = step.toLong();
        for (;;) {
            Value* var = variable(*s.target);
            int64_t i = var->toLong();
            if (by >= 0 ? i > last : i < last) break;
            Flow f = execBlock(s.body);
            if (f == Flow::ExitFor) break;
            if (f != Flow::Normal) return f;
            poll();
            var = variable(*s.target);
            *var = arithmetic(BinOp::Add, *var, step);
        }
        return Flow::Normal;
    }
    double last = limit.toDouble(), by = step.toDouble();
    for (;;) {
        double i = variable(*s.target)->toDouble();
        if (by >= 0 ? i > last : i < last) break;
        Flow f = execBlock(s.body);
        if (f == Flow::ExitFor) break;
        if (f != Flow::Normal) return f;
        poll();
        Value* var = variable(*s.target);
        *var = arithmetic(BinOp::Add, *var, step);
    }
    return Flow::Normal;
}

Flow Runtime::execForEach(const Stmt& s) {
    std::vector<Value> items;
    // The loop goes over a copy of the items, which takes memory as long as it runs.
    MemoryCharge copy;
    bool ready = resumable([&] {
        Value group = eval(*s.value);
        const Value& g = group.deref();
        if (g.isArray()) {
            copy.add(*memory, g.rawArray()->items.size() * sizeof(Value));
            items = g.rawArray()->items;
        } else if (g.isObject() && g.rawObject()) {
            if (!g.rawObject()->enumerate(items)) throw ScriptError(err::NotACollection);
            copy.add(*memory, items.size() * sizeof(Value));
        } else if (g.isObject()) {
            throw ScriptError(err::ObjectRequired);
        } else {
            throw ScriptError(err::NotACollection);
        }
    });
    if (!ready) return bodyOnce(s);
    for (Value& item : items) {
        *variable(*s.target) = std::move(item);
        Flow f = execBlock(s.body);
        if (f == Flow::ExitFor) break;
        if (f != Flow::Normal) return f;
        poll();
    }
    return Flow::Normal;
}

Flow Runtime::execDo(const Stmt& s) {
    // Under On Error Resume Next a failing test at the top goes on into the
    // body, one at the bottom after the loop, where the next statement is.
    for (;;) {
        if (s.value && !s.flag) {
            bool stop = false;
            resumable([&] { stop = condition(*s.value) == s.until; });
            if (stop) break;
        }
        Flow f = execBlock(s.body);
        if (f == Flow::ExitDo) break;
        if (f != Flow::Normal) return f;
        poll();
        if (s.value && s.flag) {
            bool stop = true;
            resumable([&] { stop = condition(*s.value) == s.until; });
            if (stop) break;
        }
    }
    return Flow::Normal;
}

Flow Runtime::execWith(const Stmt& s) {
    Value obj = eval(*s.target);
    if (!obj.deref().isObject()) throw ScriptError(err::ObjectRequired);
    frame->locals[s.slot] = obj.deref();
    Flow f = execBlock(s.body);
    frame->locals[s.slot] = Value();
    return f;
}

}  // namespace vbs::detail
