// The timed loop of the whole-run benchmarks: one run of the simulation per
// iteration, its throws counted as the items processed.
#pragma once

#include <benchmark/benchmark.h>

#include <tumblecore/tumblecore.h>

#include <cstdint>

inline void MeasureRuns(benchmark::State& state, CrapsSim* sim, const SimSetup& setup) {
  int64_t throws = 0;
  for (auto _ : state) {
    if (RVRunSim(sim) != SIM_RESULT_DONE) {
      state.SkipWithError("the run did not complete");
      return;
    }
    throws += setup.runDice.total;
  }
  state.SetItemsProcessed(throws);
}
