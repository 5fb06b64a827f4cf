// The pages' solves from box texts: which message comes first, what the
// answer boxes show, and the double-barrier results text.
#include "rorcalc/double_barrier_solve.h"
#include "rorcalc/ror_inputs.h"
#include "rorcalc/single_barrier_solves.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>

using namespace rolvane;

namespace {

// Earnings 0.05 and standard deviation 1, shared by many cases. With a variance of 1 the ruin of a
// bank B is exp(-0.1 B), which is easy to check by hand.
const RiskTexts kGood{"0.05", "1"};

// Folds both kinds of outcome into one string, so that a table can mix them in one column. The
// prefix keeps an answer from passing for a message title.
std::string TitleOf(const SolveOutcome& outcome) {
  return outcome.message ? outcome.message->title.toStdString() : std::string("(answer) ") + outcome.answer.toStdString();
}

// The percentage after heading at the start of results; -1 when the
// results do not start so.
double HeadingPercent(const QString& results, const char* heading) {
  if (!results.startsWith(QLatin1String(heading))) {
    // ADD_FAILURE does not leave the function, so the -1 below is returned too and misses the 20
    // or 30 the callers expect.
    ADD_FAILURE() << results.toStdString();
    return -1;
  }
  // The heading ends just before the number, and ScanNumber stops at the percent sign after it.
  // The -1 here is for a right heading with no number behind it.
  return ScanNumber(results.mid(static_cast<int>(strlen(heading)))).value_or(-1);
}

}  // namespace

// Sets a numeric locale for one scope and puts "C" back after it, also when
// an assertion ends the test early.
class NumericLocale {
 public:
  // setlocale returns null and changes nothing when the system lacks the locale; the test asks
  // IsSet before it relies on the comma.
  explicit NumericLocale(const char* name) : set_(std::setlocale(LC_NUMERIC, name) != nullptr) {}
  ~NumericLocale() { std::setlocale(LC_NUMERIC, "C"); }
  // A copy would have its own destructor and could put "C" back while the first object is still in
  // use.
  NumericLocale(const NumericLocale&) = delete;
  NumericLocale& operator=(const NumericLocale&) = delete;
  bool IsSet() const { return set_; }

 private:
  bool set_;
};

TEST(RorInputs, NumbersAreReadInTheCLocaleLikeScanf) {
  {
    // A user locale with a decimal comma must not change the reading.
    NumericLocale german("de_DE.UTF-8");
    ASSERT_TRUE(german.IsSet()) << "the locale de_DE.UTF-8 is missing; ./test.sh generates it";
    // Makes sure the comma is really in force. Without this the readings below could succeed under
    // a decimal point and prove nothing.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_EQ(ScanNumber("  2.5"), 2.5);
    // The comma is no part of a number in the C locale, so reading stops after the 2.
    EXPECT_EQ(ScanNumber("2,5"), 2.0);
    EXPECT_EQ(PlainNumber("-0.75"), -0.75);
  }
  // A number at the start is enough; what follows it is dropped. This lets a user type the percent
  // sign.
  EXPECT_EQ(ScanNumber("5%"), 5.0);
  EXPECT_EQ(ScanNumber("1e2x"), 100.0);
  EXPECT_FALSE(ScanNumber("abc"));
  EXPECT_FALSE(ScanNumber(""));
  // The C library's strtod takes "inf" and "nan" as numbers. Here they have to be refused, or they
  // would run on through the formulas.
  EXPECT_FALSE(ScanNumber("inf"));
  EXPECT_FALSE(ScanNumber("nan"));
  // PlainNumber returns a bare number and cannot refuse, so unreadable text counts as 0.
  EXPECT_EQ(PlainNumber("x"), 0.0);
  EXPECT_EQ(PlainNumber(" -1.25 units"), -1.25);

  double value = -1;
  // Stricter than ScanNumber: blanks may lead, but nothing may follow the number. The result tells
  // whether the whole text was used.
  EXPECT_TRUE(ReadWholeNumberText(" 30", value));
  EXPECT_EQ(value, 30.0);
  EXPECT_FALSE(ReadWholeNumberText("30x", value));
  EXPECT_EQ(value, 30.0);  // the partial conversion is kept
  EXPECT_FALSE(ReadWholeNumberText("", value));
  int64_t rounds = -1;
  EXPECT_TRUE(ReadWholeNumberText("0", rounds));
  EXPECT_EQ(rounds, 0);
  // Refused because of the ".5", yet the 12 read before the point stays in rounds. A caller has to
  // look at the result, not at the value.
  EXPECT_FALSE(ReadWholeNumberText("12.5", rounds));
  EXPECT_EQ(rounds, 12);
}

// The first two rows have both texts wrong and have to name the earnings; the last two have good
// earnings and so get as far as the standard deviation.
TEST(RiskCheck, EarningsBeforeStandardDeviation) {
  const std::pair<RiskTexts, const char*> cases[] = {
      {{"", ""}, "No Earnings"},
      {{"x", ""}, "Bad Earnings"},
      {{"0.1", ""}, "No Standard Deviation"},
      {{"0.1", "sd"}, "Bad Stand Deviation"},
  };
  for (const auto& [texts, title] : cases) {
    const RiskCheck check = ValidateRiskInputs(texts.earnings, texts.sd);
    ASSERT_TRUE(check.message) << title;
    EXPECT_EQ(check.message->title, title);
  }
  // Good texts may have blanks before the number and letters after it, as with ScanNumber.
  const RiskCheck good = ValidateRiskInputs(" 0.05", "1.5xyz");
  EXPECT_FALSE(good.message);
  EXPECT_EQ(good.figures.earnings, 0.05);
  EXPECT_EQ(good.figures.sd, 1.5);
}

// Rows with several bad boxes fix the order of the checks: the bank or percentage, then earnings
// and standard deviation, then rounds. Changing that order in a solve changes which title comes
// back.
TEST(SingleBarrierSolves, AnswersAndMessagesInTheirOrder) {
  struct Case {
    const char* name;
    SolveOutcome outcome;
    std::string expected;  // a message title, or "(answer) " and the answer
  };
  // Two rows near the ends of the percentage range, by -S^2 ln(r) / 2E, here -10 ln(r): 0.001% is
  // r = 0.00001 and gives 10 * 11.513 = 115.13; 99.999% gives about 0.0001, printed as 0.00.
  const Case cases[] = {
      {"ror", SolveForRor(kGood, "20"), "(answer) 13.53%"},
      {"ror losing", SolveForRor({"-0.05", "1"}, "20"), "(answer) 100.00%"},
      {"ror zero", SolveForRor({"0", "1"}, "20"), "(answer) 100.00%"},
      {"ror no sd", SolveForRor({"0.05", "0"}, "20"), "(answer) " + NeedsStandardDeviationText().toStdString()},
      {"ror empty bank", SolveForRor({"", ""}, ""), "No Bankroll"},
      {"ror bad bank", SolveForRor(kGood, "ten"), "Bad Bankroll"},
      {"ror bank checked first", SolveForRor({"", ""}, "x"), "Bad Bankroll"},
      {"ror then earnings", SolveForRor({"", "1"}, "20"), "No Earnings"},
      {"bank", SolveForBank({"0.1", "2"}, "5"), "(answer) 59.91"},
      {"bank percent sign", SolveForBank({"0.1", "2"}, "5%"), "(answer) 59.91"},
      {"bank 0.001", SolveForBank(kGood, "0.001"), "(answer) 115.13"},
      {"bank 99.999", SolveForBank(kGood, "99.999"), "(answer) 0.00"},
      {"bank 0", SolveForBank(kGood, "0"), "Bad Risk of Ruin"},
      {"bank 100", SolveForBank(kGood, "100"), "Bad Risk of Ruin"},
      {"bank letters", SolveForBank(kGood, "a5"), "Bad Risk of Ruin"},
      {"bank empty", SolveForBank(kGood, ""), "No Risk of Ruin"},
      {"bank losing", SolveForBank({"-0.01", "1"}, "5"),
       "(answer) No bank: with earnings of 0 or less ruin is certain"},
      {"trip", SolveForTripRor(kGood, "20", "100"), "(answer) 1.53%"},
      {"trip no bank", SolveForTripRor(kGood, "", "100"), "No Trip Bankroll"},
      {"trip bad bank", SolveForTripRor(kGood, "?", "100"), "Bad Trip Bankroll"},
      // Rounds are checked after the earnings and standard deviation.
      {"trip rounds after risk", SolveForTripRor({"", "1"}, "20", ""), "No Earnings"},
      {"trip no rounds", SolveForTripRor(kGood, "20", ""), "Bad Trip Rounds"},
      {"trip zero rounds", SolveForTripRor(kGood, "20", "0"), "Bad Trip Rounds"},
      {"trip bankroll no ror", SolveForTripBankroll(kGood, "", "100"), "No Trip ROR"},
      {"trip bankroll bad ror", SolveForTripBankroll(kGood, "100", "100"), "Bad Trip ROR"},
      {"trip bankroll no rounds", SolveForTripBankroll(kGood, "5", ""), "Bad Trip Rounds"},
      {"trip bankroll no sd", SolveForTripBankroll({"0.05", "0"}, "5", "100"),
       "(answer) " + NeedsStandardDeviationText().toStdString()},
  };
  // The outcomes were worked out while the table was built, so the name is what tells a failing
  // row.
  for (const Case& c : cases) EXPECT_EQ(TitleOf(c.outcome), c.expected) << c.name;

  // Empty earnings are the calculator's message; the empty bank box below is the page's own.
  EXPECT_TRUE(SolveForRor({"", ""}, "20").messageOfCalculator);
  EXPECT_FALSE(SolveForRor(kGood, "").messageOfCalculator);
  const SolveOutcome rounds = SolveForTripRor(kGood, "20", "");
  // Both trip solves use the same title for bad rounds, so the focus and the box name in the text
  // are what tell them apart.
  EXPECT_EQ(rounds.message->focus, RorBox::kTripRorRounds);
  EXPECT_TRUE(rounds.message->text.contains("trip ROR 'rounds' field"));
  EXPECT_EQ(SolveForTripBankroll(kGood, "5", "0").message->focus, RorBox::kTripBankrollRounds);
}

TEST(SingleBarrierSolves, TripBankrollAnswerMeetsItsBand) {
  const SolveOutcome outcome = SolveForTripBankroll(kGood, "5", "100");
  ASSERT_FALSE(outcome.message);
  bool isNumber = false;
  const double bank = outcome.answer.toDouble(&isNumber);
  ASSERT_TRUE(isNumber) << outcome.answer.toStdString();
  // Printing the parsed number again has to give the same text, which holds only for exactly three
  // decimals.
  EXPECT_EQ(outcome.answer, QString::asprintf("%.3lf", bank));
  // The printed bank is rounded to 3 places: allow for that.
  const double ror = SolveForTripRor(kGood, outcome.answer, "100").answer.chopped(1).toDouble();
  EXPECT_NEAR(ror, 5.0, 0.06);
}

TEST(DoubleBarrierSolve, ReadsOnlyTheBoxesItNeeds) {
  struct Case {
    DoubleBarrierTexts texts;
    const char* title;  // "" when accepted
  };
  // The texts stand in the order goal, rounds, bankroll, PReach, then the unlimited flag and what
  // to solve for. The box of the wanted figure may be empty, and so may the rounds when they are
  // unlimited. Rounds of 0 are accepted, unlike in the trip solves.
  const Case cases[] = {
      {{"", "200", "10", "5", false, kSolveGoal}, ""},
      {{"", "200", "10", "", false, kSolvePReach}, "No Goal"},
      {{"30x", "200", "10", "5", false, kSolvePReach}, "No Goal"},
      {{"30", "", "10", "", false, kSolvePReach}, "No Rounds"},
      {{"30", "", "10", "", true, kSolvePReach}, ""},
      {{"30", "", "10", "5", false, kSolveRounds}, ""},
      {{"30", "0", "10", "", false, kSolvePReach}, ""},
      {{"30", "200", "", "", false, kSolvePReach}, "No Bankroll"},
      {{"30", "200", "", "5", false, kSolveBankroll}, ""},
      {{"30", "200", "10", "", false, kSolveGoal}, "No PReach"},
      {{"30", "200", "10", "", false, kSolvePReach}, ""},
  };
  for (const Case& c : cases) {
    // New for each row, so that no row sees figures read by an earlier one.
    DoubleBarrierFields fields;
    const std::optional<RorMessage> message = ReadDoubleBarrierInputs(c.texts, fields);
    // No message becomes an empty string, which matches the "" of the accepted rows.
    EXPECT_EQ(message ? message->title.toStdString() : std::string(), c.title)
        << c.texts.goal.toStdString() << "|" << c.texts.rounds.toStdString() << "|"
        << c.texts.bankroll.toStdString() << "|" << c.texts.preach.toStdString() << " " << c.texts.solveFor;
  }
  DoubleBarrierFields fields;
  EXPECT_EQ(ReadDoubleBarrierInputs({"30", "200", "10", "5.0", false, kSolvePReach}, fields), std::nullopt);
  EXPECT_EQ(fields.goal, 30);
  EXPECT_EQ(fields.rounds, 200);
  EXPECT_EQ(fields.bankroll, 10);
  // The box holds a percentage and the field a fraction. The text is read here even though PReach
  // is the figure to solve for.
  EXPECT_DOUBLE_EQ(fields.preach, 0.05);
}

TEST(DoubleBarrierSolve, ResultsTexts) {
  // One object serves all the solves of this test, so each starts with the fields the one before
  // left.
  DoubleBarrierFields fields;
  DoubleBarrierOutcome outcome = SolveDoubleBarrier(kGood, {"30", "200", "10", "5.0", false, kSolvePReach}, fields);
  ASSERT_FALSE(outcome.message);
  // Compared to four decimals, the precision of the reference figure for the same inputs in the
  // formula tests.
  EXPECT_TRUE(outcome.results.startsWith("Solving for PReach/ROR:\r\n\tPReach = 35.4654"))
      << outcome.results.toStdString();
  EXPECT_TRUE(outcome.results.contains("%\r\n\tPROR = ")) << outcome.results.toStdString();
  EXPECT_TRUE(outcome.results.contains("%\r\n\tPNeither = ")) << outcome.results.toStdString();
  EXPECT_EQ(fields.drift, 0.05);

  outcome = SolveDoubleBarrier(kGood, {"", "200", "10", "30", false, kSolveGoal}, fields);
  // The search may end 0.0001 from the wanted fraction, which is 0.01 in percent.
  EXPECT_NEAR(HeadingPercent(outcome.results, "Solving for Goal, PReach = "), 30.0, 0.01);
  EXPECT_TRUE(outcome.results.contains("\r\n\tGoal (units) = ")) << outcome.results.toStdString();
  // Counts the indented lines under the heading, so that a lost or added one is noticed.
  EXPECT_EQ(outcome.results.count("\r\n\t"), 3);

  // The rounds box is empty and unlimited is set; neither may stop a solve that looks for the
  // rounds.
  outcome = SolveDoubleBarrier(kGood, {"30", "", "10", "50", true, kSolveRounds}, fields);
  EXPECT_TRUE(outcome.results.contains("\r\n\t# of rounds = ")) << outcome.results.toStdString();
  EXPECT_FALSE(fields.unlimited && fields.solveFor != kSolveRounds);

  outcome = SolveDoubleBarrier(kGood, {"30", "200", "", "20", false, kSolveBankroll}, fields);
  EXPECT_NEAR(HeadingPercent(outcome.results, "Solving for Bankroll, PReach = "), 20.0, 0.01);

  // A wanted PReach beyond reach is said, not printed as an answer.
  outcome = SolveDoubleBarrier(kGood, {"30", "", "10", "90", true, kSolveRounds}, fields);
  // Even unlimited rounds take 10 to 30 with a chance of only 66.52% at these figures, so 90% is
  // out of reach. The heading then carries the wanted percentage.
  EXPECT_EQ(outcome.results,
            "Solving for # of rounds, PReach = 90.000000%:\r\n\tNo number of rounds gives this PReach.");

  // No drift is a plain figure, no standard deviation a plain text.
  outcome = SolveDoubleBarrier({"0", "1"}, {"40", "", "10", "", true, kSolvePReach}, fields);
  // Without drift the chance is the bankroll over the goal, 10 / 40. The formula for a drift would
  // come to 0 / 0 here.
  EXPECT_TRUE(outcome.results.startsWith("Solving for PReach/ROR:\r\n\tPReach = 25.000000%"))
      << outcome.results.toStdString();
  outcome = SolveDoubleBarrier({"0.05", "0"}, {"40", "", "10", "", true, kSolvePReach}, fields);
  EXPECT_EQ(outcome.results, "Solving for PReach/ROR:\r\n\tThe standard deviation per round must be above 0.");
  EXPECT_FALSE(outcome.results.contains("nan") || outcome.results.contains("inf"));

  outcome = SolveDoubleBarrier({"", "1"}, {"40", "", "10", "", true, kSolvePReach}, fields);
  ASSERT_TRUE(outcome.message);
  // As on the other page, a message about the earnings is marked as the calculator's.
  EXPECT_TRUE(outcome.messageOfCalculator);
  EXPECT_EQ(outcome.message->title, "No Earnings");
}

// A tiny negative figure would print as "-0.000000" with six decimals. The whole text is compared,
// so a stray sign in any line fails the row.
TEST(DoubleBarrierSolve, FiguresThatRoundToZeroPrintWithoutASign) {
  struct Case {
    RiskTexts risk;
    DoubleBarrierTexts texts;
    const char* results;
  };
  const Case cases[] = {
      // Ruined at the start.
      {{"0.5", "0.3"},
       {"30", "1", "0", "", false, kSolvePReach},
       "Solving for PReach/ROR:\r\n\tPReach = 0.000000%\r\n\tPROR = 100.000000%\r\n\tPNeither = 0.000000%"},
      // Unlimited rounds: one barrier is reached, nothing is left over;
      // (1 - exp(-2EB/S^2)) / (1 - exp(-2EG/S^2)) = (1 - e^-1) / (1 - e^-3).
      {{"0.05", "1"},
       {"30", "", "10", "", true, kSolvePReach},
       "Solving for PReach/ROR:\r\n\tPReach = 66.524096%\r\n\tPROR = 33.475904%\r\n\tPNeither = 0.000000%"},
      // A wanted PReach a hair below zero, which no goal gives.
      {{"0.05", "1"},
       {"", "", "10", "-0.0000001", true, kSolveGoal},
       "Solving for Goal, PReach = 0.000000%:\r\n\tNo goal gives this PReach."},
  };
  for (const Case& c : cases) {
    DoubleBarrierFields fields;
    EXPECT_EQ(SolveDoubleBarrier(c.risk, c.texts, fields).results.toStdString(), c.results);
  }
}
