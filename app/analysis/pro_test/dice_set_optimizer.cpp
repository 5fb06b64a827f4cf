/*
 * Picks a dice set for each roll phase of a craps decision and writes the reports around it. An
 * optimisation runs as a pipeline: write the header, rank the sets for seven rolls, list the
 * optimal ones, choose one per phase, compute the expectation, then format the rest. Each second
 * point is narrowed by its phase's first point, so the choice reads only the come-out and the
 * second points. A refused ranking ends the run after the listings, before storedSets is touched.
 * The other reports share the header and the engine calls but store no sets.
 */
#include "pro_test/dice_set_optimizer.h"

#include "pro_test/optimal_set_lists.h"
#include "pro_test/pro_test_summary.h"

#include <settings/rolvane_options.h>
#include <settings/settings_text.h>

#include <algorithm>
#include <iterator>
#include <optional>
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

// list must have room for RV_DICE_SET_COUNT entries, as the engine is told that length whatever
// the caller allocated.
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
// The row order fixes the roll order, because PointOfRoll indexes this table: rolls 1 to 6 are the
// points 4, 10, 5, 9, 6, 8.
constexpr PointPhase kPointPhases[] = {
    {RollPhase::kPoints410, 4, 10, "4/10 points:\r\n"},
    {RollPhase::kPoints59, 5, 9, "5/9 points:\r\n"},
    {RollPhase::kPoints68, 6, 8, "6/8 points:\r\n"},
};

// value is a fraction, so -0.0141414 prints as -1.4141%. lineEnd is used only with a figure; the
// text for a missing value brings its own line end.
void AppendExpectationLine(std::string& text, const char* heading, const std::optional<double>& value,
                           const char* lineEnd) {
  text += heading;
  if (value) {
    text += FormatText("  %.4lf%%%s", *value * 100.0, lineEnd);
  } else {
    text += kNotDetermined;
  }
}

// The rolls of a decision in the order they are ranked and listed: the
// come-out, then the first and second point of each point phase.
constexpr std::size_t kDecisionRolls = 1 + 2 * std::size(kPointPhases);
constexpr std::size_t SecondPointRoll(std::size_t phase) { return 2 + 2 * phase; }
constexpr bool IsSecondPoint(std::size_t roll) { return roll != 0 && roll % 2 == 0; }

// The point a roll is thrown for; 0 for the come-out.
int PointOfRoll(std::size_t roll) {
  if (roll == 0) return 0;
  // Roll 4 gives row (4 - 1) / 2 = 1 and is even, so it is that row's second point, 9.
  const PointPhase& phase = kPointPhases[(roll - 1) / 2];
  return IsSecondPoint(roll) ? phase.secondPoint : phase.firstPoint;
}

// Rank: all 576 sets for each roll, best first. The ranking stops at the
// first roll it refuses.
struct DecisionRanking {
  std::array<RankedList, kDecisionRolls> lists;
  std::size_t ranked = 0;  // lists given; fewer than all when one was refused
  bool Complete() const { return ranked == lists.size(); }
};

DecisionRanking RankDecision(DecisionBet bet, ProTestRecord& record, int32_t oddsMultiple,
                             const DiceSetRanking& rankWith) {
  DecisionRanking ranking;
  // ranked goes up only after a success, so on a refusal it is both the count of usable lists and
  // the index of the refused roll. What the refused list holds is not read afterwards.
  for (; ranking.ranked < kDecisionRolls; ++ranking.ranked) {
    RankedList& list = ranking.lists[ranking.ranked];
    list.assign(RV_DICE_SET_COUNT, RankedDiceSet{});
    if (!rankWith(record, DecisionPayoffs(bet, PointOfRoll(ranking.ranked), oddsMultiple), list.data())) break;
  }
  return ranking;
}

// Choose, first half: the unique optimal sets of each ranked roll. A second
// point keeps only the sets optimal for its phase's first point too.
using DecisionListings = std::array<std::vector<ListedSet>, kDecisionRolls>;

DecisionListings ListDecision(DecisionRanking& ranking) {
  DecisionListings listings;
  for (std::size_t roll = 0; roll < ranking.ranked; ++roll) {
    const bool secondPoint = IsSecondPoint(roll);
    const RankedDiceSet* prior = secondPoint ? ranking.lists[roll - 1].data() : nullptr;
    // The first point's listing has to exist before its second point's, which the roll order
    // ensures. The -1 goes with the null list when there is no first point to match, and stays
    // distinct from a real count of 0.
    const int32_t priorCount = secondPoint ? KeptCount(listings[roll - 1]) : -1;
    listings[roll] = ListUniqueOptimalSets(ranking.lists[roll].data(), RV_DICE_SET_COUNT, prior, priorCount);
  }
  return listings;
}

// Choose, second half: the first kept set of the come-out and of each
// phase's second point. A phase without one keeps its stored sets; stored
// orientations that are no orientations become 0.
struct DiceSetChoice {
  std::array<DieOrientation, 8> orientations{};
  bool everyPhase = true;  // false: a phase had no set to choose from
};

std::optional<DiceSet> FirstKept(const std::vector<ListedSet>& listing) {
  // Lines that are listed but not kept are passed over, so the answer can lie below the top line.
  for (const ListedSet& line : listing) {
    if (line.kept) return DiceSet{line.entry.left, line.entry.right};
  }
  return std::nullopt;
}

DiceSetChoice ChooseDiceSets(const DecisionListings& listings, const std::array<DieOrientation, 8>& storedSets) {
  DiceSetChoice choice;
  // Starting from the stored sets is what lets a phase without a kept set hold on to its old one;
  // choose only overwrites.
  PhaseDiceSets sets = PhaseDiceSets::FromOrientations(storedSets);
  const auto choose = [&](RollPhase phase, const std::vector<ListedSet>& listing) {
    const std::optional<DiceSet> set = FirstKept(listing);
    if (set) {
      sets[phase] = *set;
    } else {
      choice.everyPhase = false;
    }
  };
  choose(RollPhase::kComeOut, listings[0]);
  // First-point listings are skipped: their sets may be optimal for the 4 but not for the 10.
  for (std::size_t i = 0; i < std::size(kPointPhases); ++i) choose(kPointPhases[i].phase, listings[SecondPointRoll(i)]);
  choice.orientations = sets.Orientations();
  // The check comes last so that it covers stored values too: an untouched phase stored as 30 and
  // 5 becomes 0 and 5.
  for (DieOrientation& orientation : choice.orientations) {
    if (!IsValidOrientation(orientation)) orientation = 0;
  }
  return choice;
}

// The expectation of the decision with the chosen sets.
struct DecisionEdge {
  // At most one of the two is filled, by the kind of bet. Both stay empty when probabilities were
  // missing or a point could not be decided.
  std::optional<double> passLine;
  std::optional<DontPassExpectations> dontPass;
  // The figure a caller gets: the pass line's, or the don't pass's with large odds bets.
  std::optional<double> Figure() const {
    // smallOdds is left to the report. Large odds match the ranking, whose don't-pass payoffs also
    // lay enough to win the flat bet's multiple.
    if (dontPass) return dontPass->largeOdds;
    return passLine;
  }
};

DecisionEdge EdgeOfDecision(DecisionBet bet, ProTestRecord& record, int32_t oddsMultiple, const PhaseDiceSets& sets) {
  DecisionEdge edge;
  if (bet == DecisionBet::kPassLine) {
    edge.passLine = PassLineEdge(record, oddsMultiple, sets);
  } else {
    edge.dontPass = DontPassEdge(record, oddsMultiple, sets);
  }
  return edge;
}

// Format: the listing of each ranked roll; on a refusal, the heading of the
// refused roll and why nothing was chosen.
void AppendRollListings(std::string& text, const DecisionRanking& ranking, const DecisionListings& listings) {
  // With 3 rolls ranked there are 4 headings: the come-out, 4, 10, and the refused 5 followed by
  // the reason. With all 7 ranked the minimum stops the loop before it reads an eighth.
  const std::size_t headings = std::min(ranking.ranked + 1, kDecisionRolls);
  for (std::size_t roll = 0; roll < headings; ++roll) {
    if (roll == 0) {
      text += "Best dice sets for come out roll:\r\n";
    } else {
      text += FormatText("\r\nBest dice sets for %d point:\r\n", PointOfRoll(roll));
    }
    if (roll == ranking.ranked) {
      text += kRankingRefused;
      return;
    }
    AppendUniqueOptimalSets(text, listings[roll], IsSecondPoint(roll));
  }
}

// Format: the summary of the sets chosen from, phase by phase.
void AppendSetSummary(std::string& text, const DecisionRanking& ranking, const DecisionListings& listings) {
  text +=
      "\r\nOptimal unique dice set summary:\r\n"
      "    - Each listed dice set produces an equivalent optimal expectation\r\n"
      "    - At most the top 10 dice sets are displayed for each roll or point\r\n";
  text += "Come out roll:\r\n";
  SummarizeOptimalSets(text, ranking.lists[0].data(), RV_DICE_SET_COUNT, KeptCount(listings[0]));
  for (std::size_t i = 0; i < std::size(kPointPhases); ++i) {
    text += kPointPhases[i].summaryTitle;
    const std::size_t roll = SecondPointRoll(i);
    const int32_t kept = KeptCount(listings[roll]);
    if (kept == 0) {
      // No set is optimal for both points: the phase keeps what it had.
      text += "  unclear\r\n";
      continue;
    }
    SummarizeOptimalSets(text, ranking.lists[roll].data(), RV_DICE_SET_COUNT, kept);
  }
}

// Format: the expectation with the chosen sets, or why there is none.
void AppendDecisionEdge(std::string& text, DecisionBet bet, const std::optional<DecisionEdge>& edge) {
  // Two kinds of failure are told apart. No edge at all means a phase had no set to choose; an
  // edge with an empty figure means the sets were chosen but their expectation could not be
  // computed.
  if (!edge) {
    text +=
        "\r\nAn optimal dice set was not determined\r\n"
        "for all point rolls. The actual optimal edge cannot \r\n"
        "be determined.\r\n";
  } else if (bet == DecisionBet::kPassLine) {
    AppendExpectationLine(text, "\r\nPass line bet expectation:\r\n  exp.=", edge->passLine, "");
  } else {
    const std::optional<DontPassExpectations>& odds = edge->dontPass;
    AppendExpectationLine(text, "\r\nDon't pass bet expectation (small odds bets):\r\n  exp.=",
                          odds ? std::optional<double>(odds->smallOdds) : std::nullopt, "\r\n");
    text += kPushesOn12Note;
    text +=
        "- The odds bets are set equal to the wager, so that the\r\n"
        "  return, on a crap out, will be less than the wager.\r\n"
        "  This is customary in most published craps tables.\r\n";
    AppendExpectationLine(text, "\r\nDon't pass bet expectation (large odds bets):\r\n  exp.=",
                          odds ? std::optional<double>(odds->largeOdds) : std::nullopt, "\r\n");
    text += kPushesOn12Note;
    text +=
        "- The odds bets are set greater than the wager\r\n"
        "  so that the return, on a crap out, is the wager.\r\n"
        "  Most books do not publish figures for this, but\r\n"
        "  it is how most casinos accept odds bets.";
  }
}

}  // namespace

void OptimizeDecision(DecisionBet bet, const EdgeShooter& shooter, std::array<DieOrientation, 8>& storedSets,
                      OptimizeResults& results, const DiceSetRanking& ranking) {
  ProTestRecord& record = *shooter.record;
  const int32_t m = shooter.oddsMultiple;
  // Cleared first so that an early or undetermined ending reports false, even when results is
  // reused from an earlier run.
  results.expectationDetermined = false;
  // The header sets the record's effective Pro Test levels, which the ranking reads.
  std::string text = EdgeReportHeader(shooter.name, record);
  text += bet == DecisionBet::kPassLine ? "\r\nNOTE: optimizing for pass bet:\r\n"
                                        : "\r\nNOTE: optimizing for don't pass bet:\r\n";

  DecisionRanking ranked = RankDecision(bet, record, m, ranking ? ranking : DiceSetRanking(EngineRanking));
  const DecisionListings listings = ListDecision(ranked);
  AppendRollListings(text, ranked, listings);
  if (!ranked.Complete()) {
    // Nothing in results but the report and the cleared flag has changed here; the stored sets and
    // results.orientations keep their earlier values.
    results.report = text;
    return;
  }

  const DiceSetChoice choice = ChooseDiceSets(listings, storedSets);
  // The sets are stored even if a phase had none to choose, in which case they are a mix of new
  // and old.
  storedSets = choice.orientations;
  results.orientations = choice.orientations;
  std::optional<DecisionEdge> edge;
  // An expectation over such a mix would not be the optimal one, so none is computed.
  if (choice.everyPhase) edge = EdgeOfDecision(bet, record, m, PhaseDiceSets::FromOrientations(choice.orientations));
  // The second test catches chosen sets without a computable figure; expectation then keeps the
  // value it came with.
  if (edge && edge->Figure()) {
    results.expectation = *edge->Figure();
    results.expectationDetermined = true;
  }

  AppendSetSummary(text, ranked, listings);
  AppendDecisionEdge(text, bet, edge);
  results.report = text;
}

namespace {

void OptimizeForWizard(DecisionBet bet, RolvaneOptions& options, ProTestRecord& record, OptimizeResults* results) {
  // Without results the output goes to a local that is thrown away, and the odds multiple is 0.
  // The chosen sets still reach the options, because optDiceSets is passed as the storage to
  // overwrite.
  OptimizeResults scratch;
  OptimizeResults& out = results ? *results : scratch;
  const EdgeShooter shooter{kWizardShooterName, &record, results ? results->oddsMultiple : 0};
  OptimizeDecision(bet, shooter, options.optDiceSets, out);
}

}  // namespace

ShooterCheck CheckEdgeShooter(ProTestRecord& record) {
  // A shooter with no test switched on returns before RVSetProTest, leaving the record untouched.
  // The effective flags can only be tested after that call, which may leave all three off.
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
      // A usable shooter gets an empty message, so the check itself is what tells success.
      break;
  }
  return "";
}

// Each report here builds this header before its first engine call, because the record is updated
// on the way.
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
  // A set without probabilities shows up twice: its own section says so, and the expectation line
  // below reads as not determined.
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
  // A single payoff vector has no first point to agree with, hence no prior list and -1.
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
  // The arrays only serve this probe and are not printed. Both outcomes finish the line left open
  // after "exp.=" above.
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
