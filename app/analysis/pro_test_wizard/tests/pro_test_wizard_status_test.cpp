/*
 * Checks the wording of the three status lines against the evaluation that feeds them. Each case
 * gives counts out of 300 rolls, the page they must lead to and the full text expected, so a wrong
 * threshold, a wrong use flag and a wrong phrase all show up. The page is checked first, in the
 * helper, to make clear which branch a case is about.
 */
#include "pro_test_wizard_flow.h"
#include "pro_test_wizard_status.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

using namespace rolvane;

namespace {

ProTestWizardData Evaluated(int32_t rolls, int32_t pro1, int32_t pro2, int32_t pro3, int32_t expectedPage) {
  ProTestWizardData data;
  data.rolls = rolls;
  data.pro1Passes = pro1;
  data.pro2Passes = pro2;
  data.pro3Failures = pro3;
  // An ASSERT cannot stand here, as it returns without a value.
  EXPECT_EQ(EvaluateProTestWizard(data), expectedPage);
  return data;
}

// The thresholds of 300 rolls at one percent: 154 Pro 1 passes (of 300 at
// 4/9); of 170, 133 and 150 passes, 57, 46 and 51 doubles at least and 29,
// 21 and 25 sevens at most (at 1/4), from exact binomial tails.
struct StatusCase {
  int32_t pro1;
  int32_t pro2;
  int32_t pro3;
  int32_t page;
  std::array<std::string, 3> lines;
};

void ExpectStatusLines(const StatusCase& c) {
  const ProTestWizardData data = Evaluated(300, c.pro1, c.pro2, c.pro3, c.page);
  EXPECT_EQ(FormatProTestStatus(data), c.lines) << c.pro1 << " " << c.pro2 << " " << c.pro3;
}

TEST(ProTestWizardStatus, APassingEvaluationDisablesEveryFailedTest) {
  // 170 reaches 154; 42 doubles are short of 57, and 42 sevens are above 29.
  ExpectStatusLines({170, 42, 42, kPTBetPage,
                     {"Pro 1: passed (min. 154 for a pass)", "Pro 2: failed, and disabled (min. 57 to pass)",
                      "Pro 3: failed, and disabled (max. 29 to pass)"}});
  ExpectStatusLines({133, 33, 10, kPTBetPage,
                     {"Pro 1: failed, and disabled (min. 154 to pass)", "Pro 2: failed, and disabled (min. 46 to pass)",
                      "Pro 3: passed (max. 21 for a pass)"}});
}

TEST(ProTestWizardStatus, AfterTheWarningATestBetterThanRandomIsMarginallyUseable) {
  // A quarter of 150 is 37.5, so 37 doubles and 38 sevens both fall just on the wrong side of
  // random; only Pro 1, with 150 against 133.3, is better.
  ExpectStatusLines({150, 37, 38, kPTWarnPage,
                     {"Pro 1: failed, but marginally useable (min. 154 to pass)",
                      "Pro 2: failed, and disabled (min. 51 to pass)", "Pro 3: failed, and disabled (max. 25 to pass)"}});
}

}  // namespace
