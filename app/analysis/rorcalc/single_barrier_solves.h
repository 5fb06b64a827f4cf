// The four solves of the single-barrier page, from the texts of its boxes
// to the text of its answer box or the message about the first bad input.
#pragma once

#include "rorcalc/ror_inputs.h"

namespace rolvane {

struct RiskTexts {
  QString earnings;
  QString sd;
};

// Either a message (the answer box stays empty) or the answer text.
struct SolveOutcome {
  std::optional<RorMessage> message;
  // The message comes from the earnings and standard deviation check,
  // which the calculator dialog owns.
  bool messageOfCalculator = false;
  QString answer;
};

SolveOutcome SolveForRor(const RiskTexts& risk, const QString& bank);
SolveOutcome SolveForBank(const RiskTexts& risk, const QString& ror);
SolveOutcome SolveForTripRor(const RiskTexts& risk, const QString& bank, const QString& rounds);
SolveOutcome SolveForTripBankroll(const RiskTexts& risk, const QString& ror, const QString& rounds);

// What an answer box shows when the standard deviation is 0 or less.
QString NeedsStandardDeviationText();

}  // namespace rolvane
