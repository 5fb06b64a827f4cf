// The VBScript interpreter: one instance per script.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vbscript/error.h"
#include "vbscript/object.h"
#include "vbscript/value.h"

namespace vbs {

// A Sub or Function declared at the top level of a loaded text.
struct ProcedureInfo {
    int id = -1;             // for Interpreter::call
    std::string name;        // as declared (case kept)
    bool isFunction = false;
    int parameterCount = 0;
};

// Creates a fresh object for CreateObject(progId).
using ObjectFactory = std::function<Ref<Object>()>;

class Interpreter {
public:
    Interpreter();
    ~Interpreter();
    Interpreter(const Interpreter&) = delete;
    Interpreter& operator=(const Interpreter&) = delete;

    // --- Set up before loading ---------------------------------------------
    // CreateObject(progId) (any case) calls `factory`. "Scripting.Dictionary"
    // is built in.
    void registerProgId(std::string_view progId, ObjectFactory factory);
    // Receives every compile and run-time error that ends a load or a call.
    void setErrorHandler(std::function<void(const ErrorInfo&)> handler);
    // Receives MsgBox and InputBox prompts (they never block); one text per call.
    void setOutput(std::function<void(std::string_view)> output);
    // Polled every `period` loop iterations and procedure calls; answering
    // true ends the running script with a run-time error (code
    // err::Interrupted) that On Error Resume Next does not catch.
    void setInterruptCheck(std::function<bool()> shouldStop, uint32_t period = 4096);
    // What the script's strings, arrays and objects may take together:
    // kMaxScriptMemory unless set. Tests lower it.
    void setMemoryLimit(size_t bytes);
    // What they take now.
    size_t memoryUsed() const;

    // --- Scripts -------------------------------------------------------------
    // Compiles `text`, adds its Subs, Functions, Classes and globals to the
    // script, then runs its top-level code. Several texts may be loaded in
    // turn (a host prefix, then the user's file); later texts see what the
    // earlier ones declared. Error lines count from `firstLine` for the first
    // line of `text`: a host that puts an N-line prefix in front of the
    // user's file passes 1 - N to get line numbers of the user's file.
    // CR, LF and CR LF all end a line. Option Explicit, as in VBScript, is
    // accepted only as the first statement of a text (so a user's file that
    // starts with it is loaded as a text of its own, after the prefix).
    // Returns false on a compile error (nothing of the text is kept) or a
    // run-time error (what ran stays).
    bool load(std::string_view text, int firstLine = 1);

    // The constants, Subs, Functions and classes loaded so far may not be
    // declared again: a later text that does is refused with the compile
    // error "Name redefined" at its line (a host's prefix and the user's file
    // then behave as one script).
    void sealDeclarations();

    // Subs and Functions of all loaded texts, in declaration order.
    const std::vector<ProcedureInfo>& procedures() const;
    // Id of a procedure by name; exact case when `caseSensitive`.
    std::optional<int> findProcedure(std::string_view name, bool caseSensitive = false) const;

    // Calls a Sub or Function. Missing arguments are Empty; extra ones are
    // an error. Arguments are passed by value. Returns false after a
    // run-time error (reported to the error handler and in lastError()).
    bool call(int procedureId, std::span<const Value> args = {}, Value* result = nullptr);

    // The last error of load or call, if the last one failed.
    const std::optional<ErrorInfo>& lastError() const;

    // Value of a global variable (any case); Empty when there is none.
    Value global(std::string_view name) const;

private:
    std::unique_ptr<detail::Runtime> rt_;
};

}  // namespace vbs
