// A Pro Test wizard page: a wizard page over the wizard's page data, with
// the wizard's help topic on F1.
#pragma once

#include "pro_test_wizard_data.h"
#include "wizard_page.h"

class QLineEdit;

namespace rolvane {

inline constexpr int kProTestWizardHelpTopic = 163;

class ProTestPage : public WizardPage {
 public:
  ProTestPage(QWidget* owner, ProTestWizardData& data, int helpTopic = kProTestWizardHelpTopic)
      : WizardPage(owner, helpTopic), data_(data) {}

 protected:
  ProTestWizardData& data_;
};

// A number box taking at most digits digits, so that what is typed always
// fits in 32 bits.
void LimitToDigits(QLineEdit& box, int digits);

}  // namespace rolvane
