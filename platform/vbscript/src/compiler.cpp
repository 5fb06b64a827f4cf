// Resolves every name of a parsed chunk to where it lives, so that running
// the code never looks a name up.
#include "compile_error.h"
#include "conversions.h"
#include "runtime.h"

namespace vbs::detail {

namespace {

// Where the code being compiled stands, which decides how resolveName() looks a name up. With
// topLevel set, the procedure's own names are skipped and an undeclared name becomes a global;
// otherwise it becomes a local of `proc`. A non-null `cls` makes the members of that class visible
// and allows Me.
struct Scope {
    ProcDecl* proc = nullptr;     // the procedure, or the chunk's top-level pseudo-procedure
    bool topLevel = true;
    ClassDecl* cls = nullptr;
    std::vector<int> withSlots;   // hidden locals holding With objects, innermost last
};

// Works in two phases: declare() enters the chunk's names in the runtime's tables, then the bodies
// are walked and each Name expression is rewritten in place to a slot, a literal or a call.
// Declaring first lets a body use a procedure or class that stands further down in the text.
// Errors leave as CompileError.
class Compiler {
public:
    Compiler(Runtime& rt, Chunk& chunk) : rt_(rt), chunk_(chunk) {}

    void run() {
        try {
            declare();
            for (auto& cls : chunk_.classes) compileClass(*cls);
            for (auto& proc : chunk_.procs) {
                Scope scope{proc.get(), false, nullptr, {}};
                compileProcedure(*proc, scope);
            }
            // Execute or Eval inside a procedure: the text's code is local to it.
            bool local = chunk_.enclosing != nullptr;
            // Must follow declare(), which sets topLevel.owner. For a text run inside a procedure,
            // topLevel is false, so names are looked up in the locals copied from that procedure,
            // and the owner lets Me and class members resolve.
            Scope top{&chunk_.topLevel, !local, local ? chunk_.topLevel.owner : nullptr, {}};
            block(chunk_.topLevel.body, top);
            if (chunk_.value) expr(*chunk_.value, top);
        } catch (...) {
            // The runtime's tables hold plain pointers to this chunk's procedures and classes, so
            // these are taken out again before the error goes on to a caller that may drop the
            // chunk.
            rollback();
            throw;
        }
    }

private:
    [[noreturn]] void fail(int32_t code, int line, int column, std::string text = {}) {
        throw CompileError{code, line, column, std::move(text)};
    }

    // --- Declarations --------------------------------------------------------
    void addName(const std::string& lower, GlobalEntry entry) {
        rt_.globalNames[lower] = std::move(entry);
        // Remembered so that rollback() can erase it. A name may be listed twice, which does no
        // harm, as the second erase finds nothing.
        added_.push_back(lower);
    }

    void declare() {
        // A text inside a procedure goes first, because this call moves its Dim variables and
        // constants into the frame and empties the lists that the loops below would otherwise turn
        // into globals. Other chunks keep slot 0 and take hidden slots from 1 on.
        if (chunk_.enclosing) seeEnclosingProcedure();
        else chunk_.topLevel.frameSize = 1;
        for (auto& cls : chunk_.classes) {
            // A class may not reuse any name in the table, not even that of another class.
            // Constants and procedures are looser: each may replace an unsealed entry of its own
            // kind.
            if (rt_.globalNames.count(cls->lowerName)) fail(1041, cls->line, cls->column);
            addName(cls->lowerName, {GlobalEntry::Class, static_cast<int>(rt_.classes.size()), {}});
            rt_.classes.push_back(cls.get());
        }
        for (auto& c : chunk_.constants) {
            auto it = rt_.globalNames.find(c.lowerName);
            if (it != rt_.globalNames.end() &&
                (it->second.kind != GlobalEntry::Constant || rt_.sealedNames.count(c.lowerName)))
                fail(1041, c.line, c.column);
            addName(c.lowerName, {GlobalEntry::Constant, 0, c.value});
        }
        for (auto& proc : chunk_.procs) {
            // A second Sub or Function of one name replaces the first, as in VBScript.
            auto it = rt_.globalNames.find(proc->lowerName);
            if (it != rt_.globalNames.end() && it->second.kind != GlobalEntry::Procedure)
                fail(1041, proc->line, proc->column);
            if (it != rt_.globalNames.end() && rt_.sealedNames.count(proc->lowerName))
                fail(1041, proc->line, proc->column);
            // It takes the first one's id, so calls compiled earlier reach the new body.
            if (it != rt_.globalNames.end()) {
                proc->id = it->second.index;
                // The old procedure is kept so that rollback() can put it back under the same id.
                replaced_.push_back(rt_.procs[static_cast<size_t>(proc->id)]);
                rt_.procs[static_cast<size_t>(proc->id)] = proc.get();
            } else {
                proc->id = static_cast<int>(rt_.procs.size());
                rt_.procs.push_back(proc.get());
            }
            addName(proc->lowerName, {GlobalEntry::Procedure, proc->id, {}});
        }
        for (auto& g : chunk_.globals) declareGlobal(g.lowerName, g.line, g.column);
        // Comes last, since it skips names that are already in the table. It must also precede the
        // compiling of procedures, or a name that top-level code assigns would become a separate
        // local in each procedure that uses it.
        if (!chunk_.optionExplicit && !chunk_.enclosing) implicitGlobals(chunk_.topLevel.body);
    }

    // Code run by Execute or Eval inside a procedure sees the procedure's
    // variables and constants: its frame holds, after its own result slot,
    // references to the procedure's slots, then to the variables earlier
    // texts of the call created (Runtime::pushCallVariables). A variable the
    // text declares with Dim, or assigns without declaring, stays a local of
    // the call; a constant it declares goes when it ends.
    void seeEnclosingProcedure() {
        // Example: a Function with two parameters and one local has a frame of 4: result 0,
        // parameters 1 and 2, local 3. Here they become 1, 2 and 3, and 4, and frameSize starts at
        // 5. Two variables from earlier texts take 5 and 6, and a new Dim gets 7. This relies on
        // the procedure being compiled already, as its locals have their final slots only then.
        const ProcDecl& outer = *chunk_.enclosing;
        ProcDecl& code = chunk_.topLevel;
        constexpr int kOuterStart = 1;  // slot of the procedure's slot 0
        code.owner = outer.owner;
        code.constants = outer.constants;
        // The parameters are entered as locals, because they belong to `outer` and the parameter
        // loop of resolveName() looks only at the text's own pseudo-procedure.
        for (size_t i = 0; i < outer.params.size(); ++i)
            code.locals[toLower(outer.params[i].name)] = kOuterStart + 1 + static_cast<int>(i);
        for (const auto& [name, slot] : outer.locals) code.locals[name] = kOuterStart + slot;
        bool returnsValue = outer.kind == ProcKind::Function || outer.kind == ProcKind::PropertyGet;
        // Lets the text set the procedure's result by assigning to its name. For a Function or
        // Property Get the result is in slot 0 of the procedure, so slot 1 here; otherwise the
        // result name and slot that `outer` itself carries are passed on, one slot higher.
        code.resultName = returnsValue ? outer.lowerName : outer.resultName;
        code.resultSlot = kOuterStart + (returnsValue ? 0 : outer.resultSlot);
        code.frameSize = kOuterStart + outer.frameSize;
        // The text is compiled where it runs: the current frame is the procedure's.
        if (const ExecutedLocals* earlier = rt_.frame->call->executed.get()) {
            // emplace() leaves a name alone that is already there, so the procedure's own
            // variables win over those of earlier texts. The frame still grows by all the earlier
            // values, which keeps the positions right.
            for (const auto& [name, position] : earlier->positions)
                code.locals.emplace(name, code.frameSize + static_cast<int>(position));
            code.frameSize += static_cast<int>(earlier->values.size());
        }
        // Dim of a name the text already sees reuses that variable's slot; only a new name makes
        // the frame larger.
        for (const auto& g : chunk_.globals)
            if (code.locals.emplace(g.lowerName, code.frameSize).second) ++code.frameSize;
        chunk_.globals.clear();
        for (const auto& c : chunk_.constants) code.constants[c.lowerName] = c.value;
        chunk_.constants.clear();
    }

    void declareGlobal(const std::string& lower, int line, int column) {
        auto it = rt_.globalNames.find(lower);
        if (it != rt_.globalNames.end()) {
            // Declaring a variable again is no error and keeps the slot it has, so chunks that
            // declare the same name share one global. A name of another kind gives 1041.
            if (it->second.kind == GlobalEntry::Variable) return;
            fail(1041, line, column);
        }
        addName(lower, {GlobalEntry::Variable, static_cast<int>(rt_.globals.size()), {}});
        rt_.globals.emplace_back();
    }

    // Names assigned by top-level code are globals, also for the procedures.
    void implicitGlobals(const Block& b) {
        // Walks nested blocks too, so an assignment inside an If or a loop counts as well. Only a
        // plain name is declared: `x = 1` makes x a global, while `x(1) = 2` does not, since
        // parentheses rule it out. Names of constants and builtins are left for target() or
        // loopVariable() to reject.
        for (auto& s : b) {
            auto consider = [&](const Expr* e) {
                if (e && e->kind == ExprKind::Name && !e->hasParens && !rt_.globalNames.count(e->lowerName) &&
                    !findConstant(e->lowerName) && !findBuiltin(e->lowerName))
                    declareGlobal(e->lowerName, e->line, e->column);
            };
            switch (s->kind) {
            case StmtKind::Assign: case StmtKind::Set: case StmtKind::For: case StmtKind::ForEach:
                consider(s->target.get());
                break;
            case StmtKind::ReDim:
                for (auto& d : s->dims) consider(d.target.get());
                break;
            default: break;
            }
            for (auto& blk : s->blocks) implicitGlobals(blk);
            implicitGlobals(s->body);
            for (auto& c : s->cases) implicitGlobals(c.body);
        }
    }

    void rollback() {
        for (auto& name : added_) rt_.globalNames.erase(name);
        // The reverse order matters when a chunk defines one name twice. If P had id 3 and the
        // chunk brings P1 and then P2, the list is P, P1; going backwards sets entry 3 to P1 and
        // at last to P. This must come before the chunk's own procedures are popped, as that loop
        // looks at what the last entries hold.
        for (auto it = replaced_.rbegin(); it != replaced_.rend(); ++it)
            rt_.procs[static_cast<size_t>((*it)->id)] = *it;
        while (!rt_.procs.empty() && rt_.procs.back()->chunk == &chunk_) rt_.procs.pop_back();
        // declare() appends classes, so this chunk's are at the end, and the loop stops at the
        // first one that belongs to another chunk.
        while (!rt_.classes.empty()) {
            bool mine = false;
            for (auto& c : chunk_.classes) mine |= c.get() == rt_.classes.back();
            if (!mine) break;
            rt_.classes.pop_back();
        }
        // Names this chunk replaced from an earlier one come back.
        for (auto* p : rt_.procs) rt_.globalNames[p->lowerName] = {GlobalEntry::Procedure, p->id, {}};
    }

    // Enters all fields and methods in memberIndex before compiling a body, so a method can use
    // members declared after it.
    void compileClass(ClassDecl& cls) {
        // Finds the member of that name or adds an empty one. Property Get, Let and Set of one
        // name thus share a single member. The reference is used up before the next call, which
        // may add to `members`.
        auto memberFor = [&](const std::string& name) -> ClassMember& {
            std::string lower = toLower(name);
            auto it = cls.memberIndex.find(lower);
            if (it != cls.memberIndex.end()) return cls.members[it->second];
            cls.memberIndex[lower] = static_cast<int>(cls.members.size());
            cls.members.push_back(ClassMember{name, true, -1, nullptr, nullptr, nullptr});
            return cls.members.back();
        };
        for (size_t i = 0; i < cls.fields.size(); ++i) {
            auto& f = cls.fields[i];
            if (cls.memberIndex.count(toLower(f.name))) fail(1041, f.line, 1);
            ClassMember& m = memberFor(f.name);
            m.field = static_cast<int>(i);
            m.isPublic = f.isPublic;
        }
        for (auto& method : cls.methods) {
            ClassMember& m = memberFor(method->name);
            if (m.field >= 0) fail(1041, method->line, method->column);
            // Each member has one place for each kind of accessor. Property Get X and Property Let
            // X fill `get` and `let` of one member, but a second Property Get X, or a Function X
            // beside it, finds `get` taken and gives 1041.
            ProcDecl** slot = method->kind == ProcKind::PropertyLet ? &m.let
                            : method->kind == ProcKind::PropertySet ? &m.set : &m.get;
            if (*slot) fail(1041, method->line, method->column);
            *slot = method.get();
            m.isPublic = method->isPublic;
            if (method->isDefault) {
                int index = cls.memberIndex[method->lowerName];
                // The test compares members, not methods, so the Get and the Let of one property
                // may both be marked as default. Two different members give 1052.
                if (cls.defaultMember >= 0 && cls.defaultMember != index) fail(1052, method->line, method->column);
                cls.defaultMember = index;
            }
            if (method->lowerName == "class_initialize") cls.initialize = method.get();
            if (method->lowerName == "class_terminate") cls.terminate = method.get();
        }
        // Field array bounds are evaluated when an instance is made, in a
        // scope that sees only globals.
        for (auto& f : cls.fields) {
            Scope scope{&chunk_.topLevel, true, nullptr, {}};
            for (auto& b : f.bounds) expr(*b, scope);
        }
        for (auto& method : cls.methods) {
            Scope scope{method.get(), false, &cls, {}};
            compileProcedure(*method, scope);
        }
    }

    // Fixes the frame layout that resolveName() relies on: slot 0 for the result, then the
    // parameters, then the locals. With two parameters, base is 3, so locals 0 and 1 move to 3 and
    // 4 and frameSize is 5. It must run once for a procedure, since a second run would move the
    // locals again, and the move has to come before the body is resolved.
    void compileProcedure(ProcDecl& proc, Scope& scope) {
        // Declared locals were numbered by the parser from 0; move them after the parameters.
        int base = 1 + static_cast<int>(proc.params.size());
        for (auto& [name, slot] : proc.locals) slot += base;
        proc.frameSize = base + static_cast<int>(proc.locals.size());
        for (size_t i = 0; i < proc.params.size(); ++i) {
            std::string lower = toLower(proc.params[i].name);
            for (size_t j = 0; j < i; ++j)
                if (toLower(proc.params[j].name) == lower) fail(1041, proc.line, proc.column);
        }
        block(proc.body, scope);
    }

    // Adds a slot that has no entry in `locals`, so no name in the script can reach it. Such slots
    // are not reused, and a later one gets the next number.
    int hiddenSlot(Scope& scope) { return scope.proc->frameSize++; }

    // --- Statements ------------------------------------------------------------
    void block(Block& b, Scope& scope) {
        for (auto& s : b) statement(*s, scope);
    }

    void statement(Stmt& s, Scope& scope) {
        switch (s.kind) {
        case StmtKind::Call:
            callTarget(*s.target, scope);
            break;
        case StmtKind::Assign: case StmtKind::Set:
            target(*s.target, scope);
            expr(*s.value, scope);
            break;
        case StmtKind::Dim: case StmtKind::ReDim: case StmtKind::Erase:
            for (auto& d : s.dims) {
                // ReDim declares its array, also under Option Explicit.
                variableTarget(*d.target, scope, s.line, s.kind == StmtKind::ReDim);
                for (auto& b : d.bounds) expr(*b, scope);
            }
            break;
        case StmtKind::If:
            for (auto& c : s.conditions) expr(*c, scope);
            for (auto& blk : s.blocks) block(blk, scope);
            break;
        case StmtKind::Select:
            expr(*s.value, scope);
            for (auto& c : s.cases) {
                for (auto& item : c.items) {
                    expr(*item.a, scope);
                    if (item.b) expr(*item.b, scope);
                }
                block(c.body, scope);
            }
            break;
        case StmtKind::For:
            loopVariable(*s.target, scope);
            expr(*s.value, scope);
            expr(*s.limit, scope);
            if (s.step) expr(*s.step, scope);
            block(s.body, scope);
            break;
        case StmtKind::ForEach:
            loopVariable(*s.target, scope);
            expr(*s.value, scope);
            block(s.body, scope);
            break;
        case StmtKind::Do: case StmtKind::While:
            if (s.value) expr(*s.value, scope);
            block(s.body, scope);
            break;
        case StmtKind::With:
            // The object is resolved before its slot is pushed, so in `With .Child` inside another
            // With, the leading dot still means the outer object. The pop then makes the outer
            // object current again for the statements that follow.
            expr(*s.target, scope);
            s.slot = hiddenSlot(scope);
            scope.withSlots.push_back(s.slot);
            block(s.body, scope);
            scope.withSlots.pop_back();
            break;
        default:
            break;
        }
    }

    // A loop variable must be something with storage of its own: a local, a global or a field. The
    // name of a procedure or of a property of the class gives 1040. An undeclared name under
    // Option Explicit stays Undefined and is let through here.
    void loopVariable(Expr& e, Scope& scope) {
        resolveName(e, scope, true, false);
        if (e.kind != ExprKind::Local && e.kind != ExprKind::Global && e.kind != ExprKind::Field &&
            e.kind != ExprKind::Undefined)
            fail(1040, e.line, e.column);
    }

    // Used for Dim, ReDim and Erase, which need a variable and give 501 for other things.
    // `declares` matters only under Option Explicit, since without it resolveName() has already
    // made the variable. The line comes from the statement, the column from the name.
    void variableTarget(Expr& e, Scope& scope, int line, bool declares = false) {
        resolveName(e, scope, true, false);
        if (e.kind == ExprKind::Undefined && declares) declareUndefined(e, scope);
        if (e.kind != ExprKind::Local && e.kind != ExprKind::Global && e.kind != ExprKind::Field &&
            e.kind != ExprKind::Undefined)
            fail(501, line, e.column);
    }

    // Left side of = or Set.
    void target(Expr& e, Scope& scope) {
        switch (e.kind) {
        case ExprKind::Name:
            resolveName(e, scope, true, false);
            // Inside a Function its own name has already become a local, so `F = 1` passes there,
            // while the same line elsewhere resolves to a ProcCall and is refused.
            if (e.kind == ExprKind::Literal || e.kind == ExprKind::ProcCall || e.kind == ExprKind::BuiltinCall)
                fail(501, e.line, e.column, "Illegal assignment: '" + e.name + "'");
            // An entry of args can be null, so each one is tested before it is resolved, here and
            // in the other argument loops.
            for (auto& a : e.args) if (a) expr(*a, scope);
            break;
        case ExprKind::Member:
            expr(*e.a, scope);
            for (auto& a : e.args) if (a) expr(*a, scope);
            break;
        case ExprKind::WithMember:
            withMember(e, scope);
            break;
        case ExprKind::Index:
            expr(*e.a, scope);
            for (auto& a : e.args) if (a) expr(*a, scope);
            break;
        default:
            fail(1002, e.line, e.column);
        }
    }

    // The expression of a call statement: an unknown name is a call.
    void callTarget(Expr& e, Scope& scope) {
        if (e.kind == ExprKind::Name) {
            resolveName(e, scope, false, true);
            for (auto& a : e.args) if (a) expr(*a, scope);
            return;
        }
        expr(e, scope);
    }

    void withMember(Expr& e, Scope& scope) {
        // withSlots belongs to the Scope, and a text run by Execute starts with a new, empty one.
        // A leading dot in such a text therefore gives 1024 unless the text has its own With, even
        // when the calling code is inside one.
        if (scope.withSlots.empty()) fail(1024, e.line, e.column);
        e.slot = scope.withSlots.back();
        for (auto& a : e.args) if (a) expr(*a, scope);
    }

    // --- Expressions -------------------------------------------------------------
    void expr(Expr& e, Scope& scope) {
        switch (e.kind) {
        case ExprKind::Name:
            resolveName(e, scope, false, false);
            for (auto& a : e.args) if (a) expr(*a, scope);
            break;
        case ExprKind::Member: case ExprKind::Index:
            expr(*e.a, scope);
            for (auto& a : e.args) if (a) expr(*a, scope);
            break;
        case ExprKind::WithMember:
            withMember(e, scope);
            break;
        case ExprKind::Unary: case ExprKind::Paren:
            expr(*e.a, scope);
            break;
        case ExprKind::Binary:
            expr(*e.a, scope);
            expr(*e.b, scope);
            break;
        case ExprKind::New: {
            // A name that is not a class at this point raises no compile error; e.cls is just not
            // set here.
            auto it = rt_.globalNames.find(e.lowerName);
            if (it != rt_.globalNames.end() && it->second.kind == GlobalEntry::Class)
                e.cls = rt_.classes[it->second.index];
            break;
        }
        case ExprKind::Me:
            if (!scope.cls) fail(1037, e.line, e.column);
            break;
        default:
            break;
        }
    }

    // Turns a Name into the kind of thing it names.
    void resolveName(Expr& e, Scope& scope, bool isTarget, bool isCallStatement) {
        // The first match wins, from the inside out: result name, parameters, locals, local
        // constants, class members, the global table, then built-in constants and functions. A
        // local thus hides a global, and a script's own procedure hides a built-in function of the
        // same name.
        const std::string& lower = e.lowerName;
        if (!scope.topLevel) {
            ProcDecl& proc = *scope.proc;
            bool returnsValue = proc.kind == ProcKind::Function || proc.kind == ProcKind::PropertyGet;
            const std::string& resultName = returnsValue ? proc.lowerName : proc.resultName;
            // Parentheses tell a recursive call from the result variable. In Function F, `x = F`
            // reads slot 0, while `x = F(n - 1)` passes this test and is found further down as a
            // call. As a target the name means the result, with or without parentheses.
            if (lower == resultName && (isTarget || !e.hasParens)) {
                e.kind = ExprKind::Local;
                e.slot = returnsValue ? 0 : proc.resultSlot;
                return;
            }
            for (size_t i = 0; i < proc.params.size(); ++i) {
                if (equalsIgnoreCase(proc.params[i].name, e.name)) {
                    e.kind = ExprKind::Local;
                    e.slot = 1 + static_cast<int>(i);
                    return;
                }
            }
            if (auto it = proc.locals.find(lower); it != proc.locals.end()) {
                e.kind = ExprKind::Local;
                e.slot = it->second;
                return;
            }
            if (auto it = proc.constants.find(lower); it != proc.constants.end()) {
                literal(e, it->second, isTarget);
                return;
            }
        }
        if (scope.cls) {
            // A field resolves to its index among the instance's fields, but a method or property
            // to its index in `members`, so the two slot numbers are not interchangeable; e.kind
            // tells which is meant.
            if (auto it = scope.cls->memberIndex.find(lower); it != scope.cls->memberIndex.end()) {
                const ClassMember& m = scope.cls->members[it->second];
                if (m.field >= 0) {
                    e.kind = ExprKind::Field;
                    e.slot = m.field;
                    return;
                }
                e.kind = ExprKind::MeMember;
                e.slot = it->second;
                return;
            }
        }
        if (auto it = rt_.globalNames.find(lower); it != rt_.globalNames.end()) {
            switch (it->second.kind) {
            case GlobalEntry::Variable:
                e.kind = ExprKind::Global;
                e.slot = it->second.index;
                // The expression keeps this address, so rt_.globals must not move its elements
                // when declareGlobal() adds more.
                e.global = &rt_.globals[static_cast<size_t>(e.slot)];
                return;
            case GlobalEntry::Constant:
                literal(e, it->second.constant, isTarget);
                return;
            case GlobalEntry::Procedure:
                e.kind = ExprKind::ProcCall;
                e.slot = it->second.index;  // by id: ExecuteGlobal may replace the body
                return;
            case GlobalEntry::Class:
                e.kind = ExprKind::UnknownCall;
                return;
            }
        }
        if (const Value* c = findConstant(lower)) {
            // A string of the shared table is copied, not shared: its count is not thread-safe.
            literal(e, c->isString() ? Value(std::string_view(c->rawString())) : *c, isTarget);
            return;
        }
        if (const Builtin* b = findBuiltin(lower)) {
            // A wrong number of arguments is a run-time error (450), as in VBScript.
            e.kind = ExprKind::BuiltinCall;
            e.builtin = b;
            return;
        }
        // Nothing declares the name.
        if ((e.hasParens && !isTarget) || isCallStatement) {
            // `Foo(1)` in an expression, or `Foo` as a statement, may name something declared
            // later, so it becomes a call still to be resolved and not a variable. An assignment
            // such as `Foo(1) = 2` goes on to the variable cases below.
            e.kind = ExprKind::UnknownCall;
            return;
        }
        if (chunk_.optionExplicit) {
            // Not a compile error: the name is only marked, and variableTarget() may still turn it
            // into a variable for ReDim.
            e.kind = ExprKind::Undefined;
            return;
        }
        declareUndefined(e, scope);
    }

    // A name nothing declares becomes a variable of the scope it is used in.
    void declareUndefined(Expr& e, Scope& scope) {
        const std::string& lower = e.lowerName;
        if (scope.topLevel) {
            declareGlobal(lower, e.line, e.column);
            e.kind = ExprKind::Global;
            e.slot = rt_.globalNames[lower].index;
            e.global = &rt_.globals[static_cast<size_t>(e.slot)];
            return;
        }
        // The new local goes at the end of the frame: with frameSize 5 it gets slot 5 and the
        // frame grows to 6. Entering it in `locals` makes later uses of the name in the same body
        // find the same slot.
        int slot = scope.proc->frameSize++;
        scope.proc->locals[lower] = slot;
        e.kind = ExprKind::Local;
        e.slot = slot;
    }

    // Puts the constant's value into the expression itself, so code compiled earlier keeps the old
    // value when a later chunk redefines the constant. Clearing sourceLiteral tells it from a
    // literal written in the text.
    void literal(Expr& e, const Value& v, bool isTarget) {
        if (isTarget) fail(501, e.line, e.column, "Illegal assignment: '" + e.name + "'");
        e.kind = ExprKind::Literal;
        e.value = v;
        e.sourceLiteral = false;
    }

    Runtime& rt_;
    Chunk& chunk_;
    std::vector<std::string> added_;
    std::vector<ProcDecl*> replaced_;  // procedures this chunk took the place of, by id
};

}  // namespace

// On success the runtime keeps pointers to the chunk's procedures and classes, so the chunk must
// live as long as they can be reached. For a chunk with an enclosing procedure, rt.frame must be
// that procedure's running frame.
void compileChunk(Runtime& rt, Chunk& chunk) { Compiler(rt, chunk).run(); }

}  // namespace vbs::detail
