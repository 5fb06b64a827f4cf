#include "report/pro_test_setup_lines.h"

#include "report/report_writer.h"

namespace {

// The score a Pro test must reach, in percent; the report prints it as 1.00.
constexpr double kSuggestedScorePercent = 1.00;

// The probability line of one test; a score of -1 could not be computed.
void WriteScoreLine(ReportWriter& report, int32_t test, double score) {
  if (score == -1.0) {
    report.PrintLine("- The exact Pro Test score is not computeable for very large numbers of rolls");
  } else {
    report.PrintLine("- Pro %d probability: %.6lf%% (low is good)", test, score * 100.0);
  }
}

void WritePro1Block(ReportWriter& report, const ProTestRecord& p) {
  if (!p.shooter_use_k1) {
    report.PrintLine("Not using Pro 1 score in rolls");
    return;
  }
  const int32_t rolls = p.shooter_k_num_rolls;
  report.PrintLine("- Pro 1 passes: %d", p.shooter_k1_pass);
  report.Indent();
  WriteScoreLine(report, 1, p.pro1Score);
  if (p.shooter_k1_pass < p.minPro1Passes) {
    report.PrintLine("*** %d Pro 1 passes in %d rolls yields less than the suggested maximum %.2lf%% probability",
                     p.shooter_k1_pass, rolls, kSuggestedScorePercent);
    report.PrintLine("*** You may need to add additional rolls to get a %.2lf%% or less Pro Test score",
                     kSuggestedScorePercent);
  }
  report.PrintLine("- Minimum # of passes in %d rolls for a %.2lf%% Pro 1 Test probability: %d", rolls,
                   kSuggestedScorePercent, p.minPro1Passes);
  report.PrintLine("- Expected # of Pro 1 passes for a random shooter (4/9th): %.2lf", rolls * 4.0 / 9.0);
  report.Outdent();
}

void WritePro2Block(ReportWriter& report, const ProTestRecord& p) {
  if (!p.shooter_use_k2) {
    report.PrintLine("Not using Pro 2 score in rolls");
    return;
  }
  const int32_t rolls = p.shooter_k_num_rolls;
  report.PrintLine("- Pro 2 passes: %d", p.shooter_k2_pass);
  report.Indent();
  WriteScoreLine(report, 2, p.pro2Score);
  if (p.shooter_k2_pass < p.minPro2Passes) {
    report.PrintLine("*** %d Pro 2 passes in %d rolls yields less than the suggested maximum %.2lf%% probability",
                     p.shooter_k2_pass, rolls, kSuggestedScorePercent);
    report.PrintLine("*** You will need to add additional rolls to get a %.2lf%% or less Pro Test score",
                     kSuggestedScorePercent);
  }
  report.PrintLine("- Minimum # of passes in %d rolls for a %.2lf%% Pro 2 Test probability: %d", rolls,
                   kSuggestedScorePercent, p.minPro2Passes);
  report.PrintLine("- Expected # of Pro 2 passes for a random shooter (1/4 of Pro 1 passes): %.2lf", rolls / 9.0);
  report.Outdent();
}

void WritePro3Block(ReportWriter& report, const ProTestRecord& p) {
  if (!p.shooter_use_k3) {
    report.PrintLine("Not using Pro 3 score in rolls");
    return;
  }
  const int32_t pro1Passes = p.shooter_k1_pass;
  report.PrintLine("- Pro 3 failures: %d", p.shooter_k3_fail);
  report.Indent();
  WriteScoreLine(report, 3, p.pro3Score);
  // A maximum of -1 means none was computed: no failure count is "above" it.
  if (p.maxPro3Failures >= 0 && p.shooter_k3_fail > p.maxPro3Failures) {
    report.PrintLine(
        "*** %d Pro 3 failures (or more) in %d Pro 1 passes yields less than the suggested maximum %.2lf%% probability",
        p.shooter_k3_fail, pro1Passes, kSuggestedScorePercent);
    report.PrintLine("*** You will need to add additional rolls to get a %.2lf%% or less Pro Test score",
                     kSuggestedScorePercent);
  }
  report.PrintLine("- Maximum # of failures in %d Pro 1 passes for a %.2lf%% Pro 3 Test probability: %d", pro1Passes,
                   kSuggestedScorePercent, p.maxPro3Failures);
  report.PrintLine("- Expected # of Pro 3 passes for a random shooter (1/4 of Pro 1 passes): %.2lf", pro1Passes / 4.0);
  report.Outdent();
}

void WritePro2DisabledLine(ReportWriter& report) {
  report.PrintLine(
      "- The Pro 2 Test has been disabled since reducing it would make the value less than the average expected for a "
      "random shooter");
}

void WritePro3DisabledLine(ReportWriter& report) {
  report.PrintLine(
      "- The Pro 3 Test has been disabled since increasing it would make the value more than the average expected for "
      "a random shooter");
}

// The adjusted scores, one level below the confidence line.
void WriteAdjustedScores(ReportWriter& report, const ProTestRecord& p) {
  const int32_t conf = p.shooter_k_conf;
  if (p.shooter_use_k1) {
    if (p.effUsePro1) {
      report.PrintLine("- Pro 1 score decreased to %.2lf observe the %d%% confidence interval", p.pro1Value, conf);
    } else {
      report.PrintLine(
          "- The Pro 1 Test has been disabled since reducing it would make the value less than the average expected "
          "for a random shooter");
    }
    if (p.shooter_use_k2) {
      if (p.effUsePro2) {
        report.PrintLine("- Pro 2 score descreased to %.2lf to maintain the same original proportion of", p.pro2Value);
        report.PrintLine("of Pro 2 to Pro 1 passes, using the altered lower Pro 1 score, above");
      } else {
        WritePro2DisabledLine(report);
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
    return;
  }
  if (p.shooter_use_k2) {
    if (p.effUsePro2) {
      report.PrintLine("- Pro 2 score decreased to %.2lf observe the %d%% confidence interval", p.pro2Value, conf);
    } else {
      WritePro2DisabledLine(report);
    }
  }
  if (p.shooter_use_k3) {
    if (p.effUsePro3) {
      report.PrintLine("- Pro 3 score increased to %.2lf observe the %d%% confidence interval", p.pro3Value, conf);
    } else {
      WritePro3DisabledLine(report);
    }
  }
}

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
  if (proTest.shooter_k_conf != 0) WriteConfidenceBlock(report, proTest);
}
