// The shipped settings with a script betting system in place of the flat
// one, for runs of the whole program with a script.
#pragma once

#include "test_program_folder.h"

#include <string>

namespace rolvane::testing {

// A script whose simulation end subroutine adds a warning; it bets nothing.
inline constexpr char kScriptWarningAtTheEnd[] =
    "Sub Bet()\nEnd Sub\n"
    "Sub Finish()\n  RVState.AddWarning \"checked at the end of the run\"\nEnd Sub\n";
inline constexpr char kWarningAtTheEnd[] = "Warning: checked at the end of the run";

// The shipped settings, `rounds` rounds long, whose betting system is a
// script system betting with `Bet` from `scriptPath` and ending the run with
// `Finish`.
inline std::string ShippedSettingsWithScript(const std::string& scriptPath, int rounds) {
  std::string text = ReadWholeFile(ROLVANE_STARTUP_FILE);
  const std::string flatStart = "bet_system_system_name: Flat Betting Module\n";
  const std::string flatEnd = "flat_bet_end:\n";
  const size_t from = text.find(flatStart);
  const size_t to = text.find(flatEnd, from);
  if (from == std::string::npos || to == std::string::npos) return {};
  text.replace(from, to + flatEnd.size() - from,
               "bet_system_system_name: Script Betting Module\nbet_system_data:\nscript_bet:\nversion: 1\n"
               "script_file: " + scriptPath + "\nbet_fn: Bet\nwalkup_start_fn: \nwalkup_end_fn: \n"
               "sim_start_fn: \nsim_end_fn: Finish\nflat_bet_end:\n");
  const std::string roundsKey = "num_rounds: ";
  const size_t at = text.find(roundsKey);
  text.replace(at, text.find('\n', at) - at, roundsKey + std::to_string(rounds));
  return text;
}

}  // namespace rolvane::testing
