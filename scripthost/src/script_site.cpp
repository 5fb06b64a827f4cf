/*
 * Carries one script from its file to repeated calls of its subroutines. The order is fixed: the
 * constructor copies the names and registers the state object, UseSimulation installs the
 * interrupt check, LoadAndParse runs the top-level code and resolves names to procedure ids, and
 * HandOverSimulation passes the simulation id in. After that, RunOptional and Bet only call stored
 * ids. Script code runs inside Timed, which sets the deadline that the interrupt check reads; when
 * code is stopped, callTimedOut_ and calledName_ decide which message ReportCallError writes.
 */
#include "script_site.h"

#include "error_record.h"
#include "live_handles.h"
#include "script_file.h"
#include "script_prefix.h"
#include "script_time_limit.h"
#include "state_object.h"

#include <atomic>
#include <chrono>

namespace orvalin {

namespace {

// Must match the Sub declared in the prefix letter for letter, because FindProcedure compares
// exact case.
constexpr const char* kSetStateName = "SetRVState_";

// An empty string is blank too, since the search then finds nothing.
bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t") == std::string::npos; }

struct MissingSubroutine {
  int32_t kind;
  const char* text;
};

// By ScriptFunction: simulation start, simulation end, walkup start, walkup end.
constexpr MissingSubroutine kMissingOptional[] = {
    {SCRIPT_ERROR_NO_SIM_START, "The simulation start subroutine is not in the script file: %s"},
    {SCRIPT_ERROR_NO_SIM_END, "The simulation end subroutine is not in the script file: %s"},
    {SCRIPT_ERROR_NO_WALKUP_START, "The walkup start subroutine is not in the script file: %s"},
    {SCRIPT_ERROR_NO_WALKUP_END, "The walkup end subroutine is not in the script file: %s"},
};

// Each text keeps one placeholder for the path. The default case also serves a blank path, which
// LoadAndParse treats as not opened.
const char* ScriptFileFault(ScriptFileRead read) {
  switch (read) {
    case ScriptFileRead::kNotRegularFile: return "The script file '%s' is not a regular file.";
    case ScriptFileRead::kTooLarge: return "The script file '%s' is larger than 4 MB.";
    default: return "The script file '%s' could not be opened.";
  }
}

}  // namespace

// A non-null names array must hold SCRIPT_NAME_COUNT entries. A null array or entry leaves an
// empty name. The names are copied, but the error record is kept as a pointer and must outlive the
// site.
ScriptSite::ScriptSite(const char* const* names, ScriptErrorInfo* error) : error_(error) {
  for (std::size_t i = 0; i < names_.size(); ++i) {
    if (names != nullptr && names[i] != nullptr) names_[i] = names[i];
  }
  // The class is captured by value, so every state object the factory makes shares it.
  const auto stateClass = StateObjectClass();
  interpreter_.registerProgId(kStateObjectProgId,
                              [stateClass] { return vbs::Ref<vbs::Object>(new StateObject(stateClass)); });
}

ScriptSite::~ScriptSite() { ReleaseSimulationId(simulationId_); }

// Call this once for each site: a second call would overwrite simulationId_, and the destructor
// could then no longer release the first id.
void ScriptSite::UseSimulation(CrapsSim* sim) {
  simulationId_ = RegisterSimulation(sim);
  // The run's cancel flag is written by the UI thread while the script runs.
  int32_t* cancel = sim != nullptr ? &RVGetSimSetup(sim)->cancel : nullptr;
  interpreter_.setInterruptCheck([this, cancel] {
    // Cancel is tested before the deadline, so a cancelled run leaves callTimedOut_ false and is
    // reported as cancelled even if time has run out too. Relaxed order is enough, because no
    // other data is read on the strength of this flag.
    if (cancel != nullptr && std::atomic_ref<int32_t>(*cancel).load(std::memory_order_relaxed) != 0) return true;
    if (std::chrono::steady_clock::now() <= callDeadline_) return false;
    callTimedOut_ = true;
    return true;
  });
}

// One deadline covers everything that work does, so both loads in LoadAndParse share a single
// limit. The flag is reset first, or an earlier timeout would colour the report of a later
// failure. Afterwards the deadline returns to max, which no clock reading passes.
template <class Work>
bool ScriptSite::Timed(Work work) {
  callTimedOut_ = false;
  callDeadline_ = std::chrono::steady_clock::now() + ScriptTimeLimit();
  const bool done = work();
  callDeadline_ = std::chrono::steady_clock::time_point::max();
  return done;
}

bool ScriptSite::TimedCall(int procedure) {
  return Timed([this, procedure] { return interpreter_.call(procedure); });
}

bool ScriptSite::LoadAndParse() {
  const std::string& path = names_[SCRIPT_NAME_FILE];
  std::string userText;
  const ScriptFileRead read = IsBlank(path) ? ScriptFileRead::kNotOpened : ReadScriptFile(path, userText);
  if (read != ScriptFileRead::kRead) {
    SetErrorWith(error_, SCRIPT_ERROR_FILE, ScriptFileFault(read), path);
    return false;
  }
  // The prefix's lines count up to 0, so the user's first line is line 1.
  // The user's file may not declare the prefix's constants or hook again:
  // the two are one script, where that is "Name redefined". Their top-level
  // code runs now, under one time limit.
  calledName_.clear();
  const bool loaded = Timed([this, &userText] {
    if (!interpreter_.load(ScriptPrefix(), 1 - kPrefixLines)) return false;
    interpreter_.sealDeclarations();
    return interpreter_.load(userText, 1);
  });
  if (!loaded) {
    ReportCallError(error_, SCRIPT_ERROR_ENGINE, "Internal error #1 with script.");
    return false;
  }
  // Taken after both loads, so the table holds the prefix's hook as well as the user's
  // subroutines.
  subTable_ = interpreter_.procedures();
  return FindSubroutines();
}

// Searches from the back: with the same name at positions 3 and 9, the id at 9 is returned.
std::optional<int> ScriptSite::FindProcedure(const std::string& name) const {
  // Exact case, as the script declared it; a later declaration wins.
  for (auto it = subTable_.rbegin(); it != subTable_.rend(); ++it) {
    if (it->name == name) return it->id;
  }
  return std::nullopt;
}

bool ScriptSite::FindSubroutines() {
  const std::string& betName = names_[SCRIPT_NAME_BET];
  const std::optional<int> bet = FindProcedure(betName);
  if (!bet) {
    SetErrorWith(error_, SCRIPT_ERROR_NO_BET_SUB, "The betting subroutine is not in the script: %s", betName);
    return false;
  }
  betProcedure_ = *bet;
  // The same index selects the name, the stored id and the error text, so these three must keep
  // one order. A blank name means the subroutine was not asked for and stays without an id; a name
  // that is given but not found fails the whole load.
  for (std::size_t which = 0; which < optionalProcedures_.size(); ++which) {
    const std::string& name = names_[SCRIPT_NAME_SIM_START + which];
    if (IsBlank(name)) continue;
    optionalProcedures_[which] = FindProcedure(name);
    if (!optionalProcedures_[which]) {
      SetErrorWith(error_, kMissingOptional[which].kind, kMissingOptional[which].text, name);
      return false;
    }
  }
  const std::optional<int> setState = FindProcedure(kSetStateName);
  if (!setState) {
    SetError(error_, SCRIPT_ERROR_ENGINE, "Internal error #1 with script.");
    return false;
  }
  setStateProcedure_ = *setState;
  return true;
}

bool ScriptSite::HandOverSimulation() {
  // Always one argument, also for "no simulation": the hook's parameter is
  // required.
  const vbs::Value id[] = {vbs::Value(simulationId_)};
  // A failure here gets a fixed text instead of going through ReportCallError, so calledName_ need
  // not be set.
  if (Timed([this, &id] { return interpreter_.call(setStateProcedure_, id); })) return true;
  SetError(error_, SCRIPT_ERROR_ENGINE, "Internal error #2 with script.");
  return false;
}

// Interrupted covers both a timeout and a cancel, and callTimedOut_ tells them apart. An empty
// calledName_ means the top-level code was running, which is why the names are set before each
// call and cleared before loading.
void ScriptSite::ReportCallError(ScriptErrorInfo* error, int32_t otherwiseKind, const char* otherwiseText) const {
  const std::optional<vbs::ErrorInfo>& last = interpreter_.lastError();
  if (!last) {
    SetError(error, otherwiseKind, otherwiseText);
  } else if (last->code == vbs::err::Interrupted && callTimedOut_ && calledName_.empty()) {
    SetErrorWith(error, SCRIPT_ERROR_ENGINE,
                 "The script was stopped: its top-level code did not finish within %s seconds.", ScriptTimeLimitText());
  } else if (last->code == vbs::err::Interrupted && callTimedOut_) {
    // Only the description is replaced; the position and source line are kept, so the user sees
    // where the script was when it was stopped.
    SetScriptError(error, vbs::ErrorInfo{vbs::ErrorKind::Runtime, last->code,
                                         "The script was stopped: a call of the subroutine '" + calledName_ +
                                             "' ran longer than " + ScriptTimeLimitText() + " seconds",
                                         last->line, last->column, last->sourceLine});
  } else if (last->code == vbs::err::Interrupted) {
    SetError(error, SCRIPT_ERROR_CANCELLED, "The script was stopped: the run was cancelled.");
  } else {
    SetScriptError(error, *last);
  }
}

int32_t ScriptSite::RunOptional(int32_t which) {
  ClearError(error_);
  // Checked before the cast to size_t, where a negative number would become a huge index.
  if (which < 0 || which >= static_cast<int32_t>(optionalProcedures_.size())) {
    SetError(error_, SCRIPT_ERROR_ENGINE, "Internal error #5 with script.");
    return 0;
  }
  const std::optional<int>& procedure = optionalProcedures_[static_cast<std::size_t>(which)];
  // A subroutine that was never asked for counts as success.
  if (!procedure) return 1;
  calledName_ = names_[SCRIPT_NAME_SIM_START + static_cast<std::size_t>(which)];
  if (TimedCall(*procedure)) return 1;
  ReportCallError(error_, SCRIPT_ERROR_ENGINE, "Internal error #5 with script.");
  return 0;
}

// Does not clear the record itself; SBBet does that before calling.
int32_t ScriptSite::Bet(ScriptErrorInfo* record) {
  calledName_ = names_[SCRIPT_NAME_BET];
  if (TimedCall(betProcedure_)) return 1;
  ReportCallError(record, SCRIPT_ERROR_BET_FAILED, "The Betting script subroutine failed");
  return 0;
}

}  // namespace orvalin
