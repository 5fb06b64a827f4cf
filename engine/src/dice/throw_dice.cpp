#include "dice/throw_dice.h"

#include "dice/dice_set_cache.h"
#include "dice/dice_set_names.h"
#include "dice/die_orientation.h"
#include "dice/outcome_weights.h"
#include "sim/craps_sim.h"
#include "sim/sim_messages.h"

#include <rolvane_version.h>

#include <array>
#include <limits>

namespace tumblecore {

namespace {

constexpr const char* kSupportNote = ". Please report this to Kestrova support at " ROLVANE_EMAIL_ADDRESS ".";

// A throw is a seven with probability exactly 1 / ratio; the other totals
// keep their fair proportions among themselves.
void ThrowSrr(CrapsSim& sim, const Shooter& shooter, int32_t srrRollType, int32_t* firstDie,
              int32_t* secondDie) {
  RandomGenerator& random = sim.random;
  if (srrRollType == SRR_ROLL_RANDOM) {
    if (sim.report.DebugOn()) {
      sim.report.DebugLine("Rolling dice randomly with SRR random by request (sevens are possible)");
    }
    ThrowFairDice(random, firstDie, secondDie);
    return;
  }
  const bool minimum = srrRollType == SRR_ROLL_MINIMUM;
  const double ratio = minimum ? shooter.shooter_srr : shooter.shooter_srr_max;
  if (random.RandomDouble(0.0, 1.0) <= 1.0 / ratio) {
    *firstDie = random.RandomInRange(1, 6);
    *secondDie = 7 - *firstDie;
    if (sim.report.DebugOn()) {
      sim.report.DebugLine("Rolling dice with SRR pass: %s SRR ratio", minimum ? "minimum" : "maximum");
    }
    return;
  }
  do {
    ThrowFairDice(random, firstDie, secondDie);
  } while (*firstDie + *secondDie == 7);
  if (sim.report.DebugOn()) sim.report.DebugLine("Rolling dice randomly with SRR fail (no seven)");
}

void DebugProTestDiceSet(CrapsSim& sim, const DiceSet& diceSet) {
  if (!sim.report.DebugOn()) return;
  const char* left = OrientationName(diceSet.left, 2);
  const char* right = OrientationName(diceSet.right, 2);
  if (const char* name = DiceSetName(diceSet)) {
    sim.report.DebugLine("Pro test dice set: %s, %s (%s)", left, right, name);
  } else {
    sim.report.DebugLine("Pro test dice set: %s, %s", left, right);
  }
}

// Draws a point on the running sum of the weights; false when none can be
// drawn (a whole-number total below 1).
bool DrawOnWeights(RandomGenerator& random, const ProTestRecord& record, const CachedDiceSet& cached, double* x) {
  const double total = cached.table.total;
  if (record.wholeValues && total < std::numeric_limits<int32_t>::max()) {
    if (total < 1.0) return false;
    const int32_t high = static_cast<int32_t>(total);
    // The set's prepared draw is the same range, drawn the same way.
    const RandomGenerator::PreparedRange& range = cached.wholeDraw;
    *x = range.low == 1 && range.high == high ? random.RandomInPreparedRange(range) : random.RandomInRange(1, high);
    return true;
  }
  // Fractional values, or a whole total too large for a whole-number draw.
  *x = random.RandomDouble(1.0, total);
  return true;
}

void ThrowProTest(CrapsSim& sim, Shooter& shooter, const DiceSet& diceSet, int32_t* firstDie,
                  int32_t* secondDie) {
  const ProTestRecord& record = shooter.proTest;
  if (!record.effUsePro1 && !record.effUsePro2 && !record.effUsePro3) {
    if (sim.report.DebugOn()) sim.report.DebugLine("Pro 1, Pro 2 and Pro 3 are not set. Rolling dice randomly");
    ThrowFairDice(sim.random, firstDie, secondDie);
    return;
  }
  if (!IsValidDiceSet(diceSet)) {
    AddError(sim, "The betting system chose the dice set %d, %d; die orientations run from 0 to 23",
             diceSet.left, diceSet.right);
    ThrowFairDice(sim.random, firstDie, secondDie);
    return;
  }
  DebugProTestDiceSet(sim, diceSet);

  const CachedDiceSet& cached = CachedDiceSetFor(shooter, diceSet);
  const OutcomeWeightTable& table = cached.table;
  if (table.total == 0.0) {
    if (!HasUsableOutcomeWeights(record)) {
      AddError(sim,
               "The Pro Test values of shooter '%s' cannot drive the dice: adjusted for confidence they "
               "give outcomes a negative probability. Check the shooter's Pro Test counts and confidence",
               shooter.shooter_name);
      ThrowFairDice(sim.random, firstDie, secondDie);
      return;
    }
    AddError(sim, "critical internal error, dice roll, 2%s", kSupportNote);
  }

  int32_t cell = kOutcomeCount;  // none reached
  double x = 0.0;
  if (record.wholeValues && cached.HasWholeCells()) {
    cell = static_cast<int32_t>(cached.DrawWholeCell(sim.random));
  } else if (DrawOnWeights(sim.random, record, cached, &x)) {
    cell = cached.FirstCellReaching(x);
  }
  if (cell == kOutcomeCount) {
    AddError(sim, "critical internal error, dice roll%s", kSupportNote);
    // The throw is still resolved before the run stops: the last outcome
    // that has any weight (where rounding overshoot would land), else 6, 6.
    cell = kOutcomeCount - 1;
    while (cell > 0 && !(table.weight[cell] > 0.0)) --cell;
    if (!(table.weight[cell] > 0.0)) cell = kOutcomeCount - 1;
  }
  *firstDie = cell / 6 + 1;
  *secondDie = cell % 6 + 1;
}

// The dice of each cell, first die major.
constexpr std::array<ThrownDice, kOutcomeCount> kDiceOfCell = [] {
  std::array<ThrownDice, kOutcomeCount> dice{};
  for (int32_t cell = 0; cell < kOutcomeCount; ++cell) dice[static_cast<size_t>(cell)] = {cell / 6 + 1, cell % 6 + 1};
  return dice;
}();

// Out of line, so that the throws that need none of it save no registers
// for it.
[[gnu::noinline]] ThrownDice ThrowProTestInFull(CrapsSim& sim, Shooter& shooter, DiceSet diceSet) {
  ThrownDice dice{1, 1};
  ThrowProTest(sim, shooter, diceSet, &dice.first, &dice.second);
  return dice;
}

}  // namespace

ThrownDice ThrowProTestDice(CrapsSim& sim, Shooter& shooter, DiceSet diceSet) {
  const ProTestRecord& record = shooter.proTest;
  // What ThrowProTest checks first, all passed: the draw and the lookup
  // are all that is left of it.
  if (!sim.report.DebugOn() && record.wholeValues && (record.effUsePro1 || record.effUsePro2 || record.effUsePro3) &&
      IsValidDiceSet(diceSet)) {
    if (const CachedDiceSet* cached = BuiltDiceSet(shooter, diceSet)) {
      // Sets of 23-bit draws (totals of 32767 and more) first: tested
      // shooters' totals are 640 times their throws.
      if (cached->wholeCellBits == 23) return kDiceOfCell[cached->DrawWholeCell<23>(sim.random)];
      if (cached->wholeCellBits == 15) return kDiceOfCell[cached->DrawWholeCell<15>(sim.random)];
    }
  }
  return ThrowProTestInFull(sim, shooter, diceSet);
}

void ThrowDice(CrapsSim& sim, Shooter& shooter, DiceSet diceSet, int32_t* firstDie, int32_t* secondDie,
               int32_t srrRollType) {
  switch (shooter.shooter_throw_type) {
    case THROW_SRR:
      ThrowSrr(sim, shooter, srrRollType, firstDie, secondDie);
      return;
    case THROW_PRO_TEST:
      ThrowProTest(sim, shooter, diceSet, firstDie, secondDie);
      return;
    default:
      // Checked before the call: every throw of a random shooter passes here.
      if (sim.report.DebugOn()) sim.report.DebugLine("Rolling dice randomly");
      ThrowFairDice(sim.random, firstDie, secondDie);
      return;
  }
}

}  // namespace tumblecore
