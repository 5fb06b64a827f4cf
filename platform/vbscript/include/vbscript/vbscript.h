// VBScript interpreter library: the whole public interface.
//
// Typical host (a betting-script host):
//
//   vbs::Interpreter vb;
//   auto cls = vbs::HostClassOf<State>("RVBetScriptCOM")
//                  .let("RVState", [](State& s, const vbs::Value& v) { s.handle = v.toLong(); })
//                  .get("Point", [](State& s) { return vbs::Value(s.point()); })
//                  .share();
//   vb.registerProgId("RVBetScriptCM.RVBetScriptCOM.1",
//                     [cls] { return vbs::Ref<vbs::Object>(new State(cls)); });
//   vb.setErrorHandler([&](const vbs::ErrorInfo& e) { ... e.description, e.line, e.column, e.sourceLine });
//   vb.setInterruptCheck([&] { return cancelRequested; });
//   if (!vb.load(prefixPlusUserText, 1 - prefixLineCount)) ...;   // runs top-level code
//   for (auto& p : vb.procedures()) ...;                            // declared names, exact case
//   vb.call(*vb.findProcedure("Bet", /*caseSensitive=*/true));
//
// Everything is per instance: interpreters share nothing and may live on
// different threads; one interpreter is used by one thread at a time.
#pragma once

#include "vbscript/error.h"
#include "vbscript/host_object.h"
#include "vbscript/interpreter.h"
#include "vbscript/object.h"
#include "vbscript/value.h"
