// The shooter editor's form copy: the texts and boxes the dialog shows,
// filled from a shooter, checked, and stored back. No widget here, so the
// checks are tested on their own.
#pragma once

#include <rolvane/bet_module.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rolvane {

struct ShooterForm {
  std::string name;
  int32_t throwStyle = THROW_RANDOM;
  std::string rolls, pro1Passes, pro2Passes, pro3Failures, confidence, srrMin, srrMax;
  bool pro1Failed = false, pro2Failed = false, pro3Failed = false;
  bool valuesAsIs = false;  // confidence 0: the test values are taken as they are
};

// Longest number a Pro Test box takes: nine digits never leave 32 bits.
inline constexpr int kProTestDigits = 9;

ShooterForm ShooterFormOf(const Shooter& shooter);

// A message for the user: title and text.
struct FormMessage {
  std::string title;
  std::string text;
  bool withCancel = false;  // OK and Cancel (both only close it)
};

// The first reason the form cannot be stored, checked as the dialog's OK
// does; edited is the shooter being edited (its own name is no clash).
std::optional<FormMessage> CheckShooterForm(const ShooterForm& form, const SimSetup& setup, const Shooter* edited);

// Writes the form into shooter (all but its betting system). SRR texts that
// are no number leave the shooter's ratios as they were.
void StoreShooterForm(const ShooterForm& form, Shooter& shooter);

// The Pro Test inputs of the form, as a record of their own.
ProTestRecord ProTestRecordOf(const ShooterForm& form);

// A ratio typed in the C locale; none when the text does not start with one.
std::optional<double> ReadFormRatio(std::string_view text);

}  // namespace rolvane
