// The exports. Nothing is thrown across the library boundary: whatever
// fails lands in the caller's error record.
#include "error_record.h"
#include "script_site.h"
#include "script_time_limit.h"

#include <memory>
#include <new>

namespace {

constexpr const char* kOutOfMemory = "Not enough memory to run the script.";

// An allocation failure gets a fixed text, because composing a longer message could itself need
// memory. For other exceptions the what() text goes in as the value of the placeholder, so a
// percent sign inside it stays plain text.
void ReportException(ScriptErrorInfo* error, const std::exception& e) {
  if (dynamic_cast<const std::bad_alloc*>(&e) != nullptr) {
    orvalin::SetError(error, SCRIPT_ERROR_ENGINE, kOutOfMemory);
  } else {
    orvalin::SetErrorWith(error, SCRIPT_ERROR_ENGINE, "Internal error with script: %s", e.what());
  }
}

}  // namespace

extern "C" ORVALIN_API int32_t SBTestScript(const char* const* names, ScriptErrorInfo* error) {
  orvalin::ClearError(error);
  try {
    orvalin::ScriptSite site(names, error);
    // Without a simulation there is no cancel flag to watch, but this call also installs the time
    // check that ends looping top-level code.
    site.UseSimulation(nullptr);
    return site.LoadAndParse() ? 1 : 0;
  } catch (const std::exception& e) {
    ReportException(error, e);
    return 0;
  }
}

extern "C" ORVALIN_API ScriptHandle SBCreateScript(const char* const* names, ScriptErrorInfo* error, CrapsSim* sim) {
  orvalin::ClearError(error);
  try {
    auto site = std::make_unique<orvalin::ScriptSite>(names, error);
    site->UseSimulation(sim);
    // LoadAndParse must come first, since it finds the hook that HandOverSimulation calls. If
    // either fails, the unique_ptr destroys the site, which also gives its simulation id back.
    if (!site->LoadAndParse() || !site->HandOverSimulation()) return nullptr;
    // From here the caller owns the site until SBDoneScript deletes it.
    return site.release();
  } catch (const std::exception& e) {
    ReportException(error, e);
    return nullptr;
  }
}

extern "C" ORVALIN_API int32_t SBRunFunc(ScriptHandle script, int32_t which) {
  if (script == nullptr) return 0;
  try {
    return script->RunOptional(which);
  } catch (const std::exception& e) {
    // This is the record lent to SBCreateScript, so it must live as long as the handle.
    ReportException(script->ErrorRecord(), e);
    return 0;
  }
}

extern "C" ORVALIN_API int32_t SBBet(ScriptHandle script, ScriptErrorInfo* error) {
  // The caller's record wins. Without one, a live script falls back to the record lent at
  // creation; with neither, the record stays null.
  ScriptErrorInfo* record = error != nullptr || script == nullptr ? error : script->ErrorRecord();
  orvalin::ClearError(record);
  if (script == nullptr) {
    orvalin::SetError(record, SCRIPT_ERROR_BET_FAILED, "The Betting script subroutine failed");
    return 0;
  }
  try {
    return script->Bet(record);
  } catch (const std::exception& e) {
    ReportException(record, e);
    return 0;
  }
}

extern "C" ORVALIN_API int32_t SBDoneScript(ScriptHandle script) {
  // Deleting a null handle does nothing, so that also answers 1.
  delete script;
  return 1;
}

extern "C" ORVALIN_API int32_t SBSetTimeLimit(int32_t milliseconds) {
  return static_cast<int32_t>(orvalin::SetScriptTimeLimit(std::chrono::milliseconds(milliseconds)).count());
}
