// ProTestWizard: leads the user from a recorded Pro Test to a simulation
// of one Pro Test shooter betting the bet of his choice with his optimal
// dice sets. Finish replaces the current simulation by that one.
#pragma once

#include "pro_test_wizard_flow.h"

class QWidget;

namespace rolvane {

class MainWindowCommands;
class Session;
struct WizardTarget;

class ProTestWizard {
 public:
  // Shows the pages over owner until Cancel (false) or Finish (true; also
  // when the new settings could not be made, which was said).
  bool Run(const WizardTarget& target, QWidget* owner);
  // Finish on finishPage (the fail or the results page): builds the new
  // simulation aside and makes it target's current one only when it is
  // complete; otherwise the current settings stay and a message says why.
  // True when the settings changed.
  bool Apply(const WizardTarget& target, QWidget* owner, int32_t finishPage);

  ProTestWizardData& Data() { return data_; }

 private:
  ProTestWizardData data_;
};

// The pages as windows, each built afresh for every showing; the recording
// sheets and the Tossbook import come from the session's program folder.
class ProTestWizardWindows : public ProTestWizardPages {
 public:
  ProTestWizardWindows(QWidget* owner, Session& session) : owner_(owner), session_(session) {}
  int32_t Show(int32_t page, ProTestWizardData& data) override;

 private:
  QWidget* owner_;
  Session& session_;
};

// The main window's Pro Test wizard command (menu, button, first-run
// chooser).
void InstallProTestWizard(MainWindowCommands& commands);

}  // namespace rolvane
