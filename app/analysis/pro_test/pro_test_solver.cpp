/*
 * Builds the solver's text by filling a zeroed engine record, letting RVSetProTest compute the
 * pass limits in it and formatting those limits. Solving for Pro 1 takes two engine calls, because
 * the Pro 2 and Pro 3 limits are wanted for a Pro 1 count that the first call has to supply; a
 * given Pro 1 count needs one call. Both paths end in the same lines on a random shooter's
 * expected results, read from the record as the last call left it.
 */
#include "pro_test/pro_test_solver.h"

#include <settings/settings_text.h>
#include <tumblecore/tumblecore.h>

namespace rolvane {

std::optional<std::string> SolveProTest(const ProTestSolverInput& input) {
  const int32_t n = input.rolls;
  if (n < 0) return std::nullopt;
  ProTestRecord record{};
  record.shooter_k_num_rolls = n;
  record.shooter_k_conf = 0;

  std::string text =
      "Required Pro Test values to obtain just less than a 1% score\r\n"
      "(i.e. no more than a 1% chance that a random shooter could get\r\n"
      "each corresponding Pro Test result):\r\n";
  text += FormatText("Number of rolls: %d\r\n\r\n", n);

  if (input.solveForPro1) {
    record.shooter_use_k1 = 1;
    // Only Pro 1 is in use here: the call is made for minPro1Passes, which is then fed back as the
    // entered result.
    RVSetProTest(&record);
    // Pro 2 and 3 for exactly the fewest Pro 1 passes that pass.
    record.shooter_k2_pass = 0;
    // The zero counts merely let the tests be switched on; their limits are read afterwards, while
    // the engine's pass answer is ignored.
    record.shooter_k3_fail = 0;
    record.shooter_k1_pass = record.minPro1Passes;
    record.shooter_use_k2 = record.shooter_use_k3 = 1;
    RVSetProTest(&record);
    text += FormatText("- Minimum Pro 1 passes: %d\r\n", record.shooter_k1_pass);
    text += FormatText("- Minimum Pro 2 passes: %d\r\n", record.minPro2Passes);
    text += FormatText("- Maximum Pro 3 failures: %d\r\n", record.maxPro3Failures);
    if (n > 0) {
      text += FormatText("- Pro 1 passes as a %% # of rolls: %.2lf%%\r\n", record.shooter_k1_pass * 100.0 / n);
    } else {
      // Appended without FormatText, so the percent sign is not doubled; this branch also avoids
      // dividing by zero rolls.
      text += "- Pro 1 passes as a % # of rolls: none, the test has no rolls\r\n";
    }
  } else {
    record.shooter_use_k1 = 1;
    record.shooter_k1_pass = input.specifiedPro1Passes;
    record.shooter_k2_pass = 0;
    record.shooter_k3_fail = 0;
    record.shooter_use_k2 = record.shooter_use_k3 = 1;
    RVSetProTest(&record);
    text += FormatText("- Specified Pro 1 passes: %d (minimum %d for a pass)\r\n", record.shooter_k1_pass,
                       record.minPro1Passes);
    // A count below the minimum is warned about but still solved: its Pro 2 and Pro 3 limits
    // follow.
    if (record.shooter_k1_pass < record.minPro1Passes) {
      text +=
          "- Warning: the Pro 1 passes you have specified is less than\r\n"
          "  the minimum number required for a Pro 1 Test pass.\r\n"
          "  Do not enable the Pro 1 test with this value.\r\n";
    }
    text += FormatText("- Minimum Pro 2 passes: %d\r\n", record.minPro2Passes);
    text += FormatText("- Maximum Pro 3 failures: %d\r\n", record.maxPro3Failures);
    if (record.shooter_k1_pass > 0) {
      // For example, 15 needed among 40 Pro 1 passes would print 37.50%.
      text += FormatText("- Pro 2 passes as a %% of Pro 1 passes: %.2lf%%\r\n",
                         record.minPro2Passes * 100.0 / record.shooter_k1_pass);
    } else {
      text += "- Pro 2 passes as a % of Pro 1 passes: none, no Pro 1 passes were specified\r\n";
    }
  }

  text +=
      "  (the percentage decreases and the Pro Test gets easier to\r\n"
      "  pass as you increase the number of rolls)\r\n"
      "\r\n";
  text += FormatText("- Expected # of Pro 1 passes for a random shooter: %.2lf\r\n", record.randomPro1);
  text += "  (4/9 of the number of rolls, rounded down)\r\n";
  text += FormatText("- Expected # of Pro 2 passes for a random shooter: %.2lf\r\n", record.randomPro2);
  text += "  (1/4 of the Pro 1 passes, rounded down)\r\n";
  text += FormatText("- Expected # of Pro 3 failures for a random shooter: %.2lf\r\n", record.randomPro3);
  text += "  (1/4 of the Pro 1 passes, rounded up)\r\n";
  return text;
}

}  // namespace rolvane
