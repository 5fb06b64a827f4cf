// BetScript: one script betting system. It names a VBScript file and the
// subroutines in it that bet and that run at the start and end of the
// simulation and of every hand; during a run it drives the script host.
#ifndef VELMORA_BET_SCRIPT_H
#define VELMORA_BET_SCRIPT_H

#include <orvalin/orvalin.h>
#include <rolvane/bet_module.h>

#include <cstdint>
#include <string>
#include <vector>

class DataFile;

namespace velmora {

class BetScript {
 public:
  static constexpr int32_t kSettingsVersion = 1;
  static constexpr int32_t kErrorTextSize = 5000;

  BetScript();
  virtual ~BetScript() = default;
  BetScript(const BetScript&) = delete;
  BetScript& operator=(const BetScript&) = delete;

  // Reads the instance lines; the first must be the script_bet header. On
  // failure `error` says why.
  bool Load(DataFile& file, std::string& error);
  void Save(DataFile& file) const;

  // The run, as the engine calls it. Every script failure is added to the
  // run's errors; a script stopped by the run's cancel flag is not a failure.
  int32_t StartSim(BetSystem& system, CrapsSim* sim);
  void EndSim(BetSystem& system, CrapsSim* sim);
  int32_t Bet(BetContext& context);
  void WalkupStart(BetSystem& system, CrapsSim* sim);
  void WalkupEnd(BetSystem& system, CrapsSim* sim);
  // The six lines that describe the system in the report.
  void Report(CrapsSim* sim) const;

  // The lines that describe the host's last error (from errorInfo).
  std::vector<std::string> ErrorLines() const;
  // Those lines, each followed by CR LF, for a dialog.
  std::string ErrorText() const;

  std::string scriptFile;
  std::string betFn;
  std::string simStartFn;
  std::string simEndFn;
  std::string walkupStartFn;
  std::string walkupEndFn;
  char errorBuffer[kErrorTextSize] = {};
  ScriptErrorInfo errorInfo{};

 private:
  // Runs an optional subroutine; false after an error (added to the run).
  bool RunSubroutine(BetSystem& system, CrapsSim* sim, int32_t which);
  void AddErrorLines(CrapsSim* sim) const;
};

// The script handle kept in a betting system's run handle (full width).
ScriptHandle RunScript(const BetSystem& system);

}  // namespace velmora

#endif
