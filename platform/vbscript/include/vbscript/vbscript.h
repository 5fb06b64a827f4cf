// VBScript interpreter library: the whole public interface.
//
// One Interpreter runs one script. It shares nothing with other
// interpreters (no global mutable state), so several may run on different
// threads; each one is used by one thread at a time.
//
// A script host (such as the betting-script host) does this:
//
//   // 1. The state object scripts create with CreateObject.
//   struct State : vbs::HostObject { using HostObject::HostObject; int32_t handle = 0; ... };
//   auto stateClass = vbs::HostClassOf<State>("RVBetScriptCOM")
//       .let("RVState", [](State& s, const vbs::Value& v) { s.handle = v.toLong(); })
//       .get("Point", [](State& s) { return vbs::Value(s.point()); })       // obj.Point
//       .getIndexed("ThrowDie1", [](State& s, vbs::Args a) {                   // obj.ThrowDie1(i)
//           return vbs::Value(s.die1(vbs::argAt(a, 0).toLong())); })
//       .method("AddBet", [](State& s, vbs::Args a) {                          // obj.AddBet t, amount
//           return vbs::Value(s.addBet(vbs::argAt(a, 0).toLong(), vbs::argAt(a, 1).toLong())); })
//       .share();                                   // build once, share between interpreters
//
//   // 2. The interpreter.
//   vbs::Interpreter vb;
//   vb.registerProgId("RVBetScriptCM.RVBetScriptCOM.1",
//                     [stateClass] { return vbs::Ref<vbs::Object>(new State(stateClass)); });
//   vb.setErrorHandler([&](const vbs::ErrorInfo& e) { /* e.description, e.line, e.column, e.sourceLine */ });
//   vb.setInterruptCheck([&] { return cancelRequested.load(); });   // polled every 4096 loops/calls
//   vb.setOutput([&](std::string_view text) { /* MsgBox / InputBox prompts */ });
//
//   // 3. Load prefix + user text in one go; line numbers then count in the
//   //    user's file (prefix lines give 0 or less). Top-level code runs here.
//   if (!vb.load(prefix + userText, 1 - prefixLineCount)) { /* vb.lastError() */ }
//
//   // 4. Find and call Subs by their declared names.
//   std::optional<int> bet = vb.findProcedure("Bet", /*caseSensitive=*/true);
//   vb.call(*vb.findProcedure("SetRVState_", true), std::vector<vbs::Value>{vbs::Value(handle)});
//   if (!vb.call(*bet)) { /* a run-time error: vb.lastError(), also given to the handler */ }
//
// Errors
//   ErrorInfo::kind is Compile (nothing of the text was kept) or Runtime.
//   ErrorInfo::code is VBScript's number (1002 "Syntax error", 1014
//   "Expected 'End'", 13 "Type mismatch", 500 "Variable is undefined", ...),
//   description VBScript's text (with ": 'name'" where VBScript adds it),
//   line and column 1-based (column of the offending token for compile
//   errors, of the failing statement for run-time errors; -1 when unknown),
//   sourceLine the text of that line. err::Interrupted marks a stop asked
//   by the interrupt check; On Error Resume Next does not catch it.
//
// Host callbacks
//   Throw vbs::ScriptError(code[, description]) to fail the script's
//   statement: the script sees a run-time error (catchable with On Error
//   Resume Next). Value conversions (toLong, toDouble, toString, toBool)
//   throw it themselves for values VBScript would refuse. Use vbs::argAt
//   for arguments: a missing one becomes "Wrong number of arguments".
//   A host object that is a collection for For Each overrides
//   Object::enumerate.
//
// Strings hold UTF-8 text and the string functions (Len, Mid, InStr, Asc,
// Chr ...) count characters; numbers are read and written with the C locale,
// dates in the US form m/d/yyyy. No string may exceed kMaxScriptSize bytes and
// no array kMaxScriptSize elements: building a larger one is "Out of memory".
// So is building more once the script's values take kMaxScriptMemory bytes
// together (Interpreter::setMemoryLimit).
// A string may also hold what is no UTF-8 (a lone half of a surrogate pair
// from ChrW, a NUL): a host writes a script's text out through
// vbs::outputText. Error texts and MsgBox prompts come in that form already.
#pragma once

#include "vbscript/error.h"
#include "vbscript/host_object.h"
#include "vbscript/interpreter.h"
#include "vbscript/object.h"
#include "vbscript/output_text.h"
#include "vbscript/value.h"
