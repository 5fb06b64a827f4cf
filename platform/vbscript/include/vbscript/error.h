// Script errors: what a failing statement raises and what the host is told.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace vbs {

// VBScript's run-time error numbers used by the interpreter and its objects.
namespace err {
inline constexpr int32_t InvalidCall = 5;           // "Invalid procedure call or argument"
inline constexpr int32_t Overflow = 6;
inline constexpr int32_t OutOfMemory = 7;
inline constexpr int32_t SubscriptOutOfRange = 9;
inline constexpr int32_t ArrayFixed = 10;           // "This array is fixed or temporarily locked"
inline constexpr int32_t DivisionByZero = 11;
inline constexpr int32_t TypeMismatch = 13;
inline constexpr int32_t OutOfStackSpace = 28;
inline constexpr int32_t SubNotDefined = 35;
inline constexpr int32_t ObjectNotSet = 91;         // "Object variable not set"
inline constexpr int32_t InvalidUseOfNull = 94;
inline constexpr int32_t ObjectRequired = 424;
inline constexpr int32_t CannotCreateObject = 429;  // "ActiveX component can't create object"
inline constexpr int32_t NoSuchMember = 438;        // "Object doesn't support this property or method"
inline constexpr int32_t WrongArgumentCount = 450;
inline constexpr int32_t NotACollection = 451;
inline constexpr int32_t KeyExists = 457;
inline constexpr int32_t UnsupportedType = 458;     // "Variable uses an Automation type not supported in VBScript"
inline constexpr int32_t VariableUndefined = 500;
inline constexpr int32_t IllegalAssignment = 501;
inline constexpr int32_t ClassNotDefined = 506;
inline constexpr int32_t ElementNotFound = 32811;
// Not a VBScript number: the host's interrupt check asked to stop.
inline constexpr int32_t Interrupted = 0x7FFF0001;
}  // namespace err

// VBScript's usual description of an error number ("Type mismatch", ...).
// Unknown numbers give "Unknown runtime error".
std::string describeError(int32_t code);

// Raised by the interpreter, its built-ins and host callbacks for a run-time
// error. A host callback throws it to fail the script's statement; `On Error
// Resume Next` in the script catches it like any other run-time error.
class ScriptError : public std::runtime_error {
public:
    explicit ScriptError(int32_t code) : ScriptError(code, describeError(code)) {}
    ScriptError(int32_t code, const std::string& description, std::string source = "Microsoft VBScript runtime error")
        : std::runtime_error(description), code_(code), description_(description), source_(std::move(source)) {}
    // An error about a named variable, member, class or ProgID. The name is
    // not part of the description (Err.Description); the host's message shows
    // it after the description.
    static ScriptError naming(int32_t code, std::string name) {
        ScriptError e(code);
        e.name_ = std::move(name);
        return e;
    }
    int32_t code() const noexcept { return code_; }
    // The whole description; what() ends at a NUL the script's text may hold.
    const std::string& description() const noexcept { return description_; }
    const std::string& source() const noexcept { return source_; }
    const std::string& name() const noexcept { return name_; }
    // Err.Raise's help file and context, kept for Err.HelpFile and Err.HelpContext.
    const std::string& helpFile() const noexcept { return helpFile_; }
    int32_t helpContext() const noexcept { return helpContext_; }
    ScriptError& withHelp(std::string file, int32_t context) {
        helpFile_ = std::move(file);
        helpContext_ = context;
        return *this;
    }

private:
    int32_t code_;
    std::string description_;
    std::string source_;
    std::string name_;
    std::string helpFile_;
    int32_t helpContext_ = 0;
};

enum class ErrorKind { Compile, Runtime };

// What the host's error callback receives. Positions are 1-based and counted
// from the `firstLine` given to Interpreter::load; -1 when unknown.
struct ErrorInfo {
    ErrorKind kind = ErrorKind::Runtime;
    int32_t code = 0;           // VBScript number: 1002 "Syntax error", 13 "Type mismatch", ...
    std::string description;    // e.g. "Expected 'End'", "Variable is undefined: 'x'" (with the name)
    int line = -1;
    int column = -1;
    std::string sourceLine;     // text of that line, without its line end
};

}  // namespace vbs
