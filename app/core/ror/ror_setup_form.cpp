#include "ror/ror_setup_form.h"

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
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

}  // namespace

int64_t ReadWholeNumber(const QString& text) {
  qsizetype at = 0;
  while (at < text.size() && text[at].isSpace()) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == QLatin1Char('-') || text[at] == QLatin1Char('+'))) {
    negative = text[at] == QLatin1Char('-');
    ++at;
  }
  constexpr int64_t kLargest = std::numeric_limits<int64_t>::max();
  int64_t value = 0;
  for (; at < text.size() && text[at] >= QLatin1Char('0') && text[at] <= QLatin1Char('9'); ++at) {
    const int digit = text[at].unicode() - '0';
    value = value > (kLargest - digit) / 10 ? kLargest : value * 10 + digit;
  }
  return negative ? -value : value;
}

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
  setup.ror_max_rounds = form.noMaxRounds ? kNoLimit : ReadWholeNumber(form.maxRounds);
  setup.ror_upper_limit = form.noUpperLimit ? int32_t{-1} : ToLimit32(ReadWholeNumber(form.upperLimit));
  setup.ror_lower_limit = form.noLowerLimit ? int32_t{-1} : ToLimit32(ReadWholeNumber(form.lowerLimit));
}

}  // namespace rolvane
