/*
 * Translates between a stored shooter and the texts of the editor's form, and finds the first
 * reason why the texts cannot be stored. ShooterFormOf fills the form, CheckShooterForm judges it
 * and StoreShooterForm writes it back. Storing does no checks of its own, so a caller has to run
 * the check first.
 */
#include "shooter_form.h"

#include "setup_names.h"

#include <datafile/typed_numbers.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale.h>

namespace rolvane {

namespace {

// Fills the confidence box when the shooter stores 0, which means that the test values are taken
// as they are.
constexpr int32_t kDefaultConfidence = 95;

std::string FormatInt(int32_t value) { return std::to_string(value); }

// Four decimals are kept, so storing an unedited form rounds the ratio: 6.123456 comes back as
// 6.1235.
std::string FormatRatio(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.4f", value);
  return text;
}

FormMessage ShooterSettingsMessage(const char* text) { return {"Invalid shooter settings", text, true}; }

// The SRR ratio the shooter will have: the text's number, or the stored one
// when the text is no number.
double EffectiveRatio(const std::string& text, double stored) { return ReadFormRatio(text).value_or(stored); }

// Checks the counts against each other in a fixed order and returns the first failure. For 500
// rolls with 80 Pro 1 passes, Pro 2 at 50 and Pro 3 at 31 each pass their own bounds, but their
// sum of 81 exceeds 80 and is refused.
std::optional<FormMessage> CheckProTest(const ShooterForm& form) {
  const int32_t rolls = ReadWholeNumber(form.rolls);
  if (rolls < 1) return FormMessage{"Invalid number of rolls", "The number of rolls in the test must be > 0", true};
  // 64 bits wide, so adding two 32-bit counts cannot overflow.
  int64_t sum = 0;
  // The text of a test marked as failed is not read, and it adds nothing to the sum.
  if (!form.pro2Failed) {
    const int32_t pro2 = ReadWholeNumber(form.pro2Passes);
    if (pro2 > rolls || pro2 < 0) {
      return ShooterSettingsMessage("The Pro 2 test score must be >= 0, and <= the number of Pro Test rolls");
    }
    sum = pro2;
  }
  const int32_t pro1 = ReadWholeNumber(form.pro1Passes);
  // Pro 2 and Pro 3 are rates of the Pro 1 passes: Pro 1 bounds them even
  // when its own test is not used.
  const bool pro1Counts = !form.pro1Failed || !form.pro2Failed || !form.pro3Failed;
  if (pro1Counts && (pro1 > rolls || pro1 < 0)) {
    return ShooterSettingsMessage("The Pro 1 test score must be >= 0, and <= the number of Pro Test rolls");
  }
  if (!form.pro3Failed) {
    const int32_t pro3 = ReadWholeNumber(form.pro3Failures);
    if (pro3 > pro1 || pro3 < 0) {
      return ShooterSettingsMessage("The Pro 3 test score must be >= 0, and <= the number of Pro 1 passes");
    }
    sum += pro3;
  }
  if (sum > pro1) {
    return ShooterSettingsMessage(
        "The sum of the Pro 2 and Pro 3 test results must be\nless than the number of Pro 1 passes");
  }
  // Zero needs its own check: with Pro 1 and Pro 2 both at 0 the bounds and the sum hold, yet
  // there are no Pro 1 passes to take a rate of.
  if ((!form.pro2Failed || !form.pro3Failed) && pro1 <= 0) {
    return ShooterSettingsMessage("The Pro 1 test score must be > 0 when the Pro 2 or Pro 3 test is used");
  }
  return std::nullopt;
}

}  // namespace

std::optional<double> ReadFormRatio(std::string_view text) {
  const std::string copy(text);
  // Ratios are typed with a decimal point whatever the user's locale.
  locale_t c = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(0));
  // strtod follows the thread's numeric locale, so the C locale is in force just for this
  // conversion and the previous one is put back before returning.
  const locale_t previous = uselocale(c);
  char* end = nullptr;
  const double value = std::strtod(copy.c_str(), &end);
  uselocale(previous);
  freelocale(c);
  // Nothing was converted, as for an empty text. Text after a number is ignored, so "6.5abc" gives
  // 6.5.
  if (end == copy.c_str()) return std::nullopt;
  return value;
}

ShooterForm ShooterFormOf(const Shooter& shooter) {
  const ProTestRecord& test = shooter.proTest;
  ShooterForm form;
  form.name = shooter.shooter_name;
  form.throwStyle = shooter.shooter_throw_type;
  form.rolls = FormatInt(test.shooter_k_num_rolls);
  form.pro1Passes = FormatInt(test.shooter_k1_pass);
  form.pro2Passes = FormatInt(test.shooter_k2_pass);
  form.pro3Failures = FormatInt(test.shooter_k3_fail);
  // The stored flags say that a test is used and the boxes say that it failed, so the sense is
  // inverted here and again in ProTestRecordOf.
  form.pro1Failed = test.shooter_use_k1 == 0;
  form.pro2Failed = test.shooter_use_k2 == 0;
  form.pro3Failed = test.shooter_use_k3 == 0;
  form.valuesAsIs = test.shooter_k_conf == 0;
  form.confidence = FormatInt(form.valuesAsIs ? kDefaultConfidence : test.shooter_k_conf);
  form.srrMin = FormatRatio(shooter.shooter_srr);
  form.srrMax = FormatRatio(shooter.shooter_srr_max);
  return form;
}

// Only the inputs of the chosen throw style are checked, although StoreShooterForm writes those of
// the other styles too. The name is checked last, whatever the style.
std::optional<FormMessage> CheckShooterForm(const ShooterForm& form, const SimSetup& setup, const Shooter* edited) {
  if (form.throwStyle == THROW_PRO_TEST) {
    if (auto message = CheckProTest(form)) return message;
  }
  if (form.throwStyle == THROW_SRR) {
    // The range a run takes: beyond it nearly every throw is a seven, or
    // hardly any is, and a hand would practically never end.
    const double low = EffectiveRatio(form.srrMin, edited != nullptr ? edited->shooter_srr : 0.0);
    // A text that is no number stands for the stored ratio, because storing would leave that ratio
    // in place. Without an edited shooter the fallback is 0.0, which is out of range, so both
    // ratios must then be typed.
    const double high = EffectiveRatio(form.srrMax, edited != nullptr ? edited->shooter_srr_max : 0.0);
    // strtod also accepts "nan"; both comparisons are false for it, so it is refused like a number
    // out of range.
    const auto inRange = [](double ratio) { return ratio >= RV_SRR_RATIO_MIN && ratio <= RV_SRR_RATIO_MAX; };
    if (!inRange(low) || !inRange(high)) {
      return ShooterSettingsMessage("The minimum and maximum 7 to rolls ratios must be numbers from 1.001 to 1000");
    }
  }
  if (const std::string refusal = NameRefusal(form.name); !refusal.empty()) {
    return FormMessage{"Invalid shooter name", refusal, false};
  }
  if (const Shooter* other = ShooterNamed(setup, form.name, edited)) {
    return FormMessage{"Shooter name already used",
                       std::string("The name '") + other->shooter_name +
                           "' is already used for another shooter.\nYou must enter a unique shooter name",
                       false};
  }
  return std::nullopt;
}

ProTestRecord ProTestRecordOf(const ShooterForm& form) {
  // Zero-initialised, so the fields not set below, such as the computed outputs, start at 0.
  ProTestRecord record{};
  record.shooter_k1_pass = ReadWholeNumber(form.pro1Passes);
  record.shooter_k2_pass = ReadWholeNumber(form.pro2Passes);
  record.shooter_k3_fail = ReadWholeNumber(form.pro3Failures);
  // Zero doubles as the "as is" mark, so a confidence that reads as 0 shows that box ticked the
  // next time the form is filled.
  record.shooter_k_conf = form.valuesAsIs ? 0 : ReadWholeNumber(form.confidence);
  record.shooter_k_num_rolls = ReadWholeNumber(form.rolls);
  record.shooter_use_k1 = form.pro1Failed ? 0 : 1;
  record.shooter_use_k2 = form.pro2Failed ? 0 : 1;
  record.shooter_use_k3 = form.pro3Failed ? 0 : 1;
  return record;
}

void StoreShooterForm(const ShooterForm& form, Shooter& shooter) {
  StoreName(shooter.shooter_name, form.name);
  shooter.shooter_throw_type = form.throwStyle;
  const ProTestRecord inputs = ProTestRecordOf(form);
  ProTestRecord& test = shooter.proTest;
  // The inputs are copied one by one because assigning the whole record would overwrite the
  // shooter's computed outputs with zeros.
  test.shooter_k_num_rolls = inputs.shooter_k_num_rolls;
  test.shooter_use_k1 = inputs.shooter_use_k1;
  test.shooter_k1_pass = inputs.shooter_k1_pass;
  test.shooter_use_k2 = inputs.shooter_use_k2;
  test.shooter_k2_pass = inputs.shooter_k2_pass;
  test.shooter_use_k3 = inputs.shooter_use_k3;
  test.shooter_k3_fail = inputs.shooter_k3_fail;
  test.shooter_k_conf = inputs.shooter_k_conf;
  // Each ratio is handled alone: an unreadable minimum keeps its old value while a readable
  // maximum is still stored.
  if (const auto low = ReadFormRatio(form.srrMin)) shooter.shooter_srr = *low;
  if (const auto high = ReadFormRatio(form.srrMax)) shooter.shooter_srr_max = *high;
}

}  // namespace rolvane
