// Reading the game: state of the coming throw, the hand's throws, the
// throwing shooter, the table rules and the bankroll figures.
#include "state_arguments.h"
#include "state_members.h"

namespace orvalin {

namespace {

const HandDiceHistogram& HandThrows(vbs::HostObject& self) { return *State(self).Context().diceHistogram; }

// Throw `index` (0 = the hand's first) of the current hand.
const ThrowRecord& HandThrow(vbs::HostObject& self, vbs::Args args, std::string_view member) {
  const HandDiceHistogram& hand = HandThrows(self);
  const int64_t count = hand.counts.total;
  const int32_t index = LongArgument(args, 0, member);
  if (index < 0 || index >= count) {
    RaiseInvalidArgument(member, "takes 0 to ThrowCount - 1, not " + std::to_string(index));
  }
  return hand.rollLog[index];
}

void AddTableRule(vbs::HostClass& cls, const char* name, int32_t TableRules::*rule) {
  cls.get(name, [rule](vbs::HostObject& self, vbs::Args) { return vbs::Value(State(self).Setup().tableRules.*rule); });
}

}  // namespace

void AddGameMembers(vbs::HostClass& cls) {
  cls.get("ComeOut", [](vbs::HostObject& self, vbs::Args) {
    return vbs::Value(State(self).Setup().gameState.comeOut != 0);
  });
  // 0 on a come-out roll.
  cls.get("Point", [](vbs::HostObject& self, vbs::Args) {
    const GameState& game = State(self).Setup().gameState;
    return vbs::Value(game.comeOut != 0 ? int32_t{0} : game.point);
  });

  cls.get("ThrowCount", [](vbs::HostObject& self, vbs::Args) {
    return vbs::Value(static_cast<int32_t>(HandThrows(self).counts.total));
  });
  cls.get("ThrowDie1", [](vbs::HostObject& self, vbs::Args args) { return vbs::Value(HandThrow(self, args, "ThrowDie1").die1); });
  cls.get("ThrowDie2", [](vbs::HostObject& self, vbs::Args args) { return vbs::Value(HandThrow(self, args, "ThrowDie2").die2); });
  cls.get("ThrowTotal", [](vbs::HostObject& self, vbs::Args args) { return vbs::Value(HandThrow(self, args, "ThrowTotal").sum); });
  // Total of the hand's last throw; 0 before its first.
  cls.get("LastRoll", [](vbs::HostObject& self, vbs::Args) {
    const HandDiceHistogram& hand = HandThrows(self);
    return vbs::Value(hand.counts.total > 0 ? hand.rollLog[hand.counts.total - 1].sum : int32_t{0});
  });

  cls.get("ShooterName", [](vbs::HostObject& self, vbs::Args) {
    return vbs::Value(State(self).Context().shooter->shooter_name);
  });
  // ROLL_RANDOM, ROLL_PROTEST or ROLL_SRR.
  cls.get("ShooterThrowType", [](vbs::HostObject& self, vbs::Args) {
    return vbs::Value(State(self).Context().shooter->shooter_throw_type);
  });

  AddTableRule(cls, "TableMin", &TableRules::table_min);
  AddTableRule(cls, "TableMax", &TableRules::table_max);
  AddTableRule(cls, "OddsAllowed", &TableRules::odds_allowed);

  // Net win or loss of the run so far, in dollars.
  cls.get("Bankroll", [](vbs::HostObject& self, vbs::Args) { return vbs::Value(State(self).Setup().betStats.sum); });
  cls.get("BettingEvents", [](vbs::HostObject& self, vbs::Args) {
    return vbs::Value(static_cast<double>(State(self).Setup().betStats.count));
  });
  cls.get("TotalWagered", [](vbs::HostObject& self, vbs::Args) { return vbs::Value(State(self).Setup().wagerStats.sum); });
}

}  // namespace orvalin
