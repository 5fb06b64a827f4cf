/*
 * Builds the three status texts from an evaluated record by walking its thresholds, use flags and
 * pass marks in step, one index per test. It computes no figures itself, so the counts must have
 * been evaluated first.
 */
#include "pro_test_wizard_status.h"

namespace rolvane {

std::array<std::string, 3> FormatProTestStatus(const ProTestWizardData& data) {
  const ProTestRecord& record = data.record;
  const int32_t thresholds[] = {record.minPro1Passes, record.minPro2Passes, record.maxPro3Failures};
  const int32_t useFlags[] = {record.shooter_use_k1, record.shooter_use_k2, record.shooter_use_k3};
  std::array<std::string, 3> lines;
  for (std::size_t k = 0; k < 3; ++k) {
    const std::string test = "Pro " + std::to_string(k + 1) + ": ";
    // Pro 3 counts failures: its threshold is a maximum.
    const std::string bound = k == 2 ? "max. " : "min. ";
    const std::string threshold = std::to_string(thresholds[k]);
    if (data.passed[k]) {
      lines[k] = test + "passed (" + bound + threshold + " for a pass)";
    } else {
      // Beating random is not enough: once another test passes, the evaluation clears this one's
      // use flag.
      const bool marginal = data.better[k] && useFlags[k] != 0;
      lines[k] = test + (marginal ? "failed, but marginally useable" : "failed, and disabled") + " (" + bound +
                 threshold + " to pass)";
    }
  }
  return lines;
}

}  // namespace rolvane
