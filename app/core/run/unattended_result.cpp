/*
 * Builds the closing text of an unattended run line by line: the result in words, the engine's
 * errors, a limited list of warnings and the report's path. The result first goes through
 * ResultToTell, so a cancelled run that answered with warnings is told as cancelled, yet its
 * warnings are still listed below.
 */
#include "run/unattended_result.h"

#include "run/run_cancelled.h"

namespace rolvane {

namespace {

const char* ResultInWords(int32_t result, bool riskOfRuin) {
  switch (result) {
    case SIM_RESULT_DONE: return "The simulation finished without errors or warnings.";
    case SIM_RESULT_CANCELLED:
      // A cancelled risk-of-ruin run adds no results at all, as its dialog says.
      return riskOfRuin ? "The ROR simulation was cancelled before all its sessions were played; "
                          "no ROR simulation results were added to the report file."
                        : "The simulation was cancelled before all rounds were run.";
    case SIM_RESULT_ERRORS: return "The simulation was stopped by errors.";
    case SIM_RESULT_WARNINGS: return "The simulation finished with warnings.";
    default: return "The simulation ended.";
  }
}

}  // namespace

std::string UnattendedResultText(int32_t result, CrapsSim* sim, const std::string& reportPath, bool reportWritten) {
  const bool riskOfRuin = sim != nullptr && RVGetSimSetup(sim)->sim_type == SIM_RISK_OF_RUIN;
  std::string text = ResultInWords(ResultToTell(result, sim), riskOfRuin);
  text += '\n';
  // Errors are read by index until the engine gives null, and none is left out.
  for (uint32_t i = 0; const char* error = RVGetError(sim, i); ++i) text.append(error).append("\n");
  uint32_t warnings = 0;
  // The loop goes on past the limit to count the rest: 13 warnings list indexes 0 to 9 and add
  // "... and 3 more warnings", while exactly 10 add no such line.
  for (; const char* warning = RVGetWarning(sim, warnings); ++warnings) {
    if (warnings < static_cast<uint32_t>(kUnattendedWarningsShown)) text.append(warning).append("\n");
  }
  if (warnings > static_cast<uint32_t>(kUnattendedWarningsShown)) {
    text += "... and " + std::to_string(warnings - kUnattendedWarningsShown) + " more warnings (see the report)\n";
  }
  if (!reportPath.empty()) text += (reportWritten ? "Report: " : "Report not written: ") + reportPath + "\n";
  return text;
}

}  // namespace rolvane
