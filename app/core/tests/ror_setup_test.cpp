/*
 * Follows four values, the sessions, the maximum rounds and an upper and a lower limit, from a
 * SimSetup into the texts and check boxes of a form and back. The first tests call the conversions
 * directly in both directions, and then the function that turns counts into progress texts. The
 * fixture tests drive the real dialog: a script is registered with WhenShown before
 * OpenWinRORSetup is called, acts on the open dialog, and the test then reads the SimSetup to see
 * what was stored. A stored -1 means no limit, while 0 is an ordinary value.
 */
#include "ror/ror_progress.h"
#include "ror/ror_setup_form.h"
#include "ror/win_ror_setup.h"

#include "dialog_script.h"
#include "shell/modal_dialog.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace rolvane;
using namespace rolvane::testing;

namespace {

// The empty braces give the members not set here a defined value instead of leaving them
// indeterminate.
SimSetup SetupWith(int64_t sessions, int64_t maxRounds, int32_t upper, int32_t lower) {
  SimSetup setup{};
  setup.ror_sessions = sessions;
  setup.ror_max_rounds = maxRounds;
  setup.ror_upper_limit = upper;
  setup.ror_lower_limit = lower;
  return setup;
}

TEST(RorSetupForm, FillShowsNoLimitAsAnEmptyCheckedBoxAndKeeps64BitValues) {
  // 5000000000 is above 4294967295, the largest unsigned 32-bit number, so a conversion that
  // narrowed it would show another text.
  const RorSetupForm form = FillRorSetupForm(SetupWith(5000000000, -1, 2500, -1));
  EXPECT_EQ(form.sessions, "5000000000");
  EXPECT_EQ(form.maxRounds, "");
  EXPECT_TRUE(form.noMaxRounds);
  EXPECT_EQ(form.upperLimit, "2500");
  EXPECT_FALSE(form.noUpperLimit);
  EXPECT_EQ(form.lowerLimit, "");
  EXPECT_TRUE(form.noLowerLimit);

  // 8589934593 is 2^33 + 1. Cut to 32 bits it would read as 1, a believable number that only an
  // exact comparison catches.
  const RorSetupForm large = FillRorSetupForm(SetupWith(1, 8589934593, 0, 0));
  EXPECT_EQ(large.maxRounds, "8589934593");
  EXPECT_FALSE(large.noMaxRounds);
}

TEST(RorSetupForm, StoreReadsTheLeadingNumberAndTheNoLimitFlags) {
  struct Case {
    RorSetupForm form;
    int64_t sessions;
    int64_t maxRounds;
    int32_t upper;
    int32_t lower;
  };
  const Case cases[] = {
      {{"1000", "200", false, "500", false, "300", false}, 1000, 200, 500, 300},
      // A ticked box stores -1 even while its text still holds a number.
      {{"1000", "200", true, "500", true, "300", true}, 1000, -1, -1, -1},
      // Empty or non-numeric texts read as 0; text after the digits is ignored.
      {{"", "", false, "abc", false, "  42x", false}, 0, 0, 0, 42},
      // 64-bit counts survive; a limit beyond 32 bits keeps the largest one.
      {{"6000000000", "7000000000", false, "9999999999", false, "1", false}, 6000000000, 7000000000, 2147483647, 1},
  };
  for (const Case& c : cases) {
    // Each field starts at 9, which no case expects, so a field that the store forgets to write
    // fails its check.
    SimSetup setup = SetupWith(9, 9, 9, 9);
    StoreRorSetupForm(c.form, setup);
    EXPECT_EQ(setup.ror_sessions, c.sessions) << c.form.sessions.toStdString();
    EXPECT_EQ(setup.ror_max_rounds, c.maxRounds);
    EXPECT_EQ(setup.ror_upper_limit, c.upper);
    EXPECT_EQ(setup.ror_lower_limit, c.lower);
  }
}

TEST(DescribeRorProgress, CountsAndSharesOfThePlayedSessions) {
  // The percentage is taken of the sessions asked for, 1000 of 4000, but the shares are taken of
  // those played: 500 of 1000 is 50.00%.
  const RorProgressDisplay quarter = DescribeRorProgress({1000, 4000, 500, 250, 250});
  EXPECT_EQ(quarter.percent, 25);
  EXPECT_EQ(quarter.played, "1000");
  EXPECT_EQ(quarter.lower, "250/25.00%");
  EXPECT_EQ(quarter.upper, "500/50.00%");
  EXPECT_EQ(quarter.maxEvents, "250/25.00%");

  const RorProgressDisplay none = DescribeRorProgress({0, 1000, 0, 0, 0});
  EXPECT_EQ(none.played, "0");
  // With nothing played there is no total to take shares of, so these texts are absent instead of
  // reading 0/0.00%.
  EXPECT_FALSE(none.upper || none.lower || none.maxEvents);

  // No sessions asked for must not divide by zero.
  EXPECT_EQ(DescribeRorProgress({0, 0, 0, 0, 0}).percent, 0);
  EXPECT_EQ(DescribeRorProgress({10, 0, 10, 0, 0}).percent, 0);
  // 20 played of 10 would be 200 percent; the value is held at 100.
  EXPECT_EQ(DescribeRorProgress({20, 10, 0, 0, 20}).percent, 100);

  // Counts beyond 32 bits are shown whole.
  const RorProgressDisplay large = DescribeRorProgress({5000000000, 10000000000, 5000000000, 0, 0});
  EXPECT_EQ(large.played, "5000000000");
  EXPECT_EQ(large.upper, "5000000000/100.00%");
  EXPECT_EQ(large.percent, 50);
}

class WinRORSetupDialog : public ::testing::Test {
 protected:
  // The dialog member is constructed before this body runs and destroyed after the destructor's
  // body, so the switch covers each opening of the dialog but not its construction.
  WinRORSetupDialog() { SetDialogsDrivenByTest(true); }
  ~WinRORSetupDialog() override { SetDialogsDrivenByTest(false); }
  WinRORSetup dialog;
};

TEST_F(WinRORSetupDialog, TypingADigitClearsTheNoLimitBoxAndRunStores) {
  SimSetup setup = SetupWith(1000, -1, -1, 200);
  WhenShown<WinRORSetup>([](WinRORSetup& open) {
    Ui::ID_WinRORSetup& c = open.Controls();
    EXPECT_EQ(c.textb_Sessions->text(), "1000");
    EXPECT_TRUE(c.checkbox_NoMaxRounds->isChecked());
    EXPECT_TRUE(c.textb_MaxRounds->text().isEmpty());
    EXPECT_EQ(c.textb_LowerLimit->text(), "200");
    // Key events pass through the box's input checks as a user's typing does; setText would go
    // round them.
    QTest::keyClicks(c.textb_MaxRounds, "75");
    EXPECT_FALSE(c.checkbox_NoMaxRounds->isChecked());
    // Letters are refused by the box.
    QTest::keyClicks(c.textb_UpperLimit, "x");
    EXPECT_TRUE(c.textb_UpperLimit->text().isEmpty());
    EXPECT_TRUE(c.checkbox_NoUpperLimit->isChecked());
    c.textb_LowerLimit->clear();
    QTest::mouseClick(c.cb_RORSim, Qt::LeftButton);
  });
  EXPECT_TRUE(OpenWinRORSetup(dialog, nullptr, setup));
  EXPECT_EQ(setup.ror_sessions, 1000);
  EXPECT_EQ(setup.ror_max_rounds, 75);
  EXPECT_EQ(setup.ror_upper_limit, -1);
  EXPECT_EQ(setup.ror_lower_limit, 0);  // cleared without "Or, no limit"
}

TEST_F(WinRORSetupDialog, CheckingNoLimitKeepsTheTextButStoresMinusOne) {
  SimSetup setup = SetupWith(10, 500, 100, 100);
  WhenShown<WinRORSetup>([](WinRORSetup& open) {
    open.Controls().checkbox_NoMaxRounds->setChecked(true);
    EXPECT_EQ(open.Controls().textb_MaxRounds->text(), "500");
    QTest::keyClick(open.Controls().textb_Sessions, Qt::Key_Return);  // Enter runs
  });
  EXPECT_TRUE(OpenWinRORSetup(dialog, nullptr, setup));
  // The text still reads 500, so -1 can only come from the ticked box.
  EXPECT_EQ(setup.ror_max_rounds, -1);
}

TEST_F(WinRORSetupDialog, CancelAndEscLeaveTheSetupUnchanged) {
  for (bool escape : {false, true}) {
    SimSetup setup = SetupWith(10, 500, 100, 100);
    WhenShown<WinRORSetup>([escape](WinRORSetup& open) {
      // The text is changed before leaving, so a dialog that stored its values on the way out
      // would leave 77 instead of 10.
      open.Controls().textb_Sessions->setText("77");
      if (escape) {
        QTest::keyClick(&open, Qt::Key_Escape);
      } else {
        QTest::mouseClick(open.Controls().cb_Cancel, Qt::LeftButton);
      }
    });
    EXPECT_FALSE(OpenWinRORSetup(dialog, nullptr, setup));
    EXPECT_EQ(setup.ror_sessions, 10);
  }
}

}  // namespace
