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

// What tells the Pro 2 test (doubles among the Pro 1 passes, high passes)
// from the Pro 3 test (sevens among them, low passes) in their summaries.
struct DiceAmongPro1Test {
  int test;
  const char* counted;      // "passes", "failures"
  const char* better;       // "high", "low"
  const char* bound;        // "Minimum", "Maximum"
  bool failsAbove;          // the count fails above its bound
  const char* ratio;        // the ratio the rolls-needed lines keep
  const char* moving;       // what the confidence option does to the count
  const char* side;         // and where that would take it
};
constexpr DiceAmongPro1Test kPro2{2, "passes", "high", "Minimum", false, "Pro 2 passes to Pro 1 passes", "lowering", "less"};
constexpr DiceAmongPro1Test kPro3{3, "failures", "low", "Maximum", true, "Pro 3 passes to Pro 1 passes", "raising", "more"};

void AppendDiceAmongPro1(std::string& text, const ProTestRecord& r, const DiceAmongPro1Test& t) {
  const int32_t n = r.shooter_k_num_rolls;
  const int32_t k1 = r.shooter_k1_pass;
  const bool pro3 = t.failsAbove;
  const int32_t count = pro3 ? r.shooter_k3_fail : r.shooter_k2_pass;
  const int32_t bound = pro3 ? r.maxPro3Failures : r.minPro2Passes;
  const int32_t rollsNeeded = pro3 ? r.rollsToPassPro3 : r.rollsToPassPro2;
  text += FormatText("    - # of Pro %d %s (%s is better): %d.\r\n", t.test, t.counted, t.better, count);
  AppendScoreLines(text, t.test, pro3 ? r.pro3Score : r.pro2Score);
  text += FormatText("    - %s Pro %d value for a pass: %d.\r\n", t.bound, t.test, bound);
  text += FormatText("    - Expected # of Pro %d %s for a random shooter: %.2lf\r\n", t.test, t.counted,
                     pro3 ? r.randomPro3 : r.randomPro2);
  text += FormatText("      (1/4 of %d Pro 1 passes).\r\n", k1);
  if (pro3 ? count > bound : count < bound) {
    AppendBelowPassWarning(text, t.test, pro3 ? "more" : "less", pro3 ? "maximum" : "minimum");
    if (rollsNeeded == -1 || n <= 0 || k1 <= 0) {
      AppendNoEvidence(text, t.test, t.ratio);
    } else {
      // Failures at the same ratio are rounded down where passes round up.
      const int64_t m = rollsNeeded;
      const auto scaled = [&](int32_t of) {
        return static_cast<long long>(pro3 ? ScaledDown(m, of, n) : ScaledUp(m, of, n));
      };
      text += FormatText(
          "    - If you maintain the same ratio of Pro %d %s to Pro 1 passes (%.4lf),\r\n"
          "      you will need to roll %d times to pass the Pro %d test, with\r\n"
          "      %lld Pro %d %s and %lld Pro 1 passes\r\n",
          t.test, t.counted, static_cast<double>(count) / k1, rollsNeeded, t.test, scaled(count), t.test,
          t.counted, scaled(k1));
    }
  }
  if (r.shooter_k_conf != 0) {
    if (pro3 ? r.effUsePro3 : r.effUsePro2) {
      AppendConfidenceUsed(text, t.test, pro3 ? r.pro3Value : r.pro2Value, t.counted, r.pro1Value);
    } else {
      AppendConfidenceDisables(text, t.test, t.moving, t.side);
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
    AppendDiceAmongPro1(text, r, kPro2);
  } else {
    text += "    - Pro 2 test not used.\r\n";
  }

  text += "\r\nPro 3 Test summary:\r\n";
  if (r.shooter_use_k3) {
    AppendDiceAmongPro1(text, r, kPro3);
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
