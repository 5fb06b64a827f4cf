// Throughput of whole simulation runs: throws per second through the run
// loop, the dice, the betting call and the resolution of the bets.
//
// The betting system is a new system of the flat betting module (the table
// minimum on the pass line at every come-out, with the most odds the table
// allows: single odds at the default table). When the module cannot be
// loaded, a pass-line-with-odds module written here makes the same bets and
// the benchmark says so in its label.
#include <benchmark/benchmark.h>

#include "measure_runs.h"
#include "test_support/one_spot_table.h"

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

// Binds the flat betting module; false when the module is not there.
bool BindFlatModule(BetModule& module, void*& library) {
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
  return true;
}

void UseLocalModule(BetModule& module) {
  module = BetModule{};
  std::snprintf(module.name, sizeof module.name, "%s", "Pass line with odds");
  module.InstBet = PassLineWithOddsBet;
  module.StartSim = PassLineStartSim;
  module.EndSim = PassLineEndSim;
  module.StartWalkup = PassLineStartWalkup;
  module.EndWalkup = PassLineEndWalkup;
}

// The flat module while its library stays loaded, else the local module.
class PassLineModule {
 public:
  PassLineModule() {
    flat_ = BindFlatModule(module_, library_);
    if (!flat_) UseLocalModule(module_);
  }
  ~PassLineModule() {
    if (flat_) dlclose(library_);
  }
  PassLineModule(const PassLineModule&) = delete;
  PassLineModule& operator=(const PassLineModule&) = delete;

  BetModule& Module() { return module_; }
  bool Flat() const { return flat_; }

 private:
  BetModule module_{};
  void* library_ = nullptr;
  bool flat_ = false;
};

// The engine's default seed.
constexpr uint16_t kRandomSeed = 12345;

// A one-spot table whose shooter bets a new system of the pass-line module.
struct PassLineRun {
  PassLineRun() : table(module.Module(), "pass line with odds", "shooter", kRandomSeed) {
    if (module.Flat()) module.Module().InstNew(&table.System());
    table.ShooterRecord().shooter_srr = 6.0;
    table.ShooterRecord().shooter_srr_max = 6.0;
    table.Setup().num_rounds = kThrowsPerRun;
  }
  ~PassLineRun() {
    if (module.Flat()) module.Module().InstDel(&table.System());
  }

  PassLineModule module;  // outlives the table
  OneSpotTable table;
};

void RunThrows(benchmark::State& state, PassLineRun& run) {
  if (!run.module.Flat()) state.SetLabel("test-supplied pass line module");
  MeasureRuns(state, run.table.Sim(), run.table.Setup());
}

void BM_PassLineWithOdds(benchmark::State& state) {
  PassLineRun run;
  RunThrows(state, run);
}
BENCHMARK(BM_PassLineWithOdds)->Unit(benchmark::kMillisecond);

// A shooter whose Pro Test passed all three tests: his throws come from the
// weight table of the dice set, walked cell by cell.
void BM_ProTestShooter(benchmark::State& state) {
  PassLineRun run;
  Shooter& shooter = run.table.ShooterRecord();
  ProTestRecord& record = shooter.proTest;
  record.shooter_k_num_rolls = 300;
  record.shooter_k1_pass = 180;
  record.shooter_k2_pass = 60;
  record.shooter_k3_fail = 25;
  record.shooter_k_conf = 95;
  record.shooter_use_k1 = 1;
  record.shooter_use_k2 = 1;
  record.shooter_use_k3 = 1;
  shooter.shooter_throw_type = THROW_PRO_TEST;
  RunThrows(state, run);
}
BENCHMARK(BM_ProTestShooter)->Unit(benchmark::kMillisecond);

}  // namespace
