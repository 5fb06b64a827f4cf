/*
 * Tests how the program hands work to the world outside it: copies for viewers, the Tossbook,
 * recording sheets, file dialogs and modal dialogs. Program starts, desktop lookups and message
 * boxes go to recorders installed through setter functions, so a test can check what was asked for
 * without a real program being started. Such recorders refer to objects of the test and have to be
 * removed before those go away. Dialogs that block are answered by a callback registered before
 * the call that opens them, while the last test leaves that out and checks what happens when
 * nobody can answer.
 */
#include "shell/desktop_programs.h"
#include "shell/file_dialogs.h"
#include "shell/modal_dialog.h"
#include "shell/program_paths.h"
#include "shell/program_start.h"
#include "shell/recording_sheets.h"
#include "shell/tossbook.h"
#include "shell/viewing_copy.h"

#include "dialog_script.h"
#include "shell_test_support.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <test_support/named_pipe.h>
#include <test_support/settings_path.h>

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

namespace fs = std::filesystem;
using namespace rolvane;
using namespace rolvane::testing;

namespace {

// The copy is called junk plus the extension of its source: first.txt and second.txt both become
// junk.txt, so the second replaces the first, while r.html becomes junk.html.
TEST(MakeViewingCopy, CopiesIntoThePerUserFolderAndReplacesTheLastCopy) {
  TestProgramFolder folder;
  const fs::path first = folder.WriteFile("first.txt", "first report");
  const fs::path second = folder.WriteFile("second.txt", "second report");
  const fs::path copy = MakeViewingCopy(first);
  EXPECT_EQ(copy, GetUserDataFolder() / "junk.txt");
  EXPECT_EQ(MakeViewingCopy(second), copy);
  EXPECT_EQ(ReadWholeFile(copy), "second report");
  EXPECT_EQ(MakeViewingCopy(folder.WriteFile("r.html", "<p/>")).filename(), "junk.html");
  // Nothing to copy: the file itself is viewed (and the viewer reports it).
  const fs::path missing = folder.CurrentFolder() / "missing.txt";
  EXPECT_EQ(MakeViewingCopy(missing), missing);
}

// The Tossbook's install folder in a settings file of the test's own.
class TossbookInstall : public ::testing::Test {
 protected:
  TossbookInstall() {
    // Stands in for the real start and reports success, so no process is launched.
    SetProgramStarter([this](const ProgramStart& start) {
      starts.push_back(start);
      // Noted at the moment of the start, since a folder changed for the start and put back
      // afterwards would not show once the call has returned.
      currentFolderWhenStarted = fs::current_path();
      return true;
    });
  }
  // The starter holds a pointer to this fixture, so it must be gone before the fixture is.
  ~TossbookInstall() override { SetProgramStarter({}); }

  // Records the install folder in the settings and creates it; without withProgram the folder
  // exists but has no recorder in it, which is the case of a broken install.
  fs::path Install(bool withProgram) {
    const fs::path install = folder.Root() / "Tossbook";
    fs::create_directories(install);
    if (withProgram) std::ofstream(install / "recorder") << "#!/bin/sh\n";
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, "Kestrova Technologies", "Tossbook");
    settings.setValue("InstallDir", QString::fromStdString(install.string()));
    // Writes the value to the file now, before the code under test reads it.
    settings.sync();
    return install;
  }

  // Declared first because settings below takes its path from this folder; members are built in
  // this order and destroyed in reverse.
  TestProgramFolder folder;
  // The Tossbook's install folder is read from the user's settings.
  const ScopedSettingsPath settings{QString::fromStdString((folder.Root() / "config").string())};
  ScriptedMessageBoxes boxes;
  std::vector<ProgramStart> starts;
  fs::path currentFolderWhenStarted;
};

TEST_F(TossbookInstall, StartsTheRecorderInItsFolderWithoutChangingOurs) {
  const fs::path install = Install(true);
  fs::path found;
  ASSERT_TRUE(GetTossbookDir(found));
  // The folder comes back with a slash at its end, although it was recorded without one.
  EXPECT_EQ(found.string(), install.string() + "/");

  StartTossbook(nullptr);
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].program.toStdString(), (install / "recorder").string());
  EXPECT_TRUE(starts[0].arguments.isEmpty());
  // Paths that differ only in a final slash compare unequal, so the working folder has to carry
  // the slash as well.
  EXPECT_EQ(fs::path(starts[0].workingFolder.toStdString()), found);
  EXPECT_EQ(currentFolderWhenStarted, folder.CurrentFolder());
  EXPECT_EQ(fs::current_path(), folder.CurrentFolder());
  EXPECT_TRUE(boxes.Boxes().empty());
}

// A settings file that cannot be read counts as no Tossbook, at once, and the
// message says why: Qt would wait for ever on a named pipe in its place, and
// a huge file is not read.
TEST_F(TossbookInstall, ASettingsFileThatCannotBeReadMeansNoTossbookAndSaysWhy) {
  const fs::path file = folder.Root() / "config" / "Kestrova Technologies" / "Tossbook.ini";
  fs::create_directories(file.parent_path());
  // The pipe is local to the loop body, so it is gone before the second round writes an ordinary
  // file at the same path.
  for (const bool pipeInItsPlace : {true, false}) {
    SCOPED_TRACE(pipeInItsPlace ? "a named pipe" : "a file of 2 MiB");
    std::optional<NamedPipe> pipe;
    if (pipeInItsPlace) {
      pipe.emplace(file);
    } else {
      // 2 << 20 is 2097152 characters, twice the limit of 1048576 bytes named in the expected
      // message.
      std::ofstream(file) << "[General]\nInstallDir=" << std::string(2 << 20, 'x') << "\n";
    }
    fs::path found;
    // Starts as true, so that the check for false below passes only if the call really gave that
    // answer.
    bool answer = true;
    QString notFound;
    const auto look = [&] { answer = GetTossbookDir(found, &notFound); };
    if (pipe) {
      // The lookup runs under a time limit here, so one that blocks on the pipe fails the test
      // instead of hanging it.
      EXPECT_TRUE(pipe->ReadEndsInTime(look));
    } else {
      look();
    }
    EXPECT_FALSE(answer);
    EXPECT_EQ(notFound, QStringLiteral("The Tossbook settings file %1 %2.")
                            .arg(QString::fromStdString(file.string()),
                                 pipeInItsPlace ? "is not a regular file" : "is larger than 1048576 bytes"));
  }
}

// Rolvane does not install the Tossbook: the box says it is a program of its
// own and names what of it was not found.
TEST_F(TossbookInstall, MissingInstallOrProgramSaysWhatWasNotFound) {
  const QString file = QString::fromStdString(
      (folder.Root() / "config" / "Kestrova Technologies" / "Tossbook.ini").string());
  const QString program = QString::fromStdString((folder.Root() / "Tossbook" / "recorder").string());
  // recorded says whether the settings name an install folder, and folderFound what GetTossbookDir
  // answers. That answer concerns the folder alone: it is true in the second case even though the
  // recorder is missing.
  struct Case {
    bool recorded;
    bool folderFound;
    QString notFound;
  };
  // The order matters: both cases share one settings path, and what Install writes for the second
  // would still be there for the first.
  const Case cases[] = {
      {false, false,
       QStringLiteral("The Tossbook settings file %1 does not exist. Its value InstallDir (section [General]) names "
                      "the folder the Tossbook is installed in.")
           .arg(file)},
      {true, true, QStringLiteral("The Tossbook program %1 does not exist.").arg(program)},
  };
  for (const Case& c : cases) {
    if (c.recorded) Install(false);
    fs::path found;
    QString notFound;
    EXPECT_EQ(GetTossbookDir(found, &notFound), c.folderFound);
    // Drops the box of the previous case, so that exactly one title is expected each time.
    boxes.Clear();
    StartTossbook(nullptr);
    EXPECT_TRUE(starts.empty());
    ASSERT_EQ(boxes.Titles(), QStringList{"Could not start Tossbook"});
    EXPECT_EQ(boxes.Boxes()[0].text, "The Tossbook program is not installed on this computer.\n\n" + c.notFound +
                                          "\n\nThe Tossbook is a separate program, which Rolvane does not install. "
                                          "Install it in addition to Rolvane.");
  }
}

// A window of the test itself plays the running Tossbook, recognised by its title. It is minimized
// first so that bringing it forward can be seen, and no second copy may be started.
TEST_F(TossbookInstall, AnOpenTossbookWindowIsBroughtToTheFront) {
  Install(true);
  QWidget tossbook;
  tossbook.setWindowTitle("Rolvane Tossbook - shooters");
  tossbook.show();
  tossbook.showMinimized();
  StartTossbook(nullptr);
  EXPECT_TRUE(starts.empty());
  EXPECT_FALSE(tossbook.isMinimized());
}

TEST_F(TossbookInstall, MainWindowNamedAfterATossbookFileIsNotTakenForTheTossbook) {
  Install(true);
  WinStart window;
  window.StartUp("", folder.ExecutablePath());
  RolvaneOptions& options = window.CurrentSession().Options();
  options.warnFirstTime = options.warnFirstHelp = options.warnWizard = false;  // no first-run windows
  // Puts the Tossbook's name into the main window's own title by way of the settings file. A
  // search that took this for the Tossbook would restore the main window and start nothing.
  options.currentSettingsFile = "rolvane tossbook.rvs";
  window.UpdateWindowTitle();
  window.show();
  window.showMinimized();
  StartTossbook(nullptr);
  EXPECT_EQ(starts.size(), 1u);
  EXPECT_TRUE(window.isMinimized());
}

// The sheets open like every other file the program opens: without a
// program, the user hears what to install on this system, never a program
// of another one, nor a menu the wizard does not have.
TEST(RecordingSheets, OpenWithTheDesktopOrSayWhatIsMissing) {
  // Both openers have the same signature, so one table can drive them; program is the wording the
  // user reads when nothing on the desktop opens the sheet.
  struct Case {
    bool (*open)(const fs::path&, QWidget*);
    const char* sheet;
    const char* mimeType;
    const char* program;
  };
  const Case cases[] = {
      {OpenRecordingSheetExcel, "recording_sheet.fods", "application/vnd.oasis.opendocument.spreadsheet-flat-xml",
       "a spreadsheet program that opens OpenDocument spreadsheets, such as LibreOffice Calc,"},
      {OpenRecordingSheetHtml, "recording_sheet.html", "text/html", "a web browser"},
  };
  const fs::path programFolder = fs::path(ROLVANE_SHEETS_DIR);
  for (const Case& c : cases) {
    for (bool desktopHasProgram : {true, false}) {
      ScriptedMessageBoxes boxes;
      RecordedOpens opens;
      QString askedFor;
      // Notes which MIME type was asked about and gives the answer of this round, whatever is
      // installed on the machine.
      SetDesktopProgramLookup([&](const QString& mimeType) {
        askedFor = mimeType;
        return desktopHasProgram;
      });
      EXPECT_EQ(c.open(programFolder, nullptr), desktopHasProgram) << c.sheet;
      // Removed within the round, because the lookup refers to askedFor and desktopHasProgram,
      // which end with it.
      SetDesktopProgramLookup({});
      EXPECT_EQ(askedFor, c.mimeType);
      if (desktopHasProgram) {
        ASSERT_EQ(opens.Urls().size(), 1u);
        EXPECT_EQ(opens.Urls()[0].toLocalFile().toStdString(), (programFolder / c.sheet).string());
        EXPECT_TRUE(boxes.Boxes().empty());
      } else {
        EXPECT_TRUE(opens.Urls().empty());
        ASSERT_EQ(boxes.Titles(), QStringList{"No program to open the file"});
        EXPECT_EQ(boxes.Boxes()[0].text,
                  QStringLiteral("There is no program on this desktop to open:\n%1\n\n"
                                 "Install %2 and make it the desktop's program for this kind of file (%3).")
                      .arg(QString::fromStdString((programFolder / c.sheet).string()), c.program, c.mimeType));
      }
    }
  }
  // A sheet missing from the program folder is named, whatever the desktop has.
  const TestProgramFolder empty;
  // The lookup is no longer replaced here, so these checks hold only if the missing file is
  // noticed before the desktop is asked.
  for (const Case& c : cases) {
    ScriptedMessageBoxes boxes;
    RecordedOpens opens;
    EXPECT_FALSE(c.open(empty.Root(), nullptr));
    EXPECT_TRUE(opens.Urls().empty());
    ASSERT_EQ(boxes.Titles(), QStringList{"Recording sheet missing"});
    EXPECT_EQ(boxes.Boxes()[0].text, QStringLiteral("The recording sheet is missing from the program folder:\n%1")
                                         .arg(QString::fromStdString((empty.Root() / c.sheet).string())));
  }
}

TEST(FileDialog, RealDialogCarriesTitleFiltersAndAHelpButtonAndDoesNotMoveTheCurrentFolder) {
  TestProgramFolder folder;
  // Lets the dialog really open although the tests run offscreen; without it AskForFile would
  // answer as if Cancel had been pressed.
  DialogsDrivenByTest driven;
  const fs::path file = folder.WriteFile("pick.rvs", "x");
  FileDialogRequest request;
  request.mode = FileDialogRequest::Mode::Open;
  request.title = "Open simulation settings";
  request.startPath = QString::fromStdString(folder.CurrentFolder().string());
  request.filters = {"Rolvane file (.rvs) (*.rvs)", "All files (*.*)"};
  request.helpTopic = 119;
  bool hasHelp = false;
  QStringList filters;
  // Registered before AskForFile, which does not return until the dialog is closed; the callback
  // collects what it needs while the dialog is open.
  WhenShown<QFileDialog>([&](QFileDialog& dialog) {
    filters = dialog.nameFilters();
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    // A dialog without a button box leaves this false instead of dereferencing null.
    hasHelp = buttons && buttons->button(QDialogButtonBox::Help);
    dialog.selectFile(QString::fromStdString(file.string()));
    // accept is protected in QFileDialog, so it is invoked by name through the meta-object.
    QMetaObject::invokeMethod(&dialog, "accept");
  });
  const std::optional<QString> chosen = AskForFile(nullptr, request);
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(chosen->toStdString(), file.string());
  EXPECT_TRUE(hasHelp);
  EXPECT_EQ(filters, request.filters);
  // A file dialog may change the current folder of the process while browsing, which would break
  // relative paths used later.
  EXPECT_EQ(fs::current_path(), folder.CurrentFolder());
}

TEST(ExecModal, WithoutDisplayNorTestTheDefaultButtonIsPressed) {
  // The tests run offscreen: nobody could answer.
  QDialog dialog;
  // Cancel is created first and Run is the default, so the test tells the default button from
  // merely the first one.
  auto* cancel = new QPushButton("Cancel", &dialog);
  auto* run = new QPushButton("Run", &dialog);
  run->setDefault(true);
  bool runPressed = false;
  QObject::connect(run, &QPushButton::clicked, &dialog, [&] {
    runPressed = true;
    dialog.accept();
  });
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  // Accepted comes from the click handler of Run, so the button was really clicked and the dialog
  // not just closed with a result.
  EXPECT_EQ(ExecModal(dialog), QDialog::Accepted);
  EXPECT_TRUE(runPressed);
  // Nobody could pick a file either: the file dialog answers Cancel.
  EXPECT_FALSE(AskForFile(nullptr, FileDialogRequest{}).has_value());
}

}  // namespace
