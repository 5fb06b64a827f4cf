#include "pro_test/pro_test_summary.h"

#include <settings/settings_text.h>

#include <cstdint>

namespace rolvane {

namespace {

constexpr int32_t kRecommendedRolls = 50;

// Counts scaled from one number of trials to another, in whole numbers:
// m x count / trials, rounded up or down exactly (no rate in floating point,
// so 150 x 60 / 100 is 90 and not 91).
int64_t ScaledUp(int64_t m, int64_t count, int64_t trials) {
  const int64_t product = m * count;
  return product >= 0 ? (product + trials - 1) / trials : -((-product) / trials);
}
int64_t ScaledDown(int64_t m, int64_t count, int64_t trials) {
  const int64_t product = m * count;
  return product >= 0 ? product / trials : -((-product + trials - 1) / trials);
}

void AppendScoreLines(std::string& text, int test, double score) {
  if (score != -1.0) {
    text += FormatText("    - Pro %d score: %.4lf%% (low is good).\r\n", test, score * 100.0);
  } else {
    text += "    - The exact Pro Test score is not available with very large numbers of rolls\r\n";
  }
}

const char* const kConfidenceLowersValue =
    "      You are using the Pro Test confidence option, which \r\n"
    "      lowers the Pro %d value used to provide a reasonable\r\n"
    "      confidence in the edge calculations and simulations.\r\n";

// A result on the wrong side of its pass value.
void AppendBelowPassWarning(std::string& text, int test, const char* side, const char* bound) {
  text += FormatText(
      "    - *** WARNING ***: Pro %d test result is %s than the %s pass value.\r\n"
      "      You should uncheck the Pro %d test, or add more rolls to try and pass.\r\n"
      "      Using this test value as is may lead to a higher player edge than\r\n"
      "      you are capable of achieving.\r\n",
      test, side, bound, test);
}

// A ratio no better than a random shooter's: more rolls would not pass.
void AppendNoEvidence(std::string& text, int test, const char* ratio) {
  text += FormatText(
      "    - Your %s ratio is not high enough to determine\r\n"
      "      a number of rolls in which you would pass, maintaining the same ratio.\r\n"
      "      This means that this data set does not provide any evidence that you\r\n"
      "      are influencing the dice outcomes for Pro %d Test. Leave this option off.\r\n",
      ratio, test);
}

// The confidence option would move the result past a random shooter's.
void AppendConfidenceDisables(std::string& text, int test, const char* moving, const char* side) {
  text += FormatText(
      "    - You are using the Pro Test confidence option, but \r\n"
      "      %s your Pro %d Test result would make it %s\r\n"
      "      than the average expected value. The Pro %d Test\r\n"
      "      will be disabled instead.\r\n",
      moving, test, side, test);
}

// The value the confidence option uses, and the floor it keeps to.
void AppendConfidenceUsed(std::string& text, int test, double value, const char* counted, double pro1Value) {
  text += FormatText("    - Actual Pro %d test result used: %.2lf.\r\n", test, value);
  text += FormatText(kConfidenceLowersValue, test);
  if (test == 1) return;
  text += FormatText(
      "      The Pro %d value is not lowered below the expected # of\r\n"
      "      %s for a random shooter in %.2lf Pro 1 passes.\r\n",
      test, counted, pro1Value);
}

void AppendPro1(std::string& text, const ProTestRecord& r) {
  const int32_t n = r.shooter_k_num_rolls;
  const int32_t k1 = r.shooter_k1_pass;
  text += FormatText("    - # of Pro 1 passes (high is better): %d.\r\n", k1);
  AppendScoreLines(text, 1, r.pro1Score);
  text += FormatText("    - Minimum Pro 1 value for a pass: %d.\r\n", r.minPro1Passes);
  text += FormatText("    - Expected # of Pro 1 passes for a random shooter: %.2lf\r\n", r.randomPro1);
  text += FormatText("      (4/9 of the %d rolls, the chance that neither die shows 1 or 6).\r\n", n);
  if (k1 < r.minPro1Passes) {
    AppendBelowPassWarning(text, 1, "less", "minimum");
    // Without rolls there is no ratio to keep, whatever the engine found.
    if (r.rollsToPassPro1 == -1 || n <= 0) {
      AppendNoEvidence(text, 1, "Pro 1 passes to rolls");
    } else {
      const int64_t m = r.rollsToPassPro1;
      text += FormatText(
          "    - If you maintain the same ratio of Pro 1 passes to rolls (%.4lf),\r\n"
          "      you will need to roll %d times to pass the Pro 1 test, with\r\n"
          "      %lld Pro 1 passes\r\n",
          static_cast<double>(k1) / n, r.rollsToPassPro1, static_cast<long long>(ScaledUp(m, k1, n)));
    }
  }
  if (r.shooter_k_conf != 0) {
    if (r.effUsePro1) {
      AppendConfidenceUsed(text, 1, r.pro1Value, "", r.pro1Value);
    } else {
      AppendConfidenceDisables(text, 1, "lowering", "less");
    }
  }
}

void AppendPro2(std::string& text, const ProTestRecord& r) {
  const int32_t n = r.shooter_k_num_rolls;
  const int32_t k1 = r.shooter_k1_pass;
  const int32_t k2 = r.shooter_k2_pass;
  text += FormatText("    - # of Pro 2 passes (high is better): %d.\r\n", k2);
  AppendScoreLines(text, 2, r.pro2Score);
  text += FormatText("    - Minimum Pro 2 value for a pass: %d.\r\n", r.minPro2Passes);
  text += FormatText("    - Expected # of Pro 2 passes for a random shooter: %.2lf\r\n", r.randomPro2);
  text += FormatText("      (1/4 of %d Pro 1 passes).\r\n", k1);
  if (k2 < r.minPro2Passes) {
    AppendBelowPassWarning(text, 2, "less", "minimum");
    if (r.rollsToPassPro2 == -1 || n <= 0 || k1 <= 0) {
      AppendNoEvidence(text, 2, "Pro 2 passes to Pro 1 passes");
    } else {
      const int64_t m = r.rollsToPassPro2;
      text += FormatText(
          "    - If you maintain the same ratio of Pro 2 passes to Pro 1 passes (%.4lf),\r\n"
          "      you will need to roll %d times to pass the Pro 2 test, with\r\n"
          "      %lld Pro 2 passes and %lld Pro 1 passes\r\n",
          static_cast<double>(k2) / k1, r.rollsToPassPro2, static_cast<long long>(ScaledUp(m, k2, n)),
          static_cast<long long>(ScaledUp(m, k1, n)));
    }
  }
  if (r.shooter_k_conf != 0) {
    if (r.effUsePro2) {
      AppendConfidenceUsed(text, 2, r.pro2Value, "passes", r.pro1Value);
    } else {
      AppendConfidenceDisables(text, 2, "lowering", "less");
    }
  }
}

void AppendPro3(std::string& text, const ProTestRecord& r) {
  const int32_t n = r.shooter_k_num_rolls;
  const int32_t k1 = r.shooter_k1_pass;
  const int32_t k3 = r.shooter_k3_fail;
  text += FormatText("    - # of Pro 3 failures (low is better): %d.\r\n", k3);
  AppendScoreLines(text, 3, r.pro3Score);
  text += FormatText("    - Maximum Pro 3 value for a pass: %d.\r\n", r.maxPro3Failures);
  text += FormatText("    - Expected # of Pro 3 failures for a random shooter: %.2lf\r\n", r.randomPro3);
  text += FormatText("      (1/4 of %d Pro 1 passes).\r\n", k1);
  if (k3 > r.maxPro3Failures) {
    AppendBelowPassWarning(text, 3, "more", "maximum");
    if (r.rollsToPassPro3 == -1 || n <= 0 || k1 <= 0) {
      AppendNoEvidence(text, 3, "Pro 3 passes to Pro 1 passes");
    } else {
      // Failures at the same ratio are rounded down where passes round up.
      const int64_t m = r.rollsToPassPro3;
      text += FormatText(
          "    - If you maintain the same ratio of Pro 3 failures to Pro 1 passes (%.4lf),\r\n"
          "      you will need to roll %d times to pass the Pro 3 test, with\r\n"
          "      %lld Pro 3 failures and %lld Pro 1 passes\r\n",
          static_cast<double>(k3) / k1, r.rollsToPassPro3, static_cast<long long>(ScaledDown(m, k3, n)),
          static_cast<long long>(ScaledDown(m, k1, n)));
    }
  }
  if (r.shooter_k_conf != 0) {
    if (r.effUsePro3) {
      AppendConfidenceUsed(text, 3, r.pro3Value, "failures", r.pro1Value);
    } else {
      AppendConfidenceDisables(text, 3, "raising", "more");
    }
  }
}

}  // namespace

bool FormatProTestSummary(std::string& text, ProTestRecord& record) {
  const bool pass = RVSetProTest(&record) != 0;
  const ProTestRecord& r = record;
  text.clear();
  text += FormatText("Number of rolls in Pro Test: %d.\r\n", r.shooter_k_num_rolls);
  if (r.shooter_k_num_rolls < kRecommendedRolls) {
    text += FormatText(
        "    - The number of rolls in this test is very low. A\r\n"
        "      minimum of %d rolls is recommended for all Pro Tests\r\n",
        kRecommendedRolls);
  }

  text += "\r\nPro 1 Test summary:\r\n";
  if (r.shooter_use_k1) {
    AppendPro1(text, r);
  } else {
    text += "    - Pro 1 test not used.\r\n";
    if (r.shooter_use_k2 || r.shooter_use_k3) {
      // Ended by the line break that opens the Pro 2 summary.
      text += FormatText(
          "    - The Pro 2 and Pro 3 tests need a Pro 1 test value, so the\r\n"
          "      expected value for a random shooter (%.2lf) is used for it.",
          r.randomPro1);
    }
  }

  text += "\r\nPro 2 Test summary:\r\n";
  if (r.shooter_use_k2) {
    AppendPro2(text, r);
  } else {
    text += "    - Pro 2 test not used.\r\n";
  }

  text += "\r\nPro 3 Test summary:\r\n";
  if (r.shooter_use_k3) {
    AppendPro3(text, r);
  } else {
    text += "    - Pro 3 test not used.\r\n";
  }

  text += "\r\n";
  if (r.shooter_k_conf == 0) {
    text +=
        "*** WARNING: you are not using the Pro Test confidence option\r\n"
        "    Enabling this option will weaken the Pro Test values to ensure\r\n"
        "    a lower 95% confidence boundary from the entered result. If you\r\n"
        "    do not set this option, then the edge simulations and calculations\r\n"
        "    may be higher than what you can actually achieve.\r\n";
  }
  return pass;
}

}  // namespace rolvane
