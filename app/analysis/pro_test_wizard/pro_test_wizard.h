// ProTestWizard: leads the user from a recorded Pro Test to a simulation
// of one Pro Test shooter betting the bet of his choice with his optimal
// dice sets. Finish replaces the current simulation by that one.
#pragma once

#include "pro_test_wizard_flow.h"

#include <filesystem>

class QWidget;

namespace rolvane {

class MainWindowCommands;
class WinStart;

class ProTestWizard {
 public:
  // Shows the pages over window until Cancel (false) or Finish (true; also
  // when the new settings could not be made, which was said).
  bool Run(WinStart& window);
  // Finish on finishPage (the fail or the results page): builds the new
  // simulation aside and makes it current only when it is complete;
  // otherwise the current settings stay and a message says why. True when
  // the settings changed.
  bool Apply(WinStart& window, int32_t finishPage);

  ProTestWizardData& Data() { return data_; }

 private:
  ProTestWizardData data_;
};

// The pages as windows, each built afresh for every showing.
class ProTestWizardWindows : public ProTestWizardPages {
 public:
  ProTestWizardWindows(QWidget* owner, std::filesystem::path programFolder)
      : owner_(owner), programFolder_(std::move(programFolder)) {}
  int32_t Show(int32_t page, ProTestWizardData& data) override;

 private:
  QWidget* owner_;
  std::filesystem::path programFolder_;
};

// The main window's Pro Test wizard command (menu, button, first-run
// chooser).
void InstallProTestWizard(MainWindowCommands& commands);

}  // namespace rolvane
