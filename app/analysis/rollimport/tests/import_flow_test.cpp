// The roll import's flows through its dialogs, with a started main window,
// a Windows Tossbook install folder and a handheld-sync folder of the
// test's own, and the user's answers given by the test.
#include "rollimport/win_import_shooter.h"

#include "dialog_script.h"
#include "handheld_sync_fixture.h"
#include "shell_test_support.h"
#include "tossbook_files.h"

#include "help/help_window.h"
#include "shell/tossbook.h"

#include <QSettings>
#include <QShortcut>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <functional>

namespace fs = std::filesystem;
using namespace rolvane;
using namespace rolvane::testing;

namespace {

// Each set gives the shooter's index, whether it is included, its dice and its notes. The first
// set holds 4 rolls: 2-5, 3-3 and 4-4 count for Pro 1, the two pairs for Pro 2, the 2-5 for Pro 3,
// and 6-1 for none, hence the 4, 3, 2, 1 the tests expect. Were the excluded 3-4 counted, the
// result would be 5, 4, 2, 2.
const std::vector<HandheldRollSet> kHanaSets = {{0, 1, {{2, 5}, {3, 3}, {4, 4}, {6, 1}}, "first"},
                                                {0, 0, {{3, 4}}, "not included"}};

// Holds a started main window and the two possible sources of an import, neither of them installed
// at first. A test installs the sources it needs, registers what to do in the dialogs and then
// calls Import. The handlers have to be registered first, because Import does not return until its
// dialogs are done.
class RollImport : public ::testing::Test {
 protected:
  RollImport() : sync(main.folder.Root() / "handheld") {}

  // With nullopt the folder and its setting exist but recorder.dat does not, which is a different
  // error from a Tossbook that is not installed. The settings object writes its value out when it
  // goes out of scope here, before the import reads it.
  void InstallWindowsTossbook(const std::optional<std::string>& recorderFile) {
    const fs::path install = main.folder.Root() / "Tossbook";
    fs::create_directories(install);
    if (recorderFile) std::ofstream(install / "recorder.dat", std::ios::binary) << *recorderFile;
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, kTossbookOrganisation, kTossbookApplication);
    settings.setValue(kTossbookInstallDirKey, QString::fromStdString(install.string()));
  }

  // A test that leaves this call out gets the import's answer to missing handheld libraries, error
  // box included.
  void InstallHandheldDesktop() { HandheldSync::PlaceStandIns(main.folder.Root()); }

  // Keeps what a chosen shooter brings, so that a test sees nothing written otherwise.
  bool Import(bool windows, bool handheld) {
    const std::optional<ImportedProTest> imported =
        ImportTossbookShooter(form, main.window.CurrentSession(), &main.window, windows, handheld);
    // An import without a result leaves the members at their starting values, which is what the
    // tests of cancelled and failed imports compare.
    if (!imported) return false;
    name = imported->name;
    rolls = imported->rolls;
    pro1 = imported->pro1Passes;
    pro2 = imported->pro2Passes;
    pro3 = imported->pro3Failures;
    return true;
  }

  // The order is rolls, Pro 1, Pro 2, Pro 3, as in the columns of the shooter list.
  // CountProResults takes its outputs in another order, with Pro 3 first.
  std::vector<int32_t> Counts() const { return {rolls, pro1, pro2, pro3}; }

  // main has to be declared before sync, whose folder is made below the root folder of main.
  StartedMainWindow main;
  HandheldSync sync;
  ScriptedMessageBoxes boxes;
  WinImportShooter form;
  // The name and the -1 counts are values no import brings, so a result written by mistake shows,
  // even one of zeros.
  std::string name = "unchanged";
  int32_t rolls = -1, pro1 = -1, pro2 = -1, pro3 = -1;
};

// A row that does not exist gives an empty list, so a missing shooter shows up as a failed
// comparison instead of a null pointer being followed.
QStringList RowTexts(WinImportShooter& dialog, int row) {
  const QTreeWidgetItem* item = dialog.Controls().lv_Shooters->topLevelItem(row);
  QStringList texts;
  for (int column = 0; item && column < item->columnCount(); ++column) texts << item->text(column);
  return texts;
}

// Chooses the shooter in row with OK.
QPointer<QTimer> ChooseShooter(int row, QStringList* firstRow = nullptr) {
  // firstRow receives the texts of row 0 whichever row is chosen. It is captured as a pointer and
  // written while the dialog is open, so the caller's list has to live until Import has returned.
  return WhenShown<WinImportShooter>([row, firstRow](WinImportShooter& dialog) {
    if (firstRow) *firstRow = RowTexts(dialog, 0);
    QTreeWidget& list = *dialog.Controls().lv_Shooters;
    list.setCurrentItem(list.topLevelItem(row));
    QTest::mouseClick(dialog.Controls().cb_OK, Qt::LeftButton);
  });
}

TEST_F(RollImport, FromTheWindowsDataFileTheChosenShootersCountsReachTheCaller) {
  InstallWindowsTossbook(TwoShooterRecorderFile());
  QStringList alice;
  QStringList headers;
  WhenShown<WinImportShooter>([&](WinImportShooter& dialog) {
    alice = RowTexts(dialog, 0);
    for (int c = 0; c < 5; ++c) headers << dialog.Controls().lv_Shooters->headerItem()->text(c);
    EXPECT_EQ(dialog.Controls().lv_Shooters->topLevelItemCount(), 2);
    EXPECT_EQ(dialog.windowTitle(), "Import results from Tossbook");
    QTreeWidget& list = *dialog.Controls().lv_Shooters;
    // visualItemRect answers in coordinates of the viewport, so the clicks go to the viewport and
    // not to the list itself. The first click selects Bob and the double click takes him: nothing
    // in this test presses OK.
    const QPoint bob = list.visualItemRect(list.topLevelItem(1)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, bob);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, bob);
  });
  ASSERT_TRUE(Import(true, false));
  EXPECT_EQ(headers, (QStringList{"Shooter name", "# rolls", "Pro 1", "Pro 2", "Pro 3"}));
  // Alice's set that is not included counts nowhere.
  EXPECT_EQ(alice, (QStringList{"Alice", "3", "2", "1", "1"}));
  EXPECT_EQ(name, "Bob");
  EXPECT_EQ(Counts(), (std::vector<int32_t>{2, 2, 0, 2}));
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(RollImport, HandheldUserWithoutTheDatabaseCannotBeConfirmedAndTheOtherOneCan) {
  InstallHandheldDesktop();
  const fs::path aliceBackup = sync.AddUser("alice", "Alice");
  // The second shooter, Ike, has no roll sets. Both sets of kHanaSets carry index 0 and so belong
  // to the shooter Hana.
  sync.AddUser("hana", "Hana", TossbookDatabase({{"Hana", ""}, {"Ike", ""}}, kHanaSets));
  QStringList users;
  int boxesAfterFirstOk = -1;
  bool stayedOpen = false;
  WhenShown<PalmUser>([&](PalmUser& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Select a Palm User");
    for (int i = 0; i < dialog.Controls().lb_users->count(); ++i) users << dialog.Controls().lb_users->item(i)->text();
    EXPECT_EQ(dialog.Controls().lb_users->currentRow(), 0);
    QTest::mouseClick(dialog.Controls().cb_OK, Qt::LeftButton);
    // The number of boxes and the dialog's visibility are noted between the two OK clicks, since
    // after Import they could not show that the first click was refused. That the import ends with
    // one box in all proves the second click brought no further message.
    boxesAfterFirstOk = static_cast<int>(boxes.Boxes().size());
    stayedOpen = dialog.isVisible();
    dialog.Controls().lb_users->setCurrentRow(1);
    QTest::mouseClick(dialog.Controls().cb_OK, Qt::LeftButton);
  });
  QStringList hana;
  ChooseShooter(0, &hana);
  ASSERT_TRUE(Import(false, true));
  EXPECT_EQ(users, (QStringList{"Alice", "Hana"}));
  EXPECT_EQ(boxesAfterFirstOk, 1);
  EXPECT_TRUE(stayedOpen);
  ASSERT_EQ(boxes.Titles(), QStringList{"Tossbook database not found"});
  EXPECT_EQ(boxes.Boxes()[0].icon, MessageIcon::Error);
  // The text is compared whole, with its mixture of CR LF and plain LF line ends. The path in it
  // is the place in Alice's Backup folder where the database was looked for.
  EXPECT_EQ(boxes.Boxes()[0].text,
            QStringLiteral("This function needs the Palm Tossbook to be installed on your Palm Pilot device:\r\n%1\r\n"
                           "The Rolvane Roll roll set database could not be found for the selected user.\n"
                           "Please select the user Palm device on which the Tossbook is installed.")
                .arg(QString::fromStdString((aliceBackup / "TossbookData.PDB").string())));
  EXPECT_EQ(hana, (QStringList{"Hana", "4", "3", "2", "1"}));
  EXPECT_EQ(name, "Hana");
  EXPECT_EQ(Counts(), (std::vector<int32_t>{4, 3, 2, 1}));
}

// Two handheld users of one name are told apart by their folders, and the
// one chosen is the one imported from.
TEST_F(RollImport, HandheldUsersOfOneNameShowTheirFolders) {
  InstallHandheldDesktop();
  sync.AddUser("alice", "Alice", TossbookDatabase({{"Alice", ""}}, {}));
  sync.AddUser("hana", "Hana", TossbookDatabase({{"Ike", ""}}, {}));
  // Of the two users named Hana, only this one's database holds a shooter Hana with rolls; the
  // other holds Ike. The name and counts checked below therefore prove which folder was read, and
  // Alice, whose name occurs once, is listed without a folder.
  sync.AddUser("hana_travel", "Hana", TossbookDatabase({{"Hana", ""}}, kHanaSets));
  QStringList users;
  WhenShown<PalmUser>([&](PalmUser& dialog) {
    for (int i = 0; i < dialog.Controls().lb_users->count(); ++i) users << dialog.Controls().lb_users->item(i)->text();
    dialog.Controls().lb_users->setCurrentRow(2);
    QTest::mouseClick(dialog.Controls().cb_OK, Qt::LeftButton);
  });
  ChooseShooter(0);
  ASSERT_TRUE(Import(false, true));
  EXPECT_EQ(users, (QStringList{"Alice", "Hana (folder hana)", "Hana (folder hana_travel)"}));
  EXPECT_EQ(name, "Hana");
  EXPECT_EQ(Counts(), (std::vector<int32_t>{4, 3, 2, 1}));
}

TEST_F(RollImport, OneHandheldUserOpensTheShooterListAtOnceAndCancelKeepsTheOuts) {
  InstallHandheldDesktop();
  sync.AddUser("hana", "Hana", TossbookDatabase({{"Hana", ""}}, kHanaSets));
  bool userDialogShown = false;
  // This handler is not expected to run. If the user dialog did open, it would close it, so that
  // the test fails on userDialogShown instead of waiting in the dialog.
  QPointer<QTimer> userPoll = WhenShown<PalmUser>([&](PalmUser& dialog) {
    userDialogShown = true;
    dialog.reject();
  });
  WhenShown<WinImportShooter>([](WinImportShooter& dialog) {
    QTest::mouseClick(dialog.Controls().cb_Cancel, Qt::LeftButton);
  });
  EXPECT_FALSE(Import(true, true));  // no Windows Tossbook: the handheld alone
  // The handler refers to a local variable, so it is removed once the import is over. The QPointer
  // is null if the timer has already gone, and deleting null does nothing.
  delete userPoll;
  EXPECT_FALSE(userDialogShown);
  EXPECT_EQ(name, "unchanged");
  EXPECT_EQ(Counts(), (std::vector<int32_t>{-1, -1, -1, -1}));
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(RollImport, OkWithoutASelectedShooterChoosesNone) {
  InstallWindowsTossbook(TwoShooterRecorderFile());
  bool stayedOpen = false;
  WhenShown<WinImportShooter>([&](WinImportShooter& dialog) {
    // Clearing the selection leaves the list's current item as it was, so the dialog has to go by
    // the selection when OK is pressed. With the current item it would take a shooter who is not
    // marked.
    dialog.Controls().lv_Shooters->clearSelection();
    QTest::mouseClick(dialog.Controls().cb_OK, Qt::LeftButton);
    stayedOpen = dialog.isVisible();
    QTest::mouseClick(dialog.Controls().cb_Cancel, Qt::LeftButton);
  });
  EXPECT_FALSE(Import(true, false));
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(name, "unchanged");
}

TEST_F(RollImport, BothSourcesAskWhichOneAndRememberingTheChoiceStopsTheAsking) {
  InstallWindowsTossbook(TwoShooterRecorderFile());
  InstallHandheldDesktop();
  sync.AddUser("hana", "Hana", TossbookDatabase({{"Hana", ""}}, kHanaSets));
  RolvaneOptions& options = main.session.Options();
  ASSERT_TRUE(options.tossbookWin);
  ASSERT_TRUE(options.tossbookSource);
  bool windowsPreset = false;
  WhenShown<WinChooseTossbook>([&](WinChooseTossbook& dialog) {
    // Read before the handler changes anything: the dialog has to open with Windows chosen and
    // with the choice not to be remembered.
    windowsPreset = dialog.Controls().optb_Windows->isChecked() && !dialog.Controls().checkbox_Remember->isChecked();
    dialog.Controls().optb_Palm->setChecked(true);
    dialog.Controls().checkbox_Remember->setChecked(true);
    QTest::mouseClick(dialog.Controls().cb_OK, Qt::LeftButton);
  });
  ChooseShooter(0);
  ASSERT_TRUE(Import(true, true));
  EXPECT_TRUE(windowsPreset);
  EXPECT_EQ(name, "Hana");
  // Remembering clears tossbookWin, which stops the question, and choosing the handheld clears
  // tossbookSource, which names the source to use. The two are independent, as the last import of
  // this test shows with tossbookWin false and tossbookSource true.
  EXPECT_FALSE(options.tossbookWin);
  EXPECT_FALSE(options.tossbookSource);

  // Not asked again: the remembered source is used.
  bool asked = false;
  // A dialog opened here against expectation is rejected, so the import would return false and the
  // test would fail without hanging.
  QPointer<QTimer> choicePoll = WhenShown<WinChooseTossbook>([&](WinChooseTossbook& dialog) {
    asked = true;
    dialog.reject();
  });
  ChooseShooter(0);
  ASSERT_TRUE(Import(true, true));
  delete choicePoll;
  EXPECT_FALSE(asked);
  EXPECT_EQ(name, "Hana");

  // Switched back to the Windows data file (no settings key: as at a new start).
  options.tossbookSource = true;
  // Row 1 tells the sources apart: the data file has Alice and Bob, while the handheld database
  // has one shooter. No handler waits for the source dialog, as the question stays switched off.
  ChooseShooter(1);
  ASSERT_TRUE(Import(true, true));
  EXPECT_EQ(name, "Bob");
}

TEST_F(RollImport, CancelInTheSourceOrUserDialogEndsTheImport) {
  InstallWindowsTossbook(TwoShooterRecorderFile());
  InstallHandheldDesktop();
  // Two users are needed, since with a single one the user dialog is passed over and there would
  // be nothing to cancel. Their databases need no roll sets, because the import never gets as far
  // as the shooter list.
  sync.AddUser("a", "A", TossbookDatabase({{"A", ""}}, {}));
  sync.AddUser("b", "B", TossbookDatabase({{"B", ""}}, {}));
  WhenShown<WinChooseTossbook>([](WinChooseTossbook& dialog) {
    QTest::mouseClick(dialog.Controls().cb_Cancel, Qt::LeftButton);
  });
  EXPECT_FALSE(Import(true, true));
  WhenShown<PalmUser>([](PalmUser& dialog) { QTest::mouseClick(dialog.Controls().cb_cancel, Qt::LeftButton); });
  EXPECT_FALSE(Import(false, true));
  EXPECT_EQ(name, "unchanged");
  EXPECT_TRUE(boxes.Boxes().empty());
}

const QString kTossbookNotFound =
    QStringLiteral("The Tossbook program for Palm and/or the desktop\r\nwas not found on your computer.\r\n\r\n");
const QString kTossbookIsSeparate = QStringLiteral(
    "\r\n\r\nThe Tossbook is a separate program, which Rolvane does not install. Install and run the Tossbook.");

// The path depends on where the fixture has put the user settings, so it has to be asked for while
// a test runs and cannot be a constant like the texts above.
QString TossbookSettingsFile() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, kTossbookOrganisation, kTossbookApplication).fileName();
}

QString DesktopTossbookSettingsMissing() {
  return QStringLiteral("The Tossbook settings file %1 does not exist. Its value InstallDir (section [General]) "
                        "names the folder the Tossbook is installed in.")
      .arg(TossbookSettingsFile());
}

// Rolvane does not install the Tossbook: when the desktop Tossbook is not
// there the message says what of it was not found, and that it is a
// separate program.
TEST_F(RollImport, WithoutTheDesktopTossbookTheMessageNamesWhatWasNotFound) {
  const QString file = TossbookSettingsFile();
  const QString gone = QString::fromStdString((main.folder.Root() / "gone").string());
  struct Case {
    const char* what;
    std::function<void()> arrange;
    QString said;
  };
  // The cases build on each other and have to run in this order: at first there is no settings
  // file, the second case creates it with another value, and the third adds InstallDir to it.
  const Case cases[] = {
      {"no settings file", [] {}, DesktopTossbookSettingsMissing()},
      {"no InstallDir value",
       [] {
         // The settings object is a temporary, destroyed at the end of the statement, so the file
         // is written before Import looks for it.
         QSettings(QSettings::IniFormat, QSettings::UserScope, kTossbookOrganisation, kTossbookApplication)
             .setValue("ProductVersion", 2);
       },
       QStringLiteral("The Tossbook settings file %1 has no InstallDir value (section [General]).").arg(file)},
      {"an install folder that is gone",
       [&] {
         QSettings(QSettings::IniFormat, QSettings::UserScope, kTossbookOrganisation, kTossbookApplication)
             .setValue(kTossbookInstallDirKey, gone);
       },
       QStringLiteral("The Tossbook install folder %1 named by InstallDir in %2 does not exist.").arg(gone, file)},
  };
  for (const Case& c : cases) {
    boxes.Clear();
    c.arrange();
    EXPECT_FALSE(Import(true, false)) << c.what;
    ASSERT_EQ(boxes.Titles(), QStringList{"Tossbook not installed"}) << c.what;
    EXPECT_EQ(boxes.Boxes()[0].text, kTossbookNotFound + c.said + kTossbookIsSeparate) << c.what;
  }
  EXPECT_EQ(name, "unchanged");
}

// Without a Tossbook anywhere one message says what the handheld-sync
// folder lacks, with the file and the value to mend, after what the desktop
// Tossbook lacks.
TEST_F(RollImport, NoTossbookAnywhereSaysOnceWhatIsMissingAndWhere) {
  InstallHandheldDesktop();
  const fs::path settings = handheld::SyncSettingsFile();
  const fs::path list = sync.Root() / handheld::kSyncUsersFileName;
  std::string error;
  struct Case {
    const char* what;
    std::function<void()> arrange;
    std::vector<std::string> said;  // pieces of the message after its first sentence, in order
  };
  // The order counts here too. The first case removes the settings file, the second has
  // SetSyncRoot write it again without a folder, and the third puts the folder back so that the
  // lookup gets as far as the user list, whose line has a space where the tab belongs.
  const Case cases[] = {
      {"no settings file", [&] { fs::remove(settings); }, {settings.string(), "does not exist", "SyncFolder"}},
      {"an empty SyncFolder", [&] { ASSERT_TRUE(handheld::SetSyncRoot(fs::path(), error)) << error; },
       {settings.string(), "no SyncFolder value"}},
      {"a damaged user list",
       [&] {
         // A failed assertion in here leaves the lambda alone; the loop would still go on to
         // Import.
         ASSERT_TRUE(handheld::SetSyncRoot(sync.Root(), error)) << error;
         std::ofstream(list, std::ios::trunc) << "alice Alice\n";
       },
       {list.string() + ", line 1: "}},
  };
  for (const Case& c : cases) {
    boxes.Clear();
    c.arrange();
    EXPECT_FALSE(Import(true, true)) << c.what;
    ASSERT_EQ(boxes.Titles(), QStringList{"Tossbook not installed"}) << c.what;
    EXPECT_EQ(boxes.Boxes()[0].icon, MessageIcon::Error);
    const QString text = boxes.Boxes()[0].text;
    const QString desktopFirst = kTossbookNotFound + DesktopTossbookSettingsMissing() + "\r\n\r\n";
    EXPECT_TRUE(text.startsWith(desktopFirst)) << text.toStdString();
    EXPECT_TRUE(text.endsWith(kTossbookIsSeparate)) << text.toStdString();
    // The search starts behind the desktop part, which itself says \"does not exist\" and would
    // otherwise satisfy the first case. From there each piece is looked for from the start of the
    // one before it, which checks their order.
    qsizetype at = desktopFirst.size();
    for (const std::string& piece : c.said) {
      at = text.indexOf(QString::fromStdString(piece), at);
      ASSERT_NE(at, -1) << c.what << ": '" << piece << "' in: " << text.toStdString();
    }
  }
  EXPECT_EQ(name, "unchanged");
}

// The desktop's own error codes keep their message before the fixed one.
TEST_F(RollImport, WithoutTheDesktopsLibrariesTheirCodeIsShownFirst) {
  // The user is in the list, but without the libraries the list is not reached. The second message
  // then speaks of the desktop Tossbook alone, as the handheld's error has had a box of its own.
  sync.AddUser("hana", "Hana");
  EXPECT_FALSE(Import(true, true));
  ASSERT_EQ(boxes.Titles(), (QStringList{"Palm Installer", "Tossbook not installed"}));
  EXPECT_EQ(boxes.Boxes()[0].text, "Error: the handheld desktop library CondMgr.so was not found in the program folder!\n");
  EXPECT_EQ(boxes.Boxes()[1].text, kTossbookNotFound + DesktopTossbookSettingsMissing() + kTossbookIsSeparate);
}

TEST_F(RollImport, ImportingFromTheDataFileSaysNothingAboutAMissingHandheld) {
  InstallWindowsTossbook(TwoShooterRecorderFile());
  InstallHandheldDesktop();
  // The file exists until here because the sync fixture set its root. Without it the handheld is
  // no source, so neither the question about the source nor a complaint may appear.
  fs::remove(handheld::SyncSettingsFile());
  ChooseShooter(1);
  ASSERT_TRUE(Import(true, true));
  EXPECT_EQ(name, "Bob");
  EXPECT_TRUE(boxes.Boxes().empty()) << boxes.Titles().join(", ").toStdString();
}

// A damaged line costs only its own user; the import says which line it is.
TEST_F(RollImport, ADamagedUserLineIsNamedAndTheOtherUsersStay) {
  InstallHandheldDesktop();
  sync.AddUser("hana", "Hana", TossbookDatabase({{"Hana", ""}}, kHanaSets));
  std::ofstream(sync.Root() / handheld::kSyncUsersFileName, std::ios::app) << "ike without a tab\n";
  sync.AddUser("jo", "Jo", TossbookDatabase({{"Jo", ""}}, {}));
  QStringList users;
  WhenShown<PalmUser>([&](PalmUser& dialog) {
    for (int i = 0; i < dialog.Controls().lb_users->count(); ++i) users << dialog.Controls().lb_users->item(i)->text();
    // The handler sets no row, so OK takes the user selected when the dialog opens, here Hana.
    QTest::mouseClick(dialog.Controls().cb_OK, Qt::LeftButton);
  });
  ChooseShooter(0);
  ASSERT_TRUE(Import(false, true));
  EXPECT_EQ(users, (QStringList{"Hana", "Jo"}));
  EXPECT_EQ(name, "Hana");
  ASSERT_EQ(boxes.Titles(), QStringList{"Handheld user list"});
  EXPECT_EQ(boxes.Boxes()[0].icon, MessageIcon::Exclamation);
  EXPECT_TRUE(boxes.Boxes()[0].text.contains(
      QString::fromStdString((sync.Root() / handheld::kSyncUsersFileName).string() + ", line 2: ")))
      << boxes.Boxes()[0].text.toStdString();
}

TEST_F(RollImport, InstallFolderWithoutTheDataFileIsAnErrorWithItsPath) {
  // The import names the file to the reader, so a missing one is an error and does not turn into a
  // shooter with the default name.
  InstallWindowsTossbook(std::nullopt);
  EXPECT_FALSE(Import(true, false));
  ASSERT_EQ(boxes.Titles(), (QStringList{"Options failed to load", "Tossbook not installed"}));
  const fs::path file = main.folder.Root() / "Tossbook" / "recorder.dat";
  EXPECT_EQ(boxes.Boxes()[0].icon, MessageIcon::Exclamation);
  EXPECT_TRUE(boxes.Boxes()[0].text.startsWith("The desktop Tossbook options could not be loaded.\r\n"));
  EXPECT_TRUE(boxes.Boxes()[0].text.endsWith(
      QString::fromStdString("The error was:\r\nCould not open options file: " + file.string())));
}

TEST_F(RollImport, DamagedOrEmptyHandheldDatabaseEndsTheImportWithItsMessage) {
  InstallHandheldDesktop();
  // The roll set names shooter 3, but index 0 is the sole one there. It is the database's first
  // roll set and is called record 4 in the message.
  const fs::path backup = sync.AddUser("hana", "Hana", TossbookDatabase({{"Hana", ""}}, {{3, 1, {{2, 2}}, ""}}));
  EXPECT_FALSE(Import(false, true));
  ASSERT_EQ(boxes.Titles(), QStringList{"Could not read Palm Tossbook"});
  EXPECT_TRUE(boxes.Boxes()[0].text.startsWith("The Palm Tossbook database was not valid. Make sure\r\n"));
  EXPECT_TRUE(boxes.Boxes()[0].text.endsWith("Record 4 names a shooter the database lacks."));

  boxes.Clear();
  // A database without shooters is well formed, so it is read without an error and gets a message
  // of its own. It replaces the damaged one in the same Backup folder, and the user list stays as
  // it is.
  const std::vector<uint8_t> empty = TossbookDatabase({}, {});
  std::ofstream(backup / "TossbookData.PDB", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(empty.data()), static_cast<std::streamsize>(empty.size()));
  EXPECT_FALSE(Import(false, true));
  ASSERT_EQ(boxes.Titles(), QStringList{"No shooters defined"});
  EXPECT_TRUE(boxes.Boxes()[0].text.startsWith("There are no shooters yet defined in the Tossbook.\r\n"));
  EXPECT_EQ(name, "unchanged");
}

// F1 is each dialog's help shortcut; offscreen it is fired directly.
TEST_F(RollImport, F1ShowsEachDialogsHelpTopic) {
  PalmUser palmUser(&main.window);
  WinChooseTossbook choose(&main.window);
  WinImportShooter importer(&main.window);
  const struct {
    QWidget* dialog;
    const char* page;
  } cases[] = {
      {&palmUser, "idh_tossbook_menu_file.htm#IDH_TOSSBOOK_MENU_IMPORT_PALM"},
      {&choose, "idh_main.htm#IDH_MAIN"},
      {&importer, "idh_main.htm#IDH_MAIN"},
  };
  for (const auto& c : cases) {
    QShortcut* help = nullptr;
    // Looking at direct children alone keeps a shortcut that belongs to some control inside the
    // dialog from being taken for the dialog's own.
    for (QShortcut* shortcut : c.dialog->findChildren<QShortcut*>(QString(), Qt::FindDirectChildrenOnly))
      if (shortcut->key() == QKeySequence(Qt::Key_F1)) help = shortcut;
    ASSERT_NE(help, nullptr) << c.dialog->objectName().toStdString();
    emit help->activated();
    const QUrl shown = TheHelpWindow(&main.window).Browser().source();
    EXPECT_EQ(shown.fileName() + "#" + shown.fragment(), c.page);
  }
}

}  // namespace
