// RVFlatBet: one flat betting system. It places one fixed bet of one type on
// come-out rolls (or on every roll the bet type allows), optionally with odds
// and a limit on open bets, and picks the dice set and SRR roll type.
#ifndef PONDREL_FLAT_BET_H
#define PONDREL_FLAT_BET_H

#include <pondrel/flat_bet_tag_names.h>
#include <rolvane/bet_module.h>

#include <cstdint>
#include <string>

class DataFile;

namespace pondrel {

class RVFlatBet {
 public:
  static constexpr int32_t kSettingsVersion = kFlatBetSettingsVersion;
  static constexpr int32_t kNoLimit = -1;

  virtual ~RVFlatBet() = default;

  // Reads the instance lines from a DataFile opened for reading; the first
  // line must be the flat_bet header. On failure `error` says why, naming the
  // line where there is one.
  bool Load(DataFile& file, std::string& error);
  // Writes the instance lines to a DataFile opened for writing.
  void Save(DataFile& file) const;

  // Bets for one roll; 0 only when the engine refused the bet.
  int32_t Bet(BetContext& context);
  // What Bet does in each table state, for the engine to skip the calls
  // that place nothing; false when every call is needed.
  bool Plan(BetPlanStep steps[RV_PLAN_STEP_COUNT]) const;
  // A bet this system placed was settled.
  void BetResolved(CrapsSim* sim);
  // A run starts: no bet of this system is open.
  void StartRun() { openBets = 0; }

  // Switches to dice sets by table state, in the order come-out left/right,
  // 4/10, 5/9, 6/8.
  void Sets(const DieOrientation orientations[8]);
  // Writes the lines that describe the system into the report.
  void Report(CrapsSim* sim) const;

  // The dice-set field of a phase (0 single, 1 come-out, 2 4/10, 3 5/9, any
  // other 6/8) and die. Inline: every betting call picks its dice set here.
  DieOrientation& DiceSetSlot(int phase, bool left) {
    switch (phase) {
      case 0: return left ? single_left : single_right;
      case 1: return left ? come_out_left : come_out_right;
      case 2: return left ? point_410_left : point_410_right;
      case 3: return left ? point_59_left : point_59_right;
      default: return left ? point_68_left : point_68_right;
    }
  }
  DieOrientation DiceSetSlot(int phase, bool left) const {
    return const_cast<RVFlatBet*>(this)->DiceSetSlot(phase, left);
  }

  int32_t bet_type = BET_PASS;
  int32_t bet_amount = -1;  // -1: the table minimum
  int32_t bet_odds = RV_ODDS_MAX;
  int32_t point = 6;
  DieOrientation single_left = 0;
  DieOrientation single_right = 0;
  // The eight per-phase orientations stand in the order Sets takes them.
  DieOrientation come_out_left = 0;
  DieOrientation come_out_right = 0;
  DieOrientation point_410_left = 0;
  DieOrientation point_410_right = 0;
  DieOrientation point_59_left = 0;
  DieOrientation point_59_right = 0;
  DieOrientation point_68_left = 0;
  DieOrientation point_68_right = 0;
  bool use_single_set = false;
  bool working_on_come_out = false;
  bool bet_always = false;
  int32_t srr_come_out = SRR_ROLL_MINIMUM;
  int32_t srr_point = SRR_ROLL_MAXIMUM;
  int32_t max_bets = kNoLimit;
  int32_t openBets = 0;  // during a run only; never saved
  int32_t die_1 = 4;
  int32_t die_2 = 5;

 private:
  void ChooseDiceSet(BetContext& context, bool comeOut) const;
  // The rarer paths of Bet and BetResolved, out of line so that the common
  // calls save few registers.
  [[gnu::noinline]] void ChoosePointDiceSet(BetContext& context) const;
  [[gnu::noinline]] bool LimitReached(BetContext& context);
  [[gnu::noinline, gnu::cold]] static void RefuseComeBets(CrapsSim* sim);
  [[gnu::noinline, gnu::cold]] void ResetInvalidCount(CrapsSim* sim);
  bool PlacesBetThisRoll(const GameState& state) const;
};

}  // namespace pondrel

// The betting plan entry of the module record (see RVFlatBet::Plan).
extern "C" RV_MODULE_API int32_t RVBetSystemBettingPlan(BetSystem* system, BetPlanStep* steps);

#endif
