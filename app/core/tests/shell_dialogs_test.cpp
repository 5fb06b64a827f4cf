/*
 * Tests the windows around the main one: the warning, the clearing of settings, the first-time
 * question, the getting-started window and the about box, and also the placing of a window beside
 * its owner. The modal ones return from their Open call only when closed, so a script registered
 * with WhenShown beforehand works their controls. The getting-started window stays open after
 * OpenWinFirstHelp has returned, and the test works it directly. Answers come back as a return
 * value, through a pointer or as flags in RolvaneOptions, and a few tests start the whole main
 * window to see these parts work together.
 */
#include "dialogs/win_about.h"
#include "dialogs/win_clear_settings.h"
#include "dialogs/win_first_help.h"
#include "dialogs/win_first_time.h"
#include "dialogs/win_warning.h"

#include "dialog_script.h"
#include "shell_test_support.h"
#include "shown_texts.h"

#include <rolvane_version.h>
#include <settings/rolvane_options.h>

#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace rolvane;
using namespace rolvane::testing;

namespace {

const QString kDetail = QStringLiteral("Pro 1 passes above the rolls");

TEST(OpenWinWarning, TurnedOffWarningAnswersTrueWithoutAWindow) {
  DialogsDrivenByTest driven;
  RolvaneOptions options;
  options.warnProTest = false;
  WinWarning dialog;
  // Fires inside the dialog's loop if one runs, else right after.
  bool fired = false;
  bool shown = false;
  QTimer::singleShot(0, &dialog, [&] {
    fired = true;
    shown = dialog.isVisible();
    // Ends a dialog that has opened against expectation; without this the call below would wait
    // for an answer that nobody gives.
    dialog.reject();
  });
  EXPECT_TRUE(OpenWinWarning(dialog, nullptr, kWarnProTest, kDetail, options));
  // Without this wait, shown could still be false merely because the timer had not fired yet.
  EXPECT_TRUE(QTest::qWaitFor([&] { return fired; }, 5000));
  EXPECT_FALSE(shown);
}

TEST(OpenWinWarning, OkAndCancelWithTheBoxTicked) {
  struct Case {
    const char* button;
    bool result;
    bool flagAfter;
  };
  // The box is ticked in both cases. OK turns the warning off for the future, while Cancel drops
  // the tick and leaves the flag on.
  for (const Case c : {Case{"cb_OK", true, false}, Case{"cb_Cancel", false, true}}) {
    DialogsDrivenByTest driven;
    // Left at the defaults, in which this warning is on: the dialog has to appear, and the Cancel
    // case expects the flag to be still true.
    RolvaneOptions options;
    WinWarning dialog;
    QString heading;
    QString detail;
    WhenShown<WinWarning>([&, c](WinWarning& open) {
      heading = open.Controls().label_Warning->text();
      detail = open.Controls().textb_Warning->toPlainText();
      EXPECT_FALSE(open.Controls().checkbox_NoWarn->isChecked());
      open.Controls().checkbox_NoWarn->setChecked(true);
      // The button is looked up by its object name, so one script can serve both cases.
      QTest::mouseClick(open.findChild<QPushButton*>(c.button), Qt::LeftButton);
    });
    EXPECT_EQ(OpenWinWarning(dialog, nullptr, kWarnProTest, kDetail, options), c.result) << c.button;
    EXPECT_EQ(options.warnProTest, c.flagAfter) << c.button;
    EXPECT_TRUE(heading.startsWith("There are problems with the Pro Test options you have entered."));
    EXPECT_EQ(detail, kDetail);
  }
}

TEST(OpenWinClearSettings, OkStoresTheCheckBoxAndCancelRefuses) {
  struct Case {
    bool tick;
    const char* button;
    bool result;
    bool reset;
    bool withReference;
  };
  const Case cases[] = {
      {true, "cb_OK", true, true, true},
      {false, "cb_OK", true, false, true},
      {true, "cb_Cancel", false, false, true},
      {true, "cb_OK", true, false, false},  // no reference: still true
  };
  for (const Case& c : cases) {
    DialogsDrivenByTest driven;
    WinClearSettings dialog;
    WhenShown<WinClearSettings>([c](WinClearSettings& open) {
      open.Controls().checkbox_Warnings->setChecked(c.tick);
      QTest::mouseClick(open.findChild<QPushButton*>(c.button), Qt::LeftButton);
    });
    // Starts as false, so true can only have been written through the pointer. In the case without
    // a reference it simply stays false.
    bool reset = false;
    EXPECT_EQ(OpenWinClearSettings(dialog, nullptr, c.withReference ? &reset : nullptr), c.result) << c.button;
    EXPECT_EQ(reset, c.reset);
  }
}

TEST(ClearSettingsCommand, ResetsTheWarningsWhenAsked) {
  ScriptedMessageBoxes boxes;
  StartedMainWindow main;
  RolvaneOptions& options = main.session.Options();
  // All four warnings start turned off, so each one found on afterwards was turned on by the
  // command.
  options.warnProTest = options.warnFirstHelp = options.warnWizard = options.warnFirstTime = false;
  WhenShown<WinClearSettings>([](WinClearSettings& open) {
    open.Controls().checkbox_Warnings->setChecked(true);
    open.Controls().cb_OK->click();
  });
  main.commands.Trigger(kCmdClearSettings);
  EXPECT_TRUE(options.warnProTest && options.warnFirstHelp && options.warnWizard && options.warnFirstTime);
  EXPECT_EQ(main.session.CurrentSimSetup()->shooterCount, 0);
}

TEST(OpenWinFirstTime, ContinueAnswersTheSelectedOptionAndTheCloseBoxTheHelp) {
  struct Case {
    const char* option;
    int32_t choice;
  };
  const Case cases[] = {{"optb_Help", kFirstTimeHelp},
                        {"optb_SimulationWizard", kFirstTimeSetupWizard},
                        {"optb_ProTestWizard", kFirstTimeProTestWizard},
                        {"optb_Run", kFirstTimeJustRun}};
  for (const Case& c : cases) {
    for (const char* way : {"Continue", "Esc"}) {
      DialogsDrivenByTest driven;
      WinFirstTime dialog;
      WhenShown<WinFirstTime>([c, way](WinFirstTime& open) {
        // Help is selected in each new dialog, so the option set next is a real change in three of
        // the four cases.
        EXPECT_TRUE(open.Controls().optb_Help->isChecked());
        open.findChild<QRadioButton*>(c.option)->setChecked(true);
        // way is a plain character pointer; going through QString compares the text and not the
        // address.
        if (QString(way) == "Esc") {
          QTest::keyClick(&open, Qt::Key_Escape);
        } else {
          QTest::mouseClick(open.Controls().cb_Close, Qt::LeftButton);
        }
      });
      EXPECT_EQ(OpenWinFirstTime(dialog, nullptr), c.choice) << c.option << " " << way;
    }
  }
  DialogsDrivenByTest driven;
  WinFirstTime dialog;
  WhenShown<WinFirstTime>([](WinFirstTime& open) {
    // Another option than Help is selected first, so the answer Help can only come from the way
    // the window was closed.
    open.Controls().optb_Run->setChecked(true);
    open.close();
  });
  EXPECT_EQ(OpenWinFirstTime(dialog, nullptr), kFirstTimeHelp);
}

TEST(WinFirstHelp, CheckBoxShowsAndStoresTheStartupFlagWhicheverWayItCloses) {
  for (bool startFlag : {true, false}) {
    for (const char* way : {"Close", "Esc", "CloseBox"}) {
      RolvaneOptions options;
      options.warnFirstHelp = startFlag;
      WinFirstHelp window(options);
      OpenWinFirstHelp(window, nullptr, false);
      ASSERT_TRUE(window.isVisible());
      // The box is the flag turned round: ticked means the window need not come at startup. With
      // the flag true the box opens empty, the next step ticks it, and the flag ends as false.
      EXPECT_EQ(window.Controls().checkbox_Done->isChecked(), !startFlag);
      window.Controls().checkbox_Done->setChecked(startFlag);  // flip it
      if (QString(way) == "Close") {
        window.Controls().cb_Close->click();
      } else if (QString(way) == "Esc") {
        QTest::keyClick(&window, Qt::Key_Escape);
      } else {
        window.close();
      }
      EXPECT_FALSE(window.isVisible()) << way;
      EXPECT_EQ(options.warnFirstHelp, !startFlag) << way;
    }
  }
}

TEST(WinFirstHelp, AnswerGivenWhileOpenIsSavedWhenTheProgramEndsWithTheWindowOpen) {
  TestProgramFolder folder;
  MessageBoxRecorder boxes;
  {
    // This block is one whole run of the program. Its end destroys the window and with it shuts
    // the program down, before the second window starts.
    WinStart window;
    MainWindowCommands& commands = InstallMainWindowCommands(window);
    window.StartUp("", folder.ExecutablePath());
    // Set to true, so that the false read by the second window must have been saved by the first.
    window.CurrentSession().Options().warnFirstHelp = true;
    OpenWinFirstHelp(commands.FirstHelp(), &window, false);
    // Only the box changes here. The window is never closed by hand, so the shutdown itself has to
    // carry the answer into the options before they are saved.
    commands.FirstHelp().Controls().checkbox_Done->setChecked(true);
    ASSERT_TRUE(commands.FirstHelp().isVisible());
  }  // the shutdown saves the default file with the getting-started window still open
  WinStart window;
  // The same executable path leads the second start to the same program folder, and so to the file
  // that the first one saved.
  window.StartUp("", folder.ExecutablePath());
  EXPECT_FALSE(window.CurrentSession().Options().warnFirstHelp);
}

TEST(WinFirstHelp, SecondOpenLeavesTheOpenWindowWhereItIs) {
  RolvaneOptions options;
  QWidget owner;
  owner.setGeometry(100, 100, 300, 200);
  owner.show();
  WinFirstHelp window(options, &owner);
  OpenWinFirstHelp(window, &owner, false);
  const QPoint first = window.pos();
  // The owner's position is noted as well, because placing a window beside its owner can move
  // both.
  const QPoint ownerFirst = owner.pos();
  OpenWinFirstHelp(window, &owner, true);
  EXPECT_EQ(window.pos(), first);
  EXPECT_EQ(owner.pos(), ownerFirst);
}

TEST(PlaceBesideOwner, MovesTheOwnerLeftOnlyWhenBothDoNotFitAndKeepsBothOnTheScreen) {
  struct Case {
    QRect owner;
    QSize size;
    QRect screen;
    QPoint ownerAfter;
    QPoint window;
  };
  const QRect first(0, 0, 1280, 1024);
  const QRect second(1280, 0, 1920, 1080);  // a second screen right of the first
  // In the second case the owner ends at 1200 and the window would end at 1500, which is 220
  // beyond 1280, so the owner moves from 800 to 580. In the third the owner is at the left edge
  // already, so the window goes back to 1280 - 600 = 680 and covers part of it. In the fourth 900
  // + 400 is 276 below the screen, which lifts the window to 624.
  const Case cases[] = {
      {{100, 50, 400, 300}, {300, 200}, first, {100, 50}, {500, 50}},      // fits
      {{800, 50, 400, 300}, {300, 200}, first, {580, 50}, {980, 50}},      // moves left by the overflow
      {{0, 10, 900, 300}, {600, 200}, first, {0, 10}, {680, 10}},          // too narrow: the window covers the owner
      {{100, 900, 400, 100}, {300, 400}, first, {100, 900}, {500, 624}},   // too low: the window moves up
      {{1400, 100, 400, 300}, {300, 200}, second, {1400, 100}, {1800, 100}},  // on the second screen
      {{2900, 100, 400, 300}, {300, 200}, second, {2500, 100}, {2900, 100}},
  };
  for (const Case& c : cases) {
    const BesidePlacement placement = PlaceBesideOwner(c.owner, c.size, c.screen);
    EXPECT_EQ(placement.ownerPosition, c.ownerAfter);
    EXPECT_EQ(placement.windowPosition, c.window);
    // Whatever happens to the owner, the whole window has to lie on the screen.
    EXPECT_TRUE(c.screen.contains(QRect(placement.windowPosition, c.size)));
  }
}

TEST(KeptOnScreen, MovesAFrameInsideTheAreaAsLittleAsPossible) {
  // The area reaches from 1280 to 3200 across and from 0 to 1040 down.
  const QRect area(1280, 0, 1920, 1040);
  EXPECT_EQ(KeptOnScreen(QRect(1300, 10, 400, 300), area), QPoint(1300, 10));
  EXPECT_EQ(KeptOnScreen(QRect(1100, -50, 400, 300), area), QPoint(1280, 0));
  // Too far right and too low: 3200 - 400 gives 2800, and 1040 - 300 gives 740.
  EXPECT_EQ(KeptOnScreen(QRect(3100, 900, 400, 300), area), QPoint(2800, 740));
  // Larger than the area in both directions, so it cannot fit; the top left corner is the part
  // that is kept in view.
  EXPECT_EQ(KeptOnScreen(QRect(3100, 900, 2400, 1300), area), QPoint(1280, 0));
}

TEST(WinAbout, ShowsTheVersionAndTheBuildsAddresses) {
  WinAbout about;
  // The number is written out here and has to be changed together with the program's version.
  EXPECT_EQ(about.Controls().label_Version->text(), "Version 1.83");
  EXPECT_EQ(about.Controls().label_3->text(), QString::fromLatin1(kProductWebAddress));
  EXPECT_EQ(about.Controls().label_4->text(), QString::fromLatin1(kProductEmailAddress));
  // Placeholders stay under the reserved example domains.
  for (const char* address : {kProductWebAddress, kProductEmailAddress, kDocumentationAddress}) {
    const QString text = QString::fromLatin1(address);
    EXPECT_TRUE(text.contains("example.com") || text.contains("example.org")) << address;
  }
}

// The program runs on Linux: its first windows say so, and name nothing of
// another system.
TEST(ShellDialogTexts, SpeakOfThisPlatform) {
  WinAbout about;
  WinFirstTime firstTime;
  // The element type is spelt out because the two addresses have different pointer types, from
  // which no common one could be deduced.
  for (const QWidget* window : std::initializer_list<const QWidget*>{&about, &firstTime}) {
    const QStringList texts = ShownTexts(*window);
    EXPECT_TRUE(texts.contains("Rolvane for Linux")) << window->objectName().toStdString();
    // An empty answer means that none of the words was found; otherwise the failure message shows
    // the word.
    EXPECT_EQ(FirstWordIn(texts, {"Windows", "Excel", "Start menu", ".dll"}), QString())
        << window->objectName().toStdString();
  }
}

TEST(FirstActivation, AnswerJustRunShowsTheFirstHelpOnceAndNoWizard) {
  ScriptedMessageBoxes boxes;
  StartedMainWindow main;
  RolvaneOptions& options = main.session.Options();
  // All three are on, so the first help and the wizard both have reason to appear, and only the
  // answer given decides between them.
  options.warnFirstTime = options.warnFirstHelp = options.warnWizard = true;
  int wizards = 0;
  // Takes the place of the wizard and only counts its calls.
  main.commands.Provide(kCmdSetupWizard, [&wizards] { return ++wizards > 0; });
  WhenShown<WinFirstTime>([](WinFirstTime& open) {
    open.Controls().optb_Run->setChecked(true);
    open.Controls().cb_Close->click();
  });
  // The first showing brings up the question, so the script that answers it is registered before
  // this.
  main.window.show();
  // The first help comes up from the event loop some time after show(), hence the wait.
  EXPECT_TRUE(QTest::qWaitFor([&] { return main.commands.FirstHelp().isVisible(); }, 5000));
  EXPECT_EQ(wizards, 0);
  EXPECT_FALSE(options.warnFirstTime);
  // The wizard's flag goes off too, although no wizard has run: the answer settles that offer as
  // well.
  EXPECT_FALSE(options.warnWizard);
  main.commands.FirstHelp().close();
}

}  // namespace
