// Runs the real engine with flat betting systems and records what each
// InstBet call of theirs did: the game state it saw, the bets it added to the
// engine's current bet book and the dice set and roll type it chose.
#ifndef PONDREL_TESTS_FLAT_BET_RUN_SUPPORT_H
#define PONDREL_TESTS_FLAT_BET_RUN_SUPPORT_H

#include "flat_bet.h"

#include <rolvane/bet_module.h>

#include <string>
#include <vector>

namespace pondrel {

struct RecordedRoll {
  const BetSystem* system = nullptr;
  bool comeOut = false;
  int32_t point = 0;
  int32_t openBefore = 0;  // the system's bets in the current book before the call
  std::vector<BetRecord> newBets;
  int32_t leftDie = 0;
  int32_t rightDie = 0;
  int32_t srrRollType = 0;
  int32_t answer = 0;
};

// One table spot with one walkup of one random shooter. The shooter bets with
// system 0; with alternate betting, system 1 is the walkup's alternate system.
class FlatBetRun {
 public:
  explicit FlatBetRun(int32_t systemCount = 1, int32_t betMethod = BET_METHOD_WITH_SHOOTER);
  ~FlatBetRun();
  FlatBetRun(const FlatBetRun&) = delete;
  FlatBetRun& operator=(const FlatBetRun&) = delete;

  RVFlatBet& Bet(int32_t system = 0) { return *static_cast<RVFlatBet*>(systems_[system].instance); }
  BetSystem& System(int32_t system = 0) { return systems_[system]; }
  SimSetup& Setup() { return *setup_; }
  CrapsSim* Sim() { return sim_; }

  // Runs the simulation for a number of throws; answers RVRunSim's result.
  int32_t RunThrows(int64_t throws);
  // A risk-of-ruin run of short sessions.
  int32_t RunSessions(int64_t sessions, int64_t betsPerSession);
  // A normal run that writes a text report and ends with the result
  // expected; answers the report's lines.
  std::vector<std::string> RunWithReport(int64_t throws, int32_t expectedResult = SIM_RESULT_DONE);

  const std::vector<RecordedRoll>& Rolls() const { return rolls_; }
  std::vector<RecordedRoll> RollsOf(int32_t system) const;
  std::vector<std::string> Errors() const;

 private:
  static int32_t RecordingInstBet(BetContext* context);

  CrapsSim* sim_ = nullptr;
  SimSetup* setup_ = nullptr;
  BetModule module_{};
  std::vector<BetSystem> systems_;
  Shooter shooter_{};
  Walkup walkup_{};
  TableSpot spot_{};
  std::vector<RecordedRoll> rolls_;
};

}  // namespace pondrel

#endif
