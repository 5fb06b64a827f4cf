// A tip to the dealers: money that leaves the bankroll as one betting event.
#include "sim/craps_sim.h"
#include "stats/running_stats.h"

namespace tumblecore {

extern "C" TUMBLECORE_API void RVMakeTip(CrapsSim* handle, int32_t tip) {
  if (handle == nullptr) return;
  CrapsSim& sim = *FromHandle(handle);
  if (!sim.betsToPlayer) return;
  sim.report.DebugLine("Deducting %d from the bankroll as a tip", tip);
  // Negated as a double: -INT32_MIN does not fit 32 bits.
  AddPolledStat(sim.setup.betStats, -static_cast<double>(tip));
}

}  // namespace tumblecore
