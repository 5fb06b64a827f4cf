// The script betting dialogs, driven through InstEdit as the program runs
// them: the edit dialog, its script checks through the script host and the
// error list, new script files and the file dialog.
#include "new_script_file.h"
#include "script_module_test_support.h"
#include "win_script_bet.h"
#include "win_script_error.h"

#include <module_support/module_entries.h>
#include <test_support/fake_host_services.h>
#include <test_support/help_key.h>
#include <test_support/script_time_limit.h>
#include <test_support/test_files.h>

#include "dialog_script.h"

#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>

namespace velmora {

namespace fs = std::filesystem;
using rolvane::testing::WhenShown;

namespace {

// The subroutines are empty, so any check error in a test using this script comes from the names
// given and not from the code. Tests that want a failure ask for a name missing here, such as
// "Nope".
const char kCleanScript[] =
    "Sub Bet\n"
    "End Sub\n"
    "Sub SimStart\n"
    "End Sub\n"
    "Sub WalkupEnd\n"
    "End Sub\n";

// The list opened by the dialog's OK uses this text, as the user may keep a failing script there.
const QString kMayAcceptIntro =
    "The betting script and options you specified are not valid. See below for the reported errors. Click 'OK' to "
    "accept the scripts as is, or 'Cancel' to return to the edit dialog. NOTE: if you click 'OK', you will get these "
    "same errors reported in any simulations you run.";
// The list opened by Check uses this text, where nothing is being stored and there is nothing to
// accept.
const QString kReturnIntro =
    "The betting script and options you specified are not valid. See below for the reported errors. Click 'OK' to "
    "return to the dialog and click on 'Edit' to fix the script file.";

// What the error list showed, and how the user left it.
struct ShownErrors {
  // Tells a list that never opened from one that opened without text.
  bool shown = false;
  QString intro;
  QString text;
  bool cancelVisible = false;
};

// Answers the next error list with OK or Cancel, keeping what it showed.
void AnswerErrorList(ShownErrors& seen, bool ok) {
  // This must be set up before the click that opens the list, because that click returns only
  // after the list is closed. `seen` is held by reference and has to live until then.
  WhenShown<WinScriptError>([&seen, ok](WinScriptError& errors) {
    seen.shown = true;
    seen.intro = errors.label_Intro->text();
    seen.text = errors.textb_ScriptErrors->toPlainText();
    // isVisibleTo answers whether the button would show along with its window, whatever the state
    // of the window itself.
    seen.cancelVisible = errors.cb_Cancel->isVisibleTo(&errors);
    (ok ? errors.cb_OK : errors.cb_Cancel)->click();
  });
}

// Each test gets an empty folder, a reset fake host and one instance of the script system. Names
// are put straight into the instance, Edit plays the user in the dialog, and afterwards the test
// reads the stored names and what the fake host recorded: messages, file questions and opened
// files.
class WinScriptBetTest : public ::testing::Test {
 protected:
  // The folder is emptied first because a file left by a broken run would change the number given
  // to a new script file. The host services are set before the instance is made, so the module has
  // them from the start.
  WinScriptBetTest() : folder_(TestTempPath("velmora_dialog_", "")) {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    ResetFakeHost();
    // New script files without a typed name are made in this folder.
    TheFakeHost().userDataFolder = folder_.string();
    RVBetSystemSetHostServices(FakeHostServices());
    RVBetSystemInstNew(&system_);
    context_.mainWindow = &owner_;
    context_.ownerForm = &owner_;
  }
  // The instance goes while the host services are still set; only then are they taken from the
  // module, so that it keeps no pointer to the fake host after the test.
  ~WinScriptBetTest() override {
    RVBetSystemInstDel(&system_);
    RVBetSystemSetHostServices(nullptr);
    fs::remove_all(folder_);
  }

  // Valid only between InstNew and InstDel, which the fixture's constructor and destructor call.
  BetScript& Script() { return *static_cast<BetScript*>(system_.instance); }

  // Binary mode keeps the line ends as given. The unnamed stream closes at the end of its
  // statement, so the file is complete before its path is handed out.
  std::string WriteScript(const std::string& name, const std::string& text) {
    const fs::path path = folder_ / name;
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
  }

  // Sets two of the six names; the other four keep their values, which matters in tests that loop
  // over cases.
  void SetNames(const std::string& file, const std::string& betFn) {
    Script().scriptFile = file;
    Script().betFn = betFn;
  }

  // Runs InstEdit; `act` plays the user in the open dialog.
  int32_t Edit(std::function<void(WinScriptBet&)> act) {
    bool shown = false;
    // The handler is registered first because InstEdit does not return until the dialog is closed.
    // For the same reason `act` must end with a click that closes it, or the test hangs.
    WhenShown<WinScriptBet>([&](WinScriptBet& dialog) {
      shown = true;
      act(dialog);
    });
    // The tests expect 0 when OK closed the dialog and 1 when Cancel did.
    const int32_t result = RVBetSystemInstEdit(0, &system_, &context_);
    EXPECT_TRUE(shown);
    return result;
  }

  // The order is file, bet, simulation start and end, walkup start and end; tests that compare
  // with a written list rely on it.
  std::vector<std::string> Names() {
    return {Script().scriptFile, Script().betFn, Script().simStartFn, Script().simEndFn, Script().walkupStartFn,
            Script().walkupEndFn};
  }

  fs::path folder_;
  QWidget owner_;
  BetSystem system_{};
  BetSystemEditContext context_{};
};

// Two text boxes are changed before Cancel, so the unchanged names show that typing alone does not
// reach the instance.
TEST_F(WinScriptBetTest, ShowsTheSixNamesAndCancelKeepsThem) {
  SetNames("/some/where.vbs", "Bet");
  Script().simStartFn = "SimStart";
  Script().walkupEndFn = "WalkupEnd";
  const std::vector<std::string> before = Names();
  EXPECT_EQ(Edit([this](WinScriptBet& dialog) {
              EXPECT_EQ(dialog.objectName(), "ID_WinScriptBet");
              EXPECT_EQ(dialog.windowTitle(), "Script Betting Module");
              EXPECT_EQ(dialog.parentWidget(), &owner_);
              EXPECT_TRUE(dialog.isModal());
              EXPECT_EQ(dialog.textb_ScriptFile->text(), "/some/where.vbs");
              EXPECT_EQ(dialog.textb_BetFn->text(), "Bet");
              EXPECT_EQ(dialog.textb_SimStartFn->text(), "SimStart");
              EXPECT_EQ(dialog.textb_SimEndFn->text(), "");
              EXPECT_EQ(dialog.textb_WalkupStartFn->text(), "");
              EXPECT_EQ(dialog.textb_WalkupEndFn->text(), "WalkupEnd");
              dialog.textb_BetFn->setText("Other");
              dialog.textb_ScriptFile->setText("x.vbs");
              dialog.cb_Cancel->click();
            }),
            1);
  EXPECT_EQ(Names(), before);
}

// Both typed names exist in the script, so its check passes and no error list opens. The two names
// left empty count as not wanted and raise no error.
TEST_F(WinScriptBetTest, OkOnAPassingScriptStoresAllSixNames) {
  SetNames(WriteScript("clean.vbs", kCleanScript), "Bet");
  const std::string file = Script().scriptFile;
  EXPECT_EQ(Edit([](WinScriptBet& dialog) {
              dialog.textb_SimStartFn->setText("SimStart");
              dialog.textb_WalkupEndFn->setText("WalkupEnd");
              dialog.cb_OK->click();
            }),
            0);
  EXPECT_EQ(Names(), (std::vector<std::string>{file, "Bet", "SimStart", "", "", "WalkupEnd"}));
  // Unlike Check, OK says nothing about a script that passes.
  EXPECT_TRUE(TheFakeHost().messages.empty());
}

// Check leaves the dialog open, so a click on Cancel has to end it, which is why the result is 1.
TEST_F(WinScriptBetTest, CheckOfACleanScriptSaysSo) {
  SetNames(WriteScript("clean.vbs", kCleanScript), "Bet");
  EXPECT_EQ(Edit([](WinScriptBet& dialog) {
              dialog.cb_Check->click();
              dialog.cb_Cancel->click();
            }),
            1);
  ASSERT_EQ(TheFakeHost().messages.size(), 1u);
  const FakeHost::Message& box = TheFakeHost().messages[0];
  EXPECT_EQ(box.icon, RV_ICON_INFORMATION);
  EXPECT_EQ(box.buttons, RV_BUTTONS_OK);
  EXPECT_EQ(box.title, "Betting script OK");
  EXPECT_EQ(box.text,
            "The betting script has no errors. Note that errors could still occur\r\nwhen the script is run during a "
            "simulation. Script errors, if any, will\r\nbe reported in the output report file.");
}

// Check lists what the host found, in the may-not-accept form: OK only
// returns to the dialog. Each of the host's failures reaches the list.
TEST_F(WinScriptBetTest, CheckListsTheScriptErrors) {
  const std::string clean = WriteScript("clean.vbs", kCleanScript);
  const std::string broken = WriteScript("broken.vbs", "Sub Bet\nEnd Sub\nx = = 1\n");
  const std::string missing = (folder_ / "missing.vbs").string();
  struct Case {
    std::string file;
    std::string betFn;
    std::string simEndFn;
    std::string walkupStartFn;
    // Compared as a prefix only, so the rest of a message, such as the column after "character
    // position", is not fixed here.
    QString firstLine;
  };
  const Case cases[] = {
      {clean, "Nope", "", "", "The betting subroutine is not in the script: Nope"},
      {clean, "Bet", "NoEnd", "", "The simulation end subroutine is not in the script file: NoEnd"},
      {clean, "Bet", "", "NoStart", "The walkup start subroutine is not in the script file: NoStart"},
      {missing, "Bet", "", "", QString::fromStdString("The script file '" + missing + "' could not be opened.")},
      {broken, "Bet", "", "", "- Error in betting script on line 3, character position "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.firstLine.toStdString());
    // Every pass starts with an empty message list, which the check for no messages further down
    // depends on.
    ResetFakeHost();
    SetNames(c.file, c.betFn);
    // Set in every pass, even when empty; otherwise "NoEnd" of the second case would still be
    // there in the third and add its own error.
    Script().simEndFn = c.simEndFn;
    Script().walkupStartFn = c.walkupStartFn;
    const std::vector<std::string> before = Names();
    ShownErrors seen;
    EXPECT_EQ(Edit([&](WinScriptBet& dialog) {
                AnswerErrorList(seen, true);
                dialog.cb_Check->click();
                EXPECT_TRUE(dialog.isVisible()) << "OK of the list returns to the dialog";
                dialog.cb_Cancel->click();
              }),
              1);
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(seen.intro, kReturnIntro);
    EXPECT_FALSE(seen.cancelVisible);
    EXPECT_TRUE(seen.text.startsWith(c.firstLine)) << seen.text.toStdString();
    // The module's error text separates lines with "\r\n", while toPlainText gives "\n", so the
    // line ends are made alike before comparing.
    QString expected = QString::fromStdString(Script().ErrorText());
    expected.replace("\r\n", "\n");
    EXPECT_EQ(seen.text, expected);
    EXPECT_TRUE(TheFakeHost().messages.empty()) << "no 'Betting script OK'";
    EXPECT_EQ(Names(), before);
  }
}

// One dialog goes through both answers. The list's Cancel stores nothing and leaves the dialog
// open; the list's OK then stores the names and closes the dialog with 0, although the script
// still fails its check.
TEST_F(WinScriptBetTest, OkOnAFailingScriptStoresOnlyWhenTheErrorsAreAccepted) {
  const std::string clean = WriteScript("clean.vbs", kCleanScript);
  SetNames("", "");
  ShownErrors cancelled;
  ShownErrors accepted;
  EXPECT_EQ(Edit([&](WinScriptBet& dialog) {
              dialog.textb_ScriptFile->setText(QString::fromStdString(clean));
              dialog.textb_BetFn->setText("Nope");
              AnswerErrorList(cancelled, false);
              dialog.cb_OK->click();
              EXPECT_TRUE(dialog.isVisible()) << "Cancel of the list returns to the dialog";
              EXPECT_EQ(Script().betFn, "") << "nothing stored yet";
              AnswerErrorList(accepted, true);
              dialog.cb_OK->click();
            }),
            0);
  // Both lists must look the same, since only the user's answer differs.
  for (const ShownErrors* seen : {&cancelled, &accepted}) {
    EXPECT_TRUE(seen->shown);
    EXPECT_EQ(seen->intro, kMayAcceptIntro);
    EXPECT_TRUE(seen->cancelVisible);
    EXPECT_EQ(seen->text, "The betting subroutine is not in the script: Nope\n");
  }
  EXPECT_EQ(Script().scriptFile, clean);
  EXPECT_EQ(Script().betFn, "Nope");
}

// A script file that does not exist fails every run: OK refuses it with a
// message rather than offering to keep it, and stores nothing.
TEST_F(WinScriptBetTest, OkRefusesAScriptFileThatDoesNotExist) {
  const std::string missing = (folder_ / "missing.vbs").string();
  SetNames("", "Bet");
  // An empty name is refused in the same way as the path of a missing file.
  for (const std::string& typed : {missing, std::string()}) {
    ResetFakeHost();
    EXPECT_EQ(Edit([&](WinScriptBet& dialog) {
                dialog.textb_ScriptFile->setText(QString::fromStdString(typed));
                dialog.cb_OK->click();
                EXPECT_TRUE(dialog.isVisible());
                EXPECT_EQ(dialog.textb_ScriptFile->text().toStdString(), typed) << "kept as typed";
                dialog.cb_Cancel->click();
              }),
              1);
    ASSERT_EQ(TheFakeHost().messages.size(), 1u);
    EXPECT_EQ(TheFakeHost().messages[0].icon, RV_ICON_EXCLAMATION);
    EXPECT_EQ(TheFakeHost().messages[0].title, "Script file error");
    // The expected text comes from a function, so this checks that the typed name gets into the
    // message and does not fix the wording.
    EXPECT_EQ(TheFakeHost().messages[0].text, MissingScriptFileText(typed));
    EXPECT_EQ(Script().scriptFile, "");
  }
}

// vbscript_01.vbs is already taken, so the new file must become vbscript_02.vbs, and the end of
// the test checks that the first one was left as it was.
TEST_F(WinScriptBetTest, EditWithoutAFileMakesTheNextNewScriptFile) {
  const std::string first = WriteScript("vbscript_01.vbs", "Sub Mine\nEnd Sub\n");
  const std::string second = (folder_ / "vbscript_02.vbs").string();
  SetNames("", "");
  EXPECT_EQ(Edit([&](WinScriptBet& dialog) {
              dialog.cb_Edit->click();
              EXPECT_EQ(dialog.textb_ScriptFile->text().toStdString(), second);
              // The box must name the subroutine that the new file contains, or the script would
              // fail its check at once.
              EXPECT_EQ(dialog.textb_BetFn->text(), "ScriptBetFn");
              dialog.cb_Cancel->click();
            }),
            1);
  ASSERT_EQ(TheFakeHost().messages.size(), 1u) << "no second question for the new name";
  EXPECT_EQ(TheFakeHost().messages[0].icon, RV_ICON_QUESTION);
  EXPECT_EQ(TheFakeHost().messages[0].buttons, RV_BUTTONS_YES_NO);
  EXPECT_EQ(TheFakeHost().messages[0].title, "Create new script file?");
  EXPECT_EQ(TheFakeHost().messages[0].text,
            "You have not specified a script file yet.\r\n\r\nWould you like to create a new blank script file?");
  // Read in binary so that the line ends are compared exactly as they were written.
  std::ifstream created(second, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(created)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, NewScriptText("ScriptBetFn"));
  EXPECT_EQ(ReadTextLines(first), (std::vector<std::string>{"Sub Mine", "End Sub"}));
  EXPECT_EQ(TheFakeHost().editedFiles, std::vector<std::string>{second});
}

// Covers both questions Edit can ask: for an empty name, and for a typed name without a file.
// After No, the text boxes and the folder must be as before.
TEST_F(WinScriptBetTest, EditAnsweredNoChangesNothing) {
  const std::string typed = (folder_ / "typed.vbs").string();
  for (const std::string& name : {std::string(), typed}) {
    ResetFakeHost();
    // Set again after the reset, so that a file made by mistake would land in the folder checked
    // below.
    TheFakeHost().userDataFolder = folder_.string();
    TheFakeHost().answers = {RV_ANSWER_NO};
    SetNames(name, "Mine");
    EXPECT_EQ(Edit([&](WinScriptBet& dialog) {
                dialog.cb_Edit->click();
                EXPECT_EQ(dialog.textb_ScriptFile->text().toStdString(), name);
                EXPECT_EQ(dialog.textb_BetFn->text(), "Mine");
                dialog.cb_Cancel->click();
              }),
              1);
    ASSERT_EQ(TheFakeHost().messages.size(), 1u);
    EXPECT_TRUE(TheFakeHost().editedFiles.empty());
    EXPECT_TRUE(fs::is_empty(folder_)) << "no file made";
  }
  // The messages are reset in each pass, so this is the question from the last one, for the typed
  // name.
  EXPECT_EQ(TheFakeHost().messages[0].title, "Script file does not yet exist");
  EXPECT_EQ(TheFakeHost().messages[0].text,
            "The script file you have specified does not exist.\r\nDo you want to create a new empty script file?");
}

// An existing file opens without a question and leaves the subroutine name alone. A typed name
// without a file leads to the question, the new file and the subroutine name of the template.
TEST_F(WinScriptBetTest, EditOpensAnExistingFileOrCreatesATypedOne) {
  const std::string existing = WriteScript("mine.vbs", "Sub Mine\nEnd Sub\n");
  const std::string typed = (folder_ / "typed.vbs").string();
  SetNames(existing, "Mine");
  // Kept as a bare address to compare with after the dialog has closed; it is not dereferenced.
  const void* shown = nullptr;
  Edit([&](WinScriptBet& dialog) {
    shown = &dialog;
    dialog.cb_Edit->click();
    EXPECT_EQ(dialog.textb_BetFn->text(), "Mine");
    dialog.textb_ScriptFile->setText(QString::fromStdString(typed));
    dialog.cb_Edit->click();  // answered Yes
    EXPECT_EQ(dialog.textb_ScriptFile->text().toStdString(), typed);
    EXPECT_EQ(dialog.textb_BetFn->text(), "ScriptBetFn");
    dialog.cb_Cancel->click();
  });
  EXPECT_EQ(ReadTextLines(existing), (std::vector<std::string>{"Sub Mine", "End Sub"}));
  EXPECT_TRUE(fs::is_regular_file(typed));
  ASSERT_EQ(TheFakeHost().messages.size(), 1u) << "only the typed name's question";
  EXPECT_EQ(TheFakeHost().editedFiles, (std::vector<std::string>{existing, typed}));
  // The host says over the dialog when no program can open the file.
  EXPECT_EQ(TheFakeHost().editorOwners, (std::vector<const void*>{shown, shown}));
  EXPECT_EQ(Script().scriptFile, existing) << "Edit changes the text boxes only";
}

// A host built before the editor entry that takes an owner hands a shorter
// table: the file still opens, through the entry that host has.
TEST_F(WinScriptBetTest, EditOpensTheFileThroughTheEntriesAnOlderHostHas) {
  const std::string existing = WriteScript("mine.vbs", "Sub Mine\nEnd Sub\n");
  // Changed as a copy, so the fake host's own table keeps its full size for the other tests.
  RVHostServices older = *FakeHostServices();
  // The size ends the table right before this entry. The copy still holds the pointer, so the
  // module can tell only by the size that it must not use it.
  older.size = static_cast<int32_t>(offsetof(RVHostServices, OpenTextEditorOrSayWhatIsMissing));
  RVBetSystemSetHostServices(&older);
  SetNames(existing, "Mine");
  Edit([](WinScriptBet& dialog) {
    dialog.cb_Edit->click();
    dialog.cb_Cancel->click();
  });
  // `older` is a local of this test, so the module gets the lasting table back before the
  // fixture's destructor calls into it.
  RVBetSystemSetHostServices(FakeHostServices());
  EXPECT_EQ(TheFakeHost().editedFiles, std::vector<std::string>{existing});
  // The older entry takes no owner, which the fake host records as null.
  EXPECT_EQ(TheFakeHost().editorOwners, std::vector<const void*>{nullptr});
}

// The parent folder does not exist, so creating the file fails after the question was answered
// Yes. The question is message 0 and the error message 1. The subroutine name stays "Mine", as it
// may change only once a file has been made.
TEST_F(WinScriptBetTest, EditSaysWhenTheFileCannotBeCreated) {
  const std::string unwritable = (folder_ / "no_such_folder" / "x.vbs").string();
  SetNames(unwritable, "Mine");
  Edit([](WinScriptBet& dialog) {
    dialog.cb_Edit->click();
    EXPECT_EQ(dialog.textb_BetFn->text(), "Mine");
    EXPECT_TRUE(dialog.isVisible());
    dialog.cb_Cancel->click();
  });
  ASSERT_EQ(TheFakeHost().messages.size(), 2u);
  EXPECT_EQ(TheFakeHost().messages[1].icon, RV_ICON_STOP);
  EXPECT_EQ(TheFakeHost().messages[1].title, "Script file error");
  EXPECT_EQ(TheFakeHost().messages[1].text, "Could not create the script file: " + unwritable);
  EXPECT_TRUE(TheFakeHost().editedFiles.empty());
}

// Browse is clicked three times: cancelled, then twice with a chosen file. The ".." in the path
// must survive, as the dialog is to take the choice without tidying it.
TEST_F(WinScriptBetTest, BrowsePutsTheChosenFileAsItCame) {
  SetNames("", "Bet");
  Edit([](WinScriptBet& dialog) {
    dialog.cb_Browse->click();  // cancelled
    EXPECT_EQ(dialog.textb_ScriptFile->text(), "");
    TheFakeHost().fileChoice = "scripts/../chosen.vbs";
    dialog.cb_Browse->click();
    EXPECT_EQ(dialog.textb_ScriptFile->text(), "scripts/../chosen.vbs");
    dialog.cb_Browse->click();
    dialog.cb_Cancel->click();
  });
  ASSERT_EQ(TheFakeHost().fileQuestions.size(), 3u);
  EXPECT_EQ(TheFakeHost().fileQuestions[0].title, "Open betting script file");
  EXPECT_EQ(TheFakeHost().fileQuestions[0].filters,
            "VBScript text file (*.vbs);;Text file (*.txt);;All files (*)");
  EXPECT_EQ(TheFakeHost().fileQuestions[0].startPath, "/program") << "empty: the program folder";
  // The third question starts from the path that the second one put into the text box.
  EXPECT_EQ(TheFakeHost().fileQuestions[2].startPath, "scripts/../chosen.vbs");
}

// The script host stops a top-level code that never ends after its time
// limit; meanwhile the dialog keeps answering its window but takes no
// command, and afterwards lists the host's message.
TEST_F(WinScriptBetTest, AScriptThatNeverEndsLeavesTheDialogAlive) {
  // The short limit must stay in force until the check is over, so this object lives for the whole
  // test.
  const ShortScriptTimeLimit limit;
  // The loop stands outside any subroutine, so it already runs when the check loads the script,
  // without a call to Bet.
  SetNames(WriteScript("endless.vbs", "Dim i\nDo\n  i = i + 1\nLoop\nSub Bet\nEnd Sub\n"), "Bet");
  ShownErrors seen;
  bool sawTheCheckRunning = false;
  EXPECT_EQ(Edit([&](WinScriptBet& dialog) {
              // Runs in the first turn of the loop that waits for the check.
              QTimer::singleShot(0, &dialog, [&] {
                sawTheCheckRunning = dialog.Checking() && !dialog.isEnabled();
                dialog.reject();  // Esc and the window's close wait for the check
                QTest::keyClick(&dialog, Qt::Key_Escape);
              });
              AnswerErrorList(seen, true);
              dialog.cb_Check->click();
              // The dialog is still open although reject and the Esc key reached it during the
              // check.
              EXPECT_TRUE(dialog.isVisible());
              EXPECT_TRUE(dialog.isEnabled());
              EXPECT_FALSE(dialog.Checking());
              dialog.cb_Cancel->click();
            }),
            1);
  // Without this the test would also pass if the timer had fired only after the check, when there
  // was nothing left to hold back.
  EXPECT_TRUE(sawTheCheckRunning);
  EXPECT_TRUE(seen.shown);
  EXPECT_EQ(seen.text, QStringLiteral("The script was stopped: its top-level code did not finish within ") +
                          ShortScriptTimeLimit::kSecondsText + " seconds.\n");
}

TEST_F(WinScriptBetTest, F1AndHelpShowTheModulesTopicOverTheDialog) {
  QWidget* shownDialog = nullptr;
  Edit([&](WinScriptBet& dialog) {
    shownDialog = &dialog;
    PressHelpKey(dialog);
    dialog.cb_Help->click();
    dialog.cb_Cancel->click();
  });
  // The count of 2 stands for one request by the key and one by the button.
  ExpectHelpShown(152, shownDialog, 2);
}

// The error list belongs to the script dialog: F1 there helps with scripts.
TEST_F(WinScriptBetTest, F1InTheErrorListShowsTheModulesTopicOverTheList) {
  // The broken script is there only to make Check open the list.
  SetNames(WriteScript("broken.vbs", "Sub Bet\nEnd Sub\nx = = 1\n"), "Bet");
  QWidget* shownList = nullptr;
  Edit([&](WinScriptBet& dialog) {
    WhenShown<WinScriptError>([&shownList](WinScriptError& errors) {
      shownList = &errors;
      PressHelpKey(errors);
      errors.cb_OK->click();
    });
    dialog.cb_Check->click();
    dialog.cb_Cancel->click();
  });
  // A null pointer means that the list never opened, so the test stops before comparing owners.
  ASSERT_NE(shownList, nullptr);
  ExpectHelpShown(152, shownList, 1);
}

// Messages wrap at the list's width; a source line and the caret under it
// stay whole, the caret under its column.
TEST(WinScriptErrorTest, MessagesWrapWhileSourceAndCaretLinesStayWhole) {
  const QString message =
      "The script was stopped: its top-level code did not finish within 10 seconds. Make sure that the code "
      "outside the subroutines ends.";
  const QString source = "    Dim totalOfEveryWagerPlacedSoFar : totalOfEveryWagerPlacedSoFar = PassLine(x, , y)";
  // indexOf finds the first comma of ", ," and adding 2 moves past it and the space to the second
  // comma. The caret line is then that many spaces followed by "^".
  const int column = static_cast<int>(source.indexOf(", ,")) + 2;
  const QString caret = QString(column, ' ') + "^";
  WinScriptError errors(nullptr, message + "\r\n" + source + "\r\n" + caret + "\r\n" + message + "\r\n", false, 152);
  // The line counts below come from the layout, so the list is shown before they are read.
  errors.show();
  QTextDocument& shown = *errors.textb_ScriptErrors->document();
  // Four lines each end in a line break, and the text after the last break counts as an empty
  // fifth block.
  ASSERT_EQ(shown.blockCount(), 5);  // the last line ends the text
  const auto lines = [&](int block) { return shown.findBlockByNumber(block).layout()->lineCount(); };
  EXPECT_GT(lines(0), 1) << "a message wraps";
  EXPECT_GT(lines(3), 1) << "every message wraps";
  EXPECT_EQ(lines(1), 1) << "the source line stays whole";
  EXPECT_EQ(lines(2), 1) << "the caret line stays whole";
  // Gives the horizontal position of a character within a block. Looking at the first line is
  // enough, as the source and caret blocks were just found to have one line each.
  const auto x = [&](int block, int at) {
    return shown.findBlockByNumber(block).layout()->lineAt(0).cursorToX(at);
  };
  // This holds only if the spaces before the caret are as wide as the characters above them, so it
  // would catch a change to a proportional font.
  EXPECT_EQ(x(2, column), x(1, column));  // the caret stands under its column
  EXPECT_EQ(errors.textb_ScriptErrors->toPlainText(), message + "\n" + source + "\n" + caret + "\n" + message + "\n");
}

// A new script made by Edit checks clean, is stored by OK and runs in a
// simulation.
TEST(WinScriptBetRunTest, ANewScriptFromTheTemplateChecksCleanAndRuns) {
  const fs::path folder = TestTempPath("velmora_template_", "");
  // With an empty folder the new file is sure to get number 01, which the test expects below.
  fs::remove_all(folder);
  fs::create_directories(folder);
  ResetFakeHost();
  TheFakeHost().userDataFolder = folder.string();
  RVBetSystemSetHostServices(FakeHostServices());
  {
    ScriptModuleRun run("Sub Bet\nEnd Sub\n");
    // ScriptModuleRun cannot be built without a script, so its file and names are removed again to
    // let the dialog start as for a new system.
    std::remove(run.Script().scriptFile.c_str());
    run.Script().scriptFile.clear();
    run.Script().betFn.clear();
    QWidget owner;
    BetSystemEditContext context{&owner, &owner, 0};
    // Edit asks its question and makes the file, Check reports a clean script, and OK stores the
    // names in silence. That makes exactly two messages, with Check's as the second.
    WhenShown<WinScriptBet>([](WinScriptBet& dialog) {
      dialog.cb_Edit->click();
      dialog.cb_Check->click();
      dialog.cb_OK->click();
    });
    EXPECT_EQ(RVBetSystemInstEdit(0, &run.System(), &context), 0);
    EXPECT_EQ(run.Script().scriptFile, (folder / "vbscript_01.vbs").string());
    EXPECT_EQ(run.Script().betFn, "ScriptBetFn");
    ASSERT_EQ(TheFakeHost().messages.size(), 2u);
    EXPECT_EQ(TheFakeHost().messages[1].title, "Betting script OK");

    // The simulation runs with the names the dialog stored, so it shows that the template works in
    // a real run and not just in the check.
    EXPECT_EQ(run.RunThrows(2000), 0);
    EXPECT_TRUE(run.Errors().empty());
  }
  // The inner block has ended by now, so the run and its system are gone before the host services
  // and the folder are taken away.
  RVBetSystemSetHostServices(nullptr);
  fs::remove_all(folder);
}

}  // namespace

}  // namespace velmora
