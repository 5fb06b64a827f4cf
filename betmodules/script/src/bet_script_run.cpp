// A run: the script is created at the start, bets once per roll, runs its
// walkup subroutines around every hand and ends with the run.
#include "bet_script.h"

#include <algorithm>
#include <cstdio>

namespace velmora {

namespace {

// The host's text in a line of its own is cut here.
constexpr std::size_t kLongestErrorLine = 4999;

}  // namespace

int32_t BetScript::StartSim(BetSystem& system, CrapsSim* sim) {
  const ScriptNames names = {scriptFile.c_str(),    betFn.c_str(),         simStartFn.c_str(),
                             simEndFn.c_str(),      walkupStartFn.c_str(), walkupEndFn.c_str()};
  const ScriptHandle script = SBCreateScript(names, &errorInfo, sim);
  system.runHandle = static_cast<int64_t>(reinterpret_cast<intptr_t>(script));
  if (script == nullptr) {
    AddErrorLines(sim);
    return 0;
  }
  // A start subroutine that fails stops the run before its first hand;
  // EndSim still ends the script.
  return RunSubroutine(system, sim, SCRIPT_FUNCTION_SIM_START) ? 1 : 0;
}

void BetScript::EndSim(BetSystem& system, CrapsSim* sim) {
  if (system.runHandle == 0) return;
  RunSubroutine(system, sim, SCRIPT_FUNCTION_SIM_END);
  SBDoneScript(RunScript(system));
  system.runHandle = 0;
}

int32_t BetScript::Bet(BetContext& context) {
  if (SBBet(RunScript(*context.system), &errorInfo) != 0) return 1;
  // Cancelled: the engine ends the run as cancelled right after this throw.
  if (errorInfo.kind == SCRIPT_ERROR_CANCELLED) return 1;
  AddErrorLines(context.sim);
  return 0;
}

void BetScript::WalkupStart(BetSystem& system, CrapsSim* sim) {
  RunSubroutine(system, sim, SCRIPT_FUNCTION_WALKUP_START);
}

void BetScript::WalkupEnd(BetSystem& system, CrapsSim* sim) { RunSubroutine(system, sim, SCRIPT_FUNCTION_WALKUP_END); }

bool BetScript::RunSubroutine(BetSystem& system, CrapsSim* sim, int32_t which) {
  if (system.runHandle == 0) return true;
  if (SBRunFunc(RunScript(system), which) != 0) return true;
  if (errorInfo.kind == SCRIPT_ERROR_CANCELLED) return true;
  // An error here is an error of the run, which it also stops.
  AddErrorLines(sim);
  return false;
}

std::vector<std::string> BetScript::ErrorLines() const {
  const std::string text = errorInfo.text != nullptr ? errorInfo.text : "";
  if (errorInfo.kind != SCRIPT_ERROR_SCRIPT) return {text};
  char heading[120];
  if (errorInfo.line == -1) {
    std::snprintf(heading, sizeof heading, "- Generic error in betting script (no line number)");
  } else if (errorInfo.column == -1) {
    std::snprintf(heading, sizeof heading, "- Error in betting script on line %d", errorInfo.line);
  } else {
    std::snprintf(heading, sizeof heading, "- Error in betting script on line %d, character position %d.",
                  errorInfo.line, errorInfo.column);
  }
  return {heading, text.substr(0, std::min(text.size(), kLongestErrorLine))};
}

std::string BetScript::ErrorText() const {
  std::string text;
  for (const std::string& line : ErrorLines()) text += line + "\r\n";
  return text;
}

void BetScript::AddErrorLines(CrapsSim* sim) const {
  for (const std::string& line : ErrorLines()) RVAddError(sim, "%s", line.c_str());
}

void BetScript::Report(CrapsSim* sim) const {
  RVPrintReportLine(sim, "- Betting script file: %s", scriptFile.c_str());
  RVPrintReportLine(sim, "- Betting subroutine: %s", betFn.c_str());
  RVPrintReportLine(sim, "- Simulation start subroutine: %s", simStartFn.c_str());
  RVPrintReportLine(sim, "- Simulation end subroutine: %s", simEndFn.c_str());
  RVPrintReportLine(sim, "- Walkup start subroutine: %s", walkupStartFn.c_str());
  RVPrintReportLine(sim, "- Walkup end subroutine: %s", walkupEndFn.c_str());
}

}  // namespace velmora
