// The simulation object behind the opaque handle of the exports.
#pragma once

#include <tumblecore/tumblecore.h>

#include "bets/bet_book.h"
#include "dice/random_generator.h"
#include "report/report_writer.h"

#include <cstdint>
#include <string>
#include <vector>

struct CrapsSim {
  CrapsSim();
  ~CrapsSim();
  CrapsSim(const CrapsSim&) = delete;
  CrapsSim& operator=(const CrapsSim&) = delete;

  tumblecore::ReportWriter report;
  SimSetup setup;
  std::vector<std::string> warnings; // this run's, in order of adding
  std::vector<std::string> errors;
  std::vector<char> scratch; // formatting of warnings and errors; only grows
  HandDiceHistogram handDice;  // the current hand's throws, with their order
  tumblecore::BetBook playerBook;
  std::string roundsCompletedText;
  std::string earningsPerHourText;
  int32_t spotIndex = -1;
  Walkup* currentWalkup = nullptr;
  TableSpot* currentSpot = nullptr;
  uint8_t betsToPlayer = 1;  // 1: bet exports act on playerBook, 0: shooterBook
  uint8_t insideBetCall = 0; // 1 only while a betting system's InstBet runs
  tumblecore::BetBook shooterBook;
  tumblecore::RandomGenerator random;
  bool reportWritten = false; // RVReportWritten of the last run

  // Even payouts already worked out, by wager and odds (see PayoutFor).
  struct PayoutMemo {
    int64_t wager = 0;
    int32_t from = 0;
    int32_t to = 0;
    int64_t payout = 0;
  };
  static constexpr uint64_t kPayoutMemoSlots = 32;
  PayoutMemo payoutMemo[kPayoutMemoSlots];
};

namespace tumblecore {

// The handle is the object's address.
inline CrapsSim* FromHandle(CrapsSim* handle) { return handle; }

// The book that the bet exports act on now.
inline BetBook& CurrentBook(CrapsSim& sim) {
  return sim.betsToPlayer ? sim.playerBook : sim.shooterBook;
}

// Every setup field at its default, the results part zeroed.
void SetDefaultSetup(SimSetup& setup);

}  // namespace tumblecore
