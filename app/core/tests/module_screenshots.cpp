// Takes pictures of the betting modules' dialogs for a look by eye (run
// under a real display or xvfb-run; not a test): module_screenshots <folder>.
// The modules are loaded from the build tree as the program loads them.
#include "screenshot_file.h"

#include <modules/bet_module_loader.h>
#include <modules/program_folder.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>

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
  modules.LoadFrom(programFolder);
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
    }
  }
  std::remove(script.c_str());
  return 0;
}
