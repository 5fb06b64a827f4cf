// Throughput of whole simulation runs: throws per second through the run
// loop, the dice, the betting call and the resolution of the bets.
//
// The betting system is a new system of the flat betting module (the table
// minimum on the pass line at every come-out, with the most odds the table
// allows: single odds at the default table). When the module cannot be
// loaded, a pass-line-with-odds module written here makes the same bets and
// the benchmark says so in its label.
#include <benchmark/benchmark.h>

#include <rolvane/bet_module.h>
#include <tumblecore/tumblecore.h>

#include <dlfcn.h>

#include <cstdio>

namespace {

constexpr int64_t kThrowsPerRun = 2'000'000;

int32_t PassLineStartSim(BetSystem*, CrapsSim*) { return 1; }
int32_t PassLineEndSim(BetSystem*, CrapsSim*) { return 1; }
int32_t PassLineStartWalkup(BetSystem*, CrapsSim*) { return 0; }
int32_t PassLineEndWalkup(BetSystem*, int32_t, CrapsSim*) { return 1; }

// The table minimum on the pass line at every come-out, with the most odds
// the table allows once the point is set; the dice set stays 0, 0.
int32_t PassLineWithOddsBet(BetContext* context) {
  if (!context->gameState->comeOut) return 1;
  return RVAddBet(context->sim, BET_PASS, -1, 0, RV_ODDS_MAX, 1, nullptr, 0, 1, 1);
}

// Binds the flat betting module and makes a new system of it; false when
// the module is not there.
bool BindFlatModule(BetModule& module, BetSystem& system, void*& library) {
  library = dlopen(ROLVANE_FLAT_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return false;
  const auto init = reinterpret_cast<BetSystemInitFn>(dlsym(library, RV_BET_SYSTEM_INIT_NAME));
  module.BetResolved = nullptr;
  if (init == nullptr || init(RV_INTERFACE_VERSION, &module) != RV_BET_MODULE_ACCEPTED ||
      module.InstNew == nullptr) {
    dlclose(library);
    library = nullptr;
    return false;
  }
  system.module = &module;
  module.InstNew(&system);
  return true;
}

void UseLocalModule(BetModule& module, BetSystem& system) {
  module = BetModule{};
  std::snprintf(module.name, sizeof module.name, "%s", "Pass line with odds");
  module.InstBet = PassLineWithOddsBet;
  module.StartSim = PassLineStartSim;
  module.EndSim = PassLineEndSim;
  module.StartWalkup = PassLineStartWalkup;
  module.EndWalkup = PassLineEndWalkup;
  system.module = &module;
}

struct PassLineTable {
  PassLineTable() {
    sim = RVNewCrapsSim(RV_INTERFACE_VERSION);
    setup = RVGetSimSetup(sim);
    flatModule = BindFlatModule(module, system, library);
    if (!flatModule) UseLocalModule(module, system);
    std::snprintf(system.name, sizeof system.name, "%s", "pass line with odds");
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
  ~PassLineTable() {
    RVDeleteCrapsSim(sim);
    if (flatModule) {
      module.InstDel(&system);
      dlclose(library);
    }
  }

  void* library = nullptr;
  bool flatModule = false;
  CrapsSim* sim;
  SimSetup* setup;
  BetModule module{};
  BetSystem system{};
  Shooter shooter{};
  Walkup walkup{};
  TableSpot spot{};
};

void RunThrows(benchmark::State& state, PassLineTable& table) {
  if (!table.flatModule) state.SetLabel("test-supplied pass line module");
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

void BM_PassLineWithOdds(benchmark::State& state) {
  PassLineTable table;
  RunThrows(state, table);
}
BENCHMARK(BM_PassLineWithOdds)->Unit(benchmark::kMillisecond);

// A shooter whose Pro Test passed all three tests: his throws come from the
// weight table of the dice set, walked cell by cell.
void BM_ProTestShooter(benchmark::State& state) {
  PassLineTable table;
  ProTestRecord& record = table.shooter.proTest;
  record.shooter_k_num_rolls = 300;
  record.shooter_k1_pass = 180;
  record.shooter_k2_pass = 60;
  record.shooter_k3_fail = 25;
  record.shooter_k_conf = 95;
  record.shooter_use_k1 = 1;
  record.shooter_use_k2 = 1;
  record.shooter_use_k3 = 1;
  table.shooter.shooter_throw_type = THROW_PRO_TEST;
  RunThrows(state, table);
}
BENCHMARK(BM_ProTestShooter)->Unit(benchmark::kMillisecond);

} // namespace
