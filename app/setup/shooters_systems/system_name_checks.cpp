/*
 * Checks a betting system's name in two steps, first whether it is usable at all and then whether
 * another system has it, and shows one message for the first step that fails.
 */
#include "system_name_checks.h"

#include "setup_names.h"
#include "shell/message_box.h"

#include <QString>

namespace rolvane {

bool AcceptSystemName(QWidget* owner, const SimSetup& setup, const QString& name, const BetSystem* except) {
  const std::string text = name.toStdString();
  if (const std::string refusal = NameRefusal(text); !refusal.empty()) {
    ShowMessage(owner, MessageIcon::Error, QStringLiteral("Invalid system name"), QString::fromStdString(refusal));
    return false;
  }
  // Case does not count: "s2" clashes with "S2" unless that system is except.
  if (BetSystemNamed(setup, text, except) != nullptr) {
    ShowMessage(owner, MessageIcon::Error, QStringLiteral("System name already in use"),
                QStringLiteral("The name for this system is already used for an existing\n"
                               "betting system. Please modify the name, and try again"));
    return false;
  }
  return true;
}

}  // namespace rolvane
