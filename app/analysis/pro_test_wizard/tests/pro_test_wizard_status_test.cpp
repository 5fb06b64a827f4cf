#include "pro_test_wizard_flow.h"
#include "pro_test_wizard_status.h"

#include <gtest/gtest.h>

using namespace rolvane;

namespace {

ProTestWizardData Evaluated(int32_t rolls, int32_t pro1, int32_t pro2, int32_t pro3, int32_t expectedPage) {
  ProTestWizardData data;
  data.rolls = rolls;
  data.pro1Passes = pro1;
  data.pro2Passes = pro2;
  data.pro3Failures = pro3;
  EXPECT_EQ(EvaluateProTestWizard(data), expectedPage);
  return data;
}

std::string Threshold(int32_t value) { return std::to_string(value); }

TEST(ProTestWizardStatus, APassingEvaluationDisablesEveryFailedTest) {
  const ProTestWizardData data = Evaluated(300, 170, 42, 42, kPTBetPage);
  const ProTestRecord& r = data.record;
  const auto lines = FormatProTestStatus(data);
  EXPECT_EQ(lines[0], "Pro 1: passed (min. " + Threshold(r.minPro1Passes) + " for a pass)");
  EXPECT_EQ(lines[1], "Pro 2: failed, and disabled (min. " + Threshold(r.minPro2Passes) + " to pass)");
  EXPECT_EQ(lines[2], "Pro 3: failed, and disabled (max. " + Threshold(r.maxPro3Failures) + " to pass)");

  const ProTestWizardData pro3 = Evaluated(300, 133, 33, 10, kPTBetPage);
  EXPECT_EQ(FormatProTestStatus(pro3)[2],
            "Pro 3: passed (max. " + Threshold(pro3.record.maxPro3Failures) + " for a pass)");
}

TEST(ProTestWizardStatus, AfterTheWarningATestBetterThanRandomIsMarginallyUseable) {
  const ProTestWizardData data = Evaluated(300, 150, 37, 38, kPTWarnPage);
  const auto lines = FormatProTestStatus(data);
  for (std::size_t k = 0; k < 3; ++k) {
    const std::string bound = k == 2 ? "max. " : "min. ";
    const int32_t threshold =
        k == 0 ? data.record.minPro1Passes : k == 1 ? data.record.minPro2Passes : data.record.maxPro3Failures;
    const std::string state = data.better[k] ? "failed, but marginally useable" : "failed, and disabled";
    EXPECT_EQ(lines[k], "Pro " + std::to_string(k + 1) + ": " + state + " (" + bound + Threshold(threshold) +
                            " to pass)");
  }
  ASSERT_TRUE(data.better[0]);
  EXPECT_EQ(lines[0].find("Pro 1: failed, but marginally useable (min. "), 0u);
}

}  // namespace
