// Code a script builds as it runs: Eval, Execute and ExecuteGlobal compile
// a text when they are called; GetRef hands out a procedure as a value.
#include "builtins.h"
#include "compile_error.h"
#include "conversions.h"
#include "lexer.h"
#include "memory_use.h"
#include "parser.h"

namespace vbs::detail {

bool Runtime::inGlobalScope() const {
    if (!frame) return true;
    const Chunk& chunk = *frame->proc->chunk;
    return frame->proc == &chunk.topLevel && !chunk.enclosing;
}

Value Runtime::runCode(std::string_view text, CodeKind kind, bool global) {
    checkStackRoom();
    // Compiling is work like running: a loop that compiles long texts over
    // and over meets the interrupt check as often as its size deserves.
    constexpr size_t kBytesPerPoll = 16;
    for (size_t done = 0; done < text.size(); done += kBytesPerPoll) poll();
    const ProcDecl* enclosing = global || inGlobalScope() ? nullptr : frame->proc;
    std::unique_ptr<Chunk> chunk = newChunk(text, 1);
    chunk->enclosing = enclosing;
    try {
        std::vector<Token> tokens = tokenize(text);
        if (kind == CodeKind::Expression) parseExpressionChunk(std::move(tokens), *chunk);
        else parseChunk(std::move(tokens), *chunk);
        compileChunk(*this, *chunk);
    } catch (const CompileError& e) {
        // A fault in the text is a run-time error of the statement that runs it.
        throw ScriptError(e.code, e.text(), "Microsoft VBScript compilation error");
    }
    // Subs, Functions and Classes the text declares stay; code that only runs goes when it ends.
    Chunk* code = chunk.get();
    std::unique_ptr<Chunk> runsOnce;
    if (code->procs.empty() && code->classes.empty()) runsOnce = std::move(chunk);
    else {
        keepChunk(std::move(chunk));
        releaseReplacedChunks();
    }

    size_t base = sp;
    try {
        push(Value());
        if (enclosing) pushCallVariables(code->topLevel);
        return runFrame(code->topLevel, enclosing ? frame->me : nullptr, base, code->value.get(),
                        enclosing ? frame->call : nullptr);
    } catch (const RaisedError& e) {
        // An error in the text itself counts at the statement that runs it:
        // the text has no lines of the script to show.
        popTo(base);
        if (e.chunk != code) throw;
        throw asScriptError(e);
    } catch (Interrupted& stop) {
        popTo(base);
        if (stop.error.chunk == code) {
            stop.error.line = -1;
            stop.error.column = -1;
            stop.error.chunk = nullptr;
        }
        throw;
    } catch (...) {
        popTo(base);
        throw;
    }
}

void Runtime::pushCallVariables(const ProcDecl& text) {
    const ProcDecl& outer = *frame->proc;
    for (int i = 0; i < outer.frameSize; ++i) push(Value::reference(&frame->locals[i].deref()));
    Frame& call = *frame->call;
    if (!call.executed) call.executed = std::make_unique<ExecutedLocals>();
    ExecutedLocals& kept = *call.executed;
    const int before = static_cast<int>(kept.values.size());
    for (Value& v : kept.values) push(Value::reference(&v));
    // Slots from here on are the text's own: its named variables join the
    // call's, hidden slots (With, For Each) stay the text's.
    const int ownStart = 1 + outer.frameSize + before;
    std::vector<Value*> own(static_cast<size_t>(text.frameSize - ownStart), nullptr);
    for (const auto& [name, slot] : text.locals) {
        if (slot < ownStart) continue;
        kept.memory.add(*memory, sizeof(Value) + sizeof(std::pair<const std::string, size_t>) + 2 * sizeof(void*) +
                                     name.capacity() + kBlockOverhead);
        kept.positions.emplace(name, kept.values.size());
        own[static_cast<size_t>(slot - ownStart)] = &kept.values.emplace_back();
    }
    for (Value* v : own) push(v ? Value::reference(v) : Value());
}

namespace {

// What GetRef answers: calling it (its default member) calls the procedure.
class ProcedureRef : public Object {
public:
    explicit ProcedureRef(int id) : id_(id) {}

    std::string_view typeName() const override { return "Object"; }
    const void* memberTableKey() const override { return &kCallMember; }
    int findMember(std::string_view) const override { return -1; }
    int defaultMember() const override { return kCallMember; }
    Value invoke(Runtime& rt, int, Access access, Args args) override {
        if (access != Access::Get) throw ScriptError(err::IllegalAssignment);
        // By id: the body ExecuteGlobal put in its place since is the one called.
        return rt.callWithValues(*rt.procs[static_cast<size_t>(id_)], nullptr, args);
    }

private:
    static constexpr int kCallMember = 0;
    int id_;
};

Value evalFn(Runtime& rt, Args a) {
    return rt.runCode(a[0].toString(), Runtime::CodeKind::Expression, false);
}

Value executeFn(Runtime& rt, Args a) {
    rt.runCode(a[0].toString(), Runtime::CodeKind::Statements, false);
    return Value();
}

Value executeGlobalFn(Runtime& rt, Args a) {
    rt.runCode(a[0].toString(), Runtime::CodeKind::Statements, true);
    return Value();
}

Value getRefFn(Runtime& rt, Args a) {
    const ProcDecl* proc = rt.procedureNamed(toLower(a[0].toString()));
    if (!proc) throw ScriptError(err::InvalidCall);
    return Value(Ref<Object>(new ProcedureRef(proc->id)));
}

}  // namespace

void addCodeBuiltins(std::vector<Builtin>& t) {
    t.insert(t.end(), {
        {"Eval", 1, 1, evalFn},
        {"Execute", 1, 1, executeFn, Builtin::StatementOnly},
        {"ExecuteGlobal", 1, 1, executeGlobalFn, Builtin::StatementOnly},
        {"GetRef", 1, 1, getRefFn},
    });
}

}  // namespace vbs::detail
