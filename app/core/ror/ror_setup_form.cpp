/*
 * Translates the risk-of-ruin settings to and from the texts and flags of the setup dialog. The
 * two public functions mirror each other: -1 in the setup stands for a set flag, and filling
 * leaves the text beside it empty.
 */
#include "ror/ror_setup_form.h"

#include "dialogs/whole_number_text.h"

#include <algorithm>
#include <limits>

namespace rolvane {

namespace {

constexpr int64_t kNoLimit = -1;

QString NumberText(int64_t value) { return QString::number(static_cast<qlonglong>(value)); }

void FillLimit(int64_t value, QString& text, bool& noLimit) {
  noLimit = value == kNoLimit;
  text = noLimit ? QString() : NumberText(value);
}

// The 32-bit limits keep the largest value they can hold rather than wrap.
int32_t ToLimit32(int64_t value) {
  // Clamps in 64 bits before narrowing: 3000000000 is stored as 2147483647.
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

}  // namespace

RorSetupForm FillRorSetupForm(const SimSetup& setup) {
  RorSetupForm form;
  form.sessions = NumberText(setup.ror_sessions);
  FillLimit(setup.ror_max_rounds, form.maxRounds, form.noMaxRounds);
  FillLimit(setup.ror_upper_limit, form.upperLimit, form.noUpperLimit);
  FillLimit(setup.ror_lower_limit, form.lowerLimit, form.noLowerLimit);
  return form;
}

void StoreRorSetupForm(const RorSetupForm& form, SimSetup& setup) {
  setup.ror_sessions = ReadWholeNumber(form.sessions);
  // The flag wins over any text still in the box. Without the flag an empty text stores 0, which
  // is not the same as no limit. This field takes the number unclamped, unlike the two below.
  setup.ror_max_rounds = form.noMaxRounds ? kNoLimit : ReadWholeNumber(form.maxRounds);
  setup.ror_upper_limit = form.noUpperLimit ? int32_t{-1} : ToLimit32(ReadWholeNumber(form.upperLimit));
  setup.ror_lower_limit = form.noLowerLimit ? int32_t{-1} : ToLimit32(ReadWholeNumber(form.lowerLimit));
}

}  // namespace rolvane
