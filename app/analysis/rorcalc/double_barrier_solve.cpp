/*
 * Turns the page's texts into figures, runs one search or none, and words the results.
 * SolveDoubleBarrier checks the risk texts, lets ReadDoubleBarrierInputs fill fields, then has a
 * search from ror_math replace the figure being looked for. The reach figures are computed only
 * after that, from the updated fields, so the printed chances belong to the answer shown. Input
 * problems return as a message, while a search that fails still returns results text.
 */
#include "rorcalc/double_barrier_solve.h"

#include "rorcalc/ror_math.h"

#include <cmath>

namespace rolvane {

namespace {

// A fraction as a percentage with six decimals. What rounds to zero prints
// as 0.000000%, never with a minus sign.
QString Percent(double fraction) {
  double percent = 100 * fraction;
  // The limit is half a unit of the sixth decimal: -3e-7 becomes a plain 0 here, where printf
  // would give -0.000000.
  if (std::abs(percent) < 5e-7) percent = 0;
  return QString::asprintf("%.6lf%%", percent);
}

QString PercentLine(const char* name, double fraction) {
  // A figure that is not finite gets words in place of a number, and the other lines still print.
  if (!std::isfinite(fraction)) return QStringLiteral("\r\n\t%1 cannot be computed").arg(QLatin1String(name));
  return QStringLiteral("\r\n\t%1 = ").arg(QLatin1String(name)) + Percent(fraction);
}

// Called before the search for its inputs and again afterwards, when fields holds the answer.
ReachInputs ReachOf(const DoubleBarrierFields& fields, double sd) {
  ReachInputs in;
  in.drift = fields.drift;
  in.sd = sd;
  in.goal = fields.goal;
  in.bankroll = fields.bankroll;
  in.rounds = fields.rounds;
  in.unlimited = fields.unlimited;
  return in;
}

// The heading of a search's results and the name of what it looks for.
struct SearchNames {
  const char* heading;
  // It is handed one double, so even the whole number of rounds needs a floating-point conversion.
  const char* answerLine;  // printf form of the answer's line
  const char* what;
};

SearchNames NamesOf(int choice) {
  switch (choice) {
    case kSolveGoal: return {"Solving for Goal", "\r\n\tGoal (units) = %.4lf", "goal"};
    case kSolveBankroll: return {"Solving for Bankroll", "\r\n\tBankroll (units) = %.4lf", "bankroll"};
    // kSolvePReach does not come here, since SolveDoubleBarrier words its heading and results
    // itself.
    default: return {"Solving for # of rounds", "\r\n\t# of rounds = %.0lf", "number of rounds"};
  }
}

QString SearchResultsText(int choice, const SearchResult& found, double wanted, const ReachFigures& figures) {
  const SearchNames names = NamesOf(choice);
  // A found answer is headed by the PReach recomputed from it, which can differ a little from the
  // wanted one. The failures below print the wanted figure instead.
  if (found.end == SearchEnd::kFound) {
    return QString::asprintf("%s, PReach = ", names.heading) + Percent(figures.preach) + QStringLiteral(":") +
           QString::asprintf(names.answerLine, found.value) + PercentLine("PROR", figures.pror) +
           PercentLine("PNeither", figures.pneither);
  }
  QString text = QString::asprintf("%s, PReach = ", names.heading) + Percent(wanted) + QStringLiteral(":\r\n\t");
  switch (found.end) {
    case SearchEnd::kUnreachable: return text + QStringLiteral("No %1 gives this PReach.").arg(QLatin1String(names.what));
    case SearchEnd::kNotComputable:
      return text + QStringLiteral("The search reached figures for which PReach cannot be computed.");
    default:
      return text + QStringLiteral("The search ended without a %1 within 0.01% of this PReach.")
                        .arg(QLatin1String(names.what));
  }
}

}  // namespace

std::optional<RorMessage> ReadDoubleBarrierInputs(const DoubleBarrierTexts& texts, DoubleBarrierFields& fields) {
  fields.solveFor = texts.solveFor;
  // The read stands left of && so that it runs for every choice and overwrites the figure of the
  // last solve. When solving for the goal, "12x" in this box stores 12 and raises no message.
  if (!ReadWholeNumberText(texts.goal, fields.goal) && fields.solveFor != kSolveGoal) {
    return RorMessage{QStringLiteral("No Goal"),
                      QStringLiteral("You must enter a goal number in units\n(not dollars) into the 'Goal' field."),
                      RorBox::kGoal};
  }
  // Set before the rounds are read, because unlimited play makes that box optional.
  fields.unlimited = texts.unlimited;
  if (!ReadWholeNumberText(texts.rounds, fields.rounds) && fields.solveFor != kSolveRounds && !fields.unlimited) {
    return RorMessage{QStringLiteral("No Rounds"),
                      QStringLiteral("You must enter a a number of blackjack rounds\ninto the 'Rounds' field, or set "
                                     "'Unlimited rounds'."),
                      RorBox::kRounds};
  }
  if (!ReadWholeNumberText(texts.bankroll, fields.bankroll) && fields.solveFor != kSolveBankroll) {
    return RorMessage{QStringLiteral("No Bankroll"),
                      QStringLiteral("You must enter a bankroll number in units\n(not dollars) into the 'Bankroll' "
                                     "field."),
                      RorBox::kBankroll};
  }
  double percent = 0;
  const bool preachRead = ReadWholeNumberText(texts.preach, percent);
  // The box holds a percentage: "5.0" becomes 0.05. The range is not checked here; 150 becomes
  // 1.5, which the searches report as unreachable.
  fields.preach = percent / 100;
  if (!preachRead && fields.solveFor != kSolvePReach) {
    return RorMessage{QStringLiteral("No PReach"),
                      QStringLiteral("You must enter an PReach percentage\n(i.e. 5 for 5 percent) into the 'PReach' "
                                     "field."),
                      RorBox::kPReach};
  }
  return std::nullopt;
}

DoubleBarrierOutcome SolveDoubleBarrier(const RiskTexts& risk, const DoubleBarrierTexts& texts,
                                        DoubleBarrierFields& fields) {
  DoubleBarrierOutcome outcome;
  const RiskCheck check = ValidateRiskInputs(risk.earnings, risk.sd);
  // The flag tells the page that the faulty box is one of the calculator's, not its own.
  if (check.message) {
    outcome.message = check.message;
    outcome.messageOfCalculator = true;
    return outcome;
  }
  // The assignment is also the test: it keeps the message, if there is one, and leaves before any
  // figure is computed.
  if ((outcome.message = ReadDoubleBarrierInputs(texts, fields))) return outcome;

  fields.drift = check.figures.earnings;
  const double sd = check.figures.sd;
  const int choice = fields.solveFor;
  // ProbReachGoal uses only the square of sd, so a negative value would pass there as a positive
  // one; it has to be stopped here.
  if (!(sd > 0)) {
    const char* heading = choice == kSolvePReach ? "Solving for PReach/ROR" : NamesOf(choice).heading;
    outcome.results = QString::asprintf("%s:\r\n\t", heading) +
                      QStringLiteral("The standard deviation per round must be above 0.");
    return outcome;
  }

  SearchResult found;
  const ReachInputs in = ReachOf(fields, sd);
  switch (choice) {
    case kSolveGoal:
      // With no drift, unlimited rounds and a bankroll of 500, PReach is bankroll / goal. For a
      // wanted 0.05 the search doubles from 500 to 16000, where PReach is 0.03125, then halves
      // back to a goal near 10000.
      found = SolveGoalForReach(in, fields.preach);
      fields.goal = found.value;
      break;
    case kSolveBankroll:
      found = SolveBankrollForReach(in, fields.preach);
      fields.bankroll = found.value;
      break;
    case kSolveRounds:
      found = SolveRoundsForReach(in, fields.preach);
      fields.rounds = static_cast<int64_t>(found.value);
      break;
    default: break;
  }
  // The companions use the page's final figures; the rounds search worked
  // with limited rounds whatever the box says.
  ReachInputs final = ReachOf(fields, sd);
  if (choice == kSolveRounds) final.unlimited = false;
  const ReachFigures figures = ComputeReachFigures(final);
  if (choice == kSolvePReach) {
    outcome.results = QStringLiteral("Solving for PReach/ROR:") + PercentLine("PReach", figures.preach) +
                      PercentLine("PROR", figures.pror) + PercentLine("PNeither", figures.pneither);
  } else {
    outcome.results = SearchResultsText(choice, found, fields.preach, figures);
  }
  return outcome;
}

}  // namespace rolvane
