// The number lines of a shooter block and where each value lands, so the
// block reader walks one table instead of a line-by-line switch.
#pragma once

#include <cstdint>

#include <tumblecore/tumblecore.h>

#include "settings/settings_tags.h"

template <int32_t Shooter::*Field>
int32_t& OfShooter(Shooter& shooter) {
  return shooter.*Field;
}
template <int32_t ProTestRecord::*Field>
int32_t& OfProTest(Shooter& shooter) {
  return shooter.proTest.*Field;
}

// A whole number: what a refused value falls back to and its range (0, 0:
// any). A Pro Test count names its test's use flag, because a count of -1
// says the test is not used.
struct ShooterNumberField {
  SettingsTag tag;
  int32_t& (*field)(Shooter&);
  int32_t fallback;
  int32_t minimum = 0;
  int32_t maximum = 0;
  int32_t& (*useFlag)(Shooter&) = nullptr;
};

inline constexpr ShooterNumberField kShooterNumberFields[] = {
    {SettingsTag::kShooterThrowType, OfShooter<&Shooter::shooter_throw_type>, THROW_RANDOM, THROW_RANDOM, THROW_SRR},
    {SettingsTag::kShooterKNumRolls, OfProTest<&ProTestRecord::shooter_k_num_rolls>, 0},
    {SettingsTag::kShooterUseK1, OfProTest<&ProTestRecord::shooter_use_k1>, 1},
    {SettingsTag::kShooterUseK2, OfProTest<&ProTestRecord::shooter_use_k2>, 1},
    {SettingsTag::kShooterUseK3, OfProTest<&ProTestRecord::shooter_use_k3>, 0},
    {SettingsTag::kShooterK1Pass, OfProTest<&ProTestRecord::shooter_k1_pass>, 0, 0, 0, OfProTest<&ProTestRecord::shooter_use_k1>},
    {SettingsTag::kShooterK2Pass, OfProTest<&ProTestRecord::shooter_k2_pass>, 0, 0, 0, OfProTest<&ProTestRecord::shooter_use_k2>},
    {SettingsTag::kShooterK3Fail, OfProTest<&ProTestRecord::shooter_k3_fail>, 0, 0, 0, OfProTest<&ProTestRecord::shooter_use_k3>},
};

// A decimal, taken as written.
struct ShooterDecimalField {
  SettingsTag tag;
  double Shooter::*field;
};

inline constexpr ShooterDecimalField kShooterDecimalFields[] = {
    {SettingsTag::kShooterSrr, &Shooter::shooter_srr},
    {SettingsTag::kShooterSrrMax, &Shooter::shooter_srr_max},
};
