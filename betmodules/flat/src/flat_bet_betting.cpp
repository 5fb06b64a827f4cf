// Betting for one roll, and keeping count of this system's open bets.
#include "flat_bet.h"

#include <limits>

namespace pondrel {

namespace {

bool IsComeBet(int32_t betType) { return betType == BET_COME || betType == BET_DONT_COME; }
bool IsLineBet(int32_t betType) { return betType == BET_PASS || betType == BET_DONT_PASS; }

// Bets of `system` that stand in the engine's current bet book. Counting what
// is really on the table keeps the limit right when the engine drops bets
// without settling them: the book cleared for a new risk-of-ruin session, or
// the shooter's own book, emptied before every roll.
int32_t CountOpenBets(CrapsSim* sim, const BetSystem* system) {
  int32_t count = 0;
  for (int32_t index = 0;; ++index) {
    const BetRecord* bet = RVGetBetByIdx(sim, index);
    if (bet == nullptr) break;
    if (bet->context != nullptr && bet->context->system == system) ++count;
  }
  return count;
}

// The dice-set phase of each point (2 for 4 and 10, 3 for 5 and 9, 4 for 6
// and 8); 0 for a total that is no point.
constexpr int kPointPhase[13] = {0, 0, 0, 0, 2, 3, 4, 0, 4, 3, 2, 0, 0};

// The phase's fields, left and right, looked up rather than branched to:
// the phase changes at random from roll to roll.
constexpr DieOrientation RVFlatBet::* kLeftSlot[5] = {&RVFlatBet::single_left, &RVFlatBet::come_out_left,
                                                      &RVFlatBet::point_410_left, &RVFlatBet::point_59_left,
                                                      &RVFlatBet::point_68_left};
constexpr DieOrientation RVFlatBet::* kRightSlot[5] = {&RVFlatBet::single_right, &RVFlatBet::come_out_right,
                                                       &RVFlatBet::point_410_right, &RVFlatBet::point_59_right,
                                                       &RVFlatBet::point_68_right};

}  // namespace

// The come-out set is read straight from its fields: nearly every betting
// call comes on a come-out roll.
void RVFlatBet::ChooseDiceSet(BetContext& context, bool comeOut) const {
  if (use_single_set) {
    context.leftDie = single_left;
    context.rightDie = single_right;
  } else if (comeOut) {
    context.leftDie = come_out_left;
    context.rightDie = come_out_right;
  } else {
    ChoosePointDiceSet(context);
  }
}

void RVFlatBet::ChoosePointDiceSet(BetContext& context) const {
  const int32_t point = context.gameState->point;
  const int phase = point >= 0 && point <= 12 ? kPointPhase[point] : 0;
  if (phase == 0) {
    RVAddError(context.sim, "flat bet error: Invalid point - %d", point);
    return;
  }
  context.leftDie = this->*kLeftSlot[phase];
  context.rightDie = this->*kRightSlot[phase];
}

bool RVFlatBet::PlacesBetThisRoll(const GameState& state) const {
  if (state.comeOut != 0) return true;
  // Line bets can only be made on the come-out roll.
  return bet_always && !IsLineBet(bet_type);
}

int32_t RVFlatBet::Bet(BetContext& context) {
  const bool comeOut = context.gameState->comeOut != 0;
  context.srrRollType = comeOut ? srr_come_out : srr_point;
  ChooseDiceSet(context, comeOut);

  // Any negative limit means no limit.
  if (max_bets >= 0 && LimitReached(context)) return 1;

  if (IsComeBet(bet_type)) {
    RefuseComeBets(context.sim);
    return 1;
  }
  if (!comeOut && !PlacesBetThisRoll(*context.gameState)) return 1;

  if (RVAddBet(context.sim, bet_type, bet_amount, point, bet_odds, working_on_come_out ? 1 : 0, nullptr, 0,
               die_1, die_2) == 0) {
    return 0;  // the engine has added the reason
  }
  // Without a limit the count is never walked again; bets dropped unsettled
  // (a cleared book) leave it high, so it saturates rather than wrap.
  if (openBets < std::numeric_limits<int32_t>::max()) ++openBets;
  return 1;
}

// Only a limit needs the exact count, so only then is the book walked.
bool RVFlatBet::LimitReached(BetContext& context) {
  openBets = CountOpenBets(context.sim, context.system);
  return openBets >= max_bets;
}

void RVFlatBet::RefuseComeBets(CrapsSim* sim) {
  RVAddError(sim, "Flat bet error: not allowed to make come and don't come bets");
}

// Bet chooses the dice set and the roll type from the settings and the table
// state alone, and counts the open bets only to refuse a bet; so on a roll
// where it places nothing the call changes nothing but those outputs. A
// come or don't come system is refused at its first call, which must be made.
bool RVFlatBet::Plan(BetPlanStep steps[RV_PLAN_STEP_COUNT]) const {
  if (IsComeBet(bet_type)) return false;
  constexpr int32_t kStepPoints[RV_PLAN_STEP_COUNT] = {0, 4, 5, 6, 8, 9, 10};
  for (int step = 0; step < RV_PLAN_STEP_COUNT; ++step) {
    const GameState state{step == 0 ? 1 : 0, kStepPoints[step]};
    const int phase = use_single_set ? 0 : (step == 0 ? 1 : kPointPhase[kStepPoints[step]]);
    steps[step].needsCall = PlacesBetThisRoll(state) ? 1 : 0;
    steps[step].leftDie = this->*kLeftSlot[phase];
    steps[step].rightDie = this->*kRightSlot[phase];
    steps[step].srrRollType = step == 0 ? srr_come_out : srr_point;
  }
  return true;
}

void RVFlatBet::BetResolved(CrapsSim* sim) {
  if (openBets <= 0) {
    ResetInvalidCount(sim);
    return;
  }
  --openBets;
}

void RVFlatBet::ResetInvalidCount(CrapsSim* sim) {
  RVAddError(sim, "internal flat bet error: invalid open bets");
  openBets = 0;
}

}  // namespace pondrel
