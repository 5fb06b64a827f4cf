// The betting modules' dialogs run from the real program: loaded by the main
// window, owned by it, and reaching the program's help, message boxes, file
// dialog, user data folder and editor through the services it hands them.
#include "help/help_window.h"
#include "mainwindow/module_host_services.h"
#include "shell/desktop_programs.h"
#include "shell/program_paths.h"
#include "shell/program_start.h"
#include "shell_test_support.h"

#include "dialog_script.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>

#include <gtest/gtest.h>
#include <test_support/help_key.h>

#include <dlfcn.h>

#include <cstring>
#include <functional>

namespace rolvane::testing {
namespace {

namespace fs = std::filesystem;

// The script module needs the script host, which the test program does not
// link: loaded here, the module finds it already in the process.
void* const scriptHost = dlopen(ROLVANE_ORVALIN_PATH, RTLD_NOW | RTLD_GLOBAL);

// Each test gets its own started program, with the two betting modules given by path instead of
// being searched for, so a dialog opened here goes through the same session, window and services
// as in a real run.
class ModuleDialogsTest : public ::testing::Test {
 protected:
  ModuleDialogsTest() : main("", {ROLVANE_PONDREL_PATH, ROLVANE_VELMORA_PATH}) {}

  // Compares the names exactly and returns a pointer into the session's own table, or null when no
  // module has that name. Tests assert on the result before they use it.
  BetModule* Module(const char* name) {
    for (int32_t i = 0; i < main.session.ModuleCount(); ++i) {
      if (std::strcmp(main.session.ModuleTable()[i].name, name) == 0) return &main.session.ModuleTable()[i];
    }
    return nullptr;
  }

  // Edits a new system of `module` over the main window; `act` plays the user.
  int32_t EditNewSystem(BetModule& module, const std::function<void(QDialog&)>& act) {
    // The braces zero every field, so InstNew starts from a blank system that knows only its
    // module.
    BetSystem system{};
    system.module = &module;
    module.InstNew(&system);
    QWidget* window = &main.window;
    BetSystemEditContext context{window, window, 0};
    // Without this flag a dialog that never appeared would go unnoticed, because the expectations
    // inside `act` would simply not run.
    bool shown = false;
    // Has to be set up before InstEdit, which comes back only after the dialog has closed: `act`
    // must press OK or Cancel for the test to go on.
    WhenShown<QDialog>([&](QDialog& dialog) {
      shown = true;
      EXPECT_EQ(dialog.parentWidget(), &main.window);
      act(dialog);
    });
    const int32_t result = module.InstEdit(0, &system, &context);
    EXPECT_TRUE(shown);
    // Pairs with InstNew. The checks above are EXPECTs, which do not return, so this runs even
    // when they fail.
    module.InstDel(&system);
    return result;
  }

  // The source includes the part after '#', so a test checks both the help page and the place
  // within it.
  QString ShownHelp() { return TheHelpWindow(&main.window).Browser().source().toString(); }

  StartedMainWindow main;
};

// Finds the button by object name at any depth, so the tests need none of the modules' own
// classes. Gives null when there is no such button.
QPushButton* Button(QDialog& dialog, const char* name) { return dialog.findChild<QPushButton*>(name); }

TEST_F(ModuleDialogsTest, TheFlatDialogRunsOverTheMainWindowWithTheProgramsHelp) {
  BetModule* flat = Module("Flat Betting Module");
  ASSERT_NE(flat, nullptr);
  EXPECT_EQ(EditNewSystem(*flat,
                          [this](QDialog& dialog) {
                            EXPECT_EQ(dialog.objectName(), "ID_WinFlatBet");
                            // Pressed while the dialog is still open, so the help request comes
                            // from the module and has to reach the program's help window.
                            PressHelpKey(dialog);
                            EXPECT_TRUE(ShownHelp().endsWith("idh_betmod_flat.htm#IDH_BETMOD_FLAT"))
                                << ShownHelp().toStdString();
                            Button(dialog, "cb_OK")->click();
                          }),
            0);
}

TEST_F(ModuleDialogsTest, TheScriptDialogUsesTheProgramsServices) {
  // Comes before the module lookup, so that a failed load is reported with the loader's own
  // message and not as a missing module.
  ASSERT_NE(scriptHost, nullptr) << dlerror();
  BetModule* script = Module("Script Betting Module");
  ASSERT_NE(script, nullptr);
  // One Yes, for the question whether to create the script file.
  ScriptedMessageBoxes boxes({QMessageBox::Yes});
  const QString picked = "/picked/script.vbs";
  std::vector<FileDialogRequest> fileRequests;
  // The request is only recorded here and checked after the dialog has closed.
  SetFileDialogAnswerer([&](const FileDialogRequest& request) -> std::optional<QString> {
    fileRequests.push_back(request);
    return picked;
  });
  std::vector<ProgramStart> starts;
  SetProgramStarter([&starts](const ProgramStart& start) {
    starts.push_back(start);
    return true;
  });
  // Any kind of file counts as having a program, so "Edit file..." gets as far as the starter
  // above.
  SetDesktopProgramLookup([](const QString&) { return true; });
  // The name expected when "Edit file..." is pressed with no script chosen yet.
  const QString newScript = QString::fromStdString((GetUserDataFolder() / "vbscript_01.vbs").string());
  EXPECT_EQ(EditNewSystem(*script,
                          [&](QDialog& dialog) {
                            EXPECT_EQ(dialog.objectName(), "ID_WinScriptBet");
                            Button(dialog, "cb_Help")->click();
                            EXPECT_TRUE(ShownHelp().endsWith("idh_betmod_script.htm#IDH_BETMOD_SCRIPT"))
                                << ShownHelp().toStdString();
                            // Edit comes before Browse on purpose: it puts the new script's path
                            // in the field, and the file dialog is then expected to start from
                            // that path.
                            Button(dialog, "cb_Edit")->click();
                            EXPECT_EQ(dialog.findChild<QLineEdit*>("textb_ScriptFile")->text(), newScript);
                            Button(dialog, "cb_Browse")->click();
                            EXPECT_EQ(dialog.findChild<QLineEdit*>("textb_ScriptFile")->text(), picked);
                            Button(dialog, "cb_Cancel")->click();
                          }),
            1);
  // The hooks refer to locals of this test, so they are removed before those go, and ahead of the
  // ASSERTs below, which could return early.
  SetProgramStarter({});
  SetDesktopProgramLookup({});
  SetFileDialogAnswerer({});

  ASSERT_EQ(fileRequests.size(), 1u);
  EXPECT_EQ(fileRequests[0].title, "Open betting script file");
  EXPECT_EQ(fileRequests[0].filters,
            QStringList({"VBScript text file (*.vbs)", "Text file (*.txt)", "All files (*)"}));
  EXPECT_EQ(fileRequests[0].startPath, newScript);
  ASSERT_EQ(boxes.Titles(), QStringList({"Create new script file?"}));
  EXPECT_EQ(boxes.Boxes()[0].icon, MessageIcon::Question);
  EXPECT_TRUE(std::filesystem::is_regular_file(newScript.toStdString()));
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].arguments.constLast(), newScript) << "the file goes to the editor as one argument";
}

// "Edit file..." makes the script file, and when no program can open it
// the user hears so, as from every other opener of the program.
TEST_F(ModuleDialogsTest, TheScriptDialogSaysWhenNoProgramCanOpenTheScript) {
  ASSERT_NE(scriptHost, nullptr) << dlerror();
  BetModule* script = Module("Script Betting Module");
  ASSERT_NE(script, nullptr);
  struct Case {
    const char* what;
    bool desktopHasEditor;
    bool editorStarts;
  };
  // In the first case the lookup says no, so the starter is not called and its answer does not
  // matter (0 starts). In the second it is called once and fails (1 start). Both must end in the
  // same message.
  const Case cases[] = {{"no editor on the desktop", false, true}, {"the editor does not start", true, false}};
  for (const Case& c : cases) {
    // Named after the case, so neither case finds the file the other one made.
    const fs::path file = main.folder.CurrentFolder() / (std::string(c.what) + ".vbs");
    ScriptedMessageBoxes boxes({QMessageBox::Yes});
    int starts = 0;
    SetProgramStarter([&](const ProgramStart&) {
      ++starts;
      return c.editorStarts;
    });
    SetDesktopProgramLookup([&](const QString&) { return c.desktopHasEditor; });
    bool stayedOpen = false;
    EditNewSystem(*script, [&](QDialog& dialog) {
      // With a name already in the field the question has another title than in the test above,
      // where the program picked the name.
      dialog.findChild<QLineEdit*>("textb_ScriptFile")->setText(QString::fromStdString(file.string()));
      Button(dialog, "cb_Edit")->click();
      // Read before Cancel, which closes the dialog in any case.
      stayedOpen = dialog.isVisible();
      Button(dialog, "cb_Cancel")->click();
    });
    SetProgramStarter({});
    SetDesktopProgramLookup({});

    EXPECT_TRUE(fs::is_regular_file(file)) << c.what;
    EXPECT_TRUE(stayedOpen) << c.what;
    EXPECT_EQ(starts, c.desktopHasEditor ? 1 : 0) << c.what;
    ASSERT_EQ(boxes.Titles(), QStringList({"Script file does not yet exist", "No program to open the file"})) << c.what;
    EXPECT_EQ(boxes.Boxes()[1].icon, MessageIcon::Exclamation);
    EXPECT_EQ(boxes.Boxes()[1].text,
              QStringLiteral("There is no program on this desktop to open:\n%1\n\n"
                             "Install a text editor and make it the desktop's program for this kind of file "
                             "(text/plain).")
                  .arg(QString::fromStdString(file.string())))
        << c.what;
  }
}

// Split at its spaces, this path would leave "x.vbs" as the last argument; the whole path there
// shows that it was passed on unsplit.
TEST(ModuleHostServices, TheTextEditorGetsThePathAsOneArgument) {
  const QString path = "/tmp/a file; rm -rf x.vbs";
  const ProgramStart start = TextEditorStart(path);
  EXPECT_FALSE(start.program.isEmpty());
  EXPECT_EQ(start.arguments.constLast(), path);
  EXPECT_EQ(ModuleHostServices().size, static_cast<int32_t>(sizeof(RVHostServices)));
}

}  // namespace
}  // namespace rolvane::testing
