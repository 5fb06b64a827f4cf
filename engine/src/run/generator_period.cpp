/*
 * Compares the simulation generator's draw count with its period and, past it, lists a warning
 * that quotes both figures with their digits grouped.
 */
#include "run/generator_period.h"

#include "report/format_money.h"
#include "sim/craps_sim.h"
#include "sim/sim_messages.h"

#include <string>

namespace tumblecore {

bool WarnWhenDrawsPassPeriod(CrapsSim& sim) {
  const uint64_t draws = sim.random.Draws();
  // Exactly one full period replays nothing: with 2^32 = 4,294,967,296, draw number 4,294,967,297
  // is the first repeat, so equality gives no warning.
  if (draws <= RandomGenerator::kPeriod) return false;
  const std::string drawn = GroupDigits(std::to_string(draws), false, true);
  const std::string period = GroupDigits(std::to_string(RandomGenerator::kPeriod), false, true);
  AddWarningUnique(sim,
                   "The run drew %s random numbers, more than the %s after which the random number generator "
                   "repeats itself: its throws repeat, so its statistics look more precise than they are. "
                   "Run fewer rounds, and several runs with different seeds instead.",
                   drawn.c_str(), period.c_str());
  return true;
}

}  // namespace tumblecore
