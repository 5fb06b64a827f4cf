// The interpreter's inside: loaded code, globals, the value stack and the
// execution of statements and expressions.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ast.h"
#include "vbscript/error.h"
#include "vbscript/interpreter.h"
#include "vbscript/object.h"

namespace vbs::detail {

class ClassInstance;
class ErrObject;

// A run-time error on its way out, with the position of the innermost
// statement that raised it.
struct RaisedError {
    int32_t code;
    std::string description;
    std::string source;
    int line;     // 0-based line of `chunk`
    int column;
    const Chunk* chunk;
    std::string helpFile = {};
    int32_t helpContext = 0;
    std::string name = {};  // named variable or member, shown after the description
};

// The error as the script's Err sees it, to raise again elsewhere.
ScriptError asScriptError(const RaisedError& e);

// The host's interrupt check answered stop: not catchable by the script.
struct Interrupted {
    RaisedError error;
};

// Keeps a chunk from being freed while its code runs.
class ChunkInUse {
public:
    explicit ChunkInUse(Chunk* chunk) : chunk_(chunk) { ++chunk_->running; }
    ~ChunkInUse() { --chunk_->running; }
    ChunkInUse(const ChunkInUse&) = delete;
    ChunkInUse& operator=(const ChunkInUse&) = delete;

private:
    Chunk* chunk_;
};

enum class Flow : uint8_t { Normal, ExitDo, ExitFor, ExitProc };

// Variables that text run by Execute inside a procedure creates. They are
// locals of that procedure's call from then on: its later Execute and Eval
// texts see them, and they end with the call.
struct ExecutedLocals {
    std::unordered_map<std::string, size_t> positions;  // lower name → index in values
    std::deque<Value> values;  // stable: the frames of later texts refer to them
    MemoryCharge memory;
};

struct Frame {
    Value* locals = nullptr;
    ClassInstance* me = nullptr;
    const ProcDecl* proc = nullptr;
    bool resumeNext = false;
    // The procedure call the code belongs to: this frame, or for text run by
    // Execute or Eval inside a procedure, that procedure's frame.
    Frame* call = nullptr;
    std::unique_ptr<ExecutedLocals> executed;  // a call's, once Execute created a variable
};

struct GlobalEntry {
    enum Kind : uint8_t { Variable, Constant, Procedure, Class } kind = Variable;
    int index = 0;  // global slot, procedure id or class index
    Value constant;
};

// Rnd's state: VBScript's 24-bit linear congruential generator.
struct RndState {
    uint32_t seed = 0x50000;
    double last = 0x50000 / 16777216.0;  // Rnd(0) before any Rnd
};

class Runtime {
public:
    Runtime();
    ~Runtime();

    // --- Host setup ----------------------------------------------------------
    std::unordered_map<std::string, ObjectFactory> progIds;  // lower-case ProgID
    std::function<void(const ErrorInfo&)> errorHandler;
    std::function<void(std::string_view)> output;
    std::function<bool()> interruptCheck;
    uint32_t interruptPeriod = 4096;
    uint32_t interruptCountdown = 4096;

    // --- Loaded code -----------------------------------------------------------
    std::vector<std::unique_ptr<Chunk>> chunks;
    std::unordered_map<std::string, GlobalEntry> globalNames;  // lower name
    std::deque<Value> globals;           // stable addresses for ByRef
    std::vector<ProcDecl*> procs;        // script-level Subs and Functions by id
    std::vector<ProcedureInfo> procInfos;
    std::vector<ClassDecl*> classes;
    std::optional<ErrorInfo> lastError;
    // Constants and procedures a later text may not declare again (lower names).
    std::unordered_set<std::string> sealedNames;

    // What the script's values take; every string, array and object it makes
    // is charged here. Scripts get kMaxScriptMemory, tests less.
    Ref<MemoryBudget> memory = makeRef<MemoryBudget>(kMaxScriptMemory);
    // `v` charged to the budget when it is new (see Value::charge).
    Value counted(Value v) {
        v.charge(*memory);
        return v;
    }

    // --- Execution state -------------------------------------------------------
    static constexpr size_t kStackSize = 1 << 16;
    static constexpr int kMaxDepth = 1000;
    // A script asking for more array elements gets "Out of memory" instead.
    static constexpr int64_t kMaxArrayElements = static_cast<int64_t>(kMaxScriptSize);
    // C++ stack a running script may use, whatever its depth in calls. The
    // address checker's red zones make every frame several times larger.
#if defined(__SANITIZE_ADDRESS__)
    static constexpr size_t kMaxStackBytes = 6u << 20;
#else
    static constexpr size_t kMaxStackBytes = 2u << 20;
#endif
    const char* stackTop = nullptr;  // set when the host enters the script
    std::unique_ptr<Value[]> stack;
    size_t sp = 0;
    int depth = 0;
    Frame* frame = nullptr;
    Ref<ErrObject> err;
    RndState rnd;
    // GetLocale and SetLocale: US English unless the script sets another.
    static constexpr int32_t kDefaultLocale = 1033;
    int32_t locale = kDefaultLocale;
    // Class_Terminate may run while an error that points into a chunk is on
    // its way out: no chunk is freed then.
    int terminating = 0;
    // Script objects check it before running Class_Terminate.
    std::shared_ptr<int> alive = std::make_shared<int>(0);

    bool load(std::string_view text, int firstLine);
    // A text's chunk before it is parsed, and one the runtime keeps for good.
    std::unique_ptr<Chunk> newChunk(std::string_view text, int firstLine) const;
    Chunk& keepChunk(std::unique_ptr<Chunk> chunk);
    // Frees the kept chunks whose procedures ExecuteGlobal has all replaced,
    // once none of their code runs, so that redefining grows nothing.
    void releaseReplacedChunks();
    // Execute, ExecuteGlobal and Eval: compiles `text` and runs it in the
    // current procedure's scope, or in the global one when `global` (or when
    // no procedure runs). An expression gives its value.
    enum class CodeKind : uint8_t { Statements, Expression };
    Value runCode(std::string_view text, CodeKind kind, bool global);
    bool inGlobalScope() const;
    // The procedure or class a global name stands for now (ExecuteGlobal may
    // have declared it after the code asking was compiled); null when none.
    const ProcDecl* procedureNamed(const std::string& lowerName) const;
    const ClassDecl* classNamed(const std::string& lowerName) const;
    void checkStackRoom() const;
    bool callFromHost(int id, std::span<const Value> args, Value* result);

    // Statements.
    Flow execBlock(const Block& block);
    Flow exec(const Stmt& s);
    // The larger statements, kept out of exec so that its frame stays small.
    Flow execDim(const Stmt& s);
    Flow execErase(const Stmt& s);
    Flow execSelect(const Stmt& s);
    Flow execFor(const Stmt& s);
    Flow execForEach(const Stmt& s);
    Flow bodyOnce(const Stmt& s);
    Flow execDo(const Stmt& s);
    Flow execWith(const Stmt& s);

    // Expressions.
    Value eval(const Expr& e);
    bool condition(const Expr& e);  // If/While test: Null counts as False
    // Runs `f` (a block header's test). An error it raises, also from a
    // procedure it calls, goes to Err under On Error Resume Next and the
    // answer is false; without it the error goes on.
    template <class F>
    bool resumable(F&& f);
    void recordError(const ScriptError& e);

    // Calls. The frame of a script procedure starts at `base`: slot 0 the
    // result, then the arguments; the callee adds its locals.
    Value callProcedure(const ProcDecl& proc, ClassInstance* me, const std::vector<ExprPtr>& args);
    // callProcedure when an array element is passed to a ByRef parameter.
    Value callWithElements(const ProcDecl& proc, ClassInstance* me, const std::vector<ExprPtr>& args);
    // Missing arguments are Empty when `padMissing`, else an error.
    Value callWithValues(const ProcDecl& proc, ClassInstance* me, Args args, bool padMissing = false);
    // Runs `proc`'s body in a frame at `base`; given `value`, evaluates it
    // into the result slot instead (Eval). Text run inside a procedure names
    // the frame of that procedure's call as `call`.
    Value runFrame(const ProcDecl& proc, ClassInstance* me, size_t base, const Expr* value = nullptr,
                   Frame* call = nullptr);
    // Pushes the start of the frame of text run inside the current procedure:
    // references to the procedure's slots, to the variables earlier texts of
    // the call created, and to the text's own, which the call keeps.
    void pushCallVariables(const ProcDecl& text);
    Value callBuiltin(const Expr& e);
    Value invokeMember(const Value& objectValue, const Expr& site, Access access, const Value* assigned);
    int memberId(Object* obj, const Expr& site);
    // `x = obj` without Set and objects in arithmetic: the default member's value.
    Value defaultValue(const Value& v);
    // Gives `a` the dimensions its bound expressions ask for, every element
    // Empty, charged to the budget.
    void sizeArray(ArrayData& a, const std::vector<ExprPtr>& bounds);
    // An array without elements (Dim a()).
    Value emptyArray();
    // The array `x` holds, copied first when it is shared: arrays are values,
    // and writing one must not change another variable's.
    ArrayData& writableArray(Value& x);
    // Where a(indexes) stands among the array's items; out of range is an error.
    static size_t elementPosition(const ArrayData& a, Args indexes);
    // a(args) on a value: array element or the object's default member.
    Value indexValue(const Value& v, Args indexes);
    Value indexWithExprs(const Value& v, const std::vector<ExprPtr>& args);
    // Evaluates arguments onto the value stack; returns where they start.
    size_t pushArgs(const std::vector<ExprPtr>& args);
    Args argsFrom(size_t base) const { return Args(stack.get() + base, sp - base); }
    Value* variable(const Expr& e);  // the storage of a resolved variable, following references

    // Assignments.
    void assign(const Expr& target, Value value, bool isSet);
    void assignIndexed(Value& var, Args indexes, Value value, bool isSet);

    // Objects.
    Value newInstance(const Expr& e);
    void runTerminate(ClassInstance& obj) noexcept;
    Ref<Object> createObject(std::string_view progId);
    void write(std::string_view text);

    // Value stack.
    void push(Value v) {
        if (sp >= kStackSize) throw ScriptError(err::OutOfStackSpace);
        stack[sp++] = std::move(v);
    }
    void popTo(size_t base) {
        while (sp > base) stack[--sp] = Value();
    }

    void poll() {
        if (--interruptCountdown == 0) pollInterrupt();
    }
    void pollInterrupt();

    ErrorInfo toErrorInfo(const RaisedError& e) const;
    void report(ErrorInfo info);
    RaisedError raised(const ScriptError& e, int line, int column) const;
};

// Built-in functions and constants.
using BuiltinFn = Value (*)(Runtime& rt, Args args);
struct Builtin {
    enum Flags : uint8_t {
        KeepsObjects = 1,  // gets objects as they are, not their default values
        Conversion = 2,    // CInt, CStr ...: refused as a statement (458)
        StatementOnly = 4, // Randomize: refused as a value (13)
    };
    Builtin(const char* n, int lo, int hi, BuiltinFn f, uint8_t fl = 0)
        : name(n), minArgs(lo), maxArgs(hi), fn(f), flags(fl) {}
    const char* name;
    int minArgs;
    int maxArgs;
    BuiltinFn fn;
    uint8_t flags;
};
const Builtin* findBuiltin(std::string_view lowerName);
const Value* findConstant(std::string_view lowerName);

// Compiles a parsed chunk against the runtime's names; throws CompileError.
void compileChunk(Runtime& rt, Chunk& chunk);

}  // namespace vbs::detail
