// The analysis tools as the tool wiring hands them to the setup windows.
#include "pro_test/dice_set_optimizer.h"
#include "tool_windows.h"

#include <settings/rolvane_options.h>

#include <gtest/gtest.h>

namespace rolvane {
namespace {

// The setup wizard's optimiser is the Pro Test optimiser of the bet the
// shooter makes, at the wizard's odds.
TEST(ToolWindows, TheWizardsDiceSetsAreTheProTestOptimisersForItsBetAndOdds) {
  ProTestRecord record{};
  record.shooter_k_num_rolls = 200;
  record.shooter_use_k1 = 1;
  record.shooter_k1_pass = 120;
  record.shooter_use_k2 = 1;
  record.shooter_k2_pass = 40;
  record.shooter_use_k3 = 1;
  record.shooter_k3_fail = 18;
  const WizardDiceSetOptimizer optimize = ProgramDiceSetOptimizer();
  struct Case {
    int32_t betType;
    int32_t odds;
    void (*reference)(RolvaneOptions&, ProTestRecord&, OptimizeResults*);
  };
  for (const Case& c : {Case{BET_PASS, 2, OptimizePassLineForWizard}, Case{BET_DONT_PASS, 3, OptimizeDontPassForWizard},
                        Case{BET_DONT_PASS, 0, OptimizeDontPassForWizard}}) {
    SCOPED_TRACE(testing::Message() << "bet " << c.betType << ", odds " << c.odds);
    RolvaneOptions options;
    ProTestRecord copy = record;
    OptimizeResults expected;
    expected.oddsMultiple = c.odds;
    c.reference(options, copy, &expected);
    ASSERT_TRUE(expected.expectationDetermined);
    WizardDiceSets sets{};
    ASSERT_TRUE(optimize(record, c.betType, c.odds, sets));
    EXPECT_EQ(sets, expected.orientations);
  }
}

}  // namespace
}  // namespace rolvane
