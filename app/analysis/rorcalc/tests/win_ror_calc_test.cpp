// The calculator dialog's flows: both pages' buttons with good and bad
// input, the figures stored back on OK only, help, and the main window's
// command.
#include "dialog_script.h"
#include "help/help_window.h"
#include "install_analysis_tools.h"
#include "rorcalc/double_barrier_page.h"
#include "rorcalc/single_barrier_page.h"
#include "rorcalc/win_ror_calc.h"
#include "shell_test_support.h"

#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

using namespace rolvane;
using namespace rolvane::testing;

namespace {

// One dialog lives for the whole test and is reused by each Open, so a second opening shows what
// is reset. The switch set in the constructor is taken back in the destructor and does not outlast
// the test.
class WinRORCalcFlow : public ::testing::Test {
 protected:
  WinRORCalcFlow() { SetDialogsDrivenByTest(true); }
  ~WinRORCalcFlow() override { SetDialogsDrivenByTest(false); }

  // Opens the dialog on earnings and sd, lets act work on it while it is
  // shown, then presses the button close.
  bool Open(double& earnings, double& sd, std::function<void(WinRORCalc&)> act, const char* close = "cb_OK") {
    // The script has to be registered first, because OpenWinRORCalc returns only after the dialog
    // has been left. Both act and close are captured by value.
    WhenShown<WinRORCalc>([act, close](WinRORCalc& open) {
      act(open);
      open.findChild<QPushButton*>(close)->click();
    });
    return OpenWinRORCalc(dialog, nullptr, earnings, sd);
  }

  WinRORCalc dialog;
  ScriptedMessageBoxes boxes;
};

TEST_F(WinRORCalcFlow, StartsFromTheFiguresWithEmptyPages) {
  double earnings = 0.05;
  double sd = 1.25;
  Open(earnings, sd, [](WinRORCalc& open) {
    EXPECT_EQ(open.windowTitle(), "Risk of Ruin Calculators");
    // The figures are written with six decimals, so 0.05 reads 0.050000 and 1.25 reads 1.250000.
    EXPECT_EQ(open.Controls().textb_Earnings->text(), "0.050000");
    EXPECT_EQ(open.Controls().textb_SD->text(), "1.250000");
    QTabWidget* tabs = open.Controls().tabctrl_RORCalc;
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), "Single Barrier");
    EXPECT_EQ(tabs->tabText(1), "Double Barrier");
    EXPECT_EQ(tabs->currentIndex(), 0);
    for (QLineEdit* box : open.SingleBarrier().findChildren<QLineEdit*>()) EXPECT_TRUE(box->text().isEmpty());
    Ui::ID_DB& db = open.DoubleBarrier().Controls();
    EXPECT_EQ(db.textb_PReach->text(), "5.0");
    EXPECT_EQ(db.combo_SolveFor->currentText(), "PReach");
    EXPECT_FALSE(db.checkbox_Rounds->isChecked());
    EXPECT_TRUE(db.textb_Goal->text().isEmpty() && db.textb_Rounds->text().isEmpty() &&
                db.textb_Bankroll->text().isEmpty());
    // Typed boxes are emptied for the next opening.
    open.SingleBarrier().Controls().textb_Bank->setText("20");
  }, "cb_Cancel");
  // The same dialog opens again. Its pages are built anew at each opening, so the 20 typed above
  // must be gone even though the dialog object is the same.
  Open(earnings, sd, [](WinRORCalc& open) {
    EXPECT_TRUE(open.SingleBarrier().Controls().textb_Bank->text().isEmpty());
  }, "cb_Cancel");
}

TEST_F(WinRORCalcFlow, SingleBarrierButtonsAnswerOrComplainAndFocusTheBox) {
  double earnings = 0.05;
  double sd = 1;
  Open(earnings, sd, [this](WinRORCalc& open) {
    Ui::ID_SB& sb = open.SingleBarrier().Controls();
    sb.textb_Bank->setText("20");
    sb.cb_SolveROR->click();
    // With earnings 0.05, deviation 1 and bankroll 20 the figure agrees with exp(-2 * 0.05 * 20 /
    // 1) = exp(-2) = 0.1353.
    EXPECT_EQ(sb.textb_RORAnswer->text(), "13.53%");
    sb.textb_ROR->setText("5");
    sb.cb_SolveBank->click();
    // The same relation turned round: -ln(0.05) * 1 / (2 * 0.05) = 2.9957 * 10 = 29.96.
    EXPECT_EQ(sb.textb_BankAnswer->text(), "29.96");
    // Sent as key presses because a validator holds back typing, not setText.
    QTest::keyClicks(sb.textb_TripRORRounds, "1x00");  // digits only
    EXPECT_EQ(sb.textb_TripRORRounds->text(), "100");
    sb.textb_TripBank->setText("20");
    sb.cb_SolveTripROR->click();
    // A limit of 100 rounds lowers the risk for the same bankroll of 20 from 13.53% to 1.53%.
    EXPECT_EQ(sb.textb_TripRORAnswer->text(), "1.53%");
    sb.textb_TripBankrollRounds->setText("100");
    sb.textb_TripROR->setText("5");
    sb.cb_SolveTripBankroll->click();
    EXPECT_FALSE(sb.textb_TripBankrollAnswer->text().isEmpty());
    // Nothing has been reported so far, which lets the first bad input below be compared with the
    // whole list of titles.
    EXPECT_TRUE(boxes.Boxes().empty());

    // Bad input: the box, the answer emptied, the focus on the culprit.
    sb.textb_Bank->setText("ten");
    sb.cb_SolveROR->click();
    EXPECT_TRUE(sb.textb_RORAnswer->text().isEmpty());
    EXPECT_EQ(boxes.Titles(), QStringList{"Bad Bankroll"});
    EXPECT_EQ(boxes.Boxes().back().icon, MessageIcon::Error);
    // The dialog's focusWidget names the child that last took the focus, even if the window is not
    // the active one, so the check does not depend on window activation.
    EXPECT_EQ(open.focusWidget(), sb.textb_Bank);

    // A risk of 100 percent is itself refused; the bankroll answer of 29.96 from above must
    // vanish.
    sb.textb_ROR->setText("100");
    sb.cb_SolveBank->click();
    EXPECT_TRUE(sb.textb_BankAnswer->text().isEmpty());
    EXPECT_EQ(boxes.Titles().back(), "Bad Risk of Ruin");
    EXPECT_EQ(open.focusWidget(), sb.textb_ROR);

    sb.textb_TripRORRounds->clear();
    sb.cb_SolveTripROR->click();
    EXPECT_TRUE(sb.textb_TripRORAnswer->text().isEmpty());
    EXPECT_EQ(boxes.Titles().back(), "Bad Trip Rounds");
    EXPECT_EQ(open.focusWidget(), sb.textb_TripRORRounds);

    // The figures are read afresh from the dialog's boxes at every press.
    open.Controls().textb_SD->setText("");
    // The page's own boxes still hold the valid 100 rounds and 5 percent, so the emptied deviation
    // is the only fault. The focus therefore has to leave the page for the dialog's box.
    sb.cb_SolveTripBankroll->click();
    EXPECT_TRUE(sb.textb_TripBankrollAnswer->text().isEmpty());
    EXPECT_EQ(boxes.Titles().back(), "No Standard Deviation");
    EXPECT_EQ(open.focusWidget(), open.Controls().textb_SD);
    open.Controls().textb_SD->setText("1");
    open.Controls().textb_Earnings->setText("-0.05");
    sb.textb_Bank->setText("20");
    sb.cb_SolveROR->click();
    // With negative earnings the exponent turns positive, exp(2) = 7.39, yet the answer shown
    // stays at 100 percent.
    EXPECT_EQ(sb.textb_RORAnswer->text(), "100.00%");
  }, "cb_Cancel");
}

TEST_F(WinRORCalcFlow, DoubleBarrierSolvesAndKeepsResultsOnBadInput) {
  double earnings = 0.05;
  double sd = 1;
  Open(earnings, sd, [this](WinRORCalc& open) {
    open.Controls().tabctrl_RORCalc->setCurrentIndex(1);
    DoubleBarrierPage& page = open.DoubleBarrier();
    Ui::ID_DB& db = page.Controls();
    db.textb_Goal->setText("30");
    db.textb_Rounds->setText("200");
    db.textb_Bankroll->setText("10");
    db.cb_Solve->click();
    const QString results = db.textb_Results->toPlainText();
    EXPECT_TRUE(results.contains("PReach = 35.4654")) << results.toStdString();
    EXPECT_EQ(results.count('\n'), 3);

    db.combo_SolveFor->setCurrentIndex(kSolveGoal);
    db.textb_Goal->clear();  // ignored when solving for it
    // Goal 30 was reached with 35.4654 percent. Asking for only 30 percent must push the goal
    // further out, which is why the solved goal is expected above 30.
    db.textb_PReach->setText("30");
    db.cb_Solve->click();
    // The two prefixes accept a solution whose probability lies from 29.99 to just under 30.01, as
    // the solved goal need not hit 30 exactly.
    EXPECT_TRUE(db.textb_Results->toPlainText().startsWith("Solving for Goal, PReach = 29.99") ||
                db.textb_Results->toPlainText().startsWith("Solving for Goal, PReach = 30.00"));
    EXPECT_GT(page.Fields().goal, 30);
    EXPECT_TRUE(db.textb_Goal->text().isEmpty());  // the boxes keep what was typed

    const QString before = db.textb_Results->toPlainText();
    db.combo_SolveFor->setCurrentIndex(kSolvePReach);
    // The goal box has been empty since the previous solve. It was ignored there, but is required
    // now that PReach is the unknown.
    db.cb_Solve->click();
    EXPECT_EQ(boxes.Titles().back(), "No Goal");
    EXPECT_EQ(open.focusWidget(), db.textb_Goal);
    // Unlike the single barrier page, which empties its answer on bad input, this page leaves the
    // last good results standing.
    EXPECT_EQ(db.textb_Results->toPlainText(), before);

    db.textb_Goal->setText("30");
    db.textb_Rounds->clear();
    db.cb_Solve->click();
    EXPECT_EQ(boxes.Titles().back(), "No Rounds");
    // Ticking the box makes the empty rounds box acceptable. The result is then close to (1 -
    // exp(-1)) / (1 - exp(-3)) = 0.6652, the chance of going from 10 to 30 before 0 with no limit
    // on rounds, against 35.4654 percent within 200.
    db.checkbox_Rounds->setChecked(true);
    db.cb_Solve->click();
    EXPECT_TRUE(db.textb_Results->toPlainText().contains("PReach = 66.5240")) << db.textb_Results->toPlainText().toStdString();

    // Everything on the page is valid by now, so the complaint can only concern the dialog's own
    // earnings box.
    open.Controls().textb_Earnings->setText("x");
    db.cb_Solve->click();
    EXPECT_EQ(boxes.Titles().back(), "Bad Earnings");
    EXPECT_EQ(open.focusWidget(), open.Controls().textb_Earnings);
  }, "cb_Cancel");
}

TEST_F(WinRORCalcFlow, OkStoresTheBoxesCancelKeepsTheFigures) {
  double earnings = 0.05;
  double sd = 1;
  EXPECT_FALSE(Open(earnings, sd, [](WinRORCalc& open) {
    open.Controls().textb_Earnings->setText("0.2");
    open.Controls().textb_SD->setText("3");
  }, "cb_Cancel"));
  // Exact comparison is right here: after Cancel the caller's variables are not written at all.
  EXPECT_EQ(earnings, 0.05);
  EXPECT_EQ(sd, 1);

  // OK takes the boxes without a check: text without a number stores 0.
  EXPECT_TRUE(Open(earnings, sd, [](WinRORCalc& open) {
    open.Controls().textb_Earnings->setText("units");
    // The number at the start counts: the leading blank and the words after 2.5 are passed over.
    open.Controls().textb_SD->setText(" 2.5 per round");
  }));
  EXPECT_EQ(earnings, 0.0);
  EXPECT_EQ(sd, 2.5);
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(WinRORCalcFlow, HelpButtonAndF1ReachTheirTopics) {
  double earnings = 0.05;
  double sd = 1;
  Open(earnings, sd, [](WinRORCalc& open) {
    // Reduces the help window's current address to file name and fragment, so the checks do not
    // depend on where the help files are kept.
    const auto shown = [&open] {
      const QUrl source = TheHelpWindow(&open).Browser().source();
      return source.fileName() + "#" + source.fragment();
    };
    open.Controls().cb_Help->click();
    EXPECT_EQ(shown(), "idh_ror_calc.htm#IDH_ROR_CALC");
    QTest::keyClick(open.SingleBarrier().Controls().textb_Bank, Qt::Key_F1);
    EXPECT_EQ(shown(), "idh_ror_calc.htm#IDH_ROR_CALC_SB");
    // This page's tab is not the current one; the key event is sent straight to the box, so the
    // tab need not be switched.
    QTest::keyClick(open.DoubleBarrier().Controls().textb_Goal, Qt::Key_F1);
    EXPECT_EQ(shown(), "idh_ror_calc.htm#IDH_ROR_CALC_DB");
    // This box belongs to neither page, so F1 ends up in the dialog's own key handler and shows
    // the general topic again.
    QTest::keyClick(open.Controls().textb_Earnings, Qt::Key_F1);
    EXPECT_EQ(shown(), "idh_ror_calc.htm#IDH_ROR_CALC");
    TheHelpWindow(&open).close();
  }, "cb_Cancel");
}

// The command starts out disabled and becomes usable once the analysis tools are installed. The
// dialog is then opened once by the main window's button and once by the command, to show that
// both use the same options.
TEST(RorCalcCommand, OpensWithTheSettingsAndStoresThemOnOk) {
  StartedMainWindow main;
  EXPECT_FALSE(main.commands.Action(kCmdRiskCalculators)->isEnabled());
  InstallAnalysisTools(main.commands);
  ASSERT_TRUE(main.commands.Action(kCmdRiskCalculators)->isEnabled());
  EXPECT_TRUE(main.window.Controls().cb_RORCalc->isEnabled());

  RolvaneOptions& options = main.session.Options();
  options.rorcalcEarnings = -0.0125;
  options.rorcalcSd = 2.5;
  WhenShown<WinRORCalc>([](WinRORCalc& open) {
    EXPECT_EQ(open.Controls().textb_Earnings->text(), "-0.012500");
    EXPECT_EQ(open.Controls().textb_SD->text(), "2.500000");
    open.Controls().textb_Earnings->setText("0.03");
    open.Controls().cb_Cancel->click();
  });
  main.window.Controls().cb_RORCalc->click();
  // Cancel must leave the option alone although 0.03 had been typed.
  EXPECT_EQ(options.rorcalcEarnings, -0.0125);

  WhenShown<WinRORCalc>([](WinRORCalc& open) {
    open.Controls().textb_Earnings->setText("0.03");
    open.Controls().cb_OK->click();
  });
  main.commands.Trigger(kCmdRiskCalculators);
  EXPECT_EQ(options.rorcalcEarnings, 0.03);
  // The deviation was not touched, but OK still writes it back from its box; 2.5 survives the trip
  // through the text 2.500000 unchanged.
  EXPECT_EQ(options.rorcalcSd, 2.5);
}

}  // namespace
