// Takes pictures of the betting modules' dialogs for a look by eye (run
// under a real display or xvfb-run; not a test): module_screenshots <folder>.
// The modules are loaded from the build tree as the program loads them, with
// the program's services.
#include "mainwindow/module_host_services.h"
#include "screenshot_file.h"
#include "shell/desktop_programs.h"
#include "shell/message_box.h"

#include <modules/bet_module_loader.h>
#include <modules/program_folder.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>

namespace {

QString gFolder;

// Acts on the visible dialog named `name` once it shows (the modules'
// classes are not known here, only their dialogs' names).
void WhenNamedShown(const QString& name, std::function<void(QDialog&)> act) {
  auto* poll = new QTimer;
  poll->setInterval(10);
  QObject::connect(poll, &QTimer::timeout, [poll, name, act] {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<QDialog*>(window);
      if (dialog != nullptr && dialog->isVisible() && dialog->objectName() == name) {
        poll->stop();
        poll->deleteLater();
        act(*dialog);
        return;
      }
    }
  });
  poll->start();
}

// Pictures of the dialog at its own size and larger, then `then`.
void GrabWhenShown(const QString& name, std::function<void(QDialog&)> then) {
  WhenNamedShown(name, [name, then](QDialog& dialog) {
    rolvane::testing::SaveScreenshotsAtTwoSizes(dialog, gFolder, name);
    then(dialog);
  });
}

void Click(QDialog& dialog, const char* button) { dialog.findChild<QPushButton*>(button)->click(); }

// The program's message boxes shown for real and pictured, each answered
// with its default button.
void PictureMessageBoxes() {
  rolvane::SetMessageBoxAnswerer([](const rolvane::MessageBoxRequest& request) {
    static int count = 0;
    std::unique_ptr<QMessageBox> box = rolvane::MakeMessageBox(QApplication::activeWindow(), request);
    box->show();
    QTest::qWait(200);
    rolvane::testing::SaveScreenshot(*box, gFolder, QStringLiteral("module_message_box_%1").arg(++count));
    return request.defaultButton;
  });
}

void Edit(BetModule& module, QWidget& owner) {
  BetSystem system{};
  system.module = &module;
  module.InstNew(&system);
  BetSystemEditContext context{&owner, &owner, 0};
  module.InstEdit(0, &system, &context);
  module.InstDel(&system);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  gFolder = rolvane::testing::ScreenshotFolder(argc, argv);

  rolvane::BetModuleLibraries modules;
  const std::filesystem::path programFolder = rolvane::ProgramFolderFor(rolvane::CurrentExecutablePath());
  modules.SetHostServices(&rolvane::ModuleHostServices());
  modules.LoadFrom(programFolder);
  PictureMessageBoxes();
  if (modules.Count() == 0) {
    std::fprintf(stderr, "no betting modules in %s\n", programFolder.c_str());
    return 1;
  }
  QWidget owner;
  owner.resize(900, 700);
  owner.show();

  const std::string script = gFolder.toStdString() + "/screenshot_script.vbs";
  // A run-time error with a long message on a long line: the message wraps,
  // the source line and the caret under it do not.
  std::ofstream(script) << "Sub Bet\nEnd Sub\n"
                           "Dim placedSoFar : placedSoFar = 0 : Err.Raise 1001, \"screenshot\", \"The table limit of "
                           "every wager placed so far was passed before the first roll of the simulation, so the "
                           "script stops here.\"\n";
  const std::string newScript = gFolder.toStdString() + "/screenshot_new_script.vbs";
  std::remove(newScript.c_str());
  for (int32_t i = 0; i < modules.Count(); ++i) {
    BetModule& module = modules.Table()[i];
    if (std::strcmp(module.name, "Flat Betting Module") == 0) {
      GrabWhenShown("ID_WinFlatBet", [](QDialog& dialog) { Click(dialog, "cb_Cancel"); });
      Edit(module, owner);
    } else if (std::strcmp(module.name, "Script Betting Module") == 0) {
      GrabWhenShown("ID_WinScriptBet", [script](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("textb_ScriptFile")->setText(QString::fromStdString(script));
        dialog.findChild<QLineEdit*>("textb_BetFn")->setText("NoSuchBet");
        GrabWhenShown("ID_WinScriptError", [](QDialog& errors) { Click(errors, "cb_OK"); });
        Click(dialog, "cb_OK");
        Click(dialog, "cb_Cancel");
      });
      Edit(module, owner);
      // "Edit file..." on a desktop without a text editor: the file is made,
      // then a box says there is no program to open it.
      rolvane::SetDesktopProgramLookup([](const QString&) { return false; });
      WhenNamedShown("ID_WinScriptBet", [newScript](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("textb_ScriptFile")->setText(QString::fromStdString(newScript));
        Click(dialog, "cb_Edit");
        Click(dialog, "cb_Cancel");
      });
      Edit(module, owner);
      rolvane::SetDesktopProgramLookup({});
    }
  }
  rolvane::SetMessageBoxAnswerer({});
  std::remove(newScript.c_str());
  std::remove(script.c_str());
  return 0;
}
