// The dice-set optimiser on one Pro Test shooter: both decisions, each
// ranking all 576 dice sets for the come-out roll and the six points and
// writing the report, as the edge calculator and the wizards run it.
#include <benchmark/benchmark.h>

#include "pro_test/dice_set_optimizer.h"

#include <settings/rolvane_options.h>

namespace {

ProTestRecord SkilledShooter() {
  ProTestRecord record{};
  record.shooter_k_num_rolls = 200;
  record.shooter_k1_pass = 120;
  record.shooter_k2_pass = 40;
  record.shooter_k3_fail = 18;
  record.shooter_k_conf = 95;
  record.shooter_use_k1 = record.shooter_use_k2 = record.shooter_use_k3 = 1;
  return record;
}

void BM_OptimizeOneShooterBothBets(benchmark::State& state) {
  RolvaneOptions options;
  for (auto _ : state) {
    ProTestRecord record = SkilledShooter();
    rolvane::OptimizeResults passLine;
    passLine.oddsMultiple = 2;
    rolvane::OptimizePassLineForWizard(options, record, &passLine);
    rolvane::OptimizeResults dontPass;
    dontPass.oddsMultiple = 2;
    rolvane::OptimizeDontPassForWizard(options, record, &dontPass);
    benchmark::DoNotOptimize(passLine.expectation);
    benchmark::DoNotOptimize(dontPass.expectation);
  }
}
BENCHMARK(BM_OptimizeOneShooterBothBets)->Unit(benchmark::kMillisecond);

}  // namespace
