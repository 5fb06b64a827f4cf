// What the Pro Test wizard's pages share: the recording method, the counts
// of the test, the evaluation, the bet with its odds or point, and the
// optimal dice sets of the results page. Each page reads it to fill its
// controls and writes the user's choices back.
#pragma once

#include "pro_test/dice_set_optimizer.h"

#include <tumblecore/tumblecore.h>

#include <array>
#include <cstdint>

namespace rolvane {

enum ProTestWizardPage : int32_t {
  kPTWelcomePage = 0,
  kPTRecordPage = 1,
  kPTRecordExcelPage = 2,
  kPTResultExcelPage = 3,
  kPTRecordHtmlPage = 4,
  kPTResultHtmlPage = 5,
  kPTRecordManualPage = 6,
  kPTResultManualPage = 7,
  kPTFailPage = 8,
  kPTRecordTossbookPage = 9,
  kPTWarnPage = 10,
  kPTBetPage = 11,
  kPTResultsPage = 12,
};

enum ProTestRecordingMethod : int32_t { kRecordTossbook = 0, kRecordExcel = 1, kRecordHtml = 2, kRecordManual = 3 };
enum ProTestWizardBet : int32_t { kWizardBetPass = 0, kWizardBetDontPass = 1, kWizardBetPlace = 2 };

inline constexpr int32_t kWizardPoints[] = {4, 5, 6, 8, 9, 10};

struct ProTestWizardData {
  int32_t recordingMethod = kRecordTossbook;
  int32_t bet = kWizardBetPass;
  int32_t odds = 1;
  int32_t pointChoice = 2;      // the point 6
  bool tossbookSource = true;   // true: the Windows Tossbook; false: the handheld one
  int32_t rolls = 0;
  int32_t pro1Passes = 0;
  int32_t pro2Passes = 0;
  int32_t pro3Failures = 0;
  std::array<bool, 3> passed{};  // test k reached its pass threshold
  std::array<bool, 3> better{};  // test k beats a random shooter
  ProTestRecord record{};
  // The results page's optimisation; its orientations start valid (0), so
  // Finish from the fail page hands the flat module defined dice sets.
  OptimizeResults results;
};

// The engine's bet type of the wizard's bet, and the point of its choice.
int32_t WizardBetType(int32_t bet);
int32_t WizardPoint(int32_t pointChoice);

}  // namespace rolvane
