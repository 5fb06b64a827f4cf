/*
 * Asks for a betting module and a name for a new system, and shows the chosen module's own
 * description. OpenWinNewSystem prepares the controls, runs the dialog and returns the module's
 * index, or -1 if OK never succeeded. Creating the system is left to the caller.
 */
#include "win_new_system.h"

#include "editor_dialogs.h"
#include "setup_names.h"
#include "shell/modal_dialog.h"
#include "system_name_checks.h"

#include <vector>

namespace rolvane {

namespace {

constexpr int kHelpTopicNewSystem = 124;
constexpr int32_t kDescriptionStep = 1000;
// No module describes itself in megabytes; stop asking there.
constexpr int32_t kLongestDescription = 1 << 20;

}  // namespace

// Info is retried with a larger buffer until the length it returns is below the buffer size. For a
// returned length of 1500, the 1000 byte try is rejected and the 2000 byte one accepted. A length
// equal to the size counts as possibly cut off.
std::string ModuleDescription(const BetModule& module) {
  if (module.Info == nullptr) return {};
  for (int32_t size = kDescriptionStep; size <= kLongestDescription; size += kDescriptionStep) {
    std::vector<char> buffer(static_cast<std::size_t>(size), '\0');
    const int32_t length = module.Info(buffer.data(), size);
    if (length < size) {
      // Guarantees an end for the string conversion, whatever the module wrote.
      buffer.back() = '\0';
      return buffer.data();
    }
  }
  return {};
}

WinNewSystem::WinNewSystem(QWidget* parent) : QDialog(parent) {
  controls_.setupUi(this);
  connect(controls_.combo_Module, &QComboBox::currentIndexChanged, this, &WinNewSystem::ShowModuleDescription);
  connect(controls_.cb_OK, &QPushButton::clicked, this, &WinNewSystem::OnOk);
  connect(controls_.cb_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  ConnectHelpTopic(*this, controls_.cb_Help, kHelpTopicNewSystem);
}

void WinNewSystem::ShowModuleDescription() {
  const int module = controls_.combo_Module->currentData().toInt();
  // An empty combo yields 0 from toInt, so with no modules the test 0 >= 0 is what prevents an
  // access.
  if (setup_ == nullptr || module < 0 || module >= setup_->moduleCount) return;
  controls_.textb_ModuleDesc->setPlainText(QString::fromStdString(ModuleDescription(setup_->modules[module])));
}

void WinNewSystem::OnOk() {
  // A refused name leaves the dialog open and chosenModule_ at -1.
  if (!AcceptSystemName(this, *setup_, controls_.textb_SystemName->text(), nullptr)) return;
  chosenModule_ = controls_.combo_Module->currentData().toInt();
  name_ = StoredName(controls_.textb_SystemName->text().toStdString());
  accept();
}

int32_t OpenWinNewSystem(WinNewSystem& dialog, QWidget* owner, const SimSetup& setup, std::string& name) {
  // Set before the combo is filled, because filling it can already fire ShowModuleDescription.
  dialog.setup_ = &setup;
  dialog.chosenModule_ = -1;
  if (owner != dialog.parentWidget()) dialog.setParent(owner, dialog.windowFlags());
  Ui::ID_WinNewSystem& c = dialog.controls_;
  c.combo_Module->clear();
  for (int32_t i = 0; i < setup.moduleCount; ++i) c.combo_Module->addItem(QString::fromUtf8(setup.modules[i].name), i);
  c.textb_SystemName->setText(QStringLiteral("New bet system"));
  const bool anyModule = setup.moduleCount > 0;
  c.cb_OK->setEnabled(anyModule);
  if (anyModule) {
    c.combo_Module->setCurrentIndex(0);
    // Called directly because setCurrentIndex emits nothing if entry 0 is already current.
    dialog.ShowModuleDescription();
  } else {
    c.textb_ModuleDesc->setPlainText(
        QStringLiteral("No betting module is loaded, so no betting system can be created. Betting modules are "
                       "the .so files of the program's BetModules folder."));
  }
  ExecModal(dialog);
  // On cancel the caller's name is left unchanged.
  if (dialog.chosenModule_ >= 0) name = dialog.name_;
  return dialog.chosenModule_;
}

}  // namespace rolvane
