// The simulation options, craps game settings and bet odds dialogs, opened
// from the main window's menu as the user does.
#include "setup_editor_fixture.h"

#include "dialogs/up_down.h"
#include "help/help_window.h"
#include "mainwindow/settings_file_commands.h"
#include "shell/help_topic.h"
#include "shell/program_paths.h"
#include "table_rules_form.h"
#include "win_edit_spot.h"
#include "win_edit_walkup.h"
#include "win_odds.h"
#include "win_settings_craps.h"
#include "win_settings_sim.h"
#include "win_spots.h"

#include <QShortcut>
#include <QTextBrowser>
#include <QToolButton>

#include <cstring>

namespace rolvane::testing {

void SetupEditorFixture::SaveAndReload() {
  const std::filesystem::path file = main.folder.Root() / "edited.rvs";
  // The load reads the file that this line writes, so the order matters, and a failed save ends
  // the helper before the load.
  ASSERT_TRUE(SaveSettingsTo(main.window, file));
  ASSERT_TRUE(OpenSettingsFile(main.window, file));
}

}  // namespace rolvane::testing

using namespace rolvane;
using namespace rolvane::testing;

namespace {

// Clears the box and types by key events instead of calling setText, because key events pass
// through the box's validator and emit textEdited as a user's typing does. With an empty text the
// box is left empty.
void Retype(QLineEdit* box, const char* text) {
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Delete);
  QTest::keyClicks(box, QString::fromLatin1(text));
}

// Counts the Stepped signals. The Up key, the Down key and one click on each of the two arrows
// make four, while the two calls of setText add none. The box is read-only, as the editors' payout
// boxes are, so its number changes by steps or by the program.
TEST(UpDownWidget, StepsItsBoxByArrowsAndKeysAndSignalsOnlyTheUsersSteps) {
  QWidget window;
  auto* box = new QLineEdit(&window);
  box->setReadOnly(true);
  auto* upDown = new UpDown(&window);
  upDown->SetBuddy(box);
  upDown->SetRange(1, 100);
  int steps = 0;
  QObject::connect(upDown, &UpDown::Stepped, [&steps] { ++steps; });

  box->setText("");  // the program's text: no signal
  EXPECT_EQ(steps, 0);
  // An empty box counts as just below the range 1 to 100, so one step up gives 1, and the step
  // down that follows wraps from 1 to 100.
  QTest::keyClick(box, Qt::Key_Up);
  EXPECT_EQ(box->text(), "1");
  QTest::keyClick(box, Qt::Key_Down);
  EXPECT_EQ(box->text(), "100");
  QTest::keyClicks(box, "7");  // no typing
  EXPECT_EQ(box->text(), "100");
  const QList<QToolButton*> arrows = upDown->findChildren<QToolButton*>();
  ASSERT_EQ(arrows.size(), 2);
  for (QToolButton* arrow : arrows) {
    // Clicking an arrow must not take the focus from the box, or the Up and Down keys would stop
    // reaching it.
    EXPECT_EQ(arrow->focusPolicy(), Qt::NoFocus);
    arrow->click();  // up wraps to 1, down back to 100
  }
  EXPECT_EQ(box->text(), "100");
  EXPECT_EQ(steps, 4);
  box->setText("250");  // a stored value outside the range stays until stepped
  EXPECT_EQ(box->text(), "250");
  EXPECT_EQ(steps, 4);
}

// GoogleTest builds a new fixture for each test, so each one has its own main window and its own
// list of message boxes. A check for exactly one box therefore counts boxes raised by that test.
class SimulationSettings : public SetupEditorFixture {};

TEST_F(SimulationSettings, TheSettingsCommandsAreEnabledWithTheirButtons) {
  for (MainCommand command : {kCmdSimulationSetup, kCmdCrapsSetup, kCmdTableSpots})
    EXPECT_TRUE(main.commands.Action(command)->isEnabled()) << command;
  Ui::ID_WinStart& controls = main.window.Controls();
  EXPECT_TRUE(controls.cb_Sim->isEnabled());
  EXPECT_TRUE(controls.cb_Craps->isEnabled());
  EXPECT_TRUE(controls.cb_Table->isEnabled());
}

// The lambda first checks the shipped values, then changes each field to something different, so
// that a field OK failed to store would show. The checks after OpenFromMenu rely on the dialog
// having closed by then.
TEST_F(SimulationSettings, OkStoresEveryFieldThroughSaveAndReload) {
  OpenFromMenu<WinSettingsSim>(kCmdSimulationSetup, [](WinSettingsSim& dialog) {
    Ui::ID_WinSettingsSim& c = dialog.Controls();
    // The shipped settings.
    EXPECT_EQ(c.textb_NumRounds->text(), "1000");
    EXPECT_EQ(c.combo_RoundsType->currentIndex(), 0);
    EXPECT_EQ(c.combo_Debug->currentIndex(), 0);
    EXPECT_EQ(c.textb_OutputFile->text(), "rvsim.txt");
    EXPECT_EQ(c.combo_Overwrite->currentIndex(), 0);
    EXPECT_EQ(c.combo_OutputType->currentIndex(), 0);
    EXPECT_EQ(c.textb_RandomSeed->text(), "12345");
    EXPECT_TRUE(c.optb_RandomGenSeed->isChecked());

    // The box holds thousands: 2147484 stands for 2147484000 rounds, which is 353 more than a
    // signed 32-bit number can hold. The multiplication has to be done in 64 bits.
    Retype(c.textb_NumRounds, "2147484");  // beyond a 32-bit product
    c.combo_RoundsType->setCurrentIndex(2);
    c.combo_Debug->setCurrentIndex(1);
    Retype(c.textb_OutputFile, "weekly.html");
    c.combo_Overwrite->setCurrentIndex(1);
    c.combo_OutputType->setCurrentIndex(1);
    Retype(c.textb_RandomSeed, "70000");
    QTest::keyClicks(c.textb_RandomSeed, "x");  // digits only
    // Choosing a random seed for each run does not discard the typed seed; both are stored and
    // both are checked below.
    c.optb_RandomGenRandom->setChecked(true);
    QTest::mouseClick(c.cb_OK, Qt::LeftButton);
  });
  // Runs once after OK and once after the reload. It calls Sim() each time instead of keeping a
  // reference, since loading a file gives the session a new simulation.
  const auto expectStored = [this] {
    const SimSetup& setup = Sim();
    EXPECT_EQ(setup.num_rounds, 2147484000);
    EXPECT_EQ(setup.rounds_type, ROUNDS_BETS);
    EXPECT_EQ(setup.debug_output, DEBUG_FIRST_10000);
    EXPECT_EQ(setup.output_type, OUTPUT_HTML);
    // The seed keeps its low 16 bits: 70000 - 65536 = 4464. The letter typed after the digits left
    // the number as it was.
    EXPECT_EQ(setup.random_seed, 4464);
    EXPECT_EQ(setup.random_sim, 1);
    EXPECT_EQ(main.session.Options().outputFile, "weekly.html");
    EXPECT_TRUE(main.session.Options().replaceFile);
  };
  expectStored();
  EXPECT_TRUE(main.session.SettingsModified());
  // All values were within range, so OK raised no message.
  EXPECT_TRUE(boxes.Boxes().empty());
  SaveAndReload();
  expectStored();

  // Reopened, the lists show the stored values.
  OpenFromMenu<WinSettingsSim>(kCmdSimulationSetup, [](WinSettingsSim& dialog) {
    Ui::ID_WinSettingsSim& c = dialog.Controls();
    EXPECT_EQ(c.textb_NumRounds->text(), "2147484");
    EXPECT_EQ(c.combo_RoundsType->currentIndex(), 2);
    EXPECT_EQ(c.combo_Debug->currentIndex(), 1);
    EXPECT_EQ(c.combo_OutputType->currentIndex(), 1);
    EXPECT_EQ(c.combo_Overwrite->currentIndex(), 1);
    EXPECT_TRUE(c.optb_RandomGenRandom->isChecked());
    // The box is filled from the stored seed, so it shows the reduced 4464 and not the 70000 that
    // was typed.
    EXPECT_EQ(c.textb_RandomSeed->text(), "4464");
    c.cb_Cancel->click();
  });
}

// Leaves the dialog once by the button and once by the Escape key, after changing fields that go
// to two places: the rounds and output type to the simulation, the file name and overwrite choice
// to the session options. Both must stay as shipped, and the session must not count as modified.
TEST_F(SimulationSettings, CancelAndEscStoreNothing) {
  for (bool escape : {false, true}) {
    OpenFromMenu<WinSettingsSim>(kCmdSimulationSetup, [escape](WinSettingsSim& dialog) {
      Ui::ID_WinSettingsSim& c = dialog.Controls();
      Retype(c.textb_NumRounds, "5");
      c.combo_OutputType->setCurrentIndex(1);
      Retype(c.textb_OutputFile, "other.txt");
      c.combo_Overwrite->setCurrentIndex(1);
      if (escape) {
        QTest::keyClick(&dialog, Qt::Key_Escape);
      } else {
        c.cb_Cancel->click();
      }
    });
    // The shipped 1000 thousand. Had the typed 5 been stored, this would be 5000.
    EXPECT_EQ(Sim().num_rounds, 1000000);
    EXPECT_EQ(Sim().output_type, OUTPUT_TEXT);
    EXPECT_EQ(main.session.Options().outputFile, "rvsim.txt");
    EXPECT_FALSE(main.session.Options().replaceFile);
    EXPECT_FALSE(main.session.SettingsModified());
  }
}

// The limit comes from 64-bit rounds: 9223372036854776 thousand is 193 more than the largest
// signed 64-bit number, 9223372036854775807, while 9223372036854775 thousand still fits with 807
// to spare.
TEST_F(SimulationSettings, RoundsThatDoNotFitAreRefusedWithTheLargestValue) {
  OpenFromMenu<WinSettingsSim>(kCmdSimulationSetup, [this](WinSettingsSim& dialog) {
    Ui::ID_WinSettingsSim& c = dialog.Controls();
    Retype(c.textb_NumRounds, "9223372036854776");
    c.cb_OK->click();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].title, "Number out of range");
    EXPECT_EQ(boxes.Boxes()[0].text,
              "The number of rounds (in thousands) must be a whole number from 1 to 9223372036854775.");
    EXPECT_TRUE(dialog.isVisible());  // the user can mend the number
    Retype(c.textb_NumRounds, "9223372036854775");
    c.cb_OK->click();
  });
  // The second OK in the same dialog stores the corrected number, so a refusal does not block
  // later attempts.
  EXPECT_EQ(Sim().num_rounds, 9223372036854775000);
}

// An empty box would store 0 rounds, which no run plays.
TEST_F(SimulationSettings, AnEmptyRoundsBoxIsRefused) {
  // Taken before the dialog opens, so that the last check compares with whatever was stored and
  // not with a fixed number.
  const int64_t before = Sim().num_rounds;
  OpenFromMenu<WinSettingsSim>(kCmdSimulationSetup, [this](WinSettingsSim& dialog) {
    Ui::ID_WinSettingsSim& c = dialog.Controls();
    Retype(c.textb_NumRounds, "");
    c.cb_OK->click();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text,
              "The number of rounds (in thousands) must be a whole number from 1 to 9223372036854775.");
    EXPECT_TRUE(dialog.isVisible());
    c.cb_Cancel->click();
  });
  EXPECT_EQ(Sim().num_rounds, before);
}

// OUTPUT_NONE has no entry in the list, so the list is left unselected at -1 and Qt shows the
// placeholder text instead. OK with nothing selected must keep the stored value and not write -1
// or the first item.
TEST_F(SimulationSettings, AnOutputTypeWithoutItemIsShownAndKept) {
  Sim().output_type = OUTPUT_NONE;
  OpenFromMenu<WinSettingsSim>(kCmdSimulationSetup, [](WinSettingsSim& dialog) {
    QComboBox* list = dialog.Controls().combo_OutputType;
    EXPECT_EQ(list->currentIndex(), -1);
    EXPECT_EQ(list->placeholderText(), "No report file (kept)");
    dialog.Controls().cb_OK->click();
  });
  EXPECT_EQ(Sim().output_type, OUTPUT_NONE);
}

TEST_F(SimulationSettings, BrowseStartsWhereTheReportIsWrittenAndFillsTheBox) {
  // The answers are used in order: the first file dialog is cancelled, the second returns a path.
  // Two clicks on Browse use up both.
  ScriptedFileDialogs files({std::nullopt, QStringLiteral("/tmp/reports/chosen.html")});
  OpenFromMenu<WinSettingsSim>(kCmdSimulationSetup, [](WinSettingsSim& dialog) {
    Ui::ID_WinSettingsSim& c = dialog.Controls();
    c.cb_Browse->click();  // cancelled
    EXPECT_EQ(c.textb_OutputFile->text(), "rvsim.txt");
    c.cb_Browse->click();
    EXPECT_EQ(c.textb_OutputFile->text(), "/tmp/reports/chosen.html");
    c.cb_Cancel->click();
  });
  // Both clicks must have asked for a file, the cancelled one too.
  ASSERT_EQ(files.Requests().size(), 2u);
  const FileDialogRequest& request = files.Requests()[0];
  EXPECT_EQ(request.title, "Simulation result file");
  EXPECT_EQ(request.mode, FileDialogRequest::Mode::Choose);
  // The box held the bare name rvsim.txt, so the dialog starts at that name inside the user data
  // folder, where a report with a bare name is written.
  EXPECT_EQ(request.startPath.toStdString(), (GetUserDataFolder() / "rvsim.txt").string());
  EXPECT_EQ(request.filters, QStringList({"Text report (.txt) (*.txt)", "HTML report (.html) (*.html)",
                                          "All files (*.*)"}));
  EXPECT_EQ(main.session.Options().outputFile, "rvsim.txt");  // nothing stored before OK
}

class CrapsSettings : public SetupEditorFixture {};

// The shipped rules are checked first because the steps below start from them: odds 1 and two
// steps up give 3, rounding 1 and one step give 2, the vig goes from 5 down to 4 and the leeway
// from 1 up to 2.
TEST_F(CrapsSettings, ShowsTheRulesAndOkStoresEveryFieldThroughSaveAndReload) {
  OpenFromMenu<WinSettingsCraps>(kCmdCrapsSetup, [](WinSettingsCraps& dialog) {
    Ui::ID_WinSettingsCraps& c = dialog.Controls();
    EXPECT_EQ(c.textb_MinBet->text(), "30");
    EXPECT_EQ(c.textb_MaxBet->text(), "");
    EXPECT_TRUE(c.checkbox_NoMax->isChecked());
    EXPECT_EQ(c.textb_OddsAllowed->text(), "1");
    EXPECT_TRUE(c.checkbox_OddsOverMax->isChecked());
    EXPECT_EQ(c.combo_RoundOdds->currentIndex(), 2);
    EXPECT_EQ(c.textb_RoundOdds->text(), "1");
    EXPECT_EQ(c.textb_Vig->text(), "5");
    EXPECT_TRUE(c.checkbox_VigOnBuy->isChecked());
    EXPECT_EQ(c.textb_VigLeeway->text(), "1");
    EXPECT_EQ(c.combo_VigIncrement->currentIndex(), 0);

    Retype(c.textb_MinBet, "15");
    // The box starts empty, so the keys alone make 2000. They must also clear the no-limit box,
    // because a set box would store -1 instead of the typed maximum.
    QTest::keyClicks(c.textb_MaxBet, "2000");
    EXPECT_FALSE(c.checkbox_NoMax->isChecked());  // typing means a maximum
    // The up-down boxes take no typing; their arrows and keys step them.
    QTest::keyClicks(c.textb_OddsAllowed, "9");
    EXPECT_EQ(c.textb_OddsAllowed->text(), "1");
    QTest::keyClick(c.textb_OddsAllowed, Qt::Key_Up);
    QTest::keyClick(c.textb_OddsAllowed, Qt::Key_Up);
    c.checkbox_OddsOverMax->setChecked(false);
    c.updown_RoundOdds->StepBy(1);
    QTest::keyClick(c.textb_Vig, Qt::Key_Down);
    c.checkbox_VigOnBuy->setChecked(false);
    c.updown_VigLeeway->StepBy(1);
    // The second list item is stored as 0 in vig_in_dollars, so the list position is not the
    // stored number.
    c.combo_VigIncrement->setCurrentIndex(1);
    c.cb_OK->click();
  });
  const auto expectStored = [this] {
    const TableRules& rules = Sim().tableRules;
    EXPECT_EQ(rules.table_min, 15);
    EXPECT_EQ(rules.table_max, 2000);
    EXPECT_EQ(rules.odds_allowed, 3);
    EXPECT_EQ(rules.odds_over_max, 0);
    EXPECT_EQ(rules.round_odds, 2);
    EXPECT_EQ(rules.vig_percent, 4);
    EXPECT_EQ(rules.vig_on_buy, 0);
    EXPECT_EQ(rules.vig_leeway, 2);
    EXPECT_EQ(rules.vig_in_dollars, 0);
  };
  expectStored();
  EXPECT_TRUE(main.session.SettingsModified());
  SaveAndReload();
  expectStored();
}

// Opens the dialog four times, each time on the rules the previous OK stored. The rounding list
// maps to one number: item 0 stores -1, item 1 stores 0, and item 2 stores the amount in the box.
TEST_F(CrapsSettings, RoundingChoicesAndTheNoLimitBox) {
  OpenFromMenu<WinSettingsCraps>(kCmdCrapsSetup, [](WinSettingsCraps& dialog) {
    Ui::ID_WinSettingsCraps& c = dialog.Controls();
    // setText does not emit textEdited, so the no-limit box stays set, and OK stores -1 and not
    // 700.
    c.textb_MaxBet->setText("700");  // a text set without typing leaves the box
    EXPECT_TRUE(c.checkbox_NoMax->isChecked());
    c.combo_RoundOdds->setCurrentIndex(0);
    c.cb_OK->click();
  });
  EXPECT_EQ(Sim().tableRules.table_max, -1);
  EXPECT_EQ(Sim().tableRules.round_odds, -1);
  OpenFromMenu<WinSettingsCraps>(kCmdCrapsSetup, [](WinSettingsCraps& dialog) {
    Ui::ID_WinSettingsCraps& c = dialog.Controls();
    EXPECT_EQ(c.combo_RoundOdds->currentIndex(), 0);
    // The amount belongs to item 2, so with a stored -1 the box is empty.
    EXPECT_EQ(c.textb_RoundOdds->text(), "");
    c.combo_RoundOdds->setCurrentIndex(1);
    c.cb_OK->click();
  });
  EXPECT_EQ(Sim().tableRules.round_odds, 0);
  // "up to the nearest" with an empty amount stores 0; a step from the empty box starts at 1.
  OpenFromMenu<WinSettingsCraps>(kCmdCrapsSetup, [](WinSettingsCraps& dialog) {
    Ui::ID_WinSettingsCraps& c = dialog.Controls();
    c.combo_RoundOdds->setCurrentIndex(2);
    // The stored 0 is no amount either, so choosing item 2 does not fill the box.
    EXPECT_EQ(c.textb_RoundOdds->text(), "");
    c.cb_OK->click();
  });
  EXPECT_EQ(Sim().tableRules.round_odds, 0);
  OpenFromMenu<WinSettingsCraps>(kCmdCrapsSetup, [](WinSettingsCraps& dialog) {
    Ui::ID_WinSettingsCraps& c = dialog.Controls();
    c.combo_RoundOdds->setCurrentIndex(2);
    c.updown_RoundOdds->StepBy(1);
    EXPECT_EQ(c.textb_RoundOdds->text(), "1");
    // The odds wrap at their ends: 0 down to 200.
    c.textb_OddsAllowed->setText("0");
    // The range of the odds starts at 0, unlike the payout boxes, so 0 is a proper value here and
    // the wrap happens one step below it.
    c.updown_OddsAllowed->StepBy(-1);
    EXPECT_EQ(c.textb_OddsAllowed->text(), "200");
    c.cb_OK->click();
  });
  EXPECT_EQ(Sim().tableRules.round_odds, 1);
  EXPECT_EQ(Sim().tableRules.odds_allowed, 200);
}

// Every run refuses a table minimum of $0.
TEST_F(CrapsSettings, ATableMinimumOfZeroIsRefused) {
  const int32_t before = Sim().tableRules.table_min;
  OpenFromMenu<WinSettingsCraps>(kCmdCrapsSetup, [this](WinSettingsCraps& dialog) {
    Ui::ID_WinSettingsCraps& c = dialog.Controls();
    c.textb_MinBet->clear();
    QTest::keyClicks(c.textb_MinBet, "0");
    c.cb_OK->click();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "The minimum table bet must be a whole number from 1 to 2147483647.");
    EXPECT_TRUE(dialog.isVisible());
    c.cb_Cancel->click();
  });
  EXPECT_EQ(Sim().tableRules.table_min, before);
}

TEST_F(CrapsSettings, ATableLimitBeyond32BitsIsRefused) {
  // Typing clears the no-limit box, and so the maximum gets checked. The typed number is one more
  // than the largest signed 32-bit value, 2147483647.
  OpenFromMenu<WinSettingsCraps>(kCmdCrapsSetup, [this](WinSettingsCraps& dialog) {
    Ui::ID_WinSettingsCraps& c = dialog.Controls();
    QTest::keyClicks(c.textb_MaxBet, "2147483648");
    c.cb_OK->click();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].title, "Number out of range");
    EXPECT_EQ(boxes.Boxes()[0].text, "The maximum table bet must be a whole number from 0 to 2147483647.");
    EXPECT_TRUE(dialog.isVisible());
    c.cb_Cancel->click();
  });
  // -1 is the stored form of no maximum, as shipped; the refused number must not have replaced it.
  EXPECT_EQ(Sim().tableRules.table_max, -1);
}

// The first opening cancels after Default, the second confirms. Default fills the boxes alone; the
// rules change when OK stores them.
TEST_F(CrapsSettings, DefaultsShowTheEngineRulesAndStoreOnlyOnOk) {
  const TableRules before = Sim().tableRules;
  const TableRules defaults = DefaultTableRules();
  OpenFromMenu<WinSettingsCraps>(kCmdCrapsSetup, [&defaults](WinSettingsCraps& dialog) {
    dialog.Controls().cb_Default->click();
    EXPECT_EQ(dialog.Controls().textb_MinBet->text(), QString::number(defaults.table_min));
    dialog.Controls().cb_Cancel->click();
  });
  // Compares the whole record, so that a change to a rule this dialog does not show would be
  // noticed as well.
  EXPECT_EQ(std::memcmp(&Sim().tableRules, &before, sizeof before), 0);
  // Set directly in the record, as the payouts belong to the bet odds dialog. The 9 must still be
  // there after Default and OK in this one.
  Sim().tableRules.place_68_odds_from = 9;
  OpenFromMenu<WinSettingsCraps>(kCmdCrapsSetup, [](WinSettingsCraps& dialog) {
    dialog.Controls().cb_Default->click();
    dialog.Controls().cb_OK->click();
  });
  const TableRules& rules = Sim().tableRules;
  EXPECT_EQ(rules.table_min, defaults.table_min);
  EXPECT_EQ(rules.table_max, defaults.table_max);
  EXPECT_EQ(rules.odds_allowed, defaults.odds_allowed);
  EXPECT_EQ(rules.round_odds, defaults.round_odds);
  EXPECT_EQ(rules.vig_percent, defaults.vig_percent);
  EXPECT_EQ(rules.vig_leeway, defaults.vig_leeway);
  EXPECT_EQ(rules.place_68_odds_from, 9);  // the payouts are not reset
}

// Steps the Place 6 and 8 "from" up by one and the hop pair values as asked.
void EditPayouts(WinOdds& odds, bool ok) {
  Ui::ID_WinOdds& c = odds.Controls();
  // Whoever opens the dialog for this helper must have 7 stored here, so the test below restores
  // the rules before each of its cases.
  EXPECT_EQ(c.textb_Place68From->text(), "7");
  QTest::keyClick(c.textb_Place68From, Qt::Key_Up);
  c.textb_HopPairTo->setText("100");
  // Starts at 100, the top of the range, so that one step shows the wrap in a real dialog.
  c.updown_HopPairTo->StepBy(1);  // wraps to 1
  c.updown_HopNonpairFrom->StepBy(1);
  (ok ? c.cb_OK : c.cb_Cancel)->click();
}

// The bet odds dialog stores its payouts in the simulation as soon as its own OK is clicked, while
// the craps dialog is still open. Leaving the craps dialog by anything but OK must therefore put
// the old payouts back. Each case is one way out and whether the payouts survive it.
TEST_F(CrapsSettings, PayoutsConfirmedInBetOddsAreKeptByOkAndUndoneByCancel) {
  const TableRules before = Sim().tableRules;
  struct Case {
    std::function<void(WinSettingsCraps&)> leave;
    bool kept;
  };
  const Case cases[] = {
      {[](WinSettingsCraps& d) { d.Controls().cb_OK->click(); }, true},
      {[](WinSettingsCraps& d) { d.Controls().cb_Cancel->click(); }, false},
      {[](WinSettingsCraps& d) { QTest::keyClick(&d, Qt::Key_Escape); }, false},
      {[](WinSettingsCraps& d) { d.close(); }, false},  // the window frame
  };
  for (const Case& c : cases) {
    // Each case starts from the same rules; otherwise the 8 kept by the first case would be the
    // starting value of the next.
    Sim().tableRules = before;
    OpenFromMenu<WinSettingsCraps>(kCmdCrapsSetup, [this, &c](WinSettingsCraps& dialog) {
      WhenShown<WinOdds>([](WinOdds& odds) { EditPayouts(odds, true); });
      dialog.Controls().cb_Odds->click();
      // Stored at once by the bet odds dialog's OK.
      EXPECT_EQ(Sim().tableRules.place_68_odds_from, 8);
      c.leave(dialog);
    });
    const TableRules& rules = Sim().tableRules;
    if (c.kept) {
      EXPECT_EQ(rules.place_68_odds_from, 8);
      EXPECT_EQ(rules.hop_pair_odds_to, 1);
      EXPECT_EQ(rules.hop_odds_from, before.hop_odds_from + 1);
      // OK also stored the craps dialog's own fields, which were not edited, so the minimum is the
      // same as before.
      EXPECT_EQ(rules.table_min, before.table_min);
    } else {
      // The undo must restore the full record and not just the three payouts that were edited.
      EXPECT_EQ(std::memcmp(&rules, &before, sizeof before), 0);
    }
  }
}

TEST_F(CrapsSettings, BetOddsCancelAndDefaults) {
  // A value of the test's own, so that the stored 3 can be told from the 4 that the cancelled step
  // would have left.
  Sim().tableRules.place_68_odds_from = 3;
  const TableRules defaults = DefaultTableRules();
  OpenFromMenu<WinSettingsCraps>(kCmdCrapsSetup, [this, &defaults](WinSettingsCraps& dialog) {
    WhenShown<WinOdds>([](WinOdds& odds) {
      odds.Controls().updown_Place68From->StepBy(1);
      odds.Controls().cb_Cancel->click();
    });
    dialog.Controls().cb_Odds->click();
    EXPECT_EQ(Sim().tableRules.place_68_odds_from, 3);
    WhenShown<WinOdds>([&defaults](WinOdds& odds) {
      // The boxes are filled from the stored rules at each opening, so the step cancelled before
      // does not show here.
      EXPECT_EQ(odds.Controls().textb_Place68From->text(), "3");
      odds.Controls().cb_Default->click();
      EXPECT_EQ(odds.Controls().textb_Place68From->text(), QString::number(defaults.place_68_odds_from));
      EXPECT_EQ(odds.Controls().textb_HopPairTo->text(), QString::number(defaults.hop_pair_odds_to));
      odds.Controls().cb_OK->click();
    });
    dialog.Controls().cb_Odds->click();
    // Without this OK the craps dialog would undo the payouts confirmed in the inner dialog.
    dialog.Controls().cb_OK->click();
  });
  EXPECT_EQ(Sim().tableRules.place_68_odds_from, defaults.place_68_odds_from);
  // The payout pairs with settings keys survive a save and reload.
  SaveAndReload();
  EXPECT_EQ(Sim().tableRules.place_68_odds_from, defaults.place_68_odds_from);
}

// Takes the dialog straight from the main window's children without opening it. The box and the
// up-down at the same index must belong together, because the payouts are shown and stored by
// index.
TEST_F(CrapsSettings, EveryPayoutBoxHasItsUpDownFrom1To100) {
  WinOdds& odds = Editor<WinSettingsCraps>().Odds();
  for (int i = 0; i < kPayoutValues; ++i) {
    EXPECT_EQ(odds.UpDowns()[i]->Buddy(), odds.Boxes()[i]) << i;
    EXPECT_EQ(odds.UpDowns()[i]->Minimum(), 1);
    EXPECT_EQ(odds.UpDowns()[i]->Maximum(), 100);
    EXPECT_TRUE(odds.Boxes()[i]->isReadOnly());
  }
}

class EditorHelp : public SetupEditorFixture {};

// Checks two ways to the help for each dialog: its Help button and its F1 shortcut. Both must lead
// to the same page and the same section within it.
TEST_F(EditorHelp, F1AndHelpButtonsReachTheirTopics) {
  WinSettingsSim& sim = Editor<WinSettingsSim>();
  WinSettingsCraps& craps = Editor<WinSettingsCraps>();
  WinSpots& spots = Editor<WinSpots>();
  struct Case {
    QDialog* dialog;
    QPushButton* help;
    const char* expected;
  };
  const Case cases[] = {
      {&sim, sim.Controls().cb_Help, "idh_settings_sim.htm#IDH_SETTINGS_SIM"},
      {&craps, craps.Controls().cb_Help, "idh_settings_craps.htm#IDH_SETTINGS_CRAPS"},
      {&craps.Odds(), craps.Odds().Controls().cb_Help, "idh_settings_craps.htm#IDH_SETTINGS_ODDS"},
      {&spots, spots.Controls().cb_Help, "idh_settings_table.htm#IDH_SETTINGS_TABLE"},
      {&spots.SpotEditor(), spots.SpotEditor().Controls().cb_Help, "idh_settings_table.htm#IDH_SPOT_EDIT"},
      {&spots.SpotEditor().WalkupEditor(), spots.SpotEditor().WalkupEditor().Controls().cb_Help,
       "idh_settings_table.htm#IDH_WALKUP_EDIT"},
  };
  const auto shown = [this] {
    // Compares the file name and the section, so the test does not depend on the folder the help
    // is installed in.
    const QUrl source = TheHelpWindow(&main.window).Browser().source();
    return (source.fileName() + "#" + source.fragment()).toStdString();
  };
  for (const Case& c : cases) {
    // Moves the help window to another topic before each way is tried, so that the expected page
    // cannot be left over from the step before.
    ShowHelpTopic(&main.window, 102);
    c.help->click();
    EXPECT_EQ(shown(), c.expected);
    ShowHelpTopic(&main.window, 102);
    QShortcut* f1 = nullptr;
    // Looks at the dialog's own shortcuts and not at those of dialogs nested in it, which may have
    // an F1 of their own leading to a different topic.
    for (QShortcut* shortcut : c.dialog->findChildren<QShortcut*>(QString(), Qt::FindDirectChildrenOnly))
      if (shortcut->key() == QKeySequence(Qt::Key_F1)) f1 = shortcut;
    ASSERT_NE(f1, nullptr) << c.expected;
    // Qt lets a shortcut answer a key when its window is active, and these dialogs are not open.
    // Emitting the signal runs the connected action directly.
    emit f1->activated();
    EXPECT_EQ(shown(), c.expected);
  }
}

}  // namespace
