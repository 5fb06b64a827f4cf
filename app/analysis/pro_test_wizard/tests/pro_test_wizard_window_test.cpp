// The Pro Test wizard driven through its real pages, as a user would: from
// the main window's command, with typed and imported counts, cancelled on
// each page, and finished into a simulation that runs to a report.
#include "pro_test_wizard.h"
#include "pro_test_wizard_results.h"
#include "win_wizard_pt_record_pages.h"
#include "win_wizard_pt_result_pages.h"

#include "dialog_script.h"
#include "pro_test/dialog_support.h"
#include "mainwindow/first_activation.h"
#include "mainwindow/main_window_commands.h"
#include "mainwindow/win_start.h"
#include "run/run_simulation.h"
#include "shell/modal_dialog.h"
#include "shell/tossbook.h"
#include "shown_run_results.h"
#include "test_program_folder.h"
#include "wizard_page_script.h"
#include "shown_texts.h"
#include "rollimport/win_choose_tossbook.h"

#include <settings/rolvane_options.h>

#include <QAction>
#include <QApplication>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;
using namespace rolvane;
using namespace rolvane::testing;

// Readable QStrings in test failures.
void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

// Answers every message box with its default button and keeps it.
class Boxes {
 public:
  Boxes() {
    // The lambda holds this object's address, so the answerer must be taken away again in the
    // destructor.
    SetMessageBoxAnswerer([this](const MessageBoxRequest& request) {
      shown.push_back(request);
      return request.defaultButton;
    });
  }
  ~Boxes() { SetMessageBoxAnswerer(nullptr); }
  QStringList Titles() const {
    QStringList titles;
    for (const MessageBoxRequest& box : shown) titles << box.title;
    return titles;
  }
  std::vector<MessageBoxRequest> shown;
};

// A Tossbook data file with one shooter whose included roll set holds
// pro1 Pro 1 passes of which pro2 are Pro 2 passes and pro3 Pro 3
// failures, among rolls throws.
std::string RecorderFile(int rolls, int pro1, int pro2, int pro3) {
  // The counts are written as actual throws, so an import has to arrive at them by counting. Needs
  // pro2 + pro3 <= pro1 <= rolls; a negative remainder would add no lines and the totals would no
  // longer fit.
  std::string text =
      "tossbook_v_1_0:\nproduct_version: 3\nstart_shooters: 1\nstart_shooter: 1\nshooter_name: Carol\n"
      "start_rollset: " +
      std::to_string(rolls) + "\nrollset_included: 1\n";
  const auto add = [&text](int count, const char* roll) {
    for (int i = 0; i < count; ++i) text += std::string("diceroll: ") + roll + " 0 0 0\n";
  };
  // For 300, 170, 42 and 42 this writes 42 throws of 2 2, 42 of 2 5, 86 of 2 3 and 130 of 1 6. The
  // first three kinds make up the 170 Pro 1 passes, and all four the 300 rolls.
  add(pro2, "2 2");
  add(pro3, "2 5");
  add(pro1 - pro2 - pro3, "2 3");
  add(rolls - pro1, "1 6");
  return text + "end_rollset:\nend_shooter:\nend_shooters:\ntossbook_end:\n";
}

// Serves the paper results as well as the HTML results, which share one page class; the
// spreadsheet results page has its own. The counts are text so that a box can be left empty.
void TypeCounts(Ui::ID_WinWizardPTResultHTML& c, const char* rolls, const char* pro1, const char* pro2,
                const char* pro3) {
  c.textb_NumRolls->setText(rolls);
  c.textb_Pro1->setText(pro1);
  c.textb_Pro2->setText(pro2);
  c.textb_Pro3->setText(pro3);
}

class ProTestWizardWindow : public ::testing::Test {
 protected:
  ProTestWizardWindow() {
    // Set before the window starts up and reset in the destructor, so that no dialog waits for a
    // real user while a test runs.
    SetDialogsDrivenByTest(true);
    commands_ = &InstallMainWindowCommands(window);
    InstallProTestWizard(*commands_);
    window.StartUp("", folder.ExecutablePath());
    // Start-up is followed by a known state: unmodified settings that carry a file name. Both
    // would change if the wizard touched the settings, which is what ExpectSettingsUnchanged looks
    // for.
    session.SetSettingsModified(false);
    session.Options().currentSettingsFile = "kept.dat";
    // The file name was assigned directly to the options, so the title has to be brought up to
    // date by hand.
    window.UpdateWindowTitle();
    setsBefore = session.Options().optDiceSets;
  }
  ~ProTestWizardWindow() override { SetDialogsDrivenByTest(false); }

  // Goes through the installed command, as a click in the menu would. The tests check the outcome
  // right after this call, so a PageScript that answers the pages must be in place before it.
  void RunFromTheMenu() { commands_->Action(kCmdProTestWizard)->trigger(); }

  void InstallWindowsTossbook(const std::string& recorderFile) {
    const fs::path install = folder.Root() / "Tossbook";
    fs::create_directories(install);
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before the wizard reads it. A second call replaces the file of the first.
    std::ofstream(install / "recorder.dat", std::ios::binary) << recorderFile;
    // The import finds the desktop Tossbook through this setting. The value is written out at the
    // latest when the object is destroyed at the end of the function.
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, kTossbookOrganisation, kTossbookApplication);
    settings.setValue(kTossbookInstallDirKey, QString::fromStdString(install.string()));
  }

  void ExpectSettingsUnchanged(const CrapsSim* simBefore, const std::string& what) {
    // Compares the pointer, so even an equal simulation put in place of the old one would count as
    // a change.
    EXPECT_EQ(session.Simulation(), simBefore) << what;
    EXPECT_FALSE(session.SettingsModified()) << what;
    EXPECT_EQ(session.Options().currentSettingsFile, "kept.dat") << what;
    EXPECT_EQ(session.Options().optDiceSets, setsBefore) << what;
    EXPECT_EQ(window.windowTitle(), "Rolvane: kept.dat") << what;
  }

  TestProgramFolder folder;
  // Stands before the window: members are built in this order and destroyed in reverse, so boxes
  // raised at start-up or while the window closes are still answered.
  Boxes boxes;
  WinStart window;
  // Refers into the window above it, so it has to be declared after it.
  Session& session = window.CurrentSession();
  MainWindowCommands* commands_ = nullptr;
  std::array<DieOrientation, 8> setsBefore{};
};

// Takes a pointer to the radio button's member, so that one step serves every recording method
// although the page does not exist yet when the script is written.
PageScript::Step ChooseMethod(QRadioButton* Ui::ID_WinWizardPTRecord::* option) {
  return On<WinWizardPTRecord>([option](WinWizardPTRecord& page) {
    (page.Controls().*option)->setChecked(true);
    page.Controls().cb_Next->click();
  });
}

TEST_F(ProTestWizardWindow, ByHandTypedCountsAPassBetAndFinishMakeASimulationThatRuns) {
  ASSERT_TRUE(commands_->Action(kCmdProTestWizard)->isEnabled());
  QString resultsText;
  bool detailsAtEnd = false;
  // The script lists one step for each page in the order expected. Left() tells afterwards how
  // many steps were not used, so 0 means that the walk went through all of them.
  PageScript script({
      Next<WinWizardPTWelcome>(),
      On<WinWizardPTRecord>([](WinWizardPTRecord& page) {
        EXPECT_TRUE(page.Controls().optb_RecordTossbook->isChecked());
        page.Controls().optb_RecordManual->setChecked(true);
        page.Controls().cb_Next->click();
      }),
      Next<WinWizardPTRecordManual>(),
      On<WinWizardPTResultHTML>([this](WinWizardPTResultHTML& page) {
        auto& c = page.Controls();
        EXPECT_EQ(page.windowTitle(), "Pro Test Wizard - paper results");
        EXPECT_TRUE(c.textb_NumRolls->text().isEmpty());
        // Too few rolls, then a box left empty: the page stays with a message.
        TypeCounts(c, "49", "30", "5", "5");
        // 49 is one below the fewest rolls accepted, 50.
        c.cb_Next->click();
        EXPECT_TRUE(page.isVisible());
        TypeCounts(c, "300", "170", "42", "");
        c.cb_Next->click();
        EXPECT_TRUE(page.isVisible());
        // Exactly two messages in this order: the refused roll count, then the empty box. The
        // refused pages stayed open, which is why a single step can go on with the corrected
        // counts.
        EXPECT_EQ(boxes.Titles(), (QStringList{"Invalid number of rolls", "Pro Test fields not filled in"}));
        EXPECT_EQ(boxes.shown[0].buttons, QMessageBox::Ok | QMessageBox::Cancel);
        // No more than nine digits can be typed, so nothing wraps past 32 bits.
        c.textb_Pro3->clear();
        // Sent as key presses, because setText would go past a validator that typing has to obey.
        QTest::keyClicks(c.textb_Pro3, "12345678901234");
        EXPECT_EQ(c.textb_Pro3->text(), "123456789");
        c.textb_Pro3->setText("42");
        c.cb_Next->click();
      }),
      On<WinWizardPTBet>([](WinWizardPTBet& page) {
        auto& c = page.Controls();
        // 170 passes of 300 are above the 154 needed, whereas 42 doubles of 170 are below 57, so
        // the first test is used and the second is not.
        EXPECT_TRUE(c.label_Pro1->text().startsWith("Pro 1: passed (min. "));
        EXPECT_TRUE(c.label_Pro2->text().startsWith("Pro 2: failed, and disabled (min. "));
        EXPECT_EQ(c.textb_Odds->text(), "1");
        c.updown_Odds->StepBy(1);
        EXPECT_EQ(c.textb_Odds->text(), "2");
        c.combo_BetType->setCurrentIndex(kWizardBetPass);
        c.cb_Next->click();
      }),
      On<WinWizardPTResults>([&](WinWizardPTResults& page) {
        resultsText = page.Controls().textb_Report->toPlainText();
        // Showing the results stores nothing yet.
        EXPECT_EQ(session.Options().optDiceSets, setsBefore);
        // Has to be set up before the click below: the click opens the details dialog, and the
        // code after it goes on only once that dialog is closed.
        WhenShown<WinEdgeCalcSummary>([&](WinEdgeCalcSummary& details) {
          QScrollBar* bar = details.Controls().textb_Report->verticalScrollBar();
          // The maximum must be above 0, since a text too short to scroll has value and maximum
          // both at 0 and would count as being at its end.
          detailsAtEnd = bar->value() == bar->maximum() && bar->maximum() > 0;
          details.Controls().cb_Close->click();
        });
        page.Controls().cb_ReportDetails->click();
        page.Controls().cb_Finish->click();
      }),
  });
  RunFromTheMenu();
  EXPECT_EQ(script.Left(), 0u);
  EXPECT_TRUE(resultsText.startsWith("Bet type: pass (2 odds)\nPotential player edge: "));
  EXPECT_TRUE(detailsAtEnd);
  // Still the two refusals from the entry page: neither the results page nor Finish raised another
  // message.
  EXPECT_EQ(boxes.Titles().size(), 2);

  // The settings are the wizard's: one Pro Test shooter betting the pass
  // line with the dice sets the results page showed.
  ProTestWizardData expected;
  // The same counts and odds are run through the evaluation and the optimiser a second time, apart
  // from the pages. The bet is left at its default, the pass line, which is also what was chosen
  // on the page.
  expected.rolls = 300, expected.pro1Passes = 170, expected.pro2Passes = 42, expected.pro3Failures = 42;
  expected.odds = 2;
  ASSERT_EQ(EvaluateProTestWizard(expected), kPTBetPage);
  ComputeProTestWizardResults(expected);
  // ShownText brings the formatted text, with its \r\n line ends, into the form the text box gives
  // back.
  EXPECT_EQ(resultsText.toStdString(), ShownText(FormatWizardResults(expected)).toStdString());
  EXPECT_EQ(session.Options().optDiceSets, expected.results.orientations);
  EXPECT_TRUE(session.SettingsModified());
  // The new settings no longer belong to kept.dat: they count as modified, have no file name, and
  // the title falls back to the default file.
  EXPECT_TRUE(session.Options().currentSettingsFile.empty());
  EXPECT_EQ(window.windowTitle(), "Rolvane: default file");
  const SimSetup& setup = *session.CurrentSimSetup();
  EXPECT_EQ(setup.tableRules.odds_allowed, 2);
  ASSERT_EQ(setup.shooterCount, 1);
  EXPECT_STREQ(setup.shooters[0].shooter_name, "Pro Test Wizard");
  EXPECT_EQ(setup.shooters[0].shooter_throw_type, THROW_PRO_TEST);
  // The flags come from the evaluation: Pro 1 passed and stays in use, Pro 2 failed and is
  // switched off.
  EXPECT_EQ(setup.shooters[0].proTest.shooter_use_k1, 1);
  EXPECT_EQ(setup.shooters[0].proTest.shooter_use_k2, 0);
  ASSERT_EQ(setup.betSystemCount, 1);
  EXPECT_STREQ(setup.betSystems[0].name, "Pro Test Wizard - pass");
  EXPECT_NE(setup.betSystems[0].instance, nullptr);
  EXPECT_EQ(setup.spotCount, 1);

  // The new simulation runs to a report.
  session.Options().outputFile = (folder.CurrentFolder() / "protest.txt").string();
  session.Options().replaceFile = true;
  // Runs what the wizard made, which shows more than the fields above: the shooter, the spot and
  // the bet system have to work together for a report to name the system.
  EXPECT_EQ(RunSimulationAndReport(window.SimulationWindow(), window, false), 0);
  EXPECT_NE(ReadWholeFile(window.LastReportFile()).find("Pro Test Wizard - pass"), std::string::npos);
}

// Finish replaces the settings, not the last run's results: the summary and
// the risk-of-ruin calculator's figures stay as the run left them.
TEST_F(ProTestWizardWindow, FinishKeepsTheLastRunsSummaryAndCalculatorFigures) {
  const ShownRunResults afterRun = RunShortSimulationFromTheMenu(window, *commands_);
  // Without a finished run on show, the comparison at the end would hold trivially, with nothing
  // on both sides.
  ASSERT_TRUE(ShowsAFinishedRun(afterRun)) << ::testing::PrintToString(afterRun);
  PageScript script({
      Next<WinWizardPTWelcome>(),
      ChooseMethod(&Ui::ID_WinWizardPTRecord::optb_RecordManual),
      Next<WinWizardPTRecordManual>(),
      On<WinWizardPTResultHTML>([](WinWizardPTResultHTML& page) {
        TypeCounts(page.Controls(), "300", "170", "42", "42");
        page.Controls().cb_Next->click();
      }),
      Next<WinWizardPTBet>(),
      On<WinWizardPTResults>([](WinWizardPTResults& page) { page.Controls().cb_Finish->click(); }),
  });
  RunFromTheMenu();
  ASSERT_EQ(script.Left(), 0u);
  // Makes sure that Finish really took effect; a wizard that did nothing would also leave the
  // run's figures as they were.
  ASSERT_TRUE(session.SettingsModified()) << "the wizard replaced the settings";
  EXPECT_EQ(ShownRunResultsOf(window), afterRun);
}

TEST_F(ProTestWizardWindow, CancelOnAnyPageLeavesTheSettingsAsTheyWere) {
  const CrapsSim* simBefore = session.Simulation();
  // Fills the spreadsheet results page, whose class differs from the one TypeCounts takes. The
  // counts pass, so the bet page comes next without a warning page.
  const auto typed = On<WinWizardPTResultExcel>([](WinWizardPTResultExcel& page) {
    auto& c = page.Controls();
    c.textb_NumRolls->setText("300");
    c.textb_Pro1->setText("170");
    c.textb_Pro2->setText("42");
    c.textb_Pro3->setText("42");
    c.cb_Next->click();
  });
  const auto excel = ChooseMethod(&Ui::ID_WinWizardPTRecord::optb_RecordExcel);
  // Each walk but the last goes a page or a branch further before it cancels, up to the results
  // page, where the optimiser has already run. The third walk takes Next on the record page as it
  // stands and so lands on the Tossbook page, the default method.
  std::vector<std::deque<PageScript::Step>> walks = {
      {Cancel<WinWizardPTWelcome>()},
      {Next<WinWizardPTWelcome>(), Cancel<WinWizardPTRecord>()},
      {Next<WinWizardPTWelcome>(), Next<WinWizardPTRecord>(), Cancel<WinWizardPTRecordTossbook>()},
      {Next<WinWizardPTWelcome>(), excel, Cancel<WinWizardPTRecordExcel>()},
      {Next<WinWizardPTWelcome>(), excel, Next<WinWizardPTRecordExcel>(), Cancel<WinWizardPTResultExcel>()},
      {Next<WinWizardPTWelcome>(), excel, Next<WinWizardPTRecordExcel>(), typed, Cancel<WinWizardPTBet>()},
      {Next<WinWizardPTWelcome>(), excel, Next<WinWizardPTRecordExcel>(), typed, Next<WinWizardPTBet>(),
       Cancel<WinWizardPTResults>()},
      // Closing a page by its frame cancels too.
      {Next<WinWizardPTWelcome>(), On<WinWizardPTRecord>([](WinWizardPTRecord& page) { page.close(); })},
  };
  for (std::size_t i = 0; i < walks.size(); ++i) {
    // A new script for each walk, while the window and session are shared by all of them: a change
    // that one walk left behind would also fail the walks after it.
    PageScript script(walks[i]);
    RunFromTheMenu();
    // If a walk had ended early, its cancel would still be left over and the checks below would
    // say nothing about the page meant.
    EXPECT_EQ(script.Left(), 0u) << i;
    ExpectSettingsUnchanged(simBefore, "walk " + std::to_string(i));
  }
}

TEST_F(ProTestWizardWindow, ImportedCountsPassTheEntryChecksBeforeTheWizardGoesOn) {
  // Too few rolls: the page stays open with the message of a typed count.
  InstallWindowsTossbook(RecorderFile(40, 30, 5, 5));
  // Must be called before the click on Next that opens the import dialog, as that click returns
  // only when the dialog has been answered.
  const auto chooseCarol = [] {
    WhenShown<WinImportShooter>([](WinImportShooter& dialog) {
      QTreeWidget& list = *dialog.Controls().lv_Shooters;
      // The file holds a single shooter, so the first entry of the list is the one wanted.
      list.setCurrentItem(list.topLevelItem(0));
      QTest::mouseClick(dialog.Controls().cb_OK, Qt::LeftButton);
    });
  };
  const CrapsSim* simBefore = session.Simulation();
  {
    // Lives in a block of its own, so this script is gone before the next one is made.
    PageScript refused({
        Next<WinWizardPTWelcome>(),
        Next<WinWizardPTRecord>(),
        On<WinWizardPTRecordTossbook>([&](WinWizardPTRecordTossbook& page) {
          EXPECT_TRUE(page.Controls().optb_TossbookWin->isChecked());
          chooseCarol();
          page.Controls().cb_Next->click();
          // The import itself worked; it is the count check that keeps the page open, as 40 rolls
          // are fewer than 50.
          EXPECT_TRUE(page.isVisible());
          page.Controls().cb_Cancel->click();
        }),
    });
    RunFromTheMenu();
    EXPECT_EQ(refused.Left(), 0u);
  }
  // Same title as for a count typed by hand, so both ways in go through the same check.
  EXPECT_EQ(boxes.Titles(), QStringList{"Invalid number of rolls"});
  ExpectSettingsUnchanged(simBefore, "refused import");

  // A passing roll set goes on to the bet page, and Finish from the results
  // of a place bet keeps the optimiser's dice sets as they were.
  InstallWindowsTossbook(RecorderFile(300, 170, 42, 42));
  // Replaces the recorder file only; the second run of the wizard starts from the welcome page
  // with the Tossbook again chosen by default.
  PageScript imported({
      Next<WinWizardPTWelcome>(),
      Next<WinWizardPTRecord>(),
      On<WinWizardPTRecordTossbook>([&](WinWizardPTRecordTossbook& page) {
        chooseCarol();
        page.Controls().cb_Next->click();
      }),
      On<WinWizardPTBet>([](WinWizardPTBet& page) {
        page.Controls().combo_BetType->setCurrentIndex(kWizardBetPlace);
        // Entry 5 of the list is the last point, the 10, which the results text then names.
        page.Controls().combo_Point->setCurrentIndex(5);
        page.Controls().cb_Next->click();
      }),
      On<WinWizardPTResults>([](WinWizardPTResults& page) {
        EXPECT_TRUE(page.Controls().textb_Report->toPlainText().startsWith("Bet type: place (10 point)\n"));
        page.Controls().cb_Finish->click();
      }),
  });
  RunFromTheMenu();
  EXPECT_EQ(imported.Left(), 0u);
  // A place bet has one dice set and none per phase, so there is nothing to store in the eight
  // orientations of the optimiser, unlike after a pass bet.
  EXPECT_EQ(session.Options().optDiceSets, setsBefore);
  EXPECT_STREQ(session.CurrentSimSetup()->betSystems[0].name, "Pro Test Wizard - place");
  // The shooter carries the counts themselves, here those counted from the imported throws.
  EXPECT_EQ(session.CurrentSimSetup()->shooters[0].proTest.shooter_k_num_rolls, 300);
  EXPECT_EQ(session.CurrentSimSetup()->shooters[0].proTest.shooter_k1_pass, 170);
}

TEST_F(ProTestWizardWindow, PreviousFromTheBetPageDropsItsChoicesAndNextKeepsThem) {
  // Used twice below: Previous on the bet page leads back to the entry page, which has to be
  // filled in and left with Next again.
  const auto typed = On<WinWizardPTResultHTML>([](WinWizardPTResultHTML& page) {
    TypeCounts(page.Controls(), "300", "170", "42", "42");
    page.Controls().cb_Next->click();
  });
  PageScript script({
      Next<WinWizardPTWelcome>(),
      ChooseMethod(&Ui::ID_WinWizardPTRecord::optb_RecordHTML),
      Next<WinWizardPTRecordHTML>(),
      typed,
      On<WinWizardPTBet>([](WinWizardPTBet& page) {
        page.Controls().combo_BetType->setCurrentIndex(kWizardBetDontPass);
        page.Controls().cb_Previous->click();
      }),
      typed,
      On<WinWizardPTBet>([](WinWizardPTBet& page) {
        // The don't pass chosen before Previous is gone and the default is back. Going on with
        // Next, by contrast, keeps the choice, as the return from the results page shows further
        // down.
        EXPECT_EQ(page.Controls().combo_BetType->currentIndex(), kWizardBetPass);
        page.Controls().combo_BetType->setCurrentIndex(kWizardBetDontPass);
        // The odds are set as text, past whatever limits the arrows keep, so it is the check made
        // on Next that has to refuse them.
        page.Controls().textb_Odds->setText("101");
        page.Controls().cb_Next->click();  // beyond the odds' range: refused
        EXPECT_TRUE(page.isVisible());
        page.Controls().textb_Odds->setText("3");
        page.Controls().cb_Next->click();
      }),
      Previous<WinWizardPTResults>(),
      On<WinWizardPTBet>([](WinWizardPTBet& page) {
        EXPECT_EQ(page.Controls().combo_BetType->currentIndex(), kWizardBetDontPass);
        EXPECT_EQ(page.Controls().textb_Odds->text(), "3");
        page.Controls().cb_Cancel->click();
      }),
  });
  RunFromTheMenu();
  EXPECT_EQ(script.Left(), 0u);
  // The one message belongs to the refused 101 odds; neither Previous raised any.
  EXPECT_EQ(boxes.Titles().size(), 1);
}

TEST_F(ProTestWizardWindow, WithoutTheFlatModuleFinishKeepsTheSettingsAndSaysSo) {
  // A program folder set up with an empty list of modules, so the window started from it has no
  // flat betting module.
  TestProgramFolder bare(std::vector<fs::path>{});
  WinStart bareWindow;
  bareWindow.StartUp("", bare.ExecutablePath());
  bareWindow.CurrentSession().SetSettingsModified(false);
  boxes.shown.clear();  // what the start-up said of the missing modules
  const CrapsSim* simBefore = bareWindow.CurrentSession().Simulation();
  ProTestWizard wizard;
  bool told = false;
  // Apply is called directly, without pages, as if Finish had been pressed on the fail page. The
  // wizard's data is still at its defaults; it is the absent module that makes the call return
  // false.
  EXPECT_FALSE(wizard.Apply({bareWindow.CurrentSession(), [&told] { told = true; }}, &bareWindow, kPTFailPage));
  // The callback is for settings that have been replaced, so it must stay silent when they were
  // kept.
  EXPECT_FALSE(told);
  EXPECT_EQ(bareWindow.CurrentSession().Simulation(), simBefore);
  EXPECT_FALSE(bareWindow.CurrentSession().SettingsModified());
  ASSERT_EQ(boxes.Titles(), QStringList{"Flat Betting Module not found"});
  EXPECT_NE(boxes.shown[0].text.indexOf("rolvane-support@"), -1);
}

TEST_F(ProTestWizardWindow, ARecordingSheetThatCannotBeOpenedEndsTheWizardAsCancelDoes) {
  const CrapsSim* simBefore = session.Simulation();
  // The test's program folder holds no recording sheets.
  {
    PageScript excel({
        Next<WinWizardPTWelcome>(),
        ChooseMethod(&Ui::ID_WinWizardPTRecord::optb_RecordExcel),
        On<WinWizardPTRecordExcel>([](WinWizardPTRecordExcel& page) { page.Controls().cb_Excel->click(); }),
    });
    RunFromTheMenu();
    EXPECT_EQ(excel.Left(), 0u);
    // Welcome, record and sheet page, and no fourth: the failed opening ends the wizard instead of
    // going on to the results page.
    EXPECT_EQ(excel.Titles().size(), 3u);
  }
  PageScript html({
      Next<WinWizardPTWelcome>(),
      ChooseMethod(&Ui::ID_WinWizardPTRecord::optb_RecordHTML),
      On<WinWizardPTRecordHTML>([](WinWizardPTRecordHTML& page) { page.Controls().cb_HTML->click(); }),
  });
  RunFromTheMenu();
  EXPECT_EQ(html.Left(), 0u);
  EXPECT_EQ(html.Titles().size(), 3u);
  // One message for each of the two kinds of sheet, both under the same title.
  EXPECT_EQ(boxes.Titles(), (QStringList{"Recording sheet missing", "Recording sheet missing"}));
  ExpectSettingsUnchanged(simBefore, "sheet not opened");
}

TEST_F(ProTestWizardWindow, EveryPageButTheTossbookPageHasHelpOnF1) {
  ProTestWizardData data;
  // The pages are only constructed here, not run, as their shortcuts exist from the start.
  WinWizardPTRecordTossbook tossbook(&window, data, session);
  // The page's own keys, not those of the import dialog it holds.
  EXPECT_TRUE(tossbook.findChildren<QShortcut*>(Qt::FindDirectChildrenOnly).isEmpty());
  WinWizardPTRecord record(&window, data);
  const auto keys = record.findChildren<QShortcut*>(Qt::FindDirectChildrenOnly);
  ASSERT_EQ(keys.size(), 1);
  // Compared with the standard help key instead of a fixed F1, since Qt looks that key up per
  // platform.
  EXPECT_EQ(keys[0]->key(), QKeySequence(QKeySequence::HelpContents));
}

// The recording spreadsheet is an OpenDocument file opened by the desktop's
// spreadsheet program, and the Tossbook is the desktop's or the handheld's:
// no page names another system's programs, and the sheet has no score.
TEST_F(ProTestWizardWindow, PagesSpeakOfThisPlatform) {
  ProTestWizardData data;
  WinWizardPTRecord record(&window, data);
  WinWizardPTRecordExcel recordSheet(&window, data, folder.Root());
  WinWizardPTResultExcel resultSheet(&window, data);
  WinWizardPTRecordTossbook tossbook(&window, data, session);
  // Not one of the wizard's own pages, but it words the same choice between Tossbooks and so is
  // held to the same rule.
  WinChooseTossbook chooseTossbook;
  // The type is spelled out because pointers to five different classes in braces give no common
  // type to deduce.
  for (const QWidget* page : std::initializer_list<const QWidget*>{&record, &recordSheet, &resultSheet, &tossbook,
                                                                   &chooseTossbook}) {
    // An empty result means that none of the words was found; otherwise the failure shows the
    // first one together with the page's object name.
    EXPECT_EQ(FirstWordIn(ShownTexts(*page), {"Windows", "Excel", "Start menu", ".dll", "'score'"}),
              QString())
        << page->objectName().toStdString();
  }
  EXPECT_EQ(record.Controls().optb_RecordExcel->text(), "Enter the dice rolls into a special recording spreadsheet");
  EXPECT_TRUE(record.Controls().label_3->text().startsWith(
      "- You need a spreadsheet program that opens OpenDocument spreadsheets, such as LibreOffice Calc, installed "
      "on this computer"));
  EXPECT_EQ(recordSheet.windowTitle(), "Pro Test Wizard - record in a spreadsheet");
  EXPECT_EQ(recordSheet.Controls().cb_Excel->text(), "Open Recording Spreadsheet");
  EXPECT_TRUE(recordSheet.Controls().label_2->text().contains("'Open Recording Spreadsheet'"));
  EXPECT_EQ(resultSheet.windowTitle(), "Pro Test Wizard - spreadsheet results");
  EXPECT_EQ(tossbook.Controls().optb_TossbookWin->text(), "Use the desktop Tossbook:");
  EXPECT_EQ(tossbook.Controls().cb_TossbookWin->text(), "Desktop Tossbook");
  EXPECT_EQ(chooseTossbook.windowTitle(), "Desktop or Palm Tossbook?");
}

TEST_F(ProTestWizardWindow, TheFirstRunChooserOpensTheWizard) {
  FirstActivationWindows hooks = window.FirstActivationHooks();
  // Asserted before the call further down, since calling an empty function would throw and hide
  // the reason.
  ASSERT_TRUE(hooks.runProTestWizard);
  // Cancelling on the welcome page is enough: the title recorded by the script shows that the
  // wizard was opened, and no second page may follow.
  PageScript script({Cancel<WinWizardPTWelcome>()});
  hooks.runProTestWizard();
  EXPECT_EQ(script.Left(), 0u);
  EXPECT_EQ(script.Titles(), std::vector<QString>{"Pro Test Wizard"});
}

}  // namespace
