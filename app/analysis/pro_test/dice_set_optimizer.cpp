#include "pro_test/dice_set_optimizer.h"

#include "pro_test/optimal_set_lists.h"
#include "pro_test/pro_test_summary.h"

#include <settings/rolvane_options.h>
#include <settings/settings_text.h>

#include <vector>

namespace rolvane {

namespace {

constexpr const char* kWizardShooterName = "Pro Test Wizard";

const char* const kRankingRefused =
    "\r\nThe dice sets could not be ranked for these Pro Test values:\r\n"
    "no dice sets were chosen and no expectation can be determined.\r\n";
const char* const kPushesOn12Note =
    "Notes:\r\n"
    "- pushes on 12 are excluded from the\r\n"
    "  calculation of the expectation, as is\r\n"
    "  customary in most published craps tables\r\n";
const char* const kNotDetermined = "  could not be determined\r\n";

using RankedList = std::vector<RankedDiceSet>;

bool EngineRanking(ProTestRecord& record, const PayoffVector& payoff, RankedDiceSet* list) {
  return RVGetOptimalDiceSet(&record, payoff.data(), list, RV_DICE_SET_COUNT) != 0;
}

bool IsValidOrientation(DieOrientation orientation) { return orientation >= 0 && orientation < 24; }

// One point phase: its two points and its line in the summary.
struct PointPhase {
  RollPhase phase;
  int firstPoint;
  int secondPoint;
  const char* summaryTitle;
};
constexpr PointPhase kPointPhases[] = {
    {RollPhase::kPoints410, 4, 10, "4/10 points:\r\n"},
    {RollPhase::kPoints59, 5, 9, "5/9 points:\r\n"},
    {RollPhase::kPoints68, 6, 8, "6/8 points:\r\n"},
};

struct RankedPhase {
  RankedList list;     // the come-out roll, or the phase's second point
  int32_t count = 0;   // sets optimal for the roll, or for both points
};

void AppendExpectationLine(std::string& text, const char* heading, const std::optional<double>& value,
                           const char* lineEnd) {
  text += heading;
  if (value) {
    text += FormatText("  %.4lf%%%s", *value * 100.0, lineEnd);
  } else {
    text += kNotDetermined;
  }
}

}  // namespace

void OptimizeDecision(DecisionBet bet, const EdgeShooter& shooter, std::array<DieOrientation, 8>& storedSets,
                      OptimizeResults& results, const DiceSetRanking& ranking) {
  const DiceSetRanking& rankWith = ranking ? ranking : DiceSetRanking(EngineRanking);
  const auto Rank = [&rankWith](ProTestRecord& record, const PayoffVector& payoff, RankedList& list) {
    list.assign(RV_DICE_SET_COUNT, RankedDiceSet{});
    return rankWith(record, payoff, list.data());
  };
  ProTestRecord& record = *shooter.record;
  const int32_t m = shooter.oddsMultiple;
  std::string text = EdgeReportHeader(shooter.name, record);
  text += bet == DecisionBet::kPassLine ? "\r\nNOTE: optimizing for pass bet:\r\n"
                                        : "\r\nNOTE: optimizing for don't pass bet:\r\n";
  results.expectationDetermined = false;
  const auto refused = [&] {
    text += kRankingRefused;
    results.report = text;
  };

  RankedPhase comeOut;
  text += "Best dice sets for come out roll:\r\n";
  if (!Rank(record, DecisionPayoffs(bet, 0, m), comeOut.list)) return refused();
  comeOut.count = PrintUniqueOptimalSets(text, comeOut.list.data(), RV_DICE_SET_COUNT, nullptr, -1);

  RankedList firstPoint;
  RankedPhase points[3];
  for (std::size_t i = 0; i < 3; ++i) {
    const PointPhase& phase = kPointPhases[i];
    text += FormatText("\r\nBest dice sets for %d point:\r\n", phase.firstPoint);
    if (!Rank(record, DecisionPayoffs(bet, phase.firstPoint, m), firstPoint)) return refused();
    const int32_t firstCount = PrintUniqueOptimalSets(text, firstPoint.data(), RV_DICE_SET_COUNT, nullptr, -1);
    text += FormatText("\r\nBest dice sets for %d point:\r\n", phase.secondPoint);
    if (!Rank(record, DecisionPayoffs(bet, phase.secondPoint, m), points[i].list)) return refused();
    points[i].count =
        PrintUniqueOptimalSets(text, points[i].list.data(), RV_DICE_SET_COUNT, firstPoint.data(), firstCount);
  }

  text +=
      "\r\nOptimal unique dice set summary:\r\n"
      "    - Each listed dice set produces an equivalent optimal expectation\r\n"
      "    - At most the top 10 dice sets are displayed for each roll or point\r\n";
  PhaseDiceSets chosen = PhaseDiceSets::FromOrientations(storedSets);
  text += "Come out roll:\r\n";
  const int32_t comeOutAt = SummarizeOptimalSets(text, comeOut.list.data(), RV_DICE_SET_COUNT, comeOut.count);
  if (comeOutAt >= 0) {
    chosen[RollPhase::kComeOut] = DiceSet{comeOut.list[comeOutAt].left, comeOut.list[comeOutAt].right};
  }
  bool determinable = comeOutAt >= 0;
  for (std::size_t i = 0; i < 3; ++i) {
    text += kPointPhases[i].summaryTitle;
    const int32_t at = points[i].count != 0
                           ? SummarizeOptimalSets(text, points[i].list.data(), RV_DICE_SET_COUNT, points[i].count)
                           : -1;
    if (at < 0) {
      // No set is optimal for both points: the phase keeps what it had.
      text += "  unclear\r\n";
      determinable = false;
      continue;
    }
    chosen[kPointPhases[i].phase] = DiceSet{points[i].list[at].left, points[i].list[at].right};
  }

  std::array<DieOrientation, 8> orientations = chosen.Orientations();
  for (DieOrientation& orientation : orientations) {
    if (!IsValidOrientation(orientation)) orientation = 0;
  }
  storedSets = orientations;
  results.orientations = orientations;
  chosen = PhaseDiceSets::FromOrientations(orientations);

  if (!determinable) {
    text +=
        "\r\nAn optimal dice set was not determined\r\n"
        "for all point rolls. The actual optimal edge cannot \r\n"
        "be determined.\r\n";
  } else if (bet == DecisionBet::kPassLine) {
    const std::optional<double> edge = PassLineEdge(record, m, chosen);
    AppendExpectationLine(text, "\r\nPass line bet expectation:\r\n  exp.=", edge, "");
    if (edge) {
      results.expectation = *edge;
      results.expectationDetermined = true;
    }
  } else {
    const std::optional<DontPassExpectations> edge = DontPassEdge(record, m, chosen);
    AppendExpectationLine(text, "\r\nDon't pass bet expectation (small odds bets):\r\n  exp.=",
                          edge ? std::optional<double>(edge->smallOdds) : std::nullopt, "\r\n");
    text += kPushesOn12Note;
    text +=
        "- The odds bets are set equal to the wager, so that the\r\n"
        "  return, on a crap out, will be less than the wager.\r\n"
        "  This is customary in most published craps tables.\r\n";
    AppendExpectationLine(text, "\r\nDon't pass bet expectation (large odds bets):\r\n  exp.=",
                          edge ? std::optional<double>(edge->largeOdds) : std::nullopt, "\r\n");
    text += kPushesOn12Note;
    text +=
        "- The odds bets are set greater than the wager\r\n"
        "  so that the return, on a crap out, is the wager.\r\n"
        "  Most books do not publish figures for this, but\r\n"
        "  it is how most casinos accept odds bets.";
    if (edge) {
      results.expectation = edge->largeOdds;
      results.expectationDetermined = true;
    }
  }
  results.report = text;
}

namespace {

void OptimizeForWizard(DecisionBet bet, RolvaneOptions& options, ProTestRecord& record, OptimizeResults* results) {
  OptimizeResults scratch;
  OptimizeResults& out = results ? *results : scratch;
  const EdgeShooter shooter{kWizardShooterName, &record, results ? results->oddsMultiple : 0};
  OptimizeDecision(bet, shooter, options.optDiceSets, out);
}

}  // namespace

ShooterCheck CheckEdgeShooter(ProTestRecord& record) {
  if (!record.shooter_use_k1 && !record.shooter_use_k2 && !record.shooter_use_k3) return ShooterCheck::kNoTestUsed;
  RVSetProTest(&record);
  if (!record.effUsePro1 && !record.effUsePro2 && !record.effUsePro3) return ShooterCheck::kRandomLevels;
  return ShooterCheck::kUsable;
}

const char* ShooterCheckMessage(ShooterCheck check) {
  switch (check) {
    case ShooterCheck::kNoTestUsed:
      return "Could not calculate the edge.\r\n"
             "Make sure at least one of the Pro 1, Pro 2, or Pro 3 Test\r\n"
             "scores is set for this shooter";
    case ShooterCheck::kRandomLevels:
      return "Could not calculate the edge.\r\n"
             "Applying the confidence interval reduces the Pro Test\r\n"
             "results to random shooter levels.";
    case ShooterCheck::kUsable:
      break;
  }
  return "";
}

std::string EdgeReportHeader(const std::string& shooterName, ProTestRecord& record) {
  std::string text = FormatText(
      "Note: press 'F1' to view the online help and get\r\n"
      "a complete description of the mathematics behind\r\n"
      "these results. These results are calculated mathematically,\r\n"
      "and do not use heuristic simulation at all.\r\n"
      "\r\n"
      "Optimal dice sets for the specified options:\r\n"
      "\r\n"
      "- For shooter '%s'\r\n"
      "\r\n",
      shooterName.c_str());
  std::string summary;
  FormatProTestSummary(summary, record);
  text += summary;
  text +=
      "Note: pushed bets (zero payoff), if any, are excluded in\r\n"
      "the expectation calculations below.\r\n";
  return text;
}

void OptimizePassLine(const EdgeShooter& shooter, std::array<DieOrientation, 8>& storedSets,
                      OptimizeResults& results) {
  OptimizeDecision(DecisionBet::kPassLine, shooter, storedSets, results);
}

void OptimizeDontPass(const EdgeShooter& shooter, std::array<DieOrientation, 8>& storedSets,
                      OptimizeResults& results) {
  OptimizeDecision(DecisionBet::kDontPass, shooter, storedSets, results);
}

void OptimizePassLineForWizard(RolvaneOptions& options, ProTestRecord& record, OptimizeResults* results) {
  OptimizeForWizard(DecisionBet::kPassLine, options, record, results);
}

void OptimizeDontPassForWizard(RolvaneOptions& options, ProTestRecord& record, OptimizeResults* results) {
  OptimizeForWizard(DecisionBet::kDontPass, options, record, results);
}

std::string EdgeCalculationReport(const EdgeShooter& shooter, const PhaseDiceSets& sets) {
  ProTestRecord& record = *shooter.record;
  std::string text = EdgeReportHeader(shooter.name, record);
  text += FormatDiceSetProbabilities(record, sets);
  AppendExpectationLine(text, "\r\nPass line bet expectation:\r\n  exp.=", PassLineEdge(record, shooter.oddsMultiple, sets),
                        "\r\n");
  return text;
}

std::string OptimalSetsForReturnsReport(const EdgeShooter& shooter, const PayoffVector& returns) {
  ProTestRecord& record = *shooter.record;
  std::string text = EdgeReportHeader(shooter.name, record);
  RankedList list(RV_DICE_SET_COUNT);
  if (!EngineRanking(record, returns, list.data())) {
    text += kRankingRefused;
    return text;
  }
  PrintUniqueOptimalSets(text, list.data(), RV_DICE_SET_COUNT, nullptr, -1);
  return text;
}

std::string DiceSetReturnReport(const EdgeShooter& shooter, const PayoffVector& returns, const DiceSet& set) {
  ProTestRecord& record = *shooter.record;
  std::string text = EdgeReportHeader(shooter.name, record);
  text += "\r\nEdge for specified returns/dice sums and fixed dice set:\r\n";
  text += FormatText("    Dice set: %s/%s%s, exp.=", FrontName(set.left), FrontName(set.right),
                     DiceSetNameSuffix(set).c_str());
  // The return is only a figure when the set's probabilities exist.
  double outcomes[36];
  double sums[11];
  if (RVGetDiceProbs(&record, &set, outcomes, sums) == 0) {
    text += " could not be determined\r\n";
    return text;
  }
  double value = 0.0;
  RVGetDiceSetReturn(&record, returns.data(), &set, &value);
  text += FormatText(" %.4lf%%\r\n", value * 100.0);
  return text;
}

}  // namespace rolvane
