/*
 * Checks the setup section of the report: table rules, then the betting modules, systems, shooters
 * and spots that are in use. The fixture links small arrays of these by pointer and hands them to
 * the simulation's setup; a test changes a few fields, opens a report, calls WriteSetupReport and
 * reads the file back. The modules' InstReport callbacks print into the same report and count
 * their calls in instReportCalls, which SetUp clears for each test.
 */
#include "report/report_sections.h"
#include "report_test_fixture.h"

#include <rolvane/bet_module.h>

#include <cstring>

namespace tumblecore {

namespace {

// Lives outside the fixture because the callbacks are free functions that cannot reach its
// members. It therefore outlasts a test and has to be cleared in SetUp.
int instReportCalls = 0;

// Prints through the module interface into the running report and returns 1, after which the
// report adds no line of its own. The text depends on the first letter of the system's name, so
// "A<B>&C" gives "pass line" and a wrongly passed system would show.
int32_t DescribingReport(BetSystem* system, CrapsSim* sim) {
  ++instReportCalls;
  RVPrintReportLine(sim, "- Flat bet on: %s", system->name[0] == 'A' ? "pass line" : "don't pass");
  return 1;
}

// Returns 0 without printing, which makes the report write its fallback line about editing the
// betting module.
int32_t SilentReport(BetSystem*, CrapsSim*) {
  ++instReportCalls;
  return 0;
}

// Taking the array by reference keeps its size, so sizeof gives RV_NAME_SIZE and not the size of a
// pointer. A longer text is cut and still ends in a null character.
void Name(char (&field)[RV_NAME_SIZE], const char* text) { std::snprintf(field, sizeof field, "%s", text); }

// Three modules (one unused), three systems (one used only as an alternate,
// one unused), four shooters (one only in walkups that do not bet) and three
// spots (one whose only walkup does not bet).
class ReportSetupSection : public ReportFileTest {
protected:
  void SetUp() override {
    // The base class sets path_, which Open needs.
    ReportFileTest::SetUp();
    instReportCalls = 0;
    // The angle brackets here, and the ampersand in the first system's name, must come out
    // unchanged in text and escaped in HTML.
    Name(modules_[0].name, "Flat<1>");
    modules_[0].InstReport = DescribingReport;
    Name(modules_[1].name, "Script");
    modules_[1].InstReport = SilentReport;
    Name(modules_[2].name, "Unused module");
    // The unused module gets a counting callback too, so a report that described it by mistake
    // would raise instReportCalls above 2.
    modules_[2].InstReport = DescribingReport;

    Name(systems_[0].name, "A<B>&C");
    systems_[0].module = &modules_[0];
    Name(systems_[1].name, "Alt system");
    systems_[1].module = &modules_[1];
    Name(systems_[2].name, "Never used");
    systems_[2].module = &modules_[2];

    Name(shooters_[0].shooter_name, "Random Joe");
    // Three of the four shooters share this system. It must still be listed once and described by
    // one callback call.
    shooters_[0].shooter_system = &systems_[0];
    shooters_[0].shooter_throw_type = THROW_RANDOM;
    Name(shooters_[1].shooter_name, "Srr Sam");
    shooters_[1].shooter_system = &systems_[0];
    shooters_[1].shooter_throw_type = THROW_SRR;
    shooters_[1].shooter_srr = 5.5;
    shooters_[1].shooter_srr_max = 7.25;
    Name(shooters_[2].shooter_name, "Idle Ida");
    // This shooter appears only in walkups that do not bet, so the shooter, the system "Never
    // used" and its module must all stay out of the report.
    shooters_[2].shooter_system = &systems_[2];
    Name(shooters_[3].shooter_name, "Pro Pat");
    shooters_[3].shooter_system = &systems_[0];
    shooters_[3].shooter_throw_type = THROW_PRO_TEST;

    // The first two numbers are the frequency and the duration in throws, as the expected walkup
    // lines show (2 and 50).
    spot1_[0] = Walkup{&shooters_[0], 2, 50, BET_METHOD_WITH_SHOOTER, nullptr};
    // Names an alternate system but has BET_METHOD_NONE, so the pointer must not bring systems_[2]
    // into use. Skipped walkups take no number either: the next one in this spot is printed as
    // walkup 2.
    spot1_[1] = Walkup{&shooters_[2], 1, 50, BET_METHOD_NONE, &systems_[2]};
    // A duration of -1 prints as "infinite", without the explanation line that follows a number.
    // This walkup is the only thing that brings the alternate system and its module into the
    // lists.
    spot1_[2] = Walkup{&shooters_[1], 3, -1, BET_METHOD_ALTERNATE, &systems_[1]};
    // With no betting walkup the spot has nothing to list, yet its heading is still printed and it
    // keeps its number.
    spot2_[0] = Walkup{&shooters_[2], 1, 10, BET_METHOD_NONE, nullptr};
    spot3_[0] = Walkup{&shooters_[3], 1, 25, BET_METHOD_WITH_SHOOTER, nullptr};
    spots_[0] = TableSpot{3, spot1_, 0, -1};
    spots_[1] = TableSpot{1, spot2_, 0, -1};
    spots_[2] = TableSpot{1, spot3_, 0, -1};

    SimSetup& setup = sim_.setup;
    // Each count has to match the array set beside it. The setup points into the fixture, so what
    // a test later changes in shooters_ shows up in the report without setting it again.
    setup.moduleCount = 3;
    setup.modules = modules_;
    setup.betSystemCount = 3;
    setup.betSystems = systems_;
    setup.shooterCount = 4;
    setup.shooters = shooters_;
    setup.spotCount = 3;
    setup.spots = spots_;
  }

  // The empty braces give the fields that SetUp leaves alone a defined start. The Pro Test flags
  // of the fourth shooter are off that way, which gives the "Not using Pro" lines.
  BetModule modules_[3]{};
  BetSystem systems_[3]{};
  Shooter shooters_[4]{};
  Walkup spot1_[3]{};
  Walkup spot2_[1]{};
  Walkup spot3_[1]{};
  TableSpot spots_[3]{};
};

// Compares only the beginning of the report, because the lists of modules, systems, shooters and
// spots follow the table rules. The amounts come from the simulation's default rules, which the
// fixture leaves as they are.
TEST_F(ReportSetupSection, DefaultTableRulesInText) {
  Open(OUTPUT_TEXT);
  WriteSetupReport(sim_);
  const std::vector<std::string> lines = Lines(Written());
  const std::vector<std::string> expected = {
      "SIMULATION SETUP",
      "====================",
      "",
      "Craps game setup:",
      "    Minimum table bet: $30.00",
      "    No maximum table limit (no ceiling on bet size)",
      "    Up to 1 times odds permitted",
      "    Odds wagers allowed with payout over the table maximum",
      "    Automatic odds wagers (does not apply to lay odds bets):",
      "        - rounded up such that the payout is to the even $1.00",
      "        (i.e. if set to $5, with single odds, the maximum odds owager on $15 original bet",
      "        with a point roll of 6 is: $25. With 6:5 odds, a $15 bet pays $18, and $30 is",
      "        nearest payout to $5, which is a $25 bet).",
      "    The buy and lay bet vig/commission is: 5%",
      "    You pay a commission/vig on lost buy/lay bets",
      "    The vig/commission leeway on bets is $1.00",
      "        (i.e. if set to $10 with a 5% vig, then you pay a $1 commission on bets",
      "        up to and including $30. A $20 bet would have a $1.00 vig exactly,",
      "        so a $10 leeway allows a $30 bet. At $31, the vig would be $2).",
      "    The vig is computed to the nearest dollar",
      "        (i.e. if set to the nearest 50 cents, a $30 buy bet would",
      "        have a $1.50 commission with a 5% vig, instead of $1 or $2)",
      "    Place bet odds for 6 and 8 are: 7 to 6",
      "    Place bet odds for 5 and 9 are: 7 to 5",
      "    Place bet odds for 4 and 10 are: 9 to 5",
      "    Field bet odds for a 2 point are: 2 to 1",
      "    Field bet odds for a 12 point are: 2 to 1",
      "    Big 6 and 8 bets odds are: 1 to 1",
      "    Any 7 bet odds are: 4 to 1",
      "    Any craps bet odds are: 7 to 1",
      "    Craps 2 bet odds are: 30 to 1",
      "    Craps 3 bet odds are: 15 to 1",
      "    Craps 12 bet odds are: 30 to 1",
      "    Yo 11 bet odds are: 15 to 1",
      "    hardway 4 and 10 odds are: 7 to 1",
      "    hardway 6 and 8 odds are: 9 to 1",
      "",
  };
  // Guards the loop's indexing; more lines than expected are fine here.
  ASSERT_GE(lines.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i;
}

// Each case starts from the default rules, changes a few of them and names lines that must or must
// not appear. Only whole lines match, indentation included, so a line in the absent list proves
// nothing if its text differs from what the report would print.
TEST_F(ReportSetupSection, OtherTableRuleChoices) {
  struct Case {
    const char* what;
    // A plain function pointer is enough, because the lambdas below capture nothing and convert to
    // it.
    void (*change)(TableRules&);
    std::vector<std::string> present;
    std::vector<std::string> absent;
  };
  const Case cases[] = {
      {"table maximum and no odds",
       [](TableRules& r) {
         r.table_max = 5000;
         // Zero odds replace the "Up to N times" line, instead of printing it with a 0, and drop
         // the whole block on automatic odds.
         r.odds_allowed = 0;
       },
       {"    Maximum table bet: $5000.00", "    No odds or lays bets allowed"},
       {"    Automatic odds wagers (does not apply to lay odds bets):", "    Up to 0 times odds permitted"}},
      {"round down, not over max, no vig on losses, 50 cents",
       [](TableRules& r) {
         // The sign of round_odds picks the wording: negative rounds down, 0 leaves the bet as it
         // is, and a positive value rounds up to that many dollars, so 5 prints as "$5.00". The
         // worked example under the rounding line is fixed text and reads the same for $1 and $5.
         r.round_odds = -1;
         r.odds_over_max = 0;
         r.vig_on_buy = 0;
         // Zero selects the nearest 50 cents in place of the nearest dollar.
         r.vig_in_dollars = 0;
       },
       {"        - rounded down such that the payout is to the even dollar",
        "    Odds wagers not allowed with payout over the table maximum",
        "    You do not pay a commission/vig on lost buy/lay bets", "    The vig is computed to the nearest 50 cents"},
       {"        nearest payout to $5, which is a $25 bet)."}},
      {"odds left as bet", [](TableRules& r) { r.round_odds = 0; },
       {"        - set to original bet, with rounding down on the payout as required",
        "        (uneven wager payouts are paid at true odds to the correct multiple",
        "        and 1:1 odds for the remainder of the wager)"},
       {}},
      {"round up to $5", [](TableRules& r) { r.round_odds = 5; },
       {"        - rounded up such that the payout is to the even $5.00",
        "        (i.e. if set to $5, with single odds, the maximum odds owager on $15 original bet"},
       {}},
  };
  for (const Case& c : cases) {
    // Without this reset the changes would pile up, and the table maximum of the first case would
    // still hold in the later ones.
    SetDefaultSetup(sim_.setup);
    c.change(sim_.setup.tableRules);
    // Works in a loop because Written closed the report of the previous case: a new report is
    // refused while one is open, and it replaces the old file's text.
    Open(OUTPUT_TEXT);
    WriteSetupReport(sim_);
    const std::vector<std::string> lines = Lines(Written());
    for (const std::string& line : c.present) EXPECT_NE(IndexOf(lines, line), -1) << c.what << ": " << line;
    for (const std::string& line : c.absent) EXPECT_EQ(IndexOf(lines, line), -1) << c.what << ": " << line;
  }
}

// Checks the rest of the report from the module list to its end. Entries are numbered over those
// in use, so "Pro Pat", the fourth shooter in the array, is printed as number 3.
TEST_F(ReportSetupSection, ModulesSystemsShootersAndSpotsInUse) {
  Open(OUTPUT_TEXT);
  WriteSetupReport(sim_);
  const std::vector<std::string> lines = Lines(Written());
  const int start = IndexOf(lines, "Betting modules in use:");
  ASSERT_NE(start, -1);
  const std::vector<std::string> expected = {
      "Betting modules in use:",
      "     1) Flat<1>",
      "     2) Script",
      "",
      "Betting systems in use:",
      "     1) A<B>&C",
      "        - Betting module: Flat<1>",
      "        - Flat bet on: pass line",
      "     2) Alt system",
      "        - Betting module: Script",
      "        - Edit the betting module to view the options for this system",
      "",
      "Shooters in use:",
      "     1) Random Joe:",
      "        - Bet system: A<B>&C",
      "        - Throw style: Random",
      "     2) Srr Sam:",
      "        - Bet system: A<B>&C",
      "        - Throw style: SRR",
      "        - Minimum SRR shooter can achieve (most 7s): 5.5000",
      "        -Maximum SRR can achieve (least 7s): 7.2500",
      "     3) Pro Pat:",
      "        - Bet system: A<B>&C",
      "        - Throw style: Pro Test",
      "        - Total # of rolls in Pro Test: 0",
      "        Not using Pro 1 score in rolls",
      "        Not using Pro 2 score in rolls",
      "        Not using Pro 3 score in rolls",
      "",
      "Table spots:",
      "    Spot # 1 walkups:",
      "        Walkup # 1:",
      "            - shooter: Random Joe",
      "            - frequency: 2",
      "                (proportionate to other walkup frequencies for this shooter)",
      "            - duration: 50",
      "                (# of throws walkup will stay around)",
      "            - betting as this walkup/shooter does",
      "        Walkup # 2:",
      "            - shooter: Srr Sam",
      "            - frequency: 3",
      "                (proportionate to other walkup frequencies for this shooter)",
      "            - duration: infinite",
      "            - using alternate betting system for this walkup: Alt system",
      "    Spot # 2 walkups:",
      "    Spot # 3 walkups:",
      "        Walkup # 1:",
      "            - shooter: Pro Pat",
      "            - frequency: 1",
      "                (proportionate to other walkup frequencies for this shooter)",
      "            - duration: 25",
      "                (# of throws walkup will stay around)",
      "            - betting as this walkup/shooter does",
      "",
  };
  // An exact count, so nothing may follow the last spot, and the loop below cannot run past the
  // end.
  ASSERT_EQ(lines.size(), static_cast<size_t>(start) + expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[start + i], expected[i]) << "line " << i;
  // One call for each of the two systems in use, however many shooters or walkups share a system.
  EXPECT_EQ(instReportCalls, 2);
}

// Names are escaped wherever they appear: in the lists, behind "Bet system" and "Betting module",
// and in the walkups.
TEST_F(ReportSetupSection, HtmlEscapesNamesAndKeepsFallbackLine) {
  Name(shooters_[0].shooter_name, "Joe \"The Arm\" <b>");
  Open(OUTPUT_HTML);
  WriteSetupReport(sim_);
  const std::string html = Written();
  EXPECT_TRUE(Contains(html, " 1) A&lt;B&gt;&amp;C<br>\n"));
  EXPECT_TRUE(Contains(html, "- Bet system: A&lt;B&gt;&amp;C<br>\n"));
  EXPECT_TRUE(Contains(html, "- Betting module: Flat&lt;1&gt;<br>\n"));
  EXPECT_TRUE(Contains(html, " 1) Joe &quot;The Arm&quot; &lt;b&gt;:<br>\n"));
  EXPECT_TRUE(Contains(html, "- shooter: Joe &quot;The Arm&quot; &lt;b&gt;<br>\n"));
  // The raw forms can only come from an unescaped name. The report's own line break tag does not
  // contain "<b>", so it cannot trip the second check.
  EXPECT_FALSE(Contains(html, "A<B>"));
  EXPECT_FALSE(Contains(html, "<b>"));
  EXPECT_TRUE(Contains(html, "- Edit the betting module to view the options for this system<br>\n"));
  EXPECT_TRUE(Contains(html, "SIMULATION SETUP<br>\n<hr>\n"));
}

// Without output the callbacks still run, so a module may not count on a report being open when
// its InstReport is called.
TEST_F(ReportSetupSection, NoOutputStillCallsInstReport) {
  sim_.report.SetMode(OUTPUT_NONE);
  // Opening succeeds in this mode although it creates no file, as the last check confirms.
  ASSERT_TRUE(sim_.report.OpenReportNew(path_.c_str()));
  WriteSetupReport(sim_);
  EXPECT_EQ(instReportCalls, 2);
  EXPECT_FALSE(std::filesystem::exists(path_));
}

// The report is opened, so the file exists, but it stays empty because the fixture installs no
// header.
TEST_F(ReportSetupSection, RiskOfRuinRunHasNoSetupSection) {
  sim_.setup.sim_type = SIM_RISK_OF_RUIN;
  Open(OUTPUT_TEXT);
  WriteSetupReport(sim_);
  EXPECT_EQ(Written(), "");
  EXPECT_EQ(instReportCalls, 0);
}

// Covers every Pro Test block at once. A random shooter is expected to make 180 * 4/9 = 80 Pro 1
// passes and a quarter of that, 20, for Pro 2. The Pro 3 figure is a quarter of the 70 passes
// actually made, 17.50.
TEST_F(ReportSetupSection, ProTestBlocksWithConfidence) {
  ProTestRecord& p = shooters_[3].proTest;
  p.shooter_k_num_rolls = 180;
  p.shooter_k1_pass = 70;
  p.shooter_k2_pass = 30;
  p.shooter_k3_fail = 20;
  p.shooter_k_conf = 90;
  // These flags decide which blocks are printed at all. The effUse flags below only choose, in the
  // confidence part, between the weakened value and the line saying the test was disabled.
  p.shooter_use_k1 = p.shooter_use_k2 = p.shooter_use_k3 = 1;
  p.effUsePro1 = 1;
  p.effUsePro2 = 0;
  p.effUsePro3 = 1;
  // pro2Value is left unset, since a disabled test prints no value.
  p.pro1Value = 66.5;
  p.pro3Value = 21.25;
  // Scores are fractions and print as percentages: 0.25 becomes 25.000000%. Anything above 1%
  // brings the two warning lines, which is also why the 1.234560% of Pro 3 has them.
  p.pro1Score = 0.25;
  // A negative score stands for one that could not be computed. It replaces the probability and
  // its warnings, while the minimum and the expected count are still printed.
  p.pro2Score = -1.0;
  p.pro3Score = 0.0123456;
  p.minPro1Passes = 95;
  p.minPro2Passes = 28;
  p.maxPro3Failures = 12;
  Open(OUTPUT_TEXT);
  WriteSetupReport(sim_);
  const std::vector<std::string> lines = Lines(Written());
  const int start = IndexOf(lines, "        - Total # of rolls in Pro Test: 180");
  ASSERT_NE(start, -1);
  // "Pro Pat" is the last shooter listed, so the expected lines run on through the blank line to
  // the heading of the next part, which shows that the block ends there.
  const std::vector<std::string> expected = {
      "        - Total # of rolls in Pro Test: 180",
      "        - Pro 1 passes: 70",
      "            - Pro 1 probability: 25.000000% (low is good)",
      "            *** 70 Pro 1 passes in 180 rolls yields less than the suggested maximum 1.00% probability",
      "            *** You may need to add additional rolls to get a 1.00% or less Pro Test score",
      "            - Minimum # of passes in 180 rolls for a 1.00% Pro 1 Test probability: 95",
      "            - Expected # of Pro 1 passes for a random shooter (4/9th): 80.00",
      "        - Pro 2 passes: 30",
      "            - The exact Pro Test score is not computeable for very large numbers of rolls",
      "            - Minimum # of passes in 180 rolls for a 1.00% Pro 2 Test probability: 28",
      "            - Expected # of Pro 2 passes for a random shooter (1/4 of Pro 1 passes): 20.00",
      "        - Pro 3 failures: 20",
      "            - Pro 3 probability: 1.234560% (low is good)",
      "            *** 20 Pro 3 failures (or more) in 70 Pro 1 passes yields less than the suggested maximum 1.00% "
      "probability",
      "            *** You will need to add additional rolls to get a 1.00% or less Pro Test score",
      "            - Maximum # of failures in 70 Pro 1 passes for a 1.00% Pro 3 Test probability: 12",
      "            - Expected # of Pro 3 passes for a random shooter (1/4 of Pro 1 passes): 17.50",
      "        - weakening the Pro score values to achieve a 90% confidence interval",
      "            (i.e. a range of scores surrounding the actual Pro score values that has a 90%",
      "            chance of containing the actual shooter's Pro score)",
      "            - Pro 1 score decreased to 66.50 observe the 90% confidence interval",
      "            - The Pro 2 Test has been disabled since reducing it would make the value less than the average "
      "expected for a random shooter",
      "            - Pro 3 score increased to 21.25 to maintain the same original proportion of",
      "            of Pro 3 to Pro 1 passes, using the altered lower Pro 1 score above",
      "",
      "Table spots:",
  };
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[start + i], expected[i]) << "line " << i;
}

// Writes two reports from the same record: one with a confidence level but no Pro 1 test, one with
// the level at 0.
TEST_F(ReportSetupSection, ConfidenceWithoutPro1AndNoConfidenceBlockAtZero) {
  ProTestRecord& p = shooters_[3].proTest;
  p.shooter_k_num_rolls = 100;
  p.shooter_use_k2 = p.shooter_use_k3 = 1;
  p.effUsePro2 = 1;
  p.effUsePro3 = 0;
  // Printed with two decimals, as 12.35.
  p.pro2Value = 12.345;
  p.shooter_k_conf = 75;
  Open(OUTPUT_TEXT);
  WriteSetupReport(sim_);
  std::vector<std::string> lines = Lines(Written());
  EXPECT_NE(IndexOf(lines, "            - Pro 2 score decreased to 12.35 observe the 75% confidence interval"), -1);
  EXPECT_NE(IndexOf(lines, "            - The Pro 3 Test has been disabled since increasing it would make the value "
                           "more than the average expected for a random shooter"),
            -1);
  EXPECT_NE(IndexOf(lines, "        Not using Pro 1 score in rolls"), -1);

  // A level of 0 drops the whole confidence part, even though the Pro 2 and Pro 3 flags stay set.
  p.shooter_k_conf = 0;
  // Starts the file afresh; text kept from the first report would contain the word searched for
  // below.
  Open(OUTPUT_TEXT);
  WriteSetupReport(sim_);
  lines = Lines(Written());
  // Searches inside each line, because IndexOf would miss the word within a longer line.
  for (const std::string& line : lines) EXPECT_EQ(line.find("confidence"), std::string::npos) << line;
}

}  // namespace

}  // namespace tumblecore
