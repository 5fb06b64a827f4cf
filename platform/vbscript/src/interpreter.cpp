// Loading texts, calls from the host and error reports.
#include "vbscript/interpreter.h"

#include <algorithm>

#include "compile_error.h"
#include "conversions.h"
#include "dictionary.h"
#include "err_object.h"
#include "lexer.h"
#include "parser.h"
#include "regexp.h"
#include "runtime.h"
#include "vbscript/output_text.h"

namespace vbs::detail {

Runtime::Runtime() : stack(new Value[kStackSize]), err(new ErrObject) {
    // Keys are in lower case because createObject() lowers the name before its lookup.
    progIds["scripting.dictionary"] = [] { return Ref<Object>(new Dictionary); };
    progIds["vbscript.regexp"] = [] { return newRegExp(); };
}

Runtime::~Runtime() {
    // Objects released from here on must not run script code.
    alive.reset();
    // Globals and stack values are released here, in the body, while the other members still exist
    // for any object that is destroyed along the way.
    globals.clear();
    popTo(0);
}

// Single exit for errors going to the host. The stored copy and the one the handler gets are the
// same, already converted text.
void Runtime::report(ErrorInfo info) {
    // The description may carry the script's text (Err.Raise), the line a file's bytes.
    info.description = outputText(info.description);
    info.sourceLine = outputText(info.sourceLine);
    // Stored before the handler runs, so the handler can also read it through lastError().
    lastError = info;
    if (errorHandler) errorHandler(*lastError);
}

ErrorInfo Runtime::toErrorInfo(const RaisedError& e) const {
    ErrorInfo info;
    info.kind = ErrorKind::Runtime;
    info.code = e.code;
    info.description = e.name.empty() ? e.description : e.description + ": '" + e.name + "'";
    if (e.chunk && e.line >= 0) {
        info.line = e.chunk->firstLine + e.line;
        info.column = e.column;
        if (static_cast<size_t>(e.line) < e.chunk->lines.size()) info.sourceLine = e.chunk->lines[e.line];
    }
    return info;
}

// Takes the chunk from the current frame, so it has to be called while the failing procedure's
// frame is still in place. Outside any frame the chunk is null and toErrorInfo() gives no line.
RaisedError Runtime::raised(const ScriptError& e, int line, int column) const {
    return RaisedError{e.code(), e.description(), e.source(), line, column, frame && frame->proc ? frame->proc->chunk : nullptr,
                       e.helpFile(), e.helpContext(), e.name()};
}

void Runtime::pollInterrupt() {
    // Restarted before the check, so the next one is a full period away even if this one throws.
    interruptCountdown = interruptPeriod;
    if (interruptCheck && interruptCheck()) {
        ScriptError e(err::Interrupted);
        // Interrupted is a type that resumable() does not catch, so On Error Resume Next cannot
        // swallow it. The line of -1 lets the innermost execBlock() fill in its statement's
        // position.
        throw Interrupted{RaisedError{e.code(), e.description(), e.source(), -1, -1, nullptr}};
    }
}

std::unique_ptr<Chunk> Runtime::newChunk(std::string_view text, int firstLine) const {
    auto chunk = std::make_unique<Chunk>();
    chunk->firstLine = firstLine;
    for (std::string_view line : splitLines(text)) chunk->lines.emplace_back(line);
    // A raw pointer back to the owner. It stays valid because the chunk lives on the heap and
    // keepChunk() moves only the unique_ptr.
    chunk->topLevel.chunk = chunk.get();
    chunk->topLevel.name = "<global>";
    return chunk;
}

Chunk& Runtime::keepChunk(std::unique_ptr<Chunk> chunk) {
    Chunk& c = *chunks.emplace_back(std::move(chunk));
    for (auto& proc : c.procs) {
        ProcedureInfo info{proc->id, proc->name, proc->kind == ProcKind::Function,
                           static_cast<int>(proc->params.size())};
        // A redefinition spelt as before takes its entry; one spelt otherwise
        // is listed too, so that a host looking the name up as written finds it.
        auto same = std::find_if(procInfos.begin(), procInfos.end(),
                                 [&](const ProcedureInfo& p) { return p.id == info.id && p.name == info.name; });
        if (same != procInfos.end()) *same = std::move(info);
        else procInfos.push_back(std::move(info));
    }
    return c;
}

// Frees chunks whose procedures have all been replaced. If a chunk declared A and B and only A was
// redefined, it stays, because procs still points to its B. Chunks that declare classes or are
// still running stay too.
void Runtime::releaseReplacedChunks() {
    if (terminating > 0) return;
    std::erase_if(chunks, [this](const std::unique_ptr<Chunk>& c) {
        // The empty test is needed because none_of() is true for an empty list, which would drop
        // chunks that hold only top-level code.
        if (c->procs.empty() || !c->classes.empty() || c->running > 0) return false;
        return std::none_of(c->procs.begin(), c->procs.end(),
                            [this](const auto& p) { return procs[static_cast<size_t>(p->id)] == p.get(); });
    });
}

// Compiles a text and runs its top-level code. Both kinds of failure are reported and return
// false, but they differ in what remains: a text that does not compile is not kept, while one that
// fails as it runs has already been kept and its procedures listed.
bool Runtime::load(std::string_view text, int firstLine) {
    lastError.reset();
    std::unique_ptr<Chunk> chunk = newChunk(text, firstLine);
    try {
        parseChunk(tokenize(text), *chunk);
        compileChunk(*this, *chunk);
    } catch (const CompileError& e) {
        ErrorInfo info;
        info.kind = ErrorKind::Compile;
        info.code = e.code;
        info.description = e.text();
        info.line = firstLine + e.line;
        info.column = e.column;
        // An error past the last line, as at the end of the text, has no source line to show.
        if (static_cast<size_t>(e.line) < chunk->lines.size()) info.sourceLine = chunk->lines[e.line];
        report(std::move(info));
        return false;
    }
    Chunk& c = keepChunk(std::move(chunk));
    size_t base = sp;
    char top;
    // Marks the native stack only at the outermost entry. If a host callback loads more text while
    // a script runs, the first mark stays, so the depth is still measured from the start.
    if (depth == 0) stackTop = &top;
    try {
        push(Value());
        runFrame(c.topLevel, nullptr, base);
    } catch (const RaisedError& e) {
        report(toErrorInfo(e));
        return false;
    } catch (const Interrupted& i) {
        report(toErrorInfo(i.error));
        return false;
    } catch (const ScriptError& e) {
        // Errors inside statements arrive as RaisedError with a position. A bare ScriptError comes
        // from outside any statement, hence -1.
        report(toErrorInfo(raised(e, -1, -1)));
        return false;
    }
    return true;
}

// The id is an index into procs. Too few arguments are padded and too many are refused: a
// procedure with three parameters accepts two values but not four.
bool Runtime::callFromHost(int id, std::span<const Value> args, Value* result) {
    lastError.reset();
    if (id < 0 || static_cast<size_t>(id) >= procs.size()) {
        report(toErrorInfo(raised(ScriptError(err::SubNotDefined), -1, -1)));
        return false;
    }
    const ProcDecl& proc = *procs[id];
    if (args.size() > proc.params.size()) {
        report(toErrorInfo(raised(ScriptError(err::WrongArgumentCount), -1, -1)));
        return false;
    }
    size_t base = sp;
    char top;
    if (depth == 0) stackTop = &top;
    try {
        Value v = callWithValues(proc, nullptr, args, /*padMissing=*/true);
        // Written only on success, so after a failure the caller's value is unchanged.
        if (result) *result = std::move(v);
    } catch (const RaisedError& e) {
        // Drops what the failed call left on the value stack. This comes before report(), so the
        // error handler runs with the stack back at its height from before the call.
        popTo(base);
        report(toErrorInfo(e));
        return false;
    } catch (const Interrupted& i) {
        popTo(base);
        report(toErrorInfo(i.error));
        return false;
    } catch (const ScriptError& e) {
        popTo(base);
        report(toErrorInfo(raised(e, -1, -1)));
        return false;
    }
    return true;
}

// Expects a name already in lower case. Null means the name is unknown or belongs to something
// other than a procedure.
const ProcDecl* Runtime::procedureNamed(const std::string& lowerName) const {
    auto it = globalNames.find(lowerName);
    if (it == globalNames.end() || it->second.kind != GlobalEntry::Procedure) return nullptr;
    return procs[static_cast<size_t>(it->second.index)];
}

const ClassDecl* Runtime::classNamed(const std::string& lowerName) const {
    auto it = globalNames.find(lowerName);
    if (it == globalNames.end() || it->second.kind != GlobalEntry::Class) return nullptr;
    return classes[static_cast<size_t>(it->second.index)];
}

Ref<Object> Runtime::createObject(std::string_view progId) {
    auto it = progIds.find(toLower(progId));
    if (it == progIds.end())
        throw ScriptError::naming(err::CannotCreateObject, std::string(progId));
    Ref<Object> obj = it->second();
    // A factory may return null to refuse. That error carries no name, unlike the one for an
    // unknown progId.
    if (!obj) throw ScriptError(err::CannotCreateObject);
    return obj;
}

void Runtime::write(std::string_view text) {
    // Without an output function the text is dropped silently.
    if (output) output(outputText(text));
}

}  // namespace vbs::detail

namespace vbs {

Interpreter::Interpreter() : rt_(std::make_unique<detail::Runtime>()) {}
Interpreter::~Interpreter() = default;

void Interpreter::registerProgId(std::string_view progId, ObjectFactory factory) {
    // Registering a name again replaces its factory, including the two that Runtime's constructor
    // adds.
    rt_->progIds[detail::toLower(progId)] = std::move(factory);
}

void Interpreter::setErrorHandler(std::function<void(const ErrorInfo&)> handler) { rt_->errorHandler = std::move(handler); }
void Interpreter::setOutput(std::function<void(std::string_view)> output) { rt_->output = std::move(output); }

void Interpreter::setInterruptCheck(std::function<bool()> shouldStop, uint32_t period) {
    rt_->interruptCheck = std::move(shouldStop);
    // A period of 0 counts as 1. The countdown is restarted as well, so the new period applies at
    // once and not after the old one has run out.
    rt_->interruptPeriod = period == 0 ? 1 : period;
    rt_->interruptCountdown = rt_->interruptPeriod;
}

void Interpreter::setMemoryLimit(size_t bytes) { rt_->memory->setLimit(bytes); }
size_t Interpreter::memoryUsed() const { return rt_->memory->used(); }

bool Interpreter::load(std::string_view text, int firstLine) { return rt_->load(text, firstLine); }

const std::vector<ProcedureInfo>& Interpreter::procedures() const { return rt_->procInfos; }

std::optional<int> Interpreter::findProcedure(std::string_view name, bool caseSensitive) const {
    const auto& infos = rt_->procInfos;
    // Searches from the last entry back, so when spellings that differ only in case are both
    // listed, the later one wins a search that ignores case.
    for (auto it = infos.rbegin(); it != infos.rend(); ++it)
        if (caseSensitive ? it->name == name : detail::equalsIgnoreCase(it->name, name)) return it->id;
    return std::nullopt;
}

bool Interpreter::call(int procedureId, std::span<const Value> args, Value* result) {
    return rt_->callFromHost(procedureId, args, result);
}

const std::optional<ErrorInfo>& Interpreter::lastError() const { return rt_->lastError; }

// Seals the constants, procedures and classes known at this moment. Variables are left out, and
// names declared later are not covered unless this is called again.
void Interpreter::sealDeclarations() {
    for (const auto& [lower, entry] : rt_->globalNames)
        if (entry.kind == detail::GlobalEntry::Constant || entry.kind == detail::GlobalEntry::Procedure ||
            entry.kind == detail::GlobalEntry::Class)
            rt_->sealedNames.insert(lower);
}

// Returns an empty Value for an unknown name and also for a procedure or class, so the result
// alone does not tell these from a variable that was never assigned.
Value Interpreter::global(std::string_view name) const {
    auto it = rt_->globalNames.find(detail::toLower(name));
    if (it == rt_->globalNames.end()) return {};
    if (it->second.kind == detail::GlobalEntry::Variable) return rt_->globals[it->second.index];
    if (it->second.kind == detail::GlobalEntry::Constant) return it->second.constant;
    return {};
}

}  // namespace vbs
