/*
 * Sets up an engine with one random shooter at one table spot and puts a recording function in
 * front of the module's betting entry. A run clears the old rolls, points recordedRolls at the
 * object's list, lets the engine call back and then takes the pointer away. The recorder looks at
 * the bet book before and after the real call and tells new bets by their ids. The engine works
 * with pointers into the object's members, so these must not move, and only one object can record
 * at a time.
 */
#include "flat_bet_run_support.h"

#include <module_support/module_entries.h>
#include <test_support/test_files.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace pondrel {

namespace {

// Where the running recorder keeps its rolls. The engine calls a plain
// function, so the recorder is found through this pointer.
std::vector<RecordedRoll>* recordedRolls = nullptr;

// Walks the book by index until the engine answers null. The records are copied, so a list taken
// before a betting call does not change with the book.
std::vector<BetRecord> BetsOf(CrapsSim* sim, const BetSystem* system) {
  std::vector<BetRecord> bets;
  for (int32_t index = 0;; ++index) {
    const BetRecord* bet = RVGetBetByIdx(sim, index);
    if (bet == nullptr) break;
    // The book also holds other systems' bets, and the context is tested for null before its
    // system is read.
    if (bet->context != nullptr && bet->context->system == system) bets.push_back(*bet);
  }
  return bets;
}

}  // namespace

// Needs at least one system, because the shooter takes systems_[0], and at least two for alternate
// betting, which takes systems_[1]. The vector has its full size from here on; resizing it later
// would leave the engine with dangling pointers.
FlatBetRun::FlatBetRun(int32_t systemCount, int32_t betMethod) : systems_(static_cast<std::size_t>(systemCount)) {
  sim_ = RVNewCrapsSim(RV_INTERFACE_VERSION);
  setup_ = RVGetSimSetup(sim_);
  RVBetSystemInit(RV_INTERFACE_VERSION, &module_);
  // Has to follow RVBetSystemInit, which fills in the record; done earlier, the recorder would be
  // overwritten.
  module_.InstBet = RecordingInstBet;
  // Every roll's call is recorded: without the plan the engine makes them all.
  module_.BettingPlan = nullptr;

  for (std::size_t i = 0; i < systems_.size(); ++i) {
    BetSystem& system = systems_[i];
    system.module = &module_;
    std::snprintf(system.name, sizeof system.name, "flat %zu", i);
    // Creates the settings object that Bet() hands out; the destructor deletes it again.
    RVBetSystemInstNew(&system);
  }
  std::snprintf(shooter_.shooter_name, sizeof shooter_.shooter_name, "random shooter");
  shooter_.shooter_system = &systems_[0];
  shooter_.shooter_throw_type = THROW_RANDOM;
  walkup_.walkup_shooter = &shooter_;
  walkup_.walkup_freq = 1;
  walkup_.walkup_duration = -1;
  walkup_.walkup_bet_method = betMethod;
  walkup_.walkup_alt_system = betMethod == BET_METHOD_ALTERNATE ? &systems_[1] : nullptr;
  spot_.walkupCount = 1;
  spot_.walkups = &walkup_;

  setup_->moduleCount = 1;
  setup_->modules = &module_;
  setup_->betSystemCount = static_cast<int32_t>(systems_.size());
  setup_->betSystems = systems_.data();
  setup_->shooterCount = 1;
  setup_->shooters = &shooter_;
  setup_->spotCount = 1;
  setup_->spots = &spot_;
  setup_->output_type = OUTPUT_NONE;
  setup_->random_sim = 0;
  setup_->random_seed = 4242;
}

FlatBetRun::~FlatBetRun() {
  for (BetSystem& system : systems_) RVBetSystemInstDel(&system);
  RVDeleteCrapsSim(sim_);
}

int32_t FlatBetRun::RecordingInstBet(BetContext* context) {
  RecordedRoll roll;
  roll.system = context->system;
  roll.comeOut = context->gameState->comeOut != 0;
  roll.point = context->gameState->point;
  // Afterwards old and new bets stand in the same book, so the old ones are noted first. With ids
  // 4 and 5 before the call and 4, 5 and 6 after it, openBefore is 2 and newBets holds only bet 6.
  const std::vector<BetRecord> before = BetsOf(context->sim, context->system);
  roll.openBefore = static_cast<int32_t>(before.size());

  roll.answer = RVBetSystemInstBet(context);

  for (const BetRecord& bet : BetsOf(context->sim, context->system)) {
    const bool known = std::any_of(before.begin(), before.end(),
                                   [&](const BetRecord& old) { return old.betId == bet.betId; });
    if (!known) roll.newBets.push_back(bet);
  }
  // Read after the call, since the module leaves its choice of dice and roll type in the context.
  roll.leftDie = context->leftDie;
  roll.rightDie = context->rightDie;
  roll.srrRollType = context->srrRollType;
  recordedRolls->push_back(roll);
  return roll.answer;
}

// Rolls() and RollsOf() show the latest run only, as the list is emptied first. The engine's
// result is passed on unchecked, so the caller has to test it.
int32_t FlatBetRun::RunThrows(int64_t throws) {
  setup_->sim_type = SIM_NORMAL;
  setup_->rounds_type = ROUNDS_THROWS;
  setup_->num_rounds = throws;
  rolls_.clear();
  recordedRolls = &rolls_;
  const int32_t result = RVRunSim(sim_);
  recordedRolls = nullptr;
  return result;
}

// Sets the simulation type itself, as RunThrows does, so both kinds of run can follow each other
// on one object.
int32_t FlatBetRun::RunSessions(int64_t sessions, int64_t betsPerSession) {
  setup_->sim_type = SIM_RISK_OF_RUIN;
  setup_->ror_sessions = sessions;
  setup_->ror_max_rounds = betsPerSession;
  setup_->ror_lower_limit = -1;
  setup_->ror_upper_limit = -1;
  rolls_.clear();
  recordedRolls = &rolls_;
  const int32_t result = RVRunSim(sim_);
  recordedRolls = nullptr;
  return result;
}

std::vector<std::string> FlatBetRun::RunWithReport(int64_t throws, int32_t expectedResult) {
  const std::string path = TestTempPath("pondrel_report_", ".txt");
  setup_->output_type = OUTPUT_TEXT;
  // The setup gets a bare pointer into `path`, which therefore has to live until the run is over;
  // the pointer is cleared before the function returns.
  setup_->reportPath = path.c_str();
  const int32_t result = RunThrows(throws);
  setup_->output_type = OUTPUT_NONE;
  setup_->reportPath = nullptr;
  EXPECT_EQ(result, expectedResult) << ::testing::PrintToString(Errors());

  std::vector<std::string> lines = ReadTextLines(path);
  std::filesystem::remove(path);
  return lines;
}

std::vector<RecordedRoll> FlatBetRun::RollsOf(int32_t system) const {
  std::vector<RecordedRoll> rolls;
  for (const RecordedRoll& roll : rolls_) {
    // Systems are told apart by address, which works because they stay in one vector. `system`
    // must be a valid index.
    if (roll.system == &systems_[static_cast<std::size_t>(system)]) rolls.push_back(roll);
  }
  return rolls;
}

std::vector<std::string> FlatBetRun::Errors() const {
  std::vector<std::string> errors;
  for (uint32_t index = 0; RVGetError(sim_, index) != nullptr; ++index) errors.emplace_back(RVGetError(sim_, index));
  return errors;
}

}  // namespace pondrel
