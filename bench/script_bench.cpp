// Throughput of a whole simulation run betting from a script: the same
// pass-line-with-odds run as BM_PassLineWithOdds of engine_bench, with the
// bets placed by a VBScript betting subroutine through the script betting
// module and the script host.
#include <benchmark/benchmark.h>

#include "bet_script.h"
#include "module_entries.h"

#include <rolvane/bet_module.h>
#include <tumblecore/tumblecore.h>

#include <cstdio>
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

struct ScriptPassLineTable {
  ScriptPassLineTable() {
    scriptPath = (std::filesystem::temp_directory_path() / "rolvane_script_bench.vbs").string();
    std::ofstream(scriptPath, std::ios::binary) << kPassLineScript;
    sim = RVNewCrapsSim(RV_INTERFACE_VERSION);
    setup = RVGetSimSetup(sim);
    RVBetSystemInit(RV_INTERFACE_VERSION, &module);
    system.module = &module;
    std::snprintf(system.name, sizeof system.name, "%s", "pass line with odds");
    RVBetSystemInstNew(&system);
    BetScript& script = *static_cast<BetScript*>(system.instance);
    script.scriptFile = scriptPath;
    script.betFn = "Bet";
    shooter.shooter_system = &system;
    std::snprintf(shooter.shooter_name, sizeof shooter.shooter_name, "%s", "shooter");
    shooter.shooter_srr = 6.0;
    shooter.shooter_srr_max = 6.0;
    walkup.walkup_shooter = &shooter;
    walkup.walkup_freq = 1;
    walkup.walkup_duration = -1;
    walkup.walkup_bet_method = BET_METHOD_WITH_SHOOTER;
    spot.walkupCount = 1;
    spot.walkups = &walkup;
    spot.currentWalkup = -1;
    setup->moduleCount = 1;
    setup->modules = &module;
    setup->betSystemCount = 1;
    setup->betSystems = &system;
    setup->shooterCount = 1;
    setup->shooters = &shooter;
    setup->spotCount = 1;
    setup->spots = &spot;
    setup->output_type = OUTPUT_NONE;
    setup->rounds_type = ROUNDS_THROWS;
    setup->num_rounds = kThrowsPerRun;
  }
  ~ScriptPassLineTable() {
    RVBetSystemInstDel(&system);
    RVDeleteCrapsSim(sim);
    std::filesystem::remove(scriptPath);
  }

  std::string scriptPath;
  CrapsSim* sim;
  SimSetup* setup;
  BetModule module{};
  BetSystem system{};
  Shooter shooter{};
  Walkup walkup{};
  TableSpot spot{};
};

void BM_ScriptPassLineWithOdds(benchmark::State& state) {
  ScriptPassLineTable table;
  int64_t throws = 0;
  for (auto _ : state) {
    if (RVRunSim(table.sim) != SIM_RESULT_DONE) {
      state.SkipWithError("the run did not complete");
      return;
    }
    throws += table.setup->runDice.total;
  }
  state.SetItemsProcessed(throws);
}
BENCHMARK(BM_ScriptPassLineWithOdds)->Unit(benchmark::kMillisecond);

}  // namespace
