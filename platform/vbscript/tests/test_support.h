// Runs script texts in an interpreter and collects what they print.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vbscript/vbscript.h"

namespace vbs::testing {

struct RunResult {
    bool ok = false;
    std::string output;                 // Print lines joined with "\n"
    std::vector<ErrorInfo> errors;
};

// Loads `script` after a one-line prefix that defines Print (which the
// script sees as line 0); `interp` may come with host objects registered.
RunResult run(const std::string& script, Interpreter* interp = nullptr);

// Value of one expression, as CStr/TypeName texts: "TypeName:value".
std::string evalText(const std::string& expression);

// One row of a table of expressions and the values they give.
struct EvalCase {
    const char* expression;
    const char* expected;  // "TypeName:value", or "error N"
};

// Checks the row's expression against its expected evalText.
void expectEval(const EvalCase& row);

// One row of a table of failing scripts: the error each must report.
struct ErrorCase {
    const char* script;
    int code;
    const char* description;
    int line;
    int column;
    const char* sourceLine;
};

// One row of a table of scripts and what they print; `name` names the case.
struct ScriptCase {
    const char* name;
    const char* script;
    const char* output;
};

// Runs the row's script: it must succeed and print the row's output.
void expectOutput(const ScriptCase& row);

// The row's name, for INSTANTIATE_TEST_SUITE_P.
template <class Row>
std::string caseName(const ::testing::TestParamInfo<Row>& info) { return info.param.name; }

// Checks every field of `reported` against the row, naming the script on failure.
void expectError(const ErrorInfo& reported, ErrorKind kind, const ErrorCase& expected);

}  // namespace vbs::testing
