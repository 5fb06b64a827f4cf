// Throughput of a whole simulation run betting from a script: the same
// pass-line-with-odds run as BM_PassLineWithOdds of engine_bench, with the
// bets placed by a VBScript betting subroutine through the script betting
// module and the script host.
#include <benchmark/benchmark.h>

#include "bet_script.h"
#include "measure_runs.h"
#include "module_entries.h"
#include "test_support/one_spot_table.h"

#include <rolvane/bet_module.h>
#include <tumblecore/tumblecore.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr int64_t kThrowsPerRun = 2'000'000;

// The table minimum on the pass line at every come-out, with the most odds
// the table allows once the point is set; the dice set stays 0, 0.
constexpr const char* kPassLineScript =
    "Const ODDS_MAX = -2\n"
    "Sub Bet()\n"
    "  If RVState.ComeOut Then RVState.AddBet BET_TYPE_PASS, -1, 0, ODDS_MAX, True, False, 1, 1\n"
    "End Sub\n";

// The engine's default seed.
constexpr uint16_t kRandomSeed = 12345;

// A one-spot table whose shooter bets a new system of the script module
// running kPassLineScript.
struct ScriptPassLineRun {
  ScriptPassLineRun() : table(module, "pass line with odds", "shooter", kRandomSeed) {
    std::ofstream(scriptPath, std::ios::binary) << kPassLineScript;
    RVBetSystemInit(RV_INTERFACE_VERSION, &module);
    RVBetSystemInstNew(&table.System());
    auto& script = *static_cast<velmora::BetScript*>(table.System().instance);
    script.scriptFile = scriptPath;
    script.betFn = "Bet";
    table.ShooterRecord().shooter_srr = 6.0;
    table.ShooterRecord().shooter_srr_max = 6.0;
    table.Setup().num_rounds = kThrowsPerRun;
  }
  ~ScriptPassLineRun() {
    RVBetSystemInstDel(&table.System());
    std::filesystem::remove(scriptPath);
  }

  std::string scriptPath = (std::filesystem::temp_directory_path() / "rolvane_script_bench.vbs").string();
  BetModule module{};  // outlives the table
  OneSpotTable table;
};

void BM_ScriptPassLineWithOdds(benchmark::State& state) {
  ScriptPassLineRun run;
  MeasureRuns(state, run.table.Sim(), run.table.Setup());
}
BENCHMARK(BM_ScriptPassLineWithOdds)->Unit(benchmark::kMillisecond);

}  // namespace
