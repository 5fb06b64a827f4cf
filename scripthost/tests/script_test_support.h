// Script files, names and error records for the host's tests, and a small
// table whose only betting system bets through a script.
#pragma once

#include <orvalin/orvalin.h>
#include <rolvane/bet_module.h>
#include <test_support/one_spot_table.h>

#include <array>
#include <string>
#include <vector>

// Writes `text` as it is (line ends included) to a file named after the
// running test; answers its path. The file is removed at the end of the test
// program's run by the caller's fixture or left in the temp folder.
std::string WriteScriptFile(const std::string& text, const std::string& suffix = "");

// The six names of a script system.
struct TestScriptNames {
  std::string file;
  std::string bet = "Bet";
  std::string simStart;
  std::string simEnd;
  std::string walkupStart;
  std::string walkupEnd;
  const char* const* Get();

 private:
  std::array<const char*, SCRIPT_NAME_COUNT> pointers_{};
};

// An error record with its own text buffer.
struct TestErrorRecord {
  explicit TestErrorRecord(int32_t size = 5000);
  std::vector<char> buffer;
  ScriptErrorInfo info{};
  std::string Text() const { return info.text; }
};

// One random shooter at one spot, betting with a system whose InstBet calls
// SBBet; the script is created at StartSim and ended at EndSim.
class ScriptTable {
 public:
  explicit ScriptTable(const std::string& scriptText);
  ~ScriptTable();
  ScriptTable(const ScriptTable&) = delete;
  ScriptTable& operator=(const ScriptTable&) = delete;

  int32_t RunThrows(int64_t throws);
  SimSetup& Setup() { return table_.Setup(); }
  CrapsSim* Sim() { return table_.Sim(); }
  Shooter& ShooterRecord() { return table_.ShooterRecord(); }
  TestErrorRecord& Error() { return error_; }
  std::vector<std::string> Errors() const;
  std::vector<std::string> Warnings() const;
  // Failed SBBet calls in the last run.
  int32_t failedBets = 0;
  // Left die, right die and SRR roll type after each betting call.
  std::vector<std::array<int32_t, 3>> outputs;
  // Written to this text file when set, else no report.
  std::string reportPath;

 private:
  static int32_t StartSim(BetSystem* system, CrapsSim* sim);
  static int32_t EndSim(BetSystem* system, CrapsSim* sim);
  static int32_t StartWalkup(BetSystem*, CrapsSim*) { return 0; }
  static int32_t EndWalkup(BetSystem*, int32_t, CrapsSim*) { return 1; }
  static int32_t InstBet(BetContext* context);

  TestScriptNames names_;
  TestErrorRecord error_;
  BetModule module_{};
  OneSpotTable table_;
};
