// Placing, changing, taking down and reading bets.
#include "state_arguments.h"
#include "state_members.h"

namespace orvalin {

namespace {

constexpr int32_t kLastBetType = BET_TYPE_COUNT - 1;

bool IsDontBet(int32_t betType) { return betType == BET_DONT_PASS || betType == BET_DONT_COME; }

bool IsContract(int32_t betType) {
  return betType == BET_PASS || betType == BET_DONT_PASS || betType == BET_COME || betType == BET_DONT_COME;
}

// A hop bet names its two dice, each 1 to 6.
void CheckHopDice(vbs::Args args) {
  const bool given = args.size() > 7 && !args[6].deref().isEmpty() && !args[7].deref().isEmpty();
  const int32_t die1 = OptionalLong(args, 6, 0);
  const int32_t die2 = OptionalLong(args, 7, 0);
  if (given && die1 >= 1 && die1 <= 6 && die2 >= 1 && die2 <= 6) return;
  if (!given) RaiseInvalidArgument("AddBet", "a hop bet needs its two dice (1 to 6)");
  RaiseInvalidArgument("AddBet", "hop dice " + std::to_string(die1) + " and " + std::to_string(die2) +
                                     " are not both 1 to 6");
}

// AddBet betType, amount, [number], [oddsRequest], [working], [leaveUp], [hopDie1], [hopDie2]
// answers the new bet's id. A bet the table refuses is a script error at
// the call, so that the run's errors name the line that asked for it; the
// table has listed its reason just before.
vbs::Value AddBet(vbs::HostObject& self, vbs::Args args) {
  const int32_t betType = LongInRange(args, 0, "AddBet", BET_PASS, kLastBetType);
  const int32_t amount = LongArgument(args, 1, "AddBet");
  const int32_t number = OptionalLong(args, 2, 0);
  const int32_t oddsRequest = OptionalLong(args, 3, RV_ODDS_NONE);
  const int32_t working = OptionalBool(args, 4, false) ? 1 : 0;
  const int32_t leaveUp = OptionalBool(args, 5, false) ? 1 : 0;
  if (betType == BET_HOP) CheckHopDice(args);
  const int32_t hopDie1 = OptionalLong(args, 6, 1);
  const int32_t hopDie2 = OptionalLong(args, 7, 1);
  uint32_t betId = 0;
  if (RVAddBet(State(self).Sim(), betType, amount, number, oddsRequest, working, &betId, leaveUp, hopDie1,
               hopDie2) == 0) {
    RaiseInvalidArgument("AddBet", "asked for a bet the table refuses, for the reason in the error above");
  }
  return vbs::Value(static_cast<int32_t>(betId));
}

// A request the table refuses answers False and leaves a warning; the run
// goes on (the engine would count it an error that ends the run).
vbs::Value Refused(CrapsSim* sim, const char* warning) {
  RVAddWarningUnique(sim, "%s", warning);
  return vbs::Value(false);
}

// SetOdds betId, amount: the odds (or lay odds) riding on a contract bet.
vbs::Value SetOdds(vbs::HostObject& self, vbs::Args args) {
  CrapsSim* sim = State(self).Sim();
  const uint32_t betId = static_cast<uint32_t>(LongArgument(args, 0, "SetOdds"));
  const int32_t amount = LongArgument(args, 1, "SetOdds");
  const BetRecord* bet = RVGetBetByID(sim, betId, nullptr);
  if (sim != nullptr) {
    if (bet == nullptr) return Refused(sim, "A script's SetOdds was refused: its bet is not on the table");
    if (!IsContract(bet->betType))
      return Refused(sim, "A script's SetOdds was refused: odds go only on pass, don't pass, come and don't come bets");
    if (bet->isNew != 0)
      return Refused(sim, "A script's SetOdds was refused: odds go on a bet one or more rolls after it is made");
  }
  const int32_t oddsType = bet != nullptr && IsDontBet(bet->betType) ? BET_LAY_ODDS : BET_ODDS;
  return vbs::Value(RVSetOddsBet(sim, betId, oddsType, amount) != 0);
}

vbs::Value TakeDown(vbs::HostObject& self, vbs::Args args) {
  CrapsSim* sim = State(self).Sim();
  const uint32_t betId = static_cast<uint32_t>(LongArgument(args, 0, "TakeDown"));
  if (sim != nullptr) {
    const BetRecord* bet = RVGetBetByID(sim, betId, nullptr);
    if (bet == nullptr) return Refused(sim, "A script's TakeDown was refused: its bet is not on the table");
    if (IsContract(bet->betType))
      return Refused(sim, "A script's TakeDown was refused: a pass, don't pass, come or don't come bet stays up");
  }
  return vbs::Value(RVTakeDownBet(sim, betId) != 0);
}

int32_t BetCount(CrapsSim* sim) {
  int32_t count = 0;
  while (RVGetBetByIdx(sim, count) != nullptr) ++count;
  return count;
}

vbs::Value BetOrNothing(const BetRecord* bet) { return bet != nullptr ? MakeBetObject(*bet) : vbs::Value::nothing(); }

}  // namespace

void AddBetMembers(vbs::HostClass& cls) {
  cls.method("AddBet", AddBet);
  cls.method("SetOdds", SetOdds);
  cls.method("TakeDown", TakeDown);

  // Working(betId): the bet works on the come-out roll.
  cls.get("Working", [](vbs::HostObject& self, vbs::Args args) {
    const uint32_t betId = static_cast<uint32_t>(LongArgument(args, 0, "Working"));
    return vbs::Value(RVGetBetWorking(State(self).Sim(), betId) != 0);
  });
  cls.let("Working", [](vbs::HostObject& self, vbs::Args args, const vbs::Value& working) {
    const uint32_t betId = static_cast<uint32_t>(LongArgument(args, 0, "Working"));
    RVSetBetWorking(State(self).Sim(), betId, working.deref().toBool() ? 1 : 0);
  });
  // LeaveUp(betId): a standing bet stays on the table after a win.
  cls.get("LeaveUp", [](vbs::HostObject& self, vbs::Args args) {
    const uint32_t betId = static_cast<uint32_t>(LongArgument(args, 0, "LeaveUp"));
    return vbs::Value(RVGetLeaveBetUp(State(self).Sim(), betId) != 0);
  });
  cls.let("LeaveUp", [](vbs::HostObject& self, vbs::Args args, const vbs::Value& leaveUp) {
    const uint32_t betId = static_cast<uint32_t>(LongArgument(args, 0, "LeaveUp"));
    RVSetLeaveBetUp(State(self).Sim(), betId, leaveUp.deref().toBool() ? 1 : 0);
  });

  cls.get("BetCount", [](vbs::HostObject& self, vbs::Args) { return vbs::Value(BetCount(State(self).Sim())); });
  // BetByIndex(0 .. BetCount - 1) and BetById(id): a copy of the bet, or Nothing.
  cls.get("BetByIndex", [](vbs::HostObject& self, vbs::Args args) {
    const int32_t index = LongArgument(args, 0, "BetByIndex");
    return BetOrNothing(index >= 0 ? RVGetBetByIdx(State(self).Sim(), index) : nullptr);
  });
  cls.get("BetById", [](vbs::HostObject& self, vbs::Args args) {
    const uint32_t betId = static_cast<uint32_t>(LongArgument(args, 0, "BetById"));
    return BetOrNothing(RVGetBetByID(State(self).Sim(), betId, nullptr));
  });
  cls.get("BetTypeName", [](vbs::HostObject&, vbs::Args args) {
    return vbs::Value(RVGetBetTypeStr(LongInRange(args, 0, "BetTypeName", BET_PASS, kLastBetType)));
  });
}

}  // namespace orvalin
