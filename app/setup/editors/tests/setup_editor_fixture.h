// A started main window with the setup editors installed, and the user's
// stand-ins at its message boxes and file dialogs.
#pragma once

#include "dialog_script.h"
#include "shell_test_support.h"
#include "tool_windows.h"

#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace rolvane::testing {

class SetupEditorFixture : public ::testing::Test {
 protected:
  SetupEditorFixture() { InstallSetupEditors(main.commands, ProgramSetupEditorTools(main.window)); }

  SimSetup& Sim() { return *main.session.CurrentSimSetup(); }
  template <typename Dialog>
  Dialog& Editor() {
    return *main.window.findChild<Dialog*>(QString(), Qt::FindDirectChildrenOnly);
  }

  // Chooses the menu command while act stands in for the user at Dialog.
  template <typename Dialog>
  void OpenFromMenu(MainCommand command, std::function<void(Dialog&)> act) {
    WhenShown<Dialog>(std::move(act));
    main.commands.Action(command)->trigger();
  }

  // Saves the settings to a file and loads them back into a new simulation.
  void SaveAndReload();

  StartedMainWindow main;
  ScriptedMessageBoxes boxes;
};

}  // namespace rolvane::testing
