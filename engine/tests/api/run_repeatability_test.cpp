// A fixed seed repeats a run exactly; another seed gives another run.
#include "run_test_harness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Plays a two-shooter run with the given seed and returns its report without the time lines, so
// that two reports can be compared as whole strings.
std::string ReportOfRun(uint16_t seed, int32_t outputType) {
  RunHarness run;
  run.UsePassLineGame();
  run.scripts[0].oddsRequest = RV_ODDS_MAX;
  run.AddShooter("SRR Sally", 0);
  run.shooterSpecs[1].throwStyle = THROW_SRR;
  run.shooterSpecs[1].srr = 7.5;
  run.shooterSpecs[1].srrMax = 9.0;
  run.spotSpecs[0][0].duration = 40;
  run.spotSpecs[0].push_back(WalkupSpec{1, 2, 60, BET_METHOD_WITH_SHOOTER, -1});
  run.setup->random_seed = seed;
  run.setup->output_type = outputType;
  run.setup->num_rounds = 200'000;
  // EXPECT, because ASSERT needs a function that returns void.
  EXPECT_EQ(run.Run(), SIM_RESULT_DONE);
  return WithoutTimeLines(run.ReportText());
}

TEST(RunRepeatability, SameSeedRepeatsTheReportByteForByte) {
  for (const int32_t outputType : {OUTPUT_TEXT, OUTPUT_HTML}) {
    SCOPED_TRACE(outputType);
    const std::string first = ReportOfRun(4242, outputType);
    // Without this, two reports that both lack their results could pass as equal.
    ASSERT_NE(first.find("SIMULATION RESULTS"), std::string::npos);
    EXPECT_EQ(first, ReportOfRun(4242, outputType));
    // Shows that the seed reaches the run at all.
    EXPECT_NE(first, ReportOfRun(4243, outputType));
  }
}

} // namespace
