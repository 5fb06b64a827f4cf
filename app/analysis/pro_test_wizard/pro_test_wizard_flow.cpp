/*
 * Holds the wizard's decisions apart from its windows: checking the counts, judging the test and
 * choosing the next page. WalkProTestWizard shows a page, and on Next asks NextProTestWizardPage,
 * which for the count entry pages runs EvaluateProTestWizard. The evaluation checks the counts
 * before the engine sees them, then leaves the record and the passed and better flags in the
 * shared data for the later pages and for Finish.
 */
#include "pro_test_wizard_flow.h"

#include "wizard_page_result.h"

#include <vector>

namespace rolvane {

namespace {

constexpr int32_t kWizardConfidence = 95;

// Runs the engine's Pro Test statistics on record. Its answer only says
// whether every test passed; whether the engine can throw with the record
// at all shows in the dice probabilities it gives for it.
bool EngineAcceptsRecord(ProTestRecord& record) {
  RVSetProTest(&record);
  // The probabilities are asked for with a copy, so the figures RVSetProTest left in record cannot
  // be altered by the probe. The dice set does not matter here, nor do the two output arrays; the
  // return value is all that is used.
  ProTestRecord probe = record;
  const DiceSet anySet{0, 0};
  double outcomes[36];
  double sums[11];
  return RVGetDiceProbs(&probe, &anySet, outcomes, sums) != 0;
}

}  // namespace

int32_t WizardBetType(int32_t bet) {
  switch (bet) {
    case kWizardBetDontPass: return BET_DONT_PASS;
    case kWizardBetPlace: return BET_PLACE;
    default: return BET_PASS;
  }
}

int32_t WizardPoint(int32_t pointChoice) {
  // A choice outside 0 to 5 falls back to index 2, the point 6, so callers can rely on getting a
  // real point.
  return pointChoice >= 0 && pointChoice < 6 ? kWizardPoints[pointChoice] : kWizardPoints[2];
}

// The order matters: each later check relies on the ranges established by the earlier ones, and
// the user sees the first problem found.
std::optional<WizardEntryMessage> CheckProTestCounts(int32_t rolls, int32_t pro1, int32_t pro2, int32_t pro3) {
  if (rolls < kMinimumWizardRolls) {
    return WizardEntryMessage{"Invalid number of rolls",
                              "The number of rolls in the test must be at least " +
                                  std::to_string(kMinimumWizardRolls) +
                                  ".\nThis eliminates possible random results and improves accuracy."};
  }
  if (pro1 < 0 || pro1 > rolls) {
    return WizardEntryMessage{"Invalid Pro 1 passes",
                              "The Pro 1 test score must be >= 0 and <= the number of Pro Test rolls"};
  }
  if (pro2 < 0 || pro2 > rolls) {
    return WizardEntryMessage{"Invalid Pro 2 passes",
                              "The Pro 2 test score must be >= 0 and <= the number of Pro Test rolls"};
  }
  if (pro3 < 0 || pro3 > rolls) {
    return WizardEntryMessage{"Invalid Pro 3 failures",
                              "The Pro 3 test score must be >= 0 and <= the number of Pro Test rolls"};
  }
  // The sum is formed in 64 bits because two counts that each fit in 32 bits may overflow
  // together. With 20 Pro 1 passes, 12 Pro 2 passes and 9 Pro 3 failures give 21 and are refused.
  if (static_cast<int64_t>(pro2) + pro3 > pro1) {
    return WizardEntryMessage{"Invalid Pro Test settings",
                              "The sum of the Pro 2 and Pro 3 test results must be less\nthan or equal to the "
                              "number of Pro 1 passes"};
  }
  // Pro 2 and Pro 3 are rates of the Pro 1 passes: without one there is
  // nothing to rate.
  if (pro1 == 0) {
    return WizardEntryMessage{"Invalid Pro 1 passes",
                              "The Pro 1 test score must be > 0: the Pro 2 and Pro 3 tests count among the "
                              "Pro 1 passes"};
  }
  return std::nullopt;
}

int32_t EvaluateProTestWizard(ProTestWizardData& data) {
  ProTestRecord& record = data.record;
  // The page can be reached again after Previous, so the record starts empty and no output or use
  // flag of an earlier evaluation remains.
  record = ProTestRecord{};
  record.shooter_k1_pass = data.pro1Passes;
  record.shooter_k2_pass = data.pro2Passes;
  record.shooter_k3_fail = data.pro3Failures;
  record.shooter_k_num_rolls = data.rolls;
  record.shooter_k_conf = kWizardConfidence;
  record.shooter_use_k1 = record.shooter_use_k2 = record.shooter_use_k3 = 1;
  data.passed = {false, false, false};
  data.better = {false, false, false};
  // Counts that would divide by zero, or that the engine refuses, are
  // never a pass.
  if (CheckProTestCounts(data.rolls, data.pro1Passes, data.pro2Passes, data.pro3Failures) ||
      !EngineAcceptsRecord(record)) {
    return kPTFailPage;
  }
  // The thresholds are read from the record after the engine has run on it. Pro 3 counts failures,
  // so its comparison is reversed: a result at or below the maximum passes.
  data.passed = {data.pro1Passes >= record.minPro1Passes, data.pro2Passes >= record.minPro2Passes,
                 data.pro3Failures <= record.maxPro3Failures};
  data.better = {record.effUsePro1 != 0, record.effUsePro2 != 0, record.effUsePro3 != 0};
  if (!data.passed[0] && !data.passed[1] && !data.passed[2]) {
    // Neither outcome narrows the use flags, so a user who goes on from the warning page has all
    // three tests in use.
    return (data.better[0] || data.better[1] || data.better[2]) ? kPTWarnPage : kPTFailPage;
  }
  // Tests that missed their threshold are dropped before dice sets are optimised; passed values of
  // true, false, true give use flags 1, 0, 1.
  record.shooter_use_k1 = data.passed[0] ? 1 : 0;
  record.shooter_use_k2 = data.passed[1] ? 1 : 0;
  record.shooter_use_k3 = data.passed[2] ? 1 : 0;
  return kPTBetPage;
}

int32_t NextProTestWizardPage(int32_t page, ProTestWizardData& data) {
  switch (page) {
    case kPTWelcomePage: return kPTRecordPage;
    case kPTRecordPage:
      switch (data.recordingMethod) {
        case kRecordExcel: return kPTRecordExcelPage;
        case kRecordHtml: return kPTRecordHtmlPage;
        case kRecordManual: return kPTRecordManualPage;
        default: return kPTRecordTossbookPage;
      }
    case kPTRecordExcelPage: return kPTResultExcelPage;
    case kPTRecordHtmlPage: return kPTResultHtmlPage;
    case kPTRecordManualPage: return kPTResultManualPage;
    case kPTResultExcelPage:
    case kPTResultHtmlPage:
    case kPTResultManualPage:
    // Every way of entering counts meets here, so they all get the same checks. Going back,
    // changing a count and pressing Next evaluates again.
    case kPTRecordTossbookPage: return EvaluateProTestWizard(data);
    case kPTWarnPage: return kPTBetPage;
    case kPTBetPage: return kPTResultsPage;
    default: return page;  // the fail and results pages have no Next
  }
}

int32_t WalkProTestWizard(ProTestWizardData& data, ProTestWizardPages& pages) {
  int32_t page = kPTWelcomePage;
  std::vector<int32_t> history;
  for (;;) {
    const int32_t result = pages.Show(page, data);
    if (result == kWizardCancel) return -1;
    if (result == kWizardFinish) return page;
    if (result == kWizardNext) {
      // The page is stored before the next one is chosen, so Previous returns along the path
      // really taken, including the branch of the recording method. From the bet page it leads to
      // the warning page if that was shown, otherwise to the entry page.
      history.push_back(page);
      page = NextProTestWizardPage(page, data);
    } else if (result == kWizardPrevious && !history.empty()) {
      page = history.back();
      history.pop_back();
    }
  }
}

}  // namespace rolvane
