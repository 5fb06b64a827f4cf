// Script files and a table that runs the real engine with one script
// betting system, reached through the module's own entries.
#ifndef VELMORA_TESTS_SCRIPT_MODULE_TEST_SUPPORT_H
#define VELMORA_TESTS_SCRIPT_MODULE_TEST_SUPPORT_H

#include "bet_script.h"

#include <rolvane/bet_module.h>
#include <test_support/one_spot_table.h>

#include <string>
#include <vector>

namespace velmora {

// Writes `text` to a file named after the running test; answers its path.
std::string WriteTestScript(const std::string& text);

// The engine's messages without their "ERROR: " or "Warning: " label.
std::vector<std::string> RunErrors(CrapsSim* sim);
std::vector<std::string> RunWarnings(CrapsSim* sim);

// One random shooter at one spot betting with one script system.
class ScriptModuleRun {
 public:
  explicit ScriptModuleRun(const std::string& scriptText, const std::string& betFn = "Bet");
  ~ScriptModuleRun();
  ScriptModuleRun(const ScriptModuleRun&) = delete;
  ScriptModuleRun& operator=(const ScriptModuleRun&) = delete;

  BetScript& Script() { return *static_cast<BetScript*>(table_.System().instance); }
  BetSystem& System() { return table_.System(); }
  BetModule& Module() { return module_; }
  SimSetup& Setup() { return table_.Setup(); }
  Shooter& ShooterRecord() { return table_.ShooterRecord(); }
  CrapsSim* Sim() const { return table_.Sim(); }

  int32_t RunThrows(int64_t throws);
  // A normal run that writes a text report; answers the result and the lines.
  int32_t RunWithReport(int64_t throws, std::vector<std::string>& lines);
  // The same, answering the report as it stands in its file.
  int32_t RunWithReportText(int64_t throws, std::string& report);
  std::vector<std::string> Errors() const { return RunErrors(Sim()); }
  std::vector<std::string> Warnings() const { return RunWarnings(Sim()); }

 private:
  BetModule module_{};
  OneSpotTable table_;
};

}  // namespace velmora

#endif
