// The setup editors' forms and the spot and walkup arrays, without windows.
#include "dialogs/up_down.h"
#include "form_numbers.h"
#include "sim_settings_form.h"
#include "spot_records.h"
#include "table_rules_form.h"

#include <settings/rolvane_options.h>
#include <settings/setup_records.h>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace rolvane;

namespace {

// Checks the logic behind the setup dialogs as plain functions, with no widget involved. The
// settings pass through three steps: a Fill function turns the stored record into texts and list
// positions, a Check function returns a message if a number is out of range and nothing if all
// fit, and a Store function writes the form back. The tests store forms that Check accepts, or
// call Store directly to examine one conversion. The last part covers the spot and walkup arrays,
// whose walkups point into the setup's shooter and betting system arrays, so much of it checks
// that these references stay right when entries are added, copied or removed.
TEST(UpDownStep, StepsWithinTheRangeAndWrapsAtItsEnds) {
  struct Case {
    const char* text;
    int steps;
    int expected;
  };
  // Several steps wrap one at a time: from 99, three steps go to 100, then 1, then 2. A number
  // outside the range is first treated as lying right next to the nearer end, so 250 stepped down
  // gives 100 and not 249.
  const Case cases[] = {
      {"5", 1, 6},     {"5", -1, 4},    {"100", 1, 1},  {"1", -1, 100},  // wraps both ways
      {"", 1, 1},      {"", -1, 100},   {"x", 1, 1},                      // empty stands below the range
      {"250", -1, 100}, {"250", 1, 1},  {"-4", 1, 1},   {"-4", -1, 100},  // outside: just beyond its end
      {"99", 3, 2},
  };
  for (const Case& c : cases) EXPECT_EQ(UpDownStep(QString::fromLatin1(c.text), 1, 100, c.steps), c.expected) << c.text;
  EXPECT_EQ(UpDownStep(QStringLiteral("0"), 0, 200, -1), 200);
}

// WholeNumberWithin reads the number at the start of the text, skipping spaces before it and
// ignoring what follows, and takes an empty text as 0. It returns nothing when the number is
// outside the range. The longest text here is ten times 2 to the 64th plus 10; arithmetic that
// wrapped at 64 bits would get 10 from it and accept it.
TEST(FormNumbers, RangeChecksAndListPositions) {
  EXPECT_EQ(WholeNumberWithin(QStringLiteral(""), 0, 10), 0);
  EXPECT_EQ(WholeNumberWithin(QStringLiteral("  7kg"), 0, 10), 7);
  EXPECT_FALSE(WholeNumberWithin(QStringLiteral("11"), 0, 10));
  EXPECT_FALSE(WholeNumberWithin(QStringLiteral("-1"), 0, 10));
  // Far beyond 64 bits is still outside, not wrapped into the range.
  EXPECT_FALSE(WholeNumberWithin(QStringLiteral("184467440737095516170"), 0, 10));

  const RangeMessage message = OutOfRangeMessage(QStringLiteral("The roll duration"), 0, 2147483647);
  EXPECT_EQ(message.title, QStringLiteral("Number out of range"));
  EXPECT_EQ(message.text, QStringLiteral("The roll duration must be a whole number from 0 to 2147483647."));

  // ListPosition takes a stored value and the number of list items. With 2 items the values 0 and
  // 1 are positions; everything else gives -1, which means nothing is selected.
  EXPECT_EQ(ListPosition(1, 2), 1);
  EXPECT_EQ(ListPosition(2, 2), -1);
  EXPECT_EQ(ListPosition(-3, 2), -1);
  // ListValue goes the other way: it takes the position and the value stored before, and falls
  // back on the latter for -1.
  EXPECT_EQ(ListValue(1, 2), 1);
  EXPECT_EQ(ListValue(-1, 2), 2);  // an unselected list keeps the stored value
  // A number too large for 32 bits is held at the largest value and does not wrap.
  EXPECT_EQ(Int32FromText(QStringLiteral("99999999999")), 2147483647);
}

// The settings differ from zero, so that a Store into a zeroed record shows whether each field was
// really written.
class SimSettings : public ::testing::Test {
 protected:
  SimSettings() {
    setup.num_rounds = 10000000;
    setup.rounds_type = ROUNDS_HANDS;
    setup.debug_output = DEBUG_ALL;
    setup.output_type = OUTPUT_HTML;
    setup.random_seed = 12345;
    setup.random_sim = 1;
    options.outputFile = "result.txt";
    options.replaceFile = true;
  }
  SimSetup setup{};
  RolvaneOptions options;
};

// Fills a form, then stores it into a fresh setup and fresh options. The expected values can thus
// come from the form alone. 10000000 rounds show as 10000, because the form counts thousands.
TEST_F(SimSettings, ShowsTheSettingsAndStoresThemBack) {
  const SimSettingsForm form = FillSimSettingsForm(setup, options);
  EXPECT_EQ(form.rounds, QStringLiteral("10000"));
  EXPECT_EQ(form.roundsType, 1);
  EXPECT_EQ(form.debug, 2);
  EXPECT_EQ(form.outputType, 1);
  EXPECT_EQ(form.outputFile, QStringLiteral("result.txt"));
  EXPECT_EQ(form.overwrite, 1);
  EXPECT_EQ(form.seed, QStringLiteral("12345"));
  EXPECT_TRUE(form.randomEachRun);

  SimSetup stored{};
  RolvaneOptions storedOptions;
  // An empty result means that the form is accepted; the dialog's OK likewise refuses a number out
  // of range before anything is stored.
  ASSERT_FALSE(CheckSimSettingsForm(form));
  StoreSimSettingsForm(form, stored, storedOptions);
  EXPECT_EQ(stored.num_rounds, 10000000);
  EXPECT_EQ(stored.rounds_type, ROUNDS_HANDS);
  EXPECT_EQ(stored.debug_output, DEBUG_ALL);
  EXPECT_EQ(stored.output_type, OUTPUT_HTML);
  EXPECT_EQ(stored.random_seed, 12345);
  EXPECT_EQ(stored.random_sim, 1);
  EXPECT_EQ(storedOptions.outputFile, "result.txt");
  EXPECT_TRUE(storedOptions.replaceFile);
}

TEST_F(SimSettings, RoundsAreWholeThousandsIn64Bits) {
  struct Case {
    int64_t stored;
    const char* shown;
  };
  // 2,500 shows 2; beyond 2,147,483 thousand the text is not cut to 32 bits.
  const Case cases[] = {{2500, "2"}, {0, "0"}, {5000000000000, "5000000000"}};
  for (const Case& c : cases) {
    // The division drops the remainder: 2500 / 1000 shows 2, and 5000000000000 / 1000 shows
    // 5000000000, a number that already needs more than 32 bits.
    setup.num_rounds = c.stored;
    EXPECT_EQ(FillSimSettingsForm(setup, options).rounds, QString::fromLatin1(c.shown)) << c.stored;
  }

  // The last entry is the largest the form accepts: times 1000 it is 807 below the 64-bit maximum.
  // One thousand more would overflow.
  const std::pair<const char*, int64_t> typed[] = {
      {"2", 2000}, {"1", 1000}, {"2147484", 2147484000}, {"9223372036854775", 9223372036854775000}};
  for (const auto& [text, rounds] : typed) {
    SimSettingsForm form = FillSimSettingsForm(setup, options);
    form.rounds = QString::fromLatin1(text);
    ASSERT_FALSE(CheckSimSettingsForm(form)) << text;
    StoreSimSettingsForm(form, setup, options);
    EXPECT_EQ(setup.num_rounds, rounds) << text;
  }
}

// Covers both ends of the range: one more than the largest number, a number too long for 64 bits,
// an empty text and a plain 0. All four must give the same message, which names both limits.
TEST_F(SimSettings, RefusesRoundsThatDoNotFitAndNamesTheLargest) {
  // No rounds is no run: an empty box must not store 0 rounds.
  for (const char* text : {"9223372036854776", "99999999999999999999999", "", "0"}) {
    SimSettingsForm form = FillSimSettingsForm(setup, options);
    form.rounds = QString::fromLatin1(text);
    const std::optional<RangeMessage> refused = CheckSimSettingsForm(form);
    ASSERT_TRUE(refused) << text;
    EXPECT_EQ(refused->title, QStringLiteral("Number out of range"));
    EXPECT_EQ(refused->text,
              QStringLiteral("The number of rounds (in thousands) must be a whole number from 1 to 9223372036854775."));
  }
}

// The fixture starts with overwriting and a random seed for each run both switched on, so storing
// them as off shows that the form clears a setting as well as setting it. The seed 70000 becomes
// 70000 - 65536 = 4464.
TEST_F(SimSettings, SeedKeepsItsLow16BitsAndOverwriteFollowsTheList) {
  SimSettingsForm form = FillSimSettingsForm(setup, options);
  form.seed = QStringLiteral("70000");
  form.overwrite = 0;
  form.randomEachRun = false;
  StoreSimSettingsForm(form, setup, options);
  EXPECT_EQ(setup.random_seed, 4464);
  EXPECT_FALSE(options.replaceFile);
  EXPECT_EQ(setup.random_sim, 0);
}

TEST_F(SimSettings, AValueWithoutAListItemIsShownUnselectedAndKept) {
  setup.output_type = OUTPUT_NONE;
  SimSettingsForm form = FillSimSettingsForm(setup, options);
  EXPECT_EQ(form.outputType, -1);
  // Position -1 tells Store to leave the field alone, so the form has to be stored into the same
  // setup it was filled from; a fresh setup would not contain the value to keep.
  StoreSimSettingsForm(form, setup, options);
  EXPECT_EQ(setup.output_type, OUTPUT_NONE);
  // Picking an item stores it.
  form.outputType = 0;
  StoreSimSettingsForm(form, setup, options);
  EXPECT_EQ(setup.output_type, OUTPUT_TEXT);
}

// A bare name is joined to the data folder, a full path is used unchanged, and a text of nothing
// but spaces gives the folder itself.
TEST(ReportBrowseStart, ABareNameStartsWhereTheReportIsWritten) {
  const std::filesystem::path data("/home/u/.local/share/Rolvane");
  EXPECT_EQ(ReportBrowseStart(QStringLiteral("result.txt"), data), data / "result.txt");
  EXPECT_EQ(ReportBrowseStart(QStringLiteral("/tmp/r/out.html"), data), std::filesystem::path("/tmp/r/out.html"));
  EXPECT_EQ(ReportBrowseStart(QStringLiteral("  "), data), data);
}

// Starts from the default rules, so that the payouts are filled in too, and then sets the fields
// that the craps form shows. A maximum of -1 means no limit.
TableRules SampleRules() {
  TableRules rules = DefaultTableRules();
  rules.table_min = 10;
  rules.table_max = -1;
  rules.odds_allowed = 3;
  rules.odds_over_max = 1;
  rules.round_odds = 1;
  rules.vig_percent = 5;
  rules.vig_on_buy = 0;
  rules.vig_leeway = 4;
  rules.vig_in_dollars = 0;
  return rules;
}

// The stored numbers and the form do not match one to one: a maximum of -1 becomes an empty text
// with the box set, a positive round_odds becomes the rounding choice plus its amount, and 0 in
// vig_in_dollars becomes the half-dollar choice.
TEST(TableRulesForms, ShowAndStoreTheRules) {
  const TableRulesForm form = FillTableRulesForm(SampleRules());
  EXPECT_EQ(form.minimum, QStringLiteral("10"));
  EXPECT_EQ(form.maximum, QString());
  EXPECT_TRUE(form.noMaximum);
  EXPECT_EQ(form.odds, QStringLiteral("3"));
  EXPECT_TRUE(form.oddsOverMax);
  EXPECT_EQ(form.rounding, kRoundUp);
  EXPECT_EQ(form.roundingAmount, QStringLiteral("1"));
  EXPECT_EQ(form.vig, QStringLiteral("5"));
  EXPECT_FALSE(form.vigOnLosingBets);
  EXPECT_EQ(form.leeway, QStringLiteral("4"));
  EXPECT_EQ(form.vigIncrement, kVigNearestHalf);

  // Starts zeroed so that a payout written by mistake would show; the last check of this test
  // relies on that.
  TableRules stored{};
  StoreTableRulesForm(form, stored);
  EXPECT_EQ(stored.table_min, 10);
  EXPECT_EQ(stored.table_max, -1);
  EXPECT_EQ(stored.odds_allowed, 3);
  EXPECT_EQ(stored.round_odds, 1);
  EXPECT_EQ(stored.vig_leeway, 4);
  EXPECT_EQ(stored.vig_in_dollars, 0);
  EXPECT_EQ(stored.place_68_odds_from, 0);  // payouts are the bet odds dialog's
}

TEST(TableRulesForms, RoundingChoicesAndTheNoMaximumBox) {
  struct Case {
    int rounding;
    const char* amount;
    int32_t stored;
  };
  // The amount counts for kRoundUp alone; the other two choices store their own fixed number and
  // ignore the 7. Rounding up with an empty amount stores 0, the same number as kRoundLeave, so
  // the form shows kRoundLeave the next time it is filled.
  const Case cases[] = {{kRoundDown, "7", -1}, {kRoundLeave, "7", 0}, {kRoundUp, "7", 7}, {kRoundUp, "", 0}};
  for (const Case& c : cases) {
    TableRulesForm form = FillTableRulesForm(SampleRules());
    form.rounding = c.rounding;
    form.roundingAmount = QString::fromLatin1(c.amount);
    form.maximum = QStringLiteral("500");  // a maximum while the box is set is not stored
    TableRules rules{};
    StoreTableRulesForm(form, rules);
    EXPECT_EQ(rules.round_odds, c.stored) << c.rounding << c.amount;
    EXPECT_EQ(rules.table_max, -1);
  }
  // Reads the zeros back: 0 for the rounding means leave as is, and a maximum of 0 sets the
  // no-maximum box just as -1 does.
  TableRules zero = SampleRules();
  zero.round_odds = 0;
  zero.table_max = 0;  // 0 is no maximum too
  EXPECT_EQ(FillTableRulesForm(zero).rounding, kRoundLeave);
  EXPECT_TRUE(FillTableRulesForm(zero).noMaximum);
}

TEST(TableRulesForms, RefusesTableLimitsBeyond32Bits) {
  TableRulesForm form = FillTableRulesForm(SampleRules());
  form.minimum = QStringLiteral("2147483648");
  ASSERT_TRUE(CheckTableRulesForm(form));
  EXPECT_EQ(CheckTableRulesForm(form)->text,
            QStringLiteral("The minimum table bet must be a whole number from 1 to 2147483647."));
  // The minimum is brought back into range first, so that the refusal below can come from the
  // maximum alone. 2147483647 itself is still accepted.
  form.minimum = QStringLiteral("2147483647");
  EXPECT_FALSE(CheckTableRulesForm(form));
  // The sample rules have no maximum, so the box must be cleared before the text of the maximum is
  // checked at all.
  form.noMaximum = false;
  form.maximum = QStringLiteral("5000000000");
  ASSERT_TRUE(CheckTableRulesForm(form));
  EXPECT_EQ(CheckTableRulesForm(form)->text,
            QStringLiteral("The maximum table bet must be a whole number from 0 to 2147483647."));
  form.noMaximum = true;  // the box wins: the text is not stored, so not checked
  EXPECT_FALSE(CheckTableRulesForm(form));
}

// Every run refuses a table minimum below $1, so the dialog must not store one.
TEST(TableRulesForms, TableMinimumHasTheRangeARunTakes) {
  TableRulesForm form = FillTableRulesForm(SampleRules());
  // An empty text counts as 0, and 00 is 0 as well, so all three fall below the lower limit of 1.
  for (const char* refused : {"0", "", "00"}) {
    form.minimum = QString::fromLatin1(refused);
    EXPECT_TRUE(CheckTableRulesForm(form)) << '"' << refused << '"';
  }
  form.minimum = QStringLiteral("1");
  ASSERT_FALSE(CheckTableRulesForm(form));
  TableRules stored = SampleRules();
  StoreTableRulesForm(form, stored);
  EXPECT_EQ(stored.table_min, 1);
}

TEST(TableRulesForms, PayoutsRoundTripAllSixteenPairsInOrder) {
  TableRules rules{};
  // PayoutFields gives pointers into the record it is passed, so the loop below writes straight
  // into rules.
  const auto fields = PayoutFields(rules);
  // Each field gets a number of its own, 100 to 131, so that two swapped fields would be noticed.
  // The form takes them although the dialog's boxes stop at 100; that range belongs to the
  // up-downs.
  for (int i = 0; i < kPayoutValues; ++i) *fields[i] = 100 + i;
  const PayoutForm form = FillPayoutForm(rules);
  EXPECT_EQ(form[0], QStringLiteral("100"));   // place 6 and 8 from
  EXPECT_EQ(form[31], QStringLiteral("131"));  // hop pair to
  TableRules stored{};
  StorePayoutForm(form, stored);
  EXPECT_EQ(stored.place_68_odds_from, 100);
  // Pair n has its "from" at index 2n and its "to" at 2n + 1. Index 27 is therefore the "to" of
  // pair 13, and index 28 starts pair 14.
  EXPECT_EQ(stored.yo_11_odds_to, 127);
  EXPECT_EQ(stored.hop_odds_from, 128);
  EXPECT_EQ(stored.hop_pair_odds_to, 131);
  EXPECT_EQ(stored.table_min, 0);  // the rules are the craps dialog's
}

// A setup with shooters and betting systems of its own arrays.
class SpotArrays : public ::testing::Test {
 protected:
  // The names are not in alphabetical order, so a shooter's place in a sorted list differs from
  // its index in the array: Amy is index 1 but comes first when sorted.
  SpotArrays() {
    setup.shooterCount = 3;
    setup.shooters = AllocateShooters(3);
    const char* names[] = {"zed", "Amy", "bob"};
    for (int i = 0; i < 3; ++i) std::strcpy(setup.shooters[i].shooter_name, names[i]);
    setup.betSystemCount = 2;
    setup.betSystems = AllocateBetSystems(2);
    std::strcpy(setup.betSystems[0].name, "Pass line");
    std::strcpy(setup.betSystems[1].name, "Don't pass");
  }
  // The setup is a plain record that frees nothing by itself, so the fixture releases its arrays.
  // The spots go first, while the shooters and systems their walkups point to still exist.
  ~SpotArrays() override {
    FreeSpotArray(setup.spots, setup.spotCount);
    FreeShooterArray(setup.shooters);
    FreeBetSystemArray(setup.betSystems);
  }
  // Takes array indices, 0 to 2 for the shooter and 0 to 1 for the system, and stores pointers to
  // those entries. The duration is ten times the frequency, so walkups with different frequencies
  // differ in both numbers.
  Walkup MakeWalkup(int shooter, int freq, int method, int system) {
    Walkup walkup{};
    walkup.walkup_shooter = &setup.shooters[shooter];
    walkup.walkup_freq = freq;
    walkup.walkup_duration = 10 * freq;
    walkup.walkup_bet_method = method;
    walkup.walkup_alt_system = &setup.betSystems[system];
    return walkup;
  }
  SimSetup setup{};
};

// AppendSpot returns the index of the new spot. RemoveSpot returns the index to select next: the
// same index if a later spot moved into it, otherwise the new last spot, or -1 when none is left.
TEST_F(SpotArrays, SpotsAreAppendedAndRemovedInOrder) {
  EXPECT_EQ(AppendSpot(setup), 0);
  EXPECT_EQ(setup.spotCount, 1);
  EXPECT_EQ(setup.spots[0].walkupCount, 0);
  EXPECT_EQ(setup.spots[0].walkups, nullptr);
  AppendSpot(setup);
  AppendSpot(setup);
  // The third spot gets two walkups, the second one.
  AppendWalkup(setup, setup.spots[2], std::nullopt);
  AppendWalkup(setup, setup.spots[2], std::nullopt);
  AppendWalkup(setup, setup.spots[1], std::nullopt);
  // Kept to show that removing a spot moves the later spot's walkup array by its pointer and does
  // not copy the walkups.
  Walkup* thirdWalkups = setup.spots[2].walkups;
  EXPECT_EQ(SpotsWithoutWalkups(setup), std::vector<int>{0});

  // Deleting spot 2 of 3: the former spot 3 takes its place with its walkups.
  EXPECT_EQ(RemoveSpot(setup, 1), 1);
  ASSERT_EQ(setup.spotCount, 2);
  EXPECT_EQ(setup.spots[1].walkupCount, 2);
  EXPECT_EQ(setup.spots[1].walkups, thirdWalkups);
  EXPECT_EQ(setup.spots[1].walkups[0].walkup_shooter, &setup.shooters[0]);
  EXPECT_EQ(setup.spots[0].walkupCount, 0);
  // The vacated slot holds nothing that a later free could free twice.
  EXPECT_EQ(setup.spots[2].walkups, nullptr);

  // Deleting the last spot selects the new last one; the only one, none.
  EXPECT_EQ(RemoveSpot(setup, 1), 0);
  EXPECT_EQ(RemoveSpot(setup, 0), -1);
  EXPECT_EQ(setup.spotCount, 0);
  EXPECT_EQ(RemoveSpot(setup, 0), -1);  // nothing left to remove
}

// AppendWalkup returns the new walkup's index. Its last argument is the index of a walkup to copy,
// or nothing for the defaults: the first shooter, the first system, a frequency of 1 and a
// duration of 50.
TEST_F(SpotArrays, NewWalkupsAreDefaultsOrCopiesAndDeletesKeepTheOthers) {
  AppendSpot(setup);
  TableSpot& spot = setup.spots[0];
  EXPECT_EQ(AppendWalkup(setup, spot, std::nullopt), 0);
  EXPECT_EQ(spot.walkups[0].walkup_shooter, &setup.shooters[0]);
  EXPECT_EQ(spot.walkups[0].walkup_freq, 1);
  EXPECT_EQ(spot.walkups[0].walkup_duration, 50);
  EXPECT_EQ(spot.walkups[0].walkup_bet_method, BET_METHOD_WITH_SHOOTER);
  EXPECT_EQ(spot.walkups[0].walkup_alt_system, &setup.betSystems[0]);

  // The first two walkups are given different shooters, systems, methods and frequencies, so the
  // checks can tell which one was copied and which one moved.
  spot.walkups[0] = MakeWalkup(1, 2, BET_METHOD_NONE, 1);
  AppendWalkup(setup, spot, std::nullopt);
  spot.walkups[1] = MakeWalkup(2, 3, BET_METHOD_ALTERNATE, 0);
  // A copy of the selected walkup.
  EXPECT_EQ(AppendWalkup(setup, spot, 0), 2);
  ASSERT_EQ(spot.walkupCount, 3);
  EXPECT_EQ(spot.walkups[2].walkup_shooter, &setup.shooters[1]);
  EXPECT_EQ(spot.walkups[2].walkup_freq, 2);
  EXPECT_EQ(spot.walkups[2].walkup_alt_system, &setup.betSystems[1]);
  // Changes the copy alone. The original has frequency 2, so the 4 identifies the copy after the
  // array has shifted.
  spot.walkups[2].walkup_freq = 4;

  // Deleting the first moves the others down, each with its references.
  EXPECT_EQ(RemoveWalkup(spot, 0), 0);
  ASSERT_EQ(spot.walkupCount, 2);
  // The former second walkup is now first, still pointing to bob at index 2. Removing an entry
  // shifts walkups and leaves the shooter array untouched.
  EXPECT_EQ(spot.walkups[0].walkup_shooter, &setup.shooters[2]);
  EXPECT_EQ(spot.walkups[0].walkup_alt_system, &setup.betSystems[0]);
  EXPECT_EQ(spot.walkups[0].walkup_bet_method, BET_METHOD_ALTERNATE);
  EXPECT_EQ(spot.walkups[1].walkup_freq, 4);
  EXPECT_EQ(spot.walkups[1].walkup_shooter, &setup.shooters[1]);
  EXPECT_EQ(RemoveWalkup(spot, 1), 0);
  EXPECT_EQ(RemoveWalkup(spot, 0), -1);
  EXPECT_EQ(spot.walkupCount, 0);
  // The empty array stays with the spot, and the fixture's destructor frees it along with the
  // setup.
  EXPECT_NE(spot.walkups, nullptr);  // the array keeps its allocation
}

// With no first shooter or system to refer to, both pointers must be null, and the row then shows
// a placeholder text in place of a name.
TEST_F(SpotArrays, NewWalkupWithoutShootersOrSystemsRefersToNone) {
  SimSetup empty{};
  TableSpot spot{};
  AppendWalkup(empty, spot, std::nullopt);
  EXPECT_EQ(spot.walkups[0].walkup_shooter, nullptr);
  EXPECT_EQ(spot.walkups[0].walkup_alt_system, nullptr);
  EXPECT_EQ(DescribeWalkup(empty, spot.walkups[0], 0).shooter, QStringLiteral("<none>"));
  // This spot is a local that belongs to no setup, so the fixture does not free its walkups.
  delete[] spot.walkups;
}

TEST_F(SpotArrays, RowsAndChoicesFollowTheArrays) {
  // The last argument is the walkup's index from 0, and the row counts from 1, so index 4 reads as
  // #5.
  const WalkupRow row = DescribeWalkup(setup, MakeWalkup(2, 1, BET_METHOD_ALTERNATE, 0), 4);
  EXPECT_EQ(row.number, QStringLiteral("Walkup #5"));
  EXPECT_EQ(row.shooter, QStringLiteral("bob"));
  EXPECT_EQ(row.betting, QStringLiteral("Alternate betting"));
  EXPECT_EQ(DescribeWalkup(setup, MakeWalkup(0, 1, BET_METHOD_NONE, 0), 0).betting, QStringLiteral("No betting"));

  // A reference outside the arrays is never followed.
  Shooter stranger{};
  std::strcpy(stranger.shooter_name, "gone");
  Walkup dangling = MakeWalkup(0, 1, BET_METHOD_WITH_SHOOTER, 0);
  dangling.walkup_shooter = &stranger;
  EXPECT_EQ(DescribeWalkup(setup, dangling, 0).shooter, QStringLiteral("<none>"));
  EXPECT_EQ(ShooterIndex(setup, &stranger), -1);
  EXPECT_EQ(ShooterIndex(setup, &setup.shooters[2]), 2);
  EXPECT_EQ(BetSystemIndex(setup, &setup.betSystems[1]), 1);

  // The choices are sorted by name, and each carries its index in the array: Amy 1, bob 2, zed 0.
  // A choice must be stored by that index and not by its place in the list.
  const std::vector<ListChoice> shooters = ShooterChoices(setup);
  ASSERT_EQ(shooters.size(), 3u);
  EXPECT_EQ(shooters[0].text, QStringLiteral("Amy"));
  EXPECT_EQ(shooters[0].index, 1);
  EXPECT_EQ(shooters[1].text, QStringLiteral("bob"));
  EXPECT_EQ(shooters[2].index, 0);
  EXPECT_EQ(BetSystemChoices(setup)[0].text, QStringLiteral("Don't pass"));

  // Without any shooters the list still has one entry, a notice whose index of -1 refers to no
  // shooter.
  const SimSetup empty{};
  ASSERT_EQ(ShooterChoices(empty).size(), 1u);
  EXPECT_EQ(ShooterChoices(empty)[0].text, QStringLiteral("<no shooters defined>"));
  EXPECT_EQ(ShooterChoices(empty)[0].index, -1);
  EXPECT_EQ(BetSystemChoices(empty)[0].text, QStringLiteral("<no bet systems defined>"));
}

TEST_F(SpotArrays, WalkupFormShowsAndStoresTheWalkup) {
  Walkup walkup = MakeWalkup(2, 7, BET_METHOD_NONE, 1);
  // -1 stands for a shooter who never leaves. The form shows this as a set box and a duration of
  // 0, not as the number itself.
  walkup.walkup_duration = -1;
  WalkupForm form = FillWalkupForm(setup, walkup);
  EXPECT_EQ(form.shooter, 2);
  EXPECT_EQ(form.altSystem, 1);
  EXPECT_EQ(form.frequency, QStringLiteral("7"));
  EXPECT_EQ(form.duration, QStringLiteral("0"));
  EXPECT_TRUE(form.neverLeaves);
  EXPECT_EQ(form.betMethod, BET_METHOD_NONE);

  // The alternate system is stored whatever the bet method.
  form.neverLeaves = false;
  form.shooter = 0;
  // With the box cleared, the duration text counts again, and its 0 replaces the -1. The indices
  // in the form are turned back into pointers into the setup's arrays.
  StoreWalkupForm(form, setup, walkup);
  EXPECT_EQ(walkup.walkup_duration, 0);
  EXPECT_EQ(walkup.walkup_shooter, &setup.shooters[0]);
  EXPECT_EQ(walkup.walkup_alt_system, &setup.betSystems[1]);

  // Without shooters or systems the walkup refers to none.
  const SimSetup empty{};
  // An index of -1, as the notice in an empty list has, is stored as a null pointer.
  form.shooter = form.altSystem = -1;
  StoreWalkupForm(form, empty, walkup);
  EXPECT_EQ(walkup.walkup_shooter, nullptr);
  EXPECT_EQ(walkup.walkup_alt_system, nullptr);

  // A walkup without a shooter selects the first.
  walkup.walkup_shooter = nullptr;
  EXPECT_EQ(FillWalkupForm(setup, walkup).shooter, 0);

  // One more than the 32-bit maximum. The box is still clear from above, so the text is checked
  // and refused; once the box is set the text is not used, and the same form passes.
  form.duration = QStringLiteral("2147483648");
  ASSERT_TRUE(CheckWalkupForm(form));
  EXPECT_EQ(CheckWalkupForm(form)->text,
            QStringLiteral("The roll duration must be a whole number from 0 to 2147483647."));
  form.neverLeaves = true;
  EXPECT_FALSE(CheckWalkupForm(form));
}

}  // namespace
