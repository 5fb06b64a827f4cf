// The installer against our install library stand-in on a temporary
// handheld-sync folder: each switch and result, with the user picking a
// handheld user and answering the boxes.
#include "completion_texts.h"
#include "dialog_script.h"
#include "handheld_installer.h"
#include "win_install_complete.h"

#include <handheld_sync/install_palm_user.h>
#include <handheld_sync/sync_folder.h>
#include <rolvane_version.h>

#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSettings>

#include <unistd.h>

#include <test_support/settings_path.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

namespace fs = std::filesystem;
using namespace rolvane::installer;
using namespace rolvane::handheld;
using namespace rolvane::testing;

namespace {

// The completion texts as the dialog shows them; the addresses are the build's.
const QString kWinExitText = QStringLiteral(
    "Tallyhand and Handsage for Palm OS were successfully installed. Hotsync your device to complete the "
    "installation of the programs to your handheld device.\n\nYou must run Tallyhand on your handheld device "
    "once, prior to running Handsage. This saves the count system information so Handsage can find these "
    "settings.\n\n");
// Begins with kWinExitText, which must stay defined above it: globals in one source file are
// initialised from top to bottom.
const QString kPalmExitText = kWinExitText + QStringLiteral(
    "Further documentation is available from the Help menu in the software on your handheld. Until the next "
    "Hotsync, the programs wait in the chosen user's Install folder in your handheld-sync folder (the "
    "value SyncFolder in ~/.config/Rolvane/HandheldSync.ini).\n\nPlease visit our web site or e-mail us if you want more "
    "information on our blackjack training products for Palm OS, Windows and Pocket PC:\n\n"
    "\tWeb: " ROLVANE_WEB_ADDRESS "\n\tE-mail: " ROLVANE_EMAIL_ADDRESS);
const QString kTossbookExitText = QStringLiteral(
    "The Rolvane Tossbook for Palm OS was successfully installed. Hotsync your device to complete the "
    "installation of the programs to your handheld device.\n\nFurther documentation is available from "
    "the Help menu in the software on your handheld.\nPlease visit our web site or e-mail us if you want "
    "more information on our gambling training products for Palm OS, Windows and Pocket PC:\n\n"
    "\tWeb: " ROLVANE_WEB_ADDRESS " or " ROLVANE_TOSSBOOK_WEB_ADDRESS "\n\tE-mail: " ROLVANE_EMAIL_ADDRESS);

// A shown text as the installer keeps it, with Windows line ends.
QString WithWindowsLineEnds(QString text) { return text.replace(QLatin1String("\n"), QLatin1String("\r\n")); }

// What the user saw, in order: box titles and the completion text.
struct Seen {
  QStringList titles;
  QString completion;
};

// Gives each test its own folder tree with a user list and programs. Dialogs open while Install
// runs, so a test first arms the answers with PickUser or AnswerWhatFollows, then calls Install,
// then checks what was noted.
class HandheldInstaller : public ::testing::Test {
 protected:
  HandheldInstaller() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Test name and process id together keep test processes running at the same time out of each
    // other's folders.
    root = fs::temp_directory_path() / (std::string("rolvane_installer_") + info->name() + "_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "sync");
    fs::create_directories(root / "programs");
    // In place before SetSyncRoot is called, and kept until the fixture is destroyed.
    settingsPath.emplace(QString::fromStdString((root / "config").string()));
    std::string error;
    // A constructor cannot use the ASSERT macros, which return from the function, so the failure
    // is only recorded.
    if (!SetSyncRoot(root / "sync", error)) ADD_FAILURE() << error;
    // One user a line: folder name, tab, shown name. Row 0 of the choice is therefore Alice and
    // row 1 is Bob Palm, whose folder is bob.
    std::ofstream(root / "sync" / kSyncUsersFileName) << "alice\tAlice\nbob\tBob Palm\n";
    for (const char* name : {"Tallyhand.prc", "Corvasin.PDB", "readme.txt"}) {
      // Each file holds its own name, so a test can tell by the content that a program was really
      // copied.
      std::ofstream(root / "programs" / name) << name;
    }
    previous = fs::current_path();
    // Install passes no programs folder; the programs are in the current folder during the test.
    fs::current_path(root / "programs");
  }
  ~HandheldInstaller() override {
    // The current folder lies inside root, so it is left before root is deleted, and the next test
    // starts from the old one.
    fs::current_path(previous);
    fs::remove_all(root);
  }

  // Picks the user in row (-1: cancels the choice), then answers every box
  // and the completion dialog that follow, noting what they showed.
  void PickUser(int row) {
    // Only arms the answer; the choice itself opens later, inside Install.
    WhenShown<QDialog>([this, row](QDialog& pick) {
      // Armed before any button is clicked, because the click ends this dialog and the next one
      // may open right after it.
      AnswerWhatFollows();
      auto* list = pick.findChild<QListWidget*>("lb_users");
      if (pick.objectName() != "ID_InstallUser" || list == nullptr) {
        ADD_FAILURE() << "not the choice of the handheld user: " << pick.objectName().toStdString();
        // Closing the unexpected dialog lets Install return, so the test fails instead of hanging.
        pick.reject();
        return;
      }
      listed.clear();
      for (int i = 0; i < list->count(); ++i) listed << list->item(i)->text();
      const auto* note = pick.findChild<QLabel*>("label_Skipped");
      // Asks whether the label itself is hidden within the dialog; a hidden note is kept as an
      // empty string, whatever text it holds.
      skippedNote = note && note->isVisibleTo(&pick) ? note->text() : QString();
      if (row < 0) {
        pick.findChild<QPushButton*>("cb_Cancel")->click();
      } else {
        list->setCurrentRow(row);
        pick.findChild<QPushButton*>("cb_OK")->click();
      }
    });
  }

  // Answers one dialog and arms itself again before accepting it, so a chain of any length is
  // handled. One unused answer is left over at the end, which Install removes.
  void AnswerWhatFollows() {
    following = WhenShown<QDialog>([this](QDialog& dialog) {
      if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
        // Titles are noted for both kinds of dialog, box texts and icons for message boxes only,
        // so equal indexes belong together only while no completion dialog has come before.
        seen.titles << box->windowTitle();
        boxTexts << box->text();
        icons.push_back(box->icon());
      } else if (auto* done = qobject_cast<WinInstallComplete*>(&dialog)) {
        seen.titles << done->windowTitle();
        // The horizontal and vertical offsets are added: 1 and 1 pass, 2 and 1 do not. The slack
        // allows for rounding when a size is odd.
        EXPECT_LE((done->frameGeometry().center() - done->screen()->geometry().center()).manhattanLength(), 2);
        seen.completion = done->Controls().textb_Completion->toPlainText();
      } else {
        ADD_FAILURE() << dialog.objectName().toStdString();
      }
      AnswerWhatFollows();
      dialog.accept();
    });
  }

  int Install(const QStringList& arguments) {
    const int code = RunHandheldInstaller(arguments, OSTRELL_LIBRARY);
    // Drops the answer still armed after the last dialog, so it cannot take the choice of a later
    // Install in the same test. Deleting null does nothing.
    delete following.data();
    return code;
  }

  fs::path Installed(const char* user) const { return root / "sync" / user / kInstallFolderName; }

  fs::path root;
  // Optional because the constructor can fill it only once root is known.
  std::optional<ScopedSettingsPath> settingsPath;
  fs::path previous;
  Seen seen;
  // Assigning an empty Seen does not clear boxTexts and icons; they gather over the whole test.
  QStringList boxTexts;
  std::vector<QMessageBox::Icon> icons;
  // Becomes null by itself when the timer is deleted elsewhere, so Install never deletes it twice.
  QPointer<QTimer> following;
  QStringList listed;    // the users the choice showed
  QString skippedNote;   // its note of damaged user-list lines, when shown
};

TEST_F(HandheldInstaller, SwitchesChooseTheCompletionText) {
  struct Case {
    QStringList arguments;
    QString shown;
  };
  // The mixed spellings show that switches are matched without regard to case.
  const Case cases[] = {
      {{"/palmexit"}, kPalmExitText},
      {{"/WINEXIT"}, kWinExitText},
      {{"/TossbookExit"}, kTossbookExitText},
      {{"/winexit", "/palmexit"}, kWinExitText},  // only the first argument counts
  };
  for (const Case& c : cases) {
    // Without the reset the titles of earlier cases would pile up and the comparison with a single
    // title would fail from the second case on.
    seen = {};
    PickUser(1);
    EXPECT_EQ(Install(c.arguments), 0);
    EXPECT_EQ(seen.titles, QStringList{"Installation Complete"}) << c.arguments.join(' ').toStdString();
    EXPECT_EQ(seen.completion, c.shown) << c.arguments.join(' ').toStdString();
  }
  // The programs went to the chosen user's install folder, nothing else did.
  EXPECT_TRUE(fs::exists(Installed("bob") / "Tallyhand.prc"));
  // The ending in capitals counts as a program too.
  EXPECT_TRUE(fs::exists(Installed("bob") / "Corvasin.PDB"));
  EXPECT_FALSE(fs::exists(Installed("bob") / "readme.txt"));
  EXPECT_FALSE(fs::exists(Installed("alice")));
}

TEST_F(HandheldInstaller, CompletionTextsCarryTheContactAddresses) {
  // The installer's own texts have Windows line ends, while the dialog gives back plain ones; the
  // constants are plain and converted here.
  EXPECT_EQ(CompletionTextFor("/palmexit"), WithWindowsLineEnds(kPalmExitText));
  EXPECT_EQ(CompletionTextFor("/winexit"), WithWindowsLineEnds(kWinExitText));
  EXPECT_EQ(CompletionTextFor("/tossbookexit"), WithWindowsLineEnds(kTossbookExitText));
  EXPECT_FALSE(CompletionTextFor("/other"));
  EXPECT_EQ(ForDisplay(WithWindowsLineEnds(kPalmExitText)), kPalmExitText);
}

// There is no Start menu here: the texts say where the programs and the
// installer are.
TEST_F(HandheldInstaller, TextsSayWhereTheProgramsAreOnThisSystem) {
  EXPECT_EQ(QString::fromLatin1(kNoHandheldText),
            "You did not select a Palm device to install to.\r\n"
            "Run this installer (handheld-installer in Rolvane's bin folder) again to install the software to your "
            "handheld device at a later time.");
  QStringList texts{QString::fromLatin1(kNoHandheldText), QString::fromLatin1(kFailedText),
                    QString::fromLatin1(kHotsyncText)};
  // Dereferencing needs known switches; an unknown one such as /other has no text. With the three
  // box texts this makes six texts, each checked for three phrases.
  for (const char* which : {"/palmexit", "/winexit", "/tossbookexit"}) texts << *CompletionTextFor(which);
  for (const QString& text : texts) {
    for (const char* untrue : {"Start menu", "Windows Start", "program group"})
      EXPECT_FALSE(text.contains(QLatin1String(untrue), Qt::CaseInsensitive)) << text.toStdString();
  }
}

TEST_F(HandheldInstaller, WithoutSwitchTimeToHotsyncAndWithAnotherNothing) {
  PickUser(0);
  EXPECT_EQ(Install({}), 0);
  EXPECT_EQ(seen.titles, QStringList{"Time to Hotsync"});
  EXPECT_EQ(icons, std::vector<QMessageBox::Icon>{QMessageBox::Information});
  EXPECT_EQ(boxTexts.front(), ForDisplay(kHotsyncText));
  EXPECT_TRUE(fs::exists(Installed("alice") / "Tallyhand.prc"));

  seen = {};
  PickUser(0);
  // An unknown switch still ends with 0, but shows neither a box nor the completion dialog.
  EXPECT_EQ(Install({"/other"}), 0);
  EXPECT_TRUE(seen.titles.isEmpty());
}

// Two users of one name are told apart by their folders, and the programs
// go to the one chosen, not to the first of that name.
TEST_F(HandheldInstaller, OfTwoUsersWithOneNameTheChosenOneGetsThePrograms) {
  // Replaces the fixture's list. Rows follow the file, so row 2 is the second Bob, with folder
  // bob_2.
  std::ofstream(root / "sync" / kSyncUsersFileName, std::ios::trunc) << "bob\tBob\nalice\tAlice\nbob_2\tBob\n";
  PickUser(2);
  EXPECT_EQ(Install({}), 0);
  // The folder is added only to names that occur more than once; Alice stays plain.
  EXPECT_EQ(listed, (QStringList{"Bob (folder bob)", "Alice", "Bob (folder bob_2)"}));
  EXPECT_EQ(seen.titles, QStringList{"Time to Hotsync"});
  EXPECT_TRUE(fs::exists(Installed("bob_2") / "Tallyhand.prc"));
  EXPECT_FALSE(fs::exists(Installed("bob")));
}

// A damaged line of the user list costs only its own user, and the choice
// names it.
TEST_F(HandheldInstaller, ADamagedUserLineIsNamedAndTheOtherUsersCanBeChosen) {
  std::ofstream(root / "sync" / kSyncUsersFileName, std::ios::app) << "carol without a tab\n";
  PickUser(1);
  EXPECT_EQ(Install({}), 0);
  EXPECT_EQ(listed, (QStringList{"Alice", "Bob Palm"}));
  EXPECT_TRUE(skippedNote.contains(QString::fromStdString((root / "sync" / kSyncUsersFileName).string() + ", line 3: ")))
      << skippedNote.toStdString();
  EXPECT_TRUE(fs::exists(Installed("bob") / "Tallyhand.prc"));
}

TEST_F(HandheldInstaller, NoHandheldChosenWarnsEvenWithASwitch) {
  PickUser(-1);
  // Cancelling is no error to the caller: the result is 0, and the warning takes the place of the
  // text for the switch.
  EXPECT_EQ(Install({"/palmexit"}), 0);
  EXPECT_EQ(seen.titles, QStringList{"Handheld not selected"});
  EXPECT_EQ(icons, std::vector<QMessageBox::Icon>{QMessageBox::Warning});
  EXPECT_FALSE(fs::exists(Installed("alice")));
  EXPECT_FALSE(fs::exists(Installed("bob")));
}

TEST_F(HandheldInstaller, FailedInstallationIsReportedAfterTheLibrarysOwnMessage) {
  fs::remove(root / "sync" / kSyncUsersFileName);
  // No choice opens without a user list, and PickUser would report the library's message box as
  // the wrong dialog.
  AnswerWhatFollows();
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(Install({"/palmexit"}), 0);
  const std::string said = ::testing::internal::GetCapturedStderr();
  // Stops here on another count, since the lines below index into the lists.
  ASSERT_EQ(seen.titles.size(), 2);
  EXPECT_EQ(seen.titles[0], "Install Handheld Programs");  // the library's
  EXPECT_TRUE(boxTexts[0].contains("users.txt"));
  EXPECT_EQ(seen.titles[1], "Installation error");
  // Index 1 fits the title above because both dialogs are message boxes.
  EXPECT_EQ(icons[1], QMessageBox::Critical);
  EXPECT_NE(said.find("the installation failed"), std::string::npos) << said;
}

// Links in the sync folder cannot steer the copies out of it.
TEST_F(HandheldInstaller, WritesOnlyInsideTheSyncFolderAndReplacesLinksInIt) {
  // Bob's folder leads outside the sync folder: nothing is written there.
  fs::create_directories(root / "outside");
  fs::create_directory_symlink(root / "outside", root / "sync" / "bob");
  PickUser(1);  // Bob Palm
  EXPECT_EQ(Install({"/palmexit"}), 0);
  ASSERT_FALSE(boxTexts.isEmpty());
  EXPECT_TRUE(boxTexts[0].contains("lies outside the handheld-sync folder")) << boxTexts[0].toStdString();
  EXPECT_FALSE(fs::exists(root / "outside" / kInstallFolderName)) << "not even the install folder is made there";

  // A program in Alice's install folder that is a link is replaced, and
  // the file it led to is left as it was.
  std::ofstream(root / "kept.txt") << "kept";
  fs::create_directories(Installed("alice"));
  fs::create_symlink(root / "kept.txt", Installed("alice") / "Tallyhand.prc");
  seen = {};
  PickUser(0);  // Alice
  EXPECT_EQ(Install({"/palmexit"}), 0);
  EXPECT_EQ(seen.titles, QStringList{"Installation Complete"});
  EXPECT_FALSE(fs::is_symlink(Installed("alice") / "Tallyhand.prc"));
  std::string installed, kept;
  std::getline(std::ifstream(Installed("alice") / "Tallyhand.prc"), installed);
  std::getline(std::ifstream(root / "kept.txt"), kept);
  // The content proves a real copy. Had the copy been written through the link, kept.txt would now
  // hold the program's name.
  EXPECT_EQ(installed, "Tallyhand.prc");
  EXPECT_EQ(kept, "kept");
  // Exactly the two programs are there, with no temporary file left beside them.
  EXPECT_EQ(std::distance(fs::directory_iterator(Installed("alice")), fs::directory_iterator()), 2);
}

TEST_F(HandheldInstaller, MissingLibraryOrEntryEndsSilentlyWithAReasonOnStandardError) {
  ::testing::internal::CaptureStderr();
  // First a library file that does not exist, then one that loads but lacks the entry. No answer
  // is armed, so both calls must return without a dialog.
  EXPECT_EQ(RunHandheldInstaller({"/palmexit"}, (root / "libnothing.so").c_str()), 0);
  EXPECT_EQ(RunHandheldInstaller({"/palmexit"}, HASKFEN_LIBRARY), 0);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("the install library could not be loaded"), std::string::npos) << said;
  EXPECT_NE(said.find("has no entry InstallPalmUser"), std::string::npos) << said;
}

TEST(HandheldInstallerProgram, ExitsWithZeroAndSaysWhyWhenItCannotAsk) {
  QProcess installer;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // With all three gone the child process has neither a display nor a chosen Qt platform, even
  // when the tests themselves run with one.
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) environment.remove(name);
  installer.setProcessEnvironment(environment);
  installer.start(HANDHELD_INSTALLER, {"/palmexit"});
  ASSERT_TRUE(installer.waitForFinished(60000));
  EXPECT_EQ(installer.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(installer.exitCode(), 0);
  const QString said = QString::fromLocal8Bit(installer.readAllStandardError());
  EXPECT_TRUE(said.startsWith("handheld-installer: ")) << said.toStdString();
  // A single line break means the reason is one line, with nothing else printed around it.
  EXPECT_EQ(said.count('\n'), 1) << said.toStdString();
}

}  // namespace
