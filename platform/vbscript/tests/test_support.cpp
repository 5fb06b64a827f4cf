/*
 * Runs a script in an interpreter that has a printing object installed, gathers its output and
 * errors in one RunResult, and compares these with table rows. The value and output checks go
 * through run, which installs its hooks before loading anything; expectError only compares an
 * error that the caller already holds.
 */
#include "test_support.h"

#include <gtest/gtest.h>

namespace vbs::testing {

namespace {
class Printer : public HostObject {
public:
    using HostObject::HostObject;
    std::string* sink = nullptr;
};
}  // namespace

RunResult run(const std::string& script, Interpreter* given) {
    Interpreter local;
    Interpreter& vb = given ? *given : local;
    RunResult result;
    auto cls = HostClassOf<Printer>("Printer")
                   .method("Line",
                           [](Printer& p, Args a) {
                               // The separator goes in front of text, so printing a and then b
                               // gives "a\nb" with no newline at the end.
                               if (!p.sink->empty()) *p.sink += '\n';
                               *p.sink += a[0].isNull() ? std::string("Null") : a[0].toString();
                               return Value();
                           })
                   .share();
    vb.registerProgId("Test.Printer", [cls, &result] {
        auto* p = new Printer(cls);
        p->sink = &result.output;
        return Ref<Object>(p);
    });
    vb.setErrorHandler([&result](const ErrorInfo& e) { result.errors.push_back(e); });
    vb.setOutput([&result](std::string_view s) {
        if (!result.output.empty()) result.output += '\n';
        result.output += s;
    });
    // Colons keep the prefix on a single line, numbered 0, so it takes no line number from the
    // script.
    bool prefixOk = vb.load("Set Printer_ = CreateObject(\"Test.Printer\") : Sub Print(x) : Printer_.Line x : End Sub", 0);
    // The script is not loaded when the prefix fails.
    result.ok = prefixOk && vb.load(script);
    return result;
}

std::string evalText(const std::string& expression) {
    RunResult r = run("Dim v_\nv_ = " + expression + "\nPrint TypeName(v_) & \":\" & v_");
    // A failure that reported no error gives "error 0".
    if (!r.ok) return "error " + std::to_string(r.errors.empty() ? 0 : r.errors[0].code);
    return r.output;
}

void expectEval(const EvalCase& row) {
    EXPECT_EQ(evalText(row.expression), row.expected) << row.expression;
}

void expectOutput(const ScriptCase& row) {
    RunResult r = run(row.script);
    // ASSERT_TRUE leaves this function on failure, so output is compared only after a successful
    // run.
    ASSERT_TRUE(r.ok) << row.name << ": " << (r.errors.empty() ? "" : r.errors[0].description) << " line "
                      << (r.errors.empty() ? 0 : r.errors[0].line);
    EXPECT_EQ(r.output, row.output) << row.name;
}

void expectError(const ErrorInfo& reported, ErrorKind kind, const ErrorCase& expected) {
    EXPECT_EQ(reported.kind, kind) << expected.script;
    EXPECT_EQ(reported.code, expected.code) << expected.script;
    EXPECT_EQ(reported.description, expected.description) << expected.script;
    EXPECT_EQ(reported.line, expected.line) << expected.script;
    EXPECT_EQ(reported.column, expected.column) << expected.script;
    EXPECT_EQ(reported.sourceLine, expected.sourceLine) << expected.script;
}

}  // namespace vbs::testing
