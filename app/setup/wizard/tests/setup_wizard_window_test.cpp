// The setup wizard driven through its real pages, as a user would: from the
// File menu, forwards and backwards, cancelled on each page, and finished
// into a simulation that runs to a report.
#include "setup_wizard.h"
#include "setup_wizard_page.h"
#include "win_wizard_done.h"
#include "win_wizard_game.h"
#include "win_wizard_num_shooters.h"
#include "win_wizard_shooter_bet.h"
#include "win_wizard_shooter_pro_test.h"
#include "win_wizard_shooter_type.h"
#include "win_wizard_welcome.h"

#include "mainwindow/first_activation.h"
#include "mainwindow/main_window_commands.h"
#include "mainwindow/win_start.h"
#include "run/run_simulation.h"
#include "shell/modal_dialog.h"
#include "shown_run_results.h"
#include "test_program_folder.h"
#include "tool_windows.h"
#include "wizard_page_script.h"

#include <QAction>
#include <QApplication>

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace rolvane;
using namespace rolvane::testing;

namespace {

// A main window with its commands installed, working in a test folder and with message boxes
// recorded for the tests to read. The order of the members matters: session refers into window,
// and target refers to session, so each must come after what it uses.
class SetupWizardWindow : public ::testing::Test {
 protected:
  // Dialogs are put under the test's control before a window can open one. The modified mark is
  // cleared last, after start-up, so that finding it set later points to the wizard.
  SetupWizardWindow() {
    SetDialogsDrivenByTest(true);
    commands_ = &InstallMainWindowCommands(window);
    InstallSetupEditors(*commands_, ProgramSetupEditorTools(window));
    window.StartUp("", folder.ExecutablePath());
    session.SetSettingsModified(false);
  }
  ~SetupWizardWindow() override { SetDialogsDrivenByTest(false); }

  // Comes back when the wizard has closed, so a test sets up its PageScript before this call and
  // looks at the outcome right after it.
  void RunFromTheMenu() { commands_->Action(kCmdSetupWizard)->trigger(); }

  TestProgramFolder folder;
  MessageBoxRecorder boxes;
  WinStart window;
  Session& session = window.CurrentSession();
  MainWindowCommands* commands_ = nullptr;
  // Finish called straight, telling how often the settings were replaced.
  int replaced = 0;
  // For the tests that call Apply themselves; the runs from the menu do not go through it, and
  // replaced stays 0 there.
  WizardTarget target{session, [this] { ++replaced; }};
};

TEST_F(SetupWizardWindow, ForwardsAndBackwardsThroughEveryPageThenFinish) {
  ASSERT_TRUE(commands_->Action(kCmdSetupWizard)->isEnabled());
  // Gives the settings a file name and shows it in the title, so that the wizard's clearing of
  // both can be seen at the end.
  session.Options().currentSettingsFile = "kept.dat";
  window.UpdateWindowTitle();
  // Each step names the page it expects and what to do there. The walk takes two shooters forward
  // to the done page, goes back three pages into the first shooter's bet, and then forward again
  // to Finish.
  PageScript script({
      Next<WinWizardWelcome>(),
      On<WinWizardGame>([](WinWizardGame& page) {
        // Rounds are typed in thousands: 2 becomes the 2000 rounds checked below.
        page.Controls().textb_NumRounds->setText("2");
        page.Controls().textb_MinBet->setText("12");  // a place 8 bet paid whole at 7 to 6
        // Moving the arrows must carry the number over to the text box beside them.
        page.Controls().updown_Odds->setValue(2);
        EXPECT_EQ(page.Controls().textb_Odds->text(), "2");
        page.Controls().checkbox_DebugOutput->setChecked(true);
        page.Controls().cb_Next->click();
      }),
      On<WinWizardNumShooters>([](WinWizardNumShooters& page) {
        page.Controls().textb_NumShooters->setText("2");
        page.Controls().cb_Next->click();
      }),
      Next<WinWizardShooterType>(),
      On<WinWizardShooterBet>([](WinWizardShooterBet& page) {
        // Looked up by the bet type stored with the entry, so the test does not depend on the
        // order of the list.
        page.Controls().combo_BetType->setCurrentIndex(page.Controls().combo_BetType->findData(BET_PLACE));
        page.Controls().textb_Point->setText("8");
        page.Controls().cb_Next->click();
      }),
      On<WinWizardShooterType>([](WinWizardShooterType& page) {
        EXPECT_EQ(page.windowTitle(), "Wizard Setup - Shooter #2, Type");
        page.Controls().optb_ThrowSRR->setChecked(true);
        // Entry 3 is the expert row, which the shooter's name below confirms.
        page.Controls().combo_Skill->setCurrentIndex(3);
        page.Controls().cb_Next->click();
      }),
      Next<WinWizardShooterBet>(),
      // Back from the done page to the SRR shooter's bet page, and from its
      // type page to the first shooter's bet page, which kept its answers.
      Previous<WinWizardDone>(),
      Previous<WinWizardShooterBet>(),
      Previous<WinWizardShooterType>(),
      On<WinWizardShooterBet>([](WinWizardShooterBet& page) {
        // This page was left and opened again, so what it shows can come only from the answers,
        // not from its old controls.
        EXPECT_EQ(page.Controls().combo_BetType->currentData().toInt(), BET_PLACE);
        EXPECT_EQ(page.Controls().textb_Point->text(), "8");
        page.Controls().cb_Next->click();
      }),
      Next<WinWizardShooterType>(),
      Next<WinWizardShooterBet>(),
      On<WinWizardDone>([](WinWizardDone& page) { page.Controls().cb_Finish->click(); }),
  });
  RunFromTheMenu();
  // No step left over means that every expected page was really shown.
  EXPECT_EQ(script.Left(), 0u);
  EXPECT_TRUE(session.SettingsModified());
  // The whole settings were replaced: no settings file any more, as the title says.
  EXPECT_TRUE(session.Options().currentSettingsFile.empty());
  EXPECT_EQ(window.windowTitle(), "Rolvane: default file");
  const SimSetup& setup = *session.CurrentSimSetup();
  EXPECT_EQ(setup.num_rounds, 2000);
  EXPECT_EQ(setup.debug_output, DEBUG_FIRST_10000);
  EXPECT_EQ(setup.tableRules.table_min, 12);
  EXPECT_EQ(setup.tableRules.odds_allowed, 2);
  ASSERT_EQ(setup.shooterCount, 2);
  EXPECT_STREQ(setup.shooters[0].shooter_name, "Shooter 1 - random");
  EXPECT_STREQ(setup.shooters[1].shooter_name, "Shooter 2 - SRR, expert");
  EXPECT_STREQ(setup.betSystems[0].name, "Shooter 1 - place");
  EXPECT_EQ(setup.spotCount, 2);

  // The new simulation runs to a report.
  session.Options().outputFile = (folder.CurrentFolder() / "wizard.txt").string();
  session.Options().replaceFile = true;
  const int32_t result = RunSimulationAndReport(window.SimulationWindow(), window, false);
  const std::string report = ReadWholeFile(window.LastReportFile());
  EXPECT_EQ(result, 0);
  // The second shooter exists only in the wizard's setup, so its name in the report shows that the
  // run used the new simulation.
  EXPECT_NE(report.find("Shooter 2 - SRR, expert"), std::string::npos);
}

// The pass line has no point: whatever the point box holds, Finish sets the
// betting system up.
TEST_F(SetupWizardWindow, APointTypedForABetWithoutOneNeverFailsFinish) {
  PageScript script({
      Next<WinWizardWelcome>(),
      Next<WinWizardGame>(),
      Next<WinWizardNumShooters>(),
      Next<WinWizardShooterType>(),
      On<WinWizardShooterBet>([](WinWizardShooterBet& page) {
        // The test needs a bet without a point. With a place bet the 0 typed next would be refused
        // and the page would stay open.
        ASSERT_EQ(page.Controls().combo_BetType->currentData().toInt(), BET_PASS);
        page.Controls().textb_Point->setText("0");
        page.Controls().cb_Next->click();
      }),
      On<WinWizardDone>([](WinWizardDone& page) { page.Controls().cb_Finish->click(); }),
  });
  RunFromTheMenu();
  EXPECT_EQ(script.Left(), 0u);
  // This is the box that Apply shows when a shooter's betting system cannot be set up.
  EXPECT_FALSE(boxes.Shown("Internal error"));
  EXPECT_TRUE(session.SettingsModified());
  const SimSetup& setup = *session.CurrentSimSetup();
  ASSERT_EQ(setup.betSystemCount, 1);
  EXPECT_STREQ(setup.betSystems[0].name, "Shooter 1 - pass");
  EXPECT_NE(setup.betSystems[0].instance, nullptr);
}

// Finish replaces the settings, not the last run's results: the summary and
// the risk-of-ruin calculator's figures stay as the run left them.
TEST_F(SetupWizardWindow, FinishKeepsTheLastRunsSummaryAndCalculatorFigures) {
  // A run comes first, so that there are figures on show which Finish could wrongly clear.
  const ShownRunResults afterRun = RunShortSimulationFromTheMenu(window, *commands_);
  ASSERT_TRUE(ShowsAFinishedRun(afterRun)) << ::testing::PrintToString(afterRun);
  PageScript script({
      Next<WinWizardWelcome>(),
      Next<WinWizardGame>(),
      Next<WinWizardNumShooters>(),
      Next<WinWizardShooterType>(),
      Next<WinWizardShooterBet>(),
      On<WinWizardDone>([](WinWizardDone& page) { page.Controls().cb_Finish->click(); }),
  });
  RunFromTheMenu();
  ASSERT_EQ(script.Left(), 0u);
  // Without this the comparison below would prove nothing: a wizard that did nothing would keep
  // the figures too.
  ASSERT_TRUE(session.SettingsModified()) << "the wizard replaced the settings";
  EXPECT_EQ(ShownRunResultsOf(window), afterRun);
}

TEST_F(SetupWizardWindow, CancelOnAnyPageLeavesTheSettingsAsTheyWere) {
  // The name is copied, because a pointer into the setup would follow any change made to it. The
  // simulation is remembered by its address, which tells whether it was exchanged for another.
  const std::string shooterBefore = session.CurrentSimSetup()->shooters[0].shooter_name;
  const CrapsSim* simBefore = session.Simulation();
  // One walk per page, each pressing Next up to the page it cancels. The dice sets page needs a
  // walk of its own, since the default random shooter never gets there.
  std::vector<std::deque<PageScript::Step>> walks = {
      {Cancel<WinWizardWelcome>()},
      {Next<WinWizardWelcome>(), Cancel<WinWizardGame>()},
      {Next<WinWizardWelcome>(), Next<WinWizardGame>(), Cancel<WinWizardNumShooters>()},
      {Next<WinWizardWelcome>(), Next<WinWizardGame>(), Next<WinWizardNumShooters>(), Cancel<WinWizardShooterType>()},
      {Next<WinWizardWelcome>(), Next<WinWizardGame>(), Next<WinWizardNumShooters>(), Next<WinWizardShooterType>(),
       Cancel<WinWizardShooterBet>()},
      {Next<WinWizardWelcome>(), Next<WinWizardGame>(), Next<WinWizardNumShooters>(),
       On<WinWizardShooterType>([](WinWizardShooterType& page) {
         // Makes the dice sets page follow the bet page.
         page.Controls().optb_ThrowProTest->setChecked(true);
         page.Controls().cb_Next->click();
       }),
       Next<WinWizardShooterBet>(), Cancel<WinWizardShooterProTest>()},
      {Next<WinWizardWelcome>(), Next<WinWizardGame>(), Next<WinWizardNumShooters>(), Next<WinWizardShooterType>(),
       Next<WinWizardShooterBet>(), Cancel<WinWizardDone>()},
  };
  // The walks share one window, so a change that one of them leaves behind also shows in those
  // after it. The number of pages tells in a failure message which walk it was.
  for (auto& walk : walks) {
    const std::size_t pages = walk.size();
    PageScript script(walk);
    RunFromTheMenu();
    EXPECT_EQ(script.Left(), 0u) << pages;
    EXPECT_EQ(session.Simulation(), simBefore) << pages;
    EXPECT_EQ(session.CurrentSimSetup()->shooters[0].shooter_name, shooterBefore) << pages;
    EXPECT_FALSE(session.SettingsModified()) << pages;
  }
}

TEST_F(SetupWizardWindow, AnswersOutOfRangeKeepThePageOpenWithAMessage) {
  PageScript script({
      Next<WinWizardWelcome>(),
      On<WinWizardGame>([](WinWizardGame& page) {
        // Twenty digits, more than 64 bits can hold: the text must be refused, not cut down to
        // some number that fits.
        page.Controls().textb_NumRounds->setText("99999999999999999999");
        page.Controls().cb_Next->click();
        EXPECT_TRUE(page.isVisible());
        // The rounds are put right first, so that the second message can come only from the
        // minimum bet.
        page.Controls().textb_NumRounds->setText("5");
        page.Controls().textb_MinBet->setText("0");
        page.Controls().cb_Next->click();
        EXPECT_TRUE(page.isVisible());
        // The page is still open after two refusals, and RunFromTheMenu cannot return until it is
        // closed.
        page.Controls().cb_Cancel->click();
      }),
  });
  RunFromTheMenu();
  EXPECT_EQ(script.Left(), 0u);
  // One box for each refused Next, in the order of the clicks.
  ASSERT_EQ(boxes.Boxes().size(), 2u);
  EXPECT_EQ(boxes.Boxes()[0].text,
            "The number of rounds (in thousands) must be a whole number from 1 to 2147483647.");
  EXPECT_EQ(boxes.Boxes()[1].text, "The minimum bet must be a whole number from 1 to 1000000.");
  EXPECT_FALSE(session.SettingsModified());
}

TEST_F(SetupWizardWindow, TheFirstRunChooserOpensTheWizard) {
  FirstActivationWindows hooks = window.FirstActivationHooks();
  // Checks that the window itself provides the way to the wizard; the test replaces the other
  // hooks but leaves this one alone.
  ASSERT_TRUE(hooks.runSetupWizard);
  // Answers the chooser without showing it. With the help hook emptied as well, the script has the
  // wizard's welcome page alone to deal with.
  hooks.chooseFirstTime = [] { return static_cast<int>(kFirstTimeSetupWizard); };
  hooks.openFirstHelp = nullptr;
  session.Options().warnFirstTime = true;
  PageScript script({Cancel<WinWizardWelcome>()});
  RunFirstActivation(session.Options(), hooks);
  EXPECT_EQ(script.Left(), 0u);
  EXPECT_EQ(script.Titles(), std::vector<QString>{"Rolvane setup wizard"});
}

TEST_F(SetupWizardWindow, AShooterWhoseSystemCannotBeSetUpKeepsTheCurrentSettings) {
  const CrapsSim* simBefore = session.Simulation();
  // An optimiser that always fails, together with the Pro Test style set next, makes the build
  // stop at the first shooter.
  SetupWizard wizard([](const ProTestRecord&, int32_t, int32_t, WizardDiceSets&) { return false; });
  wizard.Answers().shooters[0].throwStyle = THROW_PRO_TEST;
  // Apply must fail before it touches the session: the callback is not called, the same simulation
  // stays in place and nothing is marked as modified.
  EXPECT_FALSE(wizard.Apply(target, &window));
  EXPECT_EQ(replaced, 0);
  EXPECT_EQ(session.Simulation(), simBefore);
  EXPECT_FALSE(session.SettingsModified());
  ASSERT_TRUE(boxes.Shown("Internal error"));
  EXPECT_NE(boxes.Boxes().back().text.indexOf("Shooter 1 - Pro Test, fair"), -1);
}

TEST_F(SetupWizardWindow, AProTestShootersSystemCarriesTheOptimisersSetsForTheWizardsOdds) {
  // The same optimiser serves the wizard and the expected value, so the test compares what reaches
  // it and what is kept, not the quality of the sets.
  const WizardDiceSetOptimizer optimize = ProgramDiceSetOptimizer();
  SetupWizard wizard(optimize);
  wizard.Answers().oddsMultiple = 2;
  wizard.Answers().shooters[0] = {THROW_PRO_TEST, 3, BET_PASS, 6, 7, 7, true};
  ASSERT_TRUE(wizard.Apply(target, &window));
  EXPECT_EQ(replaced, 1);
  // Looked up after Apply, which put another simulation in the session.
  const Shooter& shooter = session.CurrentSimSetup()->shooters[0];
  // The program's optimiser is the Pro Test one (the tool wiring's test).
  WizardDiceSets expected{};
  // Repeats the call with the record stored in the shooter and the odds of 2 given above. Sets
  // made for another record or other odds could differ from these.
  ASSERT_TRUE(optimize(shooter.proTest, BET_PASS, 2, expected));
  EXPECT_EQ(session.Options().optDiceSets, expected);
  EXPECT_TRUE(session.SettingsModified());
}

TEST_F(SetupWizardWindow, TheDiceSetPageOffersOptimisingOnlyForPassAndDontPass) {
  SetupWizardAnswers answers;
  // The last value asks for optimised sets although the bet is on the field. The page has to
  // overrule it, selecting the single set and showing the stored 3 and 11.
  answers.shooters[0] = {THROW_PRO_TEST, 1, BET_FIELD, 6, 3, 11, true};
  // The page is never shown: its controls are already filled from the answers once it is
  // constructed.
  WinWizardShooterProTest field(&window, answers, 0);
  EXPECT_FALSE(field.Controls().optb_DiceSetOptimize->isEnabled());
  EXPECT_TRUE(field.Controls().optb_DiceSetSingle->isChecked());
  EXPECT_EQ(field.Controls().combo_Die1->currentData().toInt(), 3);
  EXPECT_EQ(field.Controls().combo_Die2->currentData().toInt(), 11);
  // A shooter beyond the list shows the defaults.
  WinWizardShooterProTest beyond(&window, answers, 5);
  // Index 5 in a list of one shooter must not read past its end. The default shooter bets the pass
  // line, so optimising is selected here, with 7 as the die set.
  EXPECT_TRUE(beyond.Controls().optb_DiceSetOptimize->isChecked());
  EXPECT_EQ(beyond.Controls().combo_Die1->currentData().toInt(), 7);
}

}  // namespace
