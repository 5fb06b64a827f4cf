// Reading the calculator's boxes: numbers in the C locale whatever the
// user's locale, and the check of the earnings and standard deviation that
// every solve of both pages makes first.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace rolvane {

// The boxes a message sends the focus to.
enum class RorBox {
  kEarnings,
  kSd,
  kBank,
  kRor,
  kTripBank,
  kTripRorRounds,
  kTripRor,
  kTripBankrollRounds,
  kGoal,
  kRounds,
  kBankroll,
  kPReach,
};

// An input problem: an error box with title and text, then the focus to a box.
struct RorMessage {
  QString title;
  QString text;
  RorBox focus = RorBox::kEarnings;
};

// The number at the start of text, as "%lf" reads it (leading blanks
// skipped, trailing text ignored); none when there is no finite number.
std::optional<double> ScanNumber(const QString& text);

// The number at the start of text, 0 when there is none.
double PlainNumber(const QString& text);

// Whether the whole of text, after leading blanks, is a number; value gets
// what a partial conversion yields all the same (0 when nothing converts).
bool ReadWholeNumberText(const QString& text, double& value);
bool ReadWholeNumberText(const QString& text, int64_t& value);

struct RiskFigures {
  double earnings = 0;
  double sd = 0;
};

// Checks the earnings and standard deviation texts in that order; the
// figures, or the message about the first problem.
struct RiskCheck {
  RiskFigures figures;
  std::optional<RorMessage> message;
};
RiskCheck ValidateRiskInputs(const QString& earnings, const QString& sd);

}  // namespace rolvane
