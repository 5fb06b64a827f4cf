/*
 * Writes the Pro Test part of a shooter's setup from figures already stored in the record; nothing
 * is scored here. Pro 1 and Pro 2 share one block layout, filled from a PassCountTest, while Pro 3
 * has its own because it counts failures and has a maximum instead of a minimum. A confidence
 * block follows when a confidence is set. The shooter_use flags decide which tests are mentioned,
 * and the effUse flags whether an adjusted value or a "disabled" line is shown.
 */
#include "report/pro_test_setup_lines.h"

#include "report/report_writer.h"

namespace tumblecore {

namespace {

// The score a Pro test must reach, in percent; the report prints it as 1.00.
constexpr double kSuggestedScorePercent = 1.00;

// Pro 1 and Pro 2 count passes over all the rolls: the score passes from a
// minimum count up. Only some words differ between their blocks.
struct PassCountTest {
  // The blocks fill this by position, so the order of the fields must match their lists.
  int32_t number;
  int32_t used;
  int32_t passes;
  // A fraction, printed times 100; -1 when it could not be computed.
  double score;
  int32_t minPasses;
  const char* addRollsNeed;  // "may" (Pro 1) or "will" (Pro 2)
  const char* randomShare;   // how a random shooter's passes are counted
  double randomPasses;
};

// False, after saying so, when the shooter does not use the test.
bool WriteIfUsed(ReportWriter& report, int32_t test, int32_t used) {
  // The caller must leave its block when this is false, since the line written here takes the
  // block's place.
  if (!used) report.PrintLine("Not using Pro %d score in rolls", test);
  return used != 0;
}

// The probability line of one test; a score of -1 could not be computed.
void WriteScoreLine(ReportWriter& report, int32_t test, double score) {
  // The exact comparison is sound because -1 is a marker and not a calculated value. Otherwise
  // 0.0075 prints as 0.750000%.
  if (score == -1.0) {
    report.PrintLine("- The exact Pro Test score is not computeable for very large numbers of rolls");
  } else {
    report.PrintLine("- Pro %d probability: %.6lf%% (low is good)", test, score * 100.0);
  }
}

void WriteAddRollsLine(ReportWriter& report, const char* need) {
  report.PrintLine("*** You %s need to add additional rolls to get a %.2lf%% or less Pro Test score", need,
                   kSuggestedScorePercent);
}

// The warning compares the count with the threshold instead of looking at the score, so it can
// still appear when the score is -1. Reaching the minimum exactly is enough.
void WritePassCountBlock(ReportWriter& report, int32_t rolls, const PassCountTest& t) {
  if (!WriteIfUsed(report, t.number, t.used)) return;
  report.PrintLine("- Pro %d passes: %d", t.number, t.passes);
  report.Indent();
  WriteScoreLine(report, t.number, t.score);
  if (t.passes < t.minPasses) {
    report.PrintLine("*** %d Pro %d passes in %d rolls yields less than the suggested maximum %.2lf%% probability",
                     t.passes, t.number, rolls, kSuggestedScorePercent);
    WriteAddRollsLine(report, t.addRollsNeed);
  }
  report.PrintLine("- Minimum # of passes in %d rolls for a %.2lf%% Pro %d Test probability: %d", rolls,
                   kSuggestedScorePercent, t.number, t.minPasses);
  report.PrintLine("- Expected # of Pro %d passes for a random shooter (%s): %.2lf", t.number, t.randomShare,
                   t.randomPasses);
  report.Outdent();
}

// A random shooter passes Pro 1 on 4 of 9 rolls: 900 rolls expect 400.00. The factor 4.0 makes the
// product a double, so it cannot overflow int32 for many rolls.
void WritePro1Block(ReportWriter& report, const ProTestRecord& p) {
  const int32_t rolls = p.shooter_k_num_rolls;
  WritePassCountBlock(report, rolls,
                      {1, p.shooter_use_k1, p.shooter_k1_pass, p.pro1Score, p.minPro1Passes, "may", "4/9th",
                       rolls * 4.0 / 9.0});
}

// One quarter of the 4/9 Pro 1 passes is 1/9 of all rolls, so 900 rolls expect 100.00.
void WritePro2Block(ReportWriter& report, const ProTestRecord& p) {
  const int32_t rolls = p.shooter_k_num_rolls;
  WritePassCountBlock(report, rolls,
                      {2, p.shooter_use_k2, p.shooter_k2_pass, p.pro2Score, p.minPro2Passes, "will",
                       "1/4 of Pro 1 passes", rolls / 9.0});
}

// Everything is measured against the Pro 1 passes, not the rolls, and few failures are good. The
// count of Pro 1 passes is used even when the Pro 1 test itself is switched off.
void WritePro3Block(ReportWriter& report, const ProTestRecord& p) {
  if (!WriteIfUsed(report, 3, p.shooter_use_k3)) return;
  const int32_t pro1Passes = p.shooter_k1_pass;
  report.PrintLine("- Pro 3 failures: %d", p.shooter_k3_fail);
  report.Indent();
  WriteScoreLine(report, 3, p.pro3Score);
  // A maximum of -1 means none was computed: no failure count is "above" it.
  if (p.maxPro3Failures >= 0 && p.shooter_k3_fail > p.maxPro3Failures) {
    report.PrintLine(
        "*** %d Pro 3 failures (or more) in %d Pro 1 passes yields less than the suggested maximum %.2lf%% probability",
        p.shooter_k3_fail, pro1Passes, kSuggestedScorePercent);
    WriteAddRollsLine(report, "will");
  }
  // Written even when no maximum was computed, and then it shows -1.
  report.PrintLine("- Maximum # of failures in %d Pro 1 passes for a %.2lf%% Pro 3 Test probability: %d", pro1Passes,
                   kSuggestedScorePercent, p.maxPro3Failures);
  report.PrintLine("- Expected # of Pro 3 passes for a random shooter (1/4 of Pro 1 passes): %.2lf", pro1Passes / 4.0);
  report.Outdent();
}

// Pro 1 or 2, once lowered, would fall below a random shooter.
void WritePassTestDisabledLine(ReportWriter& report, int32_t test) {
  report.PrintLine(
      "- The Pro %d Test has been disabled since reducing it would make the value less than the average expected "
      "for a random shooter",
      test);
}

// A pass count (Pro 1 or 2) lowered to the confidence interval itself.
void WriteLoweredPassScore(ReportWriter& report, int32_t test, int32_t effective, double value, int32_t conf) {
  // The flag tells whether the lowered value still beats a random shooter; if not, the value is
  // left out and the line says that the test is disabled.
  if (effective) {
    report.PrintLine("- Pro %d score decreased to %.2lf observe the %d%% confidence interval", test, value, conf);
  } else {
    WritePassTestDisabledLine(report, test);
  }
}

void WritePro3DisabledLine(ReportWriter& report) {
  report.PrintLine(
      "- The Pro 3 Test has been disabled since increasing it would make the value more than the average expected for "
      "a random shooter");
}

// The adjusted scores, one level below the confidence line.
void WriteAdjustedScores(ReportWriter& report, const ProTestRecord& p) {
  // With Pro 1 in use, only Pro 1 is moved to the confidence interval, and Pro 2 and Pro 3 follow
  // it in proportion. Without it, Pro 2 and Pro 3 are each described as moved to the interval
  // directly.
  const int32_t conf = p.shooter_k_conf;
  if (p.shooter_use_k1) {
    WriteLoweredPassScore(report, 1, p.effUsePro1, p.pro1Value, conf);
    if (p.shooter_use_k2) {
      if (p.effUsePro2) {
        report.PrintLine("- Pro 2 score descreased to %.2lf to maintain the same original proportion of", p.pro2Value);
        report.PrintLine("of Pro 2 to Pro 1 passes, using the altered lower Pro 1 score, above");
      } else {
        WritePassTestDisabledLine(report, 2);
      }
    }
    if (p.shooter_use_k3) {
      if (p.effUsePro3) {
        report.PrintLine("- Pro 3 score increased to %.2lf to maintain the same original proportion of", p.pro3Value);
        report.PrintLine("of Pro 3 to Pro 1 passes, using the altered lower Pro 1 score above");
      } else {
        WritePro3DisabledLine(report);
      }
    }
    // Leaving here keeps Pro 2 and Pro 3 from being described a second time by the lines for a
    // shooter without Pro 1.
    return;
  }
  if (p.shooter_use_k2) WriteLoweredPassScore(report, 2, p.effUsePro2, p.pro2Value, conf);
  if (p.shooter_use_k3) {
    if (p.effUsePro3) {
      report.PrintLine("- Pro 3 score increased to %.2lf observe the %d%% confidence interval", p.pro3Value, conf);
    } else {
      WritePro3DisabledLine(report);
    }
  }
}

// The indent puts the explanation and the adjusted scores one level below the first line, and is
// taken back at the end.
void WriteConfidenceBlock(ReportWriter& report, const ProTestRecord& p) {
  report.PrintLine("- weakening the Pro score values to achieve a %d%% confidence interval", p.shooter_k_conf);
  report.Indent();
  report.PrintLine("(i.e. a range of scores surrounding the actual Pro score values that has a %d%%", p.shooter_k_conf);
  report.PrintLine("chance of containing the actual shooter's Pro score)");
  WriteAdjustedScores(report, p);
  report.Outdent();
}

}  // namespace

void WriteProTestSetupLines(ReportWriter& report, const ProTestRecord& proTest) {
  report.PrintLine("- Total # of rolls in Pro Test: %d", proTest.shooter_k_num_rolls);
  WritePro1Block(report, proTest);
  WritePro2Block(report, proTest);
  WritePro3Block(report, proTest);
  // A confidence of 0 means that the values are used as they were counted, so there is no
  // adjustment to explain.
  if (proTest.shooter_k_conf != 0) WriteConfidenceBlock(report, proTest);
}

}  // namespace tumblecore
