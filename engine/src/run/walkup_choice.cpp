/*
 * Moves the dice round the table and settles which walkup throws. PassDiceToNextSpot advances the
 * spot index, keeps the walkup there if its stay is not over, and otherwise has DrawWalkup pick
 * one by weight. The spot itself stores the choice and the run throw count at entry, so a stay
 * carries on from one visit of the dice to the next.
 */
#include "run/walkup_choice.h"

#include "report/report_text.h"
#include "run/run_state.h"
#include "sim/sim_messages.h"

namespace tumblecore {

namespace {

const char* const kThrowStyleWords[] = {"Random", "Pro Test", "SRR"};

const char* ThrowStyleWord(int32_t throwStyle) {
  return throwStyle >= 0 && throwStyle <= THROW_SRR ? kThrowStyleWords[throwStyle] : "unknown";
}

// A negative index means no walkup has been drawn yet, and a duration of -1 never runs out. Throws
// made at other spots count too: a walkup with duration 50 that entered at throw 100 still keeps
// the spot at 150 and loses it at 151.
bool WalkupKeepsSpot(const TableSpot& spot, int64_t runThrows) {
  if (spot.currentWalkup < 0) return false;
  const Walkup& walkup = spot.walkups[spot.currentWalkup];
  return walkup.walkup_duration == -1 || runThrows - spot.entryThrow <= walkup.walkup_duration;
}

bool DrawWalkup(RunState& run, TableSpot& spot) {
  // The run's checks hold this total below 2^31.
  int64_t totalWeight = 0;
  for (int32_t w = 0; w < spot.walkupCount; ++w) {
    if (spot.walkups[w].walkup_bet_method != BET_METHOD_NONE) totalWeight += spot.walkups[w].walkup_freq;
  }
  if (totalWeight <= 0) {
    AddError(run.sim, "Simulation stopped: spot with no walkups that you are betting on.");
    AddError(run.sim, "Add at least one walkup with betting to one table spot.");
    return false;
  }
  const int32_t draw = run.sim.random.RandomInRange(0, static_cast<int32_t>(totalWeight - 1));
  int64_t runningWeight = 0;
  int32_t chosen = -1;
  for (int32_t w = 0; w < spot.walkupCount && chosen < 0; ++w) {
    // This must skip the same walkups as the total above, or the draw would no longer match the
    // running weights.
    if (spot.walkups[w].walkup_bet_method == BET_METHOD_NONE) continue;
    runningWeight += spot.walkups[w].walkup_freq;
    // With weights 3 and 2 the draw is 0 to 4: 0 to 2 lie below 3 and take the first walkup, 3 and
    // 4 lie below 5 and take the second.
    if (draw < runningWeight) chosen = w;
  }
  spot.currentWalkup = chosen;
  spot.entryThrow = RunThrowCount(run.setup);
  run.sim.report.DebugIndented("- New walkup entering the spot");
  return true;
}

// The debug lines of the walkup that has the dice. Out of line: their text
// buffers would otherwise take a stack frame in every hand.
[[gnu::noinline, gnu::cold]] void DebugWalkup(ReportWriter& report, const Walkup& walkup) {
  const Shooter& shooter = *walkup.walkup_shooter;
  // Names from the settings are escaped in an HTML report.
  report.DebugIndented("- Shooter at walkup is '%s'. ", ReportText(report, shooter.shooter_name).c_str());
  report.DebugIndented("- Using %s throw style", ThrowStyleWord(shooter.shooter_throw_type));
  if (walkup.walkup_bet_method == BET_METHOD_WITH_SHOOTER) {
    report.DebugIndented("- You are betting as the shooter bets: '%s' betting system",
                         ReportText(report, shooter.shooter_system->name).c_str());
  }
}

} // namespace

bool PassDiceToNextSpot(RunState& run) {
  CrapsSim& sim = run.sim;
  SimSetup& setup = run.setup;
  // The index starts at -1, so the first pass goes to spot 0.
  sim.spotIndex = sim.spotIndex + 1 >= setup.spotCount ? 0 : sim.spotIndex + 1;
  TableSpot& spot = setup.spots[sim.spotIndex];
  sim.currentSpot = &spot;
  ReportWriter& report = sim.report;
  if (report.DebugOn()) report.DebugLine("Passing dice to spot # %d of %d", sim.spotIndex + 1, setup.spotCount);

  if (!WalkupKeepsSpot(spot, RunThrowCount(setup)) && !DrawWalkup(run, spot)) return false;

  Walkup& walkup = spot.walkups[spot.currentWalkup];
  sim.currentWalkup = &walkup;
  if (report.DebugOn()) DebugWalkup(report, walkup);
  return true;
}

}  // namespace tumblecore
