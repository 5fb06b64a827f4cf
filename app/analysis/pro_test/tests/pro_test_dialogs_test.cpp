// Flows of the Pro Test dialogs on a started main window: opened from the
// menu and from the calls other windows make, calculating, optimising,
// copying to a betting system and solving, with the messages they show.
#include "install_analysis_tools.h"
#include "pro_test/dice_set_expectations.h"
#include "pro_test/win_copy_dice_sets.h"
#include "pro_test/win_ktest_edge_calc.h"
#include "pro_test/win_pro_test_solver.h"
#include "pro_test/win_pro_test_summary.h"

#include "dialog_script.h"
#include "help/help_window.h"
#include "shell_test_support.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QTest>

#include <gtest/gtest.h>

#include <dlfcn.h>

using namespace rolvane;
using namespace rolvane::testing;

namespace {

constexpr int kProTestShooter = 1;  // the shipped settings: a random shooter, then a Pro Test one

// A main window on the shipped settings with the analysis tools installed.
struct ProTestMainWindow {
  // The help folder is linked in before StartUp runs, and the options are changed after it, on the
  // session it has started. The analysis tools go in last, on the commands already installed for
  // the window.
  ProTestMainWindow() : commands(InstallMainWindowCommands(window)) {
    std::filesystem::create_directory_symlink(ROLVANE_HELP_SOURCE_DIR, folder.Root() / "help");
    window.StartUp("", folder.ExecutablePath());
    RolvaneOptions& options = session.Options();
    options.warnFirstTime = options.warnFirstHelp = options.warnWizard = false;
    InstallAnalysisTools(commands);
  }
  // Hands out the session's own setup, not a copy, so a change made through it is what the dialogs
  // see when they next open.
  SimSetup& Setup() { return *session.CurrentSimSetup(); }
  Shooter& ProShooter() { return Setup().shooters[kProTestShooter]; }

  // The order of these members matters. The session and command references are taken from the
  // window, so the window must be declared before them, and the folder comes first so that it
  // outlives the window that was started from it.
  TestProgramFolder folder;
  DialogsDrivenByTest driven;
  WinStart window;
  Session& session = window.CurrentSession();
  MainWindowCommands& commands;
};

// Text read back from the box has plain \n line ends, which is why the expectations here use \n
// where the printing functions themselves write \r\n.
QString Results(WinKTestEdgeCalc& calc) { return calc.Controls().textb_Results->toPlainText(); }

// Also true when the text fits the box, because the bar's value and maximum are then equal.
bool ScrolledToEnd(QPlainTextEdit& box) {
  const QScrollBar* bar = box.verticalScrollBar();
  return bar->value() == bar->maximum();
}

// The flat module's saved instance lines of a betting system.
std::string SavedInstance(BetSystem& system) {
  std::string lines;
  // The lambda captures nothing so that it can be passed as a plain function pointer, and the
  // string travels through userData instead. The added line end lets a search for "come_out_left:
  // 3\n" match the whole value and not the start of 30.
  system.module->InstSave(&system, &lines, [](void* userData, const char* line) {
    *static_cast<std::string*>(userData) += std::string(line) + "\n";
    return 1;
  });
  return lines;
}

TEST(ProTestSummaryDialog, ShowsTheSummaryWithItsEndInViewAndAnswersThePassFlag) {
  ProTestMainWindow main;
  WinProTestSummary dialog(&main.window);
  struct Case {
    ProTestRecord record;
    bool pass;
  };
  ProTestRecord passing{};
  passing.shooter_k_num_rolls = 100;
  passing.shooter_k1_pass = 60;
  passing.shooter_use_k1 = 1;
  ProTestRecord failing = passing;
  // A random shooter averages 4 passes in 9, about 44.4 in 100. Fifty is therefore better than
  // random and must still answer false, which puts the pass mark somewhere from 51 to 60.
  failing.shooter_k1_pass = 50;
  // Each case is copied because the call writes its computed outputs into the record, as the last
  // check of the loop shows.
  for (Case c : {Case{passing, true}, Case{failing, false}}) {
    QString shown;
    bool atEnd = false;
    // The callback has to be set up before the dialog is opened: the opening call returns only
    // once the dialog has closed, and the callback is what closes it. What it reads is kept in
    // outer variables for the checks afterwards.
    WhenShown<WinProTestSummary>([&](WinProTestSummary& d) {
      shown = d.Controls().textb_ProTest->toPlainText();
      atEnd = ScrolledToEnd(*d.Controls().textb_ProTest);
      EXPECT_EQ(d.windowTitle(), "Pro Test Summary");
      QTest::keyClick(&d, Qt::Key_Return);  // Close is the default button
    });
    EXPECT_EQ(OpenWinProTestSummary(dialog, &main.window, c.record), c.pass);
    EXPECT_TRUE(shown.startsWith("Number of rolls in Pro Test: 100.\nPro 1 Test summary:") ||
                shown.startsWith("Number of rolls in Pro Test: 100.\n\nPro 1 Test summary:"))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains("you are not using the Pro Test confidence option"));
    EXPECT_TRUE(atEnd);
    // The record's outputs were computed for the caller.
    EXPECT_GT(c.record.minPro1Passes, 0);
  }
}

TEST(EdgeCalculatorDialog, OpensFromTheMenuOnTheProTestShootersAndCalculates) {
  ProTestMainWindow main;
  ASSERT_TRUE(main.commands.Action(kCmdDiceSetOptimizer)->isEnabled());
  ASSERT_TRUE(main.window.Controls().cb_DiceCalc->isEnabled());
  // The eight entries are left and right orientations in pairs, the come-out pair first and the
  // pair for the points 6 and 8 last.
  main.session.Options().optDiceSets = {4, 4, 14, 10, 0, 0, 1, 2};
  QStringList shooters;
  QString edge;
  QString optimized;
  QString clipboard;
  std::array<DieOrientation, 8> listed{};
  WhenShown<WinKTestEdgeCalc>([&](WinKTestEdgeCalc& calc) {
    auto& c = calc.Controls();
    EXPECT_EQ(calc.windowTitle(), "Pro Test dice set optimizer");
    for (int i = 0; i < c.combo_Shooter->count(); ++i) shooters << c.combo_Shooter->itemText(i);
    EXPECT_EQ(c.textb_Odds->text(), "1");
    EXPECT_EQ(calc.SelectedOrientations(), (std::array<DieOrientation, 8>{4, 4, 14, 10, 0, 0, 1, 2}));
    EXPECT_EQ(c.combo_SetComeOutLeft->count(), 24);
    // Don't pass chosen: "Calculate edge" still gives the pass line.
    c.combo_Optimize->setCurrentIndex(1);
    // The edge is calculated before optimising, because optimising replaces the selected sets and
    // the text checked below must still name the {4, 4} come-out set.
    c.cb_Results->click();
    edge = Results(calc);
    EXPECT_TRUE(ScrolledToEnd(*c.textb_Results));
    c.cb_Optimize->click();
    optimized = Results(calc);
    listed = calc.SelectedOrientations();
    c.cb_CopyClipboard->click();
    clipboard = QGuiApplication::clipboard()->text();
    c.cb_Close->click();
  });
  main.commands.Trigger(kCmdDiceSetOptimizer);

  // The setup's random shooter is left out: the list offers only shooters that throw by Pro Test.
  EXPECT_EQ(shooters, QStringList{"Pro Test shooter"});
  EXPECT_TRUE(edge.contains("- For shooter 'Pro Test shooter'\n"));
  EXPECT_TRUE(edge.contains(QString("Come out roll:\n  dice set:\n%1/%1\n").arg(FrontName(4))));
  // The $ ties the match to the end of the text, so the pass line figure must be the last thing
  // printed, with four decimals, even though don't pass was chosen.
  EXPECT_TRUE(edge.contains(QRegularExpression("\nPass line bet expectation:\n  exp.=  -?[0-9]+\\.[0-9]{4}%\n$")))
      << edge.right(200).toStdString();
  EXPECT_TRUE(optimized.contains("\nNOTE: optimizing for don't pass bet:\n"));
  EXPECT_TRUE(optimized.contains("\nDon't pass bet expectation (large odds bets):\n  exp.="));
  EXPECT_EQ(clipboard, optimized);
  // The optimised sets were stored and shown; Close kept them and the shooter.
  RolvaneOptions& options = main.session.Options();
  EXPECT_EQ(listed, options.optDiceSets);
  EXPECT_NE(options.optDiceSets, (std::array<DieOrientation, 8>{4, 4, 14, 10, 0, 0, 1, 2}));
  // What is stored is the shooter's index in the setup, not the row in the list: the only row is
  // 0, yet 1 is expected.
  EXPECT_EQ(options.lastShooter, kProTestShooter);
  EXPECT_FALSE(main.session.SettingsModified());
}

TEST(EdgeCalculatorDialog, OpensFromAnotherWindowOnTheShooterLastChosen) {
  ProTestMainWindow main;
  // Both shooters throw by Pro Test now; the list is sorted by name.
  Shooter& first = main.Setup().shooters[0];
  first.shooter_throw_type = THROW_PRO_TEST;
  first.proTest = main.ProShooter().proTest;
  QDialog editor(&main.window);  // stands for the shooter editor, the calculator's owner
  // One dialog serves all three openings, so the exact list checked below also shows that the
  // shooters are filled in anew each time and not added to the old ones.
  WinKTestEdgeCalc calc(main.window.CurrentSession(), &editor);
  // Rows and indexes run opposite ways here: sorted by name, index 1 is row 0 and index 0 is row
  // 1. A row mistaken for an index would swap the two names. Index 5 does not exist, so row 0 is
  // chosen and closing stores 1.
  for (int last : {0, 1, 5}) {
    main.session.Options().lastShooter = last;
    QStringList listed;
    QString selected;
    QWidget* parent = nullptr;
    WhenShown<WinKTestEdgeCalc>([&](WinKTestEdgeCalc& shown) {
      for (int i = 0; i < shown.Controls().combo_Shooter->count(); ++i) {
        listed << shown.Controls().combo_Shooter->itemText(i);
      }
      selected = shown.Controls().combo_Shooter->currentText();
      parent = shown.parentWidget();
      shown.Controls().cb_Close->click();
    });
    OpenWinKTestEdgeCalc(calc, &editor);
    EXPECT_EQ(listed, (QStringList{"Pro Test shooter", "Random shooter"}));
    // A last shooter that is gone selects the first entry.
    EXPECT_EQ(selected, last == 0 ? "Random shooter" : "Pro Test shooter") << last;
    EXPECT_EQ(parent, &editor);
    EXPECT_EQ(main.session.Options().lastShooter, last == 0 ? 0 : 1);
  }
}

TEST(EdgeCalculatorDialog, RefusesWithoutProTestShootersAndWithoutUsableFigures) {
  ProTestMainWindow main;
  {
    // The block limits this recorder to the first refusal, so it is gone before the loop below
    // creates its own.
    ScriptedMessageBoxes boxes;
    main.ProShooter().shooter_throw_type = THROW_RANDOM;
    QPointer<QTimer> watch = WhenShown<WinKTestEdgeCalc>([](WinKTestEdgeCalc& calc) {
      ADD_FAILURE() << "the calculator opened";
      calc.reject();
    });
    main.commands.Trigger(kCmdDiceSetOptimizer);
    // No calculator appeared, so the watcher is still waiting. Left alive it would catch the first
    // calculator opened in the loop below and report a failure there. The QPointer is null if the
    // timer has already gone, and deleting null does nothing.
    delete watch;
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].title, "No Pro Test shooters defined");
    EXPECT_EQ(boxes.Boxes()[0].text,
              "There are no shooters defined yet that have Pro Test values.\n"
              "Click on 'Shooters' from the main page, and edit or add\n"
              "Pro Test scores for a shooter");
    main.ProShooter().shooter_throw_type = THROW_PRO_TEST;
  }
  struct Case {
    int useK1;
    int useK3;
    int pro1;
    const char* text;
  };
  const Case cases[] = {
      {0, 0, 110,
       "Could not calculate the edge.\nMake sure at least one of the Pro 1, Pro 2, or Pro 3 Test\n"
       "scores is set for this shooter"},
      // 90 of 200 lowered for 95% confidence is below a random shooter's 88.9.
      {1, 0, 90,
       "Could not calculate the edge.\nApplying the confidence interval reduces the Pro Test\n"
       "results to random shooter levels."},
  };
  for (const Case& c : cases) {
    Shooter& shooter = main.ProShooter();
    shooter.proTest.shooter_use_k1 = c.useK1;
    shooter.proTest.shooter_use_k3 = c.useK3;
    shooter.proTest.shooter_k1_pass = c.pro1;
    ScriptedMessageBoxes boxes;
    // The placeholder tells an empty results box apart from a callback that never ran, since the
    // check below wants an empty string.
    QString results = "unchanged";
    WhenShown<WinKTestEdgeCalc>([&](WinKTestEdgeCalc& calc) {
      calc.Controls().cb_Optimize->click();
      results = Results(calc);
      calc.reject();
    });
    const auto before = main.session.Options().optDiceSets;
    main.commands.Trigger(kCmdDiceSetOptimizer);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].title, "Pro Test error");
    EXPECT_EQ(boxes.Boxes()[0].text, c.text);
    EXPECT_TRUE(results.isEmpty());
    // A refused optimisation must leave the stored dice sets as they were, not half replaced.
    EXPECT_EQ(main.session.Options().optDiceSets, before);
  }
}

TEST(EdgeCalculatorDialog, ReturnsPerDiceSumAreRangeCheckedThenStoredAndRanked) {
  ProTestMainWindow main;
  ScriptedMessageBoxes boxes;
  QString ranked;
  QString oneSet;
  std::array<int32_t, 11> afterRefusal{};
  WhenShown<WinKTestEdgeCalc>([&](WinKTestEdgeCalc& calc) {
    auto& c = calc.Controls();
    for (QLineEdit* box : {c.textb_Sum2, c.textb_Sum3, c.textb_Sum4, c.textb_Sum5, c.textb_Sum6, c.textb_Sum8,
                           c.textb_Sum9, c.textb_Sum10, c.textb_Sum11, c.textb_Sum12}) {
      box->setText("-1");
    }
    // With 4 for a seven and -1 for everything else, fair dice return 4 x 1/6 - 5/6 = -1/6, about
    // -16.7%. The ranking looks for sets that change this by making sevens more or less likely.
    c.textb_Sum7->setText("4");
    c.textb_Sum12->setText("150");
    c.cb_CalcReturn->click();
    // Read right after the refusal. The other ten boxes held valid numbers, yet none may have been
    // stored: all eleven are checked before the first is kept.
    afterRefusal = main.session.Options().optReturn;
    EXPECT_TRUE(Results(calc).isEmpty());
    c.textb_Sum12->setText("-1");
    c.cb_CalcReturn->click();
    ranked = Results(calc);
    c.cb_CalcSet->click();
    oneSet = Results(calc);
    calc.reject();
  });
  main.commands.Trigger(kCmdDiceSetOptimizer);
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].title, "Invalid number");
  EXPECT_EQ(boxes.Boxes()[0].text, "The return for a dice sum of 12 must be a whole number from -100 to 100.");
  EXPECT_EQ(afterRefusal, (std::array<int32_t, 11>{}));
  // The array runs from sum 2 to sum 12, so a sum's place is the sum minus 2, and the 4 for a
  // seven stands at index 5.
  EXPECT_EQ(main.session.Options().optReturn, (std::array<int32_t, 11>{-1, -1, -1, -1, -1, 4, -1, -1, -1, -1, -1}));
  EXPECT_TRUE(ranked.contains("Unique optimal dice sets:\n  1) unique dice set: ")) << ranked.right(300).toStdString();
  EXPECT_TRUE(oneSet.contains("\nEdge for specified returns/dice sums and fixed dice set:\n    Dice set: "));
}

TEST(EdgeCalculatorDialog, UpDownsStepAndWrap) {
  ProTestMainWindow main;
  WhenShown<WinKTestEdgeCalc>([&](WinKTestEdgeCalc& calc) {
    auto& c = calc.Controls();
    c.textb_Sum7->setText("100");
    // The returns run from -100 to 100, the same range the calculation accepts, and a step past
    // either end continues at the other.
    c.updown_Sum7->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(c.textb_Sum7->text(), "-100");
    c.updown_Sum7->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(c.textb_Sum7->text(), "100");
    c.textb_Odds->setText("0");
    c.updown_Odds->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(c.textb_Odds->text(), "100");
    // From 100 the first step wraps to 0 and the second gives 1, so zero odds is a value of its
    // own in the range 0 to 100.
    c.updown_Odds->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    c.updown_Odds->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(c.textb_Odds->text(), "1");
    calc.reject();
  });
  main.commands.Trigger(kCmdDiceSetOptimizer);
}

// The script betting module, bound here as the main window binds its modules.
struct ScriptModule {
  // A failure at any step leaves bound false instead of throwing: the library does not load, the
  // entry point is not found, or the module turns down the interface version. The test asserts
  // bound before using the module.
  ScriptModule() {
    library = dlopen(ROLVANE_VELMORA_PATH, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return;
    const auto init = reinterpret_cast<BetSystemInitFn>(dlsym(library, RV_BET_SYSTEM_INIT_NAME));
    bound = init != nullptr && init(RV_INTERFACE_VERSION, &module) == RV_BET_MODULE_ACCEPTED;
  }
  // Unloading takes the module's code away, so no bet system may still point at module when this
  // object is destroyed.
  ~ScriptModule() {
    if (library) dlclose(library);
  }
  void* library = nullptr;
  BetModule module{};
  bool bound = false;
};

TEST(CopyDiceSetsDialog, TheFlatModuleTakesTheSetsAndOthersAreRefusedByName) {
  ProTestMainWindow main;
  SimSetup& setup = main.Setup();
  ASSERT_EQ(setup.betSystemCount, 1);
  BetSystem& flat = setup.betSystems[0];
  ScriptedMessageBoxes boxes;
  QStringList listed;
  // Eight different values, so that a mix-up of places would show: the saved lines must have 3 for
  // the first entry and 17 for the last.
  const std::array<DieOrientation, 8> chosen{3, 5, 7, 9, 11, 13, 15, 17};
  main.session.Options().optDiceSets = chosen;
  main.session.Options().lastBetSystem = 7;  // no longer there: the first entry is selected
  ScriptModule script;
  ASSERT_TRUE(script.bound);
  BetModule* flatModule = flat.module;
  WhenShown<WinKTestEdgeCalc>([&](WinKTestEdgeCalc& calc) {
    // Cancel copies nothing.
    WhenShown<WinCopyDiceSets>([](WinCopyDiceSets& copy) { copy.Controls().cb_Cancel->click(); });
    calc.Controls().cb_CopyToSystem->click();
    EXPECT_EQ(SavedInstance(flat).find("come_out_left: 3"), std::string::npos);
    // OK on the flat system hands it the eight orientations.
    WhenShown<WinCopyDiceSets>([&](WinCopyDiceSets& copy) {
      EXPECT_EQ(copy.windowTitle(), "Copy dice sets to bet system");
      for (int i = 0; i < copy.Controls().lb_BetSystem->count(); ++i) {
        listed << copy.Controls().lb_BetSystem->item(i)->text();
      }
      EXPECT_EQ(copy.Controls().lb_BetSystem->currentRow(), 0);
      copy.Controls().cb_OK->click();
    });
    calc.Controls().cb_CopyToSystem->click();
    EXPECT_TRUE(boxes.Boxes().empty());
    // The same system under the script module, which takes no dice sets.
    flat.module = &script.module;
    WhenShown<WinCopyDiceSets>([](WinCopyDiceSets& copy) { copy.Controls().cb_OK->click(); });
    calc.Controls().cb_CopyToSystem->click();
    // The system gets its own module back before the test ends. The script module is declared
    // after the main window and so is destroyed first, which would leave this pointer aimed at an
    // unloaded library.
    flat.module = flatModule;
    calc.reject();
  });
  main.commands.Trigger(kCmdDiceSetOptimizer);
  EXPECT_EQ(listed, QStringList{"Pass line with odds"});
  const std::string saved = SavedInstance(flat);
  EXPECT_NE(saved.find("come_out_left: 3\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("point_68_right: 17\n"), std::string::npos) << saved;
  EXPECT_EQ(main.session.Options().lastBetSystem, 0);
  // Just one box over three copies: cancelling and the accepted copy are silent, and only the
  // script module's refusal speaks.
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].title, "Dice setting not allowed");
  EXPECT_EQ(boxes.Boxes()[0].text,
            "The selected bet system 'Pass line with odds' does not allow copying of dice sets.\n"
            "Select a different bet system");
  EXPECT_FALSE(main.session.SettingsModified());
}

TEST(CopyDiceSetsDialog, AnEmptyListAnswersNoneAndRemembersIt) {
  ProTestMainWindow main;
  SimSetup empty{};
  WinCopyDiceSets dialog(main.session.Options(), &main.window);
  WhenShown<WinCopyDiceSets>([](WinCopyDiceSets& copy) {
    EXPECT_EQ(copy.Controls().lb_BetSystem->count(), 0);
    copy.Controls().cb_OK->click();
  });
  // With no rows there is nothing selected when OK is clicked, so the answer is -1, and the same
  // -1 replaces whatever index was remembered before.
  EXPECT_EQ(OpenWinCopyDiceSets(dialog, &main.window, empty), -1);
  EXPECT_EQ(main.session.Options().lastBetSystem, -1);
}

TEST(ProTestSolverDialog, SolvesRefusesNegativeRollsAndKeepsItsInputsOnClose) {
  ProTestMainWindow main;
  ASSERT_TRUE(main.window.Controls().cb_ProTestSolver->isEnabled());
  ScriptedMessageBoxes boxes;
  QString solved;
  QString afterRefusal;
  WhenShown<WinProTestSolver>([&](WinProTestSolver& solver) {
    auto& c = solver.Controls();
    EXPECT_EQ(solver.windowTitle(), "Pro Test Solver");
    EXPECT_EQ(c.textb_NumRolls->text(), "100");
    EXPECT_TRUE(c.optb_Pro1Solve->isChecked());
    EXPECT_EQ(c.textb_Pro1Value->text(), "20");
    c.cb_SolveRolls->click();
    solved = c.textb_SolveResults->toPlainText();
    c.textb_NumRolls->setText("-5");
    c.cb_SolveRolls->click();
    // The refused number must not clear or change the earlier result, so the box is read again and
    // compared with the first solution.
    afterRefusal = c.textb_SolveResults->toPlainText();
    c.textb_NumRolls->setText("200");
    c.optb_Pro1Specified->setChecked(true);
    // Zero is a valid number of passes, but a percentage of it would divide by zero, so the result
    // has a sentence in place of the figure and no message box appears.
    c.textb_Pro1Value->setText("0");
    c.cb_SolveRolls->click();
    EXPECT_TRUE(c.textb_SolveResults->toPlainText().contains(
        "- Pro 2 passes as a % of Pro 1 passes: none, no Pro 1 passes were specified\n"));
    c.cb_Close->click();
  });
  main.commands.Trigger(kCmdProTestSolver);
  EXPECT_TRUE(solved.contains("Number of rolls: 100\n\n- Minimum Pro 1 passes: "));
  EXPECT_EQ(afterRefusal, solved);
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].title, "Invalid number of rolls");
  EXPECT_EQ(boxes.Boxes()[0].text, "The number of rolls in the test must >= 0");
  EXPECT_EQ(boxes.Boxes()[0].buttons, QMessageBox::Ok | QMessageBox::Cancel);
  const RolvaneOptions& options = main.session.Options();
  // Close stores what the boxes held last: the 200 and the 0, not the refused -5.
  EXPECT_EQ(options.psolveNumRolls, 200);
  EXPECT_FALSE(options.psolveSolveAll);
  EXPECT_EQ(options.psolvePro1Passes, 0);

  // The next opening starts there; leaving by Esc keeps the stored values.
  WhenShown<WinProTestSolver>([](WinProTestSolver& solver) {
    EXPECT_EQ(solver.Controls().textb_NumRolls->text(), "200");
    EXPECT_TRUE(solver.Controls().optb_Pro1Specified->isChecked());
    solver.Controls().textb_NumRolls->setText("300");
    QTest::keyClick(&solver, Qt::Key_Escape);
  });
  main.commands.Trigger(kCmdProTestSolver);
  // The 300 typed before Esc was never stored, so the value from the earlier Close remains.
  EXPECT_EQ(main.session.Options().psolveNumRolls, 200);
}

TEST(ProTestDialogs, F1AndHelpButtonsReachTheirTopics) {
  ProTestMainWindow main;
  WinProTestSummary summary(&main.window);
  WinKTestEdgeCalc calc(main.window.CurrentSession(), &main.window);
  WinProTestSolver solver(main.session.Options(), &main.window);
  // Offscreen dialogs are not activated, so the F1 shortcut is fired directly.
  const auto f1 = [](QWidget* widget) {
    return [widget] {
      QShortcut* help = nullptr;
      // Only direct children are searched, so a shortcut that belongs to a widget nested deeper is
      // not taken for this dialog's own.
      for (QShortcut* shortcut : widget->findChildren<QShortcut*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (shortcut->key() == QKeySequence(Qt::Key_F1)) help = shortcut;
      }
      // The assertion leaves only this lambda and not the test, so the loop below still goes on to
      // its page check.
      ASSERT_NE(help, nullptr) << widget->objectName().toStdString();
      emit help->activated();
    };
  };
  const auto click = [](QPushButton* button) { return [button] { button->click(); }; };
  struct Case {
    std::function<void()> press;
    const char* expected;
  };
  // The dialogs are never shown here. Each press works on a dialog that has only been constructed,
  // and names the page and anchor it must lead to.
  const Case cases[] = {
      {f1(&summary), "idh_protest_summary.htm#IDH_PROTEST_SUMMARY"},
      {f1(&calc), "idh_diceset_opt.htm#IDH_DICESET_OPT"},
      {click(calc.Controls().cb_Help), "idh_diceset_opt.htm#IDH_DICESET_OPT"},
      {f1(&calc.CopyDiceSets()), "idh_diceset_opt.htm#IDH_DICESET_COPY"},
      {click(calc.CopyDiceSets().Controls().cb_Help), "idh_diceset_opt.htm#IDH_DICESET_COPY"},
      {f1(&solver), "idh_protest_solver.htm#IDH_PROTEST_SOLVER"},
      {click(solver.Controls().cb_Help), "idh_protest_solver.htm#IDH_PROTEST_SOLVER"},
  };
  for (const Case& c : cases) {
    c.press();
    const QUrl source = TheHelpWindow(&main.window).Browser().source();
    // Only the file name and the anchor are compared, because the folder part depends on where the
    // test's program folder was created.
    EXPECT_EQ(source.fileName() + "#" + source.fragment(), QString(c.expected));
  }
}

}  // namespace
