/*
 * Turns the texts of the boxes into a message or a finished answer text, keeping nothing between
 * calls. Each solve reads its bank or percentage box first, then has the earnings and standard
 * deviation checked, then reads the rounds if it is a trip solve, and returns at the first
 * refusal. Only after that does it look at the size of the standard deviation and call the
 * formulas. Figures that were read well but have no answer give a sentence in the answer box, not
 * a message.
 */
#include "rorcalc/single_barrier_solves.h"

#include "dialogs/whole_number_text.h"
#include "rorcalc/ror_math.h"

#include <cmath>

namespace rolvane {

namespace {

// ofCalculator is true just for messages from ValidateRiskInputs; the page passes the flag on when
// it shows the message.
SolveOutcome Refused(RorMessage message, bool ofCalculator = false) {
  SolveOutcome outcome;
  outcome.message = std::move(message);
  outcome.messageOfCalculator = ofCalculator;
  return outcome;
}

SolveOutcome Answer(QString text) {
  SolveOutcome outcome;
  outcome.answer = std::move(text);
  return outcome;
}

// Takes a fraction: 0.135335 becomes "13.53%". The doubled percent sign prints one.
QString Percent(double fraction) { return QString::asprintf("%.2lf%%", 100 * fraction); }

// A bank box: its number, or the message for an empty or bad box.
struct BankRead {
  double bank = 0;
  std::optional<RorMessage> message;
};

// The caller brings both messages, so one reader serves the bank and the trip bank. The sign is
// not checked here: a bank of 0 or less passes, and SingleBarrierRor takes it as certain ruin.
BankRead ReadBank(const QString& text, RorMessage empty, RorMessage bad) {
  BankRead read;
  if (text.isEmpty()) {
    read.message = std::move(empty);
  } else if (const std::optional<double> bank = ScanNumber(text)) {
    read.bank = *bank;
  } else {
    read.message = std::move(bad);
  }
  return read;
}

// A percentage strictly between 0 and 100, as a fraction.
struct PercentRead {
  double fraction = 0;
  std::optional<RorMessage> message;
};

PercentRead ReadPercent(const QString& text, RorMessage empty, RorMessage bad) {
  PercentRead read;
  if (text.isEmpty()) {
    read.message = std::move(empty);
    return read;
  }
  const std::optional<double> percent = ScanNumber(text);
  // Both ends are excluded because BankForRor needs 0 < r < 1. The negated form also refuses a
  // not-a-number, for which each comparison is false.
  if (!percent || !(*percent > 0 && *percent < 100)) {
    read.message = std::move(bad);
    return read;
  }
  // A typed 5 goes on as 0.05, the form the formulas take.
  read.fraction = *percent / 100;
  return read;
}

// Both trip solves share this text; boxName tells the user which of the two rounds boxes is meant,
// and focus leads there.
RorMessage BadTripRounds(const QString& boxName, RorBox focus) {
  return {QStringLiteral("Bad Trip Rounds"),
          QStringLiteral("You must enter a number of rounds into the\ntrip %1 'rounds' field. Generally, 100 rounds "
                         "are played per hour.")
              .arg(boxName),
          focus};
}

}  // namespace

QString NeedsStandardDeviationText() { return QStringLiteral("No answer: the standard deviation must be above 0"); }

SolveOutcome SolveForRor(const RiskTexts& risk, const QString& bankText) {
  const BankRead bank = ReadBank(
      bankText,
      {QStringLiteral("No Bankroll"),
       QStringLiteral("You must enter a bankroll number in units\n(not dollars) into the 'Bank' field."), RorBox::kBank},
      {QStringLiteral("Bad Bankroll"),
       QStringLiteral("You must enter a valid bankroll number in units\n(not dollars) into the 'Bank' field."),
       RorBox::kBank});
  // Returned before the earnings are looked at, so with all boxes empty the user hears about the
  // bank first.
  if (bank.message) return Refused(*bank.message);
  const RiskCheck check = ValidateRiskInputs(risk.earnings, risk.sd);
  if (check.message) return Refused(*check.message, true);
  const auto [e, s] = check.figures;
  // The ruin formula exp(-2EB/S^2) divides by the variance, so s has to be positive before the
  // call. With e = 0.05, s = 1 and a bank of 20 the exponent is -2 and the answer 13.53%.
  if (!(s > 0)) return Answer(NeedsStandardDeviationText());
  return Answer(Percent(SingleBarrierRor(e, s, bank.bank)));
}

SolveOutcome SolveForBank(const RiskTexts& risk, const QString& rorText) {
  const PercentRead ror = ReadPercent(
      rorText,
      {QStringLiteral("No Risk of Ruin"),
       QStringLiteral("You must enter a risk of ruin percentage\ninto the 'Risk of ruin' field (0 to 100)."),
       RorBox::kRor},
      {QStringLiteral("Bad Risk of Ruin"),
       QStringLiteral("You must enter a valid risk of ruin percentage\ninto the 'Risk of ruin' field (between 0 to "
                      "100 percent)."),
       RorBox::kRor});
  if (ror.message) return Refused(*ror.message);
  const RiskCheck check = ValidateRiskInputs(risk.earnings, risk.sd);
  if (check.message) return Refused(*check.message, true);
  const auto [e, s] = check.figures;
  if (!(s > 0)) return Answer(NeedsStandardDeviationText());
  // BankForRor gives not a number for such earnings, which would otherwise be printed as the
  // answer.
  if (e <= 0) return Answer(QStringLiteral("No bank: with earnings of 0 or less ruin is certain"));
  // The bank is -S^2 ln(r) / 2E: for e = 0.1, s = 2 and 5% that is 4 * 2.9957 / 0.2, shown as
  // 59.91.
  return Answer(QString::asprintf("%.2lf", BankForRor(e, s, ror.fraction)));
}

SolveOutcome SolveForTripRor(const RiskTexts& risk, const QString& bankText, const QString& roundsText) {
  const BankRead bank = ReadBank(bankText,
                                 {QStringLiteral("No Trip Bankroll"),
                                  QStringLiteral("You must enter a trip bankroll number in units\n(not dollars) into "
                                                 "the trip 'Bank' field."),
                                  RorBox::kTripBank},
                                 {QStringLiteral("Bad Trip Bankroll"),
                                  QStringLiteral("You must enter a valid trip bankroll number in units\n(not dollars) "
                                                 "into the trip 'Bank' field."),
                                  RorBox::kTripBank});
  if (bank.message) return Refused(*bank.message);
  const RiskCheck check = ValidateRiskInputs(risk.earnings, risk.sd);
  if (check.message) return Refused(*check.message, true);
  const int64_t rounds = ReadWholeNumber(roundsText);
  // An empty rounds box ends here as well as a typed 0.
  if (rounds <= 0) return Refused(BadTripRounds(QStringLiteral("ROR"), RorBox::kTripRorRounds));
  const auto [e, s] = check.figures;
  if (!(s > 0)) return Answer(NeedsStandardDeviationText());
  return Answer(Percent(TripRor(e, s, bank.bank, static_cast<double>(rounds))));
}

SolveOutcome SolveForTripBankroll(const RiskTexts& risk, const QString& rorText, const QString& roundsText) {
  const PercentRead ror = ReadPercent(
      rorText,
      {QStringLiteral("No Trip ROR"), QStringLiteral("You must enter a trip ROR in percent\ninto the trip 'ROR' field."),
       RorBox::kTripRor},
      {QStringLiteral("Bad Trip ROR"),
       QStringLiteral("You must enter a valid trip ROR in percent\nbetween 0 and 100 into the trip 'ROR' field."),
       RorBox::kTripRor});
  if (ror.message) return Refused(*ror.message);
  const RiskCheck check = ValidateRiskInputs(risk.earnings, risk.sd);
  if (check.message) return Refused(*check.message, true);
  const int64_t rounds = ReadWholeNumber(roundsText);
  if (rounds <= 0) return Refused(BadTripRounds(QStringLiteral("bankroll"), RorBox::kTripBankrollRounds));
  const auto [e, s] = check.figures;
  if (!(s > 0)) return Answer(NeedsStandardDeviationText());
  // The search accepts a ruin within 1% of the wanted one, relative to it: for 5% anything from
  // 4.95% to 5.05%.
  const SearchResult found = SolveTripBankroll(e, s, ror.fraction, static_cast<double>(rounds));
  switch (found.end) {
    case SearchEnd::kFound: return Answer(QString::asprintf("%.3lf", found.value));
    case SearchEnd::kNotComputable: return Answer(QStringLiteral("No answer: cannot be computed from these figures"));
    // Stands for both kUnreachable and kNotWithinTolerance, which the user does not see apart.
    default: return Answer(QStringLiteral("No bankroll found within 1% of this ROR"));
  }
}

}  // namespace rolvane
