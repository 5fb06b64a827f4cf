/*
 * Turns the table rules into indented report lines: bet limits first, then odds, vig and payouts,
 * ending at the caller's level. The payout lines are driven by a table of labels and member
 * pointers, whose figures are looked up through kPayoutPairs. A compile-time check keeps those two
 * tables matched, so the lookup at run time can rely on finding its pair.
 */
#include "report/table_rules_lines.h"

#include "report/report_writer.h"

#include <tumblecore/payout_pairs.h>

#include <array>
#include <cstdint>

namespace tumblecore {

namespace {

void WriteOddsLines(ReportWriter& report, const TableRules& rules) {
  // Without odds the remaining odds settings have no meaning, so they are left out. The return
  // comes before the Indent below, which keeps the level balanced.
  if (rules.odds_allowed == 0) {
    report.PrintLine("No odds or lays bets allowed");
    return;
  }
  report.PrintLine("Up to %d times odds permitted", rules.odds_allowed);
  // The inserted word carries its own trailing space, so the line reads "allowed" or "not allowed"
  // without a double space.
  report.PrintLine("Odds wagers %sallowed with payout over the table maximum", rules.odds_over_max ? "" : "not ");
  report.PrintLine("Automatic odds wagers (does not apply to lay odds bets):");
  report.Indent();
  // Two values are special: -1 rounds down and 0 keeps the original bet. Any other value takes the
  // last branch and is printed as the dollar step, so 5 reads $5.00.
  if (rules.round_odds == -1) {
    report.PrintLine("- rounded down such that the payout is to the even dollar");
  } else if (rules.round_odds == 0) {
    report.PrintLine("- set to original bet, with rounding down on the payout as required");
    report.PrintLine("(uneven wager payouts are paid at true odds to the correct multiple");
    report.PrintLine("and 1:1 odds for the remainder of the wager)");
  } else {
    report.PrintLine("- rounded up such that the payout is to the even $%d.00", rules.round_odds);
    report.PrintLine("(i.e. if set to $5, with single odds, the maximum odds owager on $15 original bet");
    report.PrintLine("with a point roll of 6 is: $25. With 6:5 odds, a $15 bet pays $18, and $30 is");
    report.PrintLine("nearest payout to $5, which is a $25 bet).");
  }
  report.Outdent();
}

void WriteVigLines(ReportWriter& report, const TableRules& rules) {
  report.PrintLine("The buy and lay bet vig/commission is: %d%%", rules.vig_percent);
  report.PrintLine("You %spay a commission/vig on lost buy/lay bets", rules.vig_on_buy ? "" : "do not ");
  report.PrintLine("The vig/commission leeway on bets is $%d.00", rules.vig_leeway);
  report.Indent();
  // The examples here are fixed text and do not follow the rules: with a vig_percent of 4 the line
  // above says 4% while this one still explains a 5% vig.
  report.PrintLine("(i.e. if set to $10 with a 5%% vig, then you pay a $1 commission on bets");
  report.PrintLine("up to and including $30. A $20 bet would have a $1.00 vig exactly,");
  report.PrintLine("so a $10 leeway allows a $30 bet. At $31, the vig would be $2).");
  report.Outdent();
  report.PrintLine("The vig is computed to the nearest %s", rules.vig_in_dollars ? "dollar" : "50 cents");
  report.Indent();
  report.PrintLine("(i.e. if set to the nearest 50 cents, a $30 buy bet would");
  report.PrintLine("have a $1.50 commission with a 5%% vig, instead of $1 or $2)");
  report.Outdent();
}

// The report's payout lines, in the report's order; a line names its pair by
// the pair's `from` field and takes both figures from the pair table.
struct PayoutLine {
  const char* label;
  // A pointer to member names the field without needing a TableRules object, so one constant table
  // serves any rules and can be compared with the pair table while compiling.
  int32_t TableRules::*pairFrom;
};

// The order here is the order in the report. The array size is deduced, so a new line needs no
// count to be changed.
constexpr auto kPayoutLines = std::to_array<PayoutLine>({
    {"Place bet odds for 6 and 8 are", &TableRules::place_68_odds_from},
    {"Place bet odds for 5 and 9 are", &TableRules::place_59_odds_from},
    {"Place bet odds for 4 and 10 are", &TableRules::place_410_odds_from},
    {"Field bet odds for a 2 point are", &TableRules::field_2_odds_from},
    {"Field bet odds for a 12 point are", &TableRules::field_12_odds_from},
    {"Big 6 and 8 bets odds are", &TableRules::big_68_odds_from},
    {"Any 7 bet odds are", &TableRules::any_7_odds_from},
    {"Any craps bet odds are", &TableRules::any_craps_odds_from},
    {"Craps 2 bet odds are", &TableRules::craps_2_odds_from},
    {"Craps 3 bet odds are", &TableRules::craps_3_odds_from},
    {"Craps 12 bet odds are", &TableRules::craps_12_odds_from},
    {"Yo 11 bet odds are", &TableRules::yo_11_odds_from},
    {"hardway 4 and 10 odds are", &TableRules::hard_410_odds_from},
    {"hardway 6 and 8 odds are", &TableRules::hard_68_odds_from},
});

// The report leaves out only the two hop pairs, which settings files do not
// store either.
constexpr bool IsHopPair(const PayoutPairField& pair) {
  return pair.from == &TableRules::hop_odds_from || pair.from == &TableRules::hop_pair_odds_from;
}

constexpr int LinesOfPair(const PayoutPairField& pair) {
  int lines = 0;
  // A line without a label is not counted, so its pair fails the check below as if the line were
  // absent.
  for (const PayoutLine& line : kPayoutLines) lines += line.pairFrom == pair.from && line.label != nullptr ? 1 : 0;
  return lines;
}

// A pair added to the table without its line here does not build.
constexpr bool EveryReportedPairHasOneLine() {
  // The loop finds a pair with no line or with two, and a hop pair that was given one. It cannot
  // see a line whose field belongs to no pair; the size comparison after it does. With the 14
  // lines above, the pair table must hold 16 entries.
  for (const PayoutPairField& pair : kPayoutPairs) {
    if (LinesOfPair(pair) != (IsHopPair(pair) ? 0 : 1)) return false;
  }
  return kPayoutLines.size() == kPayoutPairs.size() - 2;
}
static_assert(EveryReportedPairHasOneLine(), "one report line for each payout pair but the hop pairs");

// A linear search by field. It returns a reference into the pair table, so the result stays valid
// after the call.
const PayoutPairField& PairOf(const PayoutLine& line) {
  for (const PayoutPairField& pair : kPayoutPairs) {
    if (pair.from == line.pairFrom) return pair;
  }
  return kPayoutPairs.front();  // not reached: every line names a pair
}

void WritePayoutLines(ReportWriter& report, const TableRules& rules) {
  for (const PayoutLine& line : kPayoutLines) {
    const PayoutPairField& pair = PairOf(line);
    // The member access binds before the pointer to member, so this reads the field of rules that
    // pair.from selects. Fields holding 7 and 6 for the first line give "Place bet odds for 6 and
    // 8 are: 7 to 6".
    report.PrintLine("%s: %d to %d", line.label, rules.*pair.from, rules.*pair.to);
  }
}

}  // namespace

void WriteTableRulesLines(ReportWriter& report, const TableRules& rules) {
  report.Indent();
  report.PrintLine("Minimum table bet: $%d.00", rules.table_min);
  // Zero and negative maximums both mean no limit; only a positive one is printed as an amount.
  if (rules.table_max > 0) {
    report.PrintLine("Maximum table bet: $%d.00", rules.table_max);
  } else {
    report.PrintLine("No maximum table limit (no ceiling on bet size)");
  }
  WriteOddsLines(report, rules);
  WriteVigLines(report, rules);
  WritePayoutLines(report, rules);
  report.Outdent();
}

}  // namespace tumblecore
