// What a wizard page answers when it closes.
#pragma once

#include <cstdint>

namespace rolvane {

enum WizardPageResult : int32_t { kWizardNext = 0, kWizardCancel = 1, kWizardPrevious = 2, kWizardFinish = 3 };

}  // namespace rolvane
