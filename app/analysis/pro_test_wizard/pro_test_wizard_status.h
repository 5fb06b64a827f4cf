// The bet page's status line of each Pro Test: passed, failed but still of
// use, or failed and no longer used, with the record's threshold.
#pragma once

#include "pro_test_wizard_data.h"

#include <array>
#include <string>

namespace rolvane {

// The lines of Pro 1, Pro 2 and Pro 3 after the evaluation of data.
std::array<std::string, 3> FormatProTestStatus(const ProTestWizardData& data);

}  // namespace rolvane
