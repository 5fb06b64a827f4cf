// One script behind a ScriptHandle: its interpreter, its procedure table,
// the subroutines it was asked for and the error record lent by the caller.
#pragma once

#include <orvalin/orvalin.h>
#include <vbscript/vbscript.h>

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace orvalin {

struct ScriptSite {
 public:
  // Takes the names and the error record first, so every later failure
  // lands in the caller's record.
  ScriptSite(const char* const* names, ScriptErrorInfo* error);
  ~ScriptSite();
  ScriptSite(const ScriptSite&) = delete;
  ScriptSite& operator=(const ScriptSite&) = delete;

  // Gives the script its simulation: a live-handle id for the state object
  // and the run's cancel flag for the interrupt check. Call before
  // LoadAndParse, so that a looping top-level code can be cancelled too.
  void UseSimulation(CrapsSim* sim);
  // Reads the file, loads the prefix and the user's text, builds the
  // procedure table and finds the subroutines. False with the record filled.
  bool LoadAndParse();
  // Calls SetRVState_ with the simulation id (0 when there is none).
  bool HandOverSimulation();

  // SBRunFunc, which zeroes the record lent at creation first.
  int32_t RunOptional(int32_t which);
  // SBBet; a failure is written to `record`, which the caller has zeroed.
  int32_t Bet(ScriptErrorInfo* record);

  // The record lent at creation.
  ScriptErrorInfo* ErrorRecord() const { return error_; }

 private:
  std::optional<int> FindProcedure(const std::string& name) const;
  bool FindSubroutines();
  // Fills `error` after a failed call; `otherwise` is the kind and text for a
  // failure without a script error.
  void ReportCallError(ScriptErrorInfo* error, int32_t otherwiseKind, const char* otherwiseText) const;
  // Runs the script's code that `work` starts (its top-level code, or a
  // call) under the time limit.
  template <class Work>
  bool Timed(Work work);
  // Calls a subroutine of the run with the time limit of one call.
  bool TimedCall(int procedure);

  vbs::Interpreter interpreter_;
  std::array<std::string, SCRIPT_NAME_COUNT> names_;
  ScriptErrorInfo* error_;
  // Every Sub and Function of the script, as declared.
  std::vector<vbs::ProcedureInfo> subTable_;
  int betProcedure_ = -1;
  // Simulation start, simulation end, walkup start, walkup end.
  std::array<std::optional<int>, 4> optionalProcedures_;
  int setStateProcedure_ = -1;
  int32_t simulationId_ = 0;
  // When the running code must have ended, whether it ran over, and the name
  // of the subroutine it called (empty for the top-level code). A check has
  // no run to cancel it, and an unattended run nobody to press Cancel.
  std::chrono::steady_clock::time_point callDeadline_ = std::chrono::steady_clock::time_point::max();
  bool callTimedOut_ = false;
  std::string calledName_;
};

}  // namespace orvalin
