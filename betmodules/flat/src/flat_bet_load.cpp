// Reading a flat betting system's instance lines. Lines may come in any order
// after the header; missing keys keep their defaults. Values that later serve
// as indices or table keys are range-checked here, so a damaged settings file
// fails to load with the offending line named instead of misbehaving in a run.
#include "flat_bet.h"

#include "flat_bet_tags.h"

#include <datafile/data_file.h>

namespace pondrel {

namespace {

struct IntSetting {
  FlatBetTag tag;
  int32_t RVFlatBet::*field;
  int32_t minimum;  // minimum == maximum: any value
  int32_t maximum;
};

constexpr int32_t kLastOrientation = 23;
constexpr int32_t kNoCheck = 0;

constexpr IntSetting kIntSettings[] = {
    {FlatBetTag::kBetType, &RVFlatBet::bet_type, BET_PASS, BET_TYPE_COUNT - 1},
    {FlatBetTag::kBetAmount, &RVFlatBet::bet_amount, kNoCheck, kNoCheck},
    {FlatBetTag::kBetOdds, &RVFlatBet::bet_odds, kNoCheck, kNoCheck},
    {FlatBetTag::kPoint, &RVFlatBet::point, 2, 12},
    {FlatBetTag::kSrrComeOut, &RVFlatBet::srr_come_out, SRR_ROLL_MINIMUM, SRR_ROLL_RANDOM},
    {FlatBetTag::kSrrPoint, &RVFlatBet::srr_point, SRR_ROLL_MINIMUM, SRR_ROLL_RANDOM},
    {FlatBetTag::kSingleLeft, &RVFlatBet::single_left, 0, kLastOrientation},
    {FlatBetTag::kSingleRight, &RVFlatBet::single_right, 0, kLastOrientation},
    {FlatBetTag::kComeOutLeft, &RVFlatBet::come_out_left, 0, kLastOrientation},
    {FlatBetTag::kComeOutRight, &RVFlatBet::come_out_right, 0, kLastOrientation},
    {FlatBetTag::kPoint410Left, &RVFlatBet::point_410_left, 0, kLastOrientation},
    {FlatBetTag::kPoint410Right, &RVFlatBet::point_410_right, 0, kLastOrientation},
    {FlatBetTag::kPoint59Left, &RVFlatBet::point_59_left, 0, kLastOrientation},
    {FlatBetTag::kPoint59Right, &RVFlatBet::point_59_right, 0, kLastOrientation},
    {FlatBetTag::kPoint68Left, &RVFlatBet::point_68_left, 0, kLastOrientation},
    {FlatBetTag::kPoint68Right, &RVFlatBet::point_68_right, 0, kLastOrientation},
    {FlatBetTag::kMaxBets, &RVFlatBet::max_bets, kNoCheck, kNoCheck},
    {FlatBetTag::kDie1, &RVFlatBet::die_1, 1, 6},
    {FlatBetTag::kDie2, &RVFlatBet::die_2, 1, 6},
};

struct BoolSetting {
  FlatBetTag tag;
  bool RVFlatBet::*field;
};

constexpr BoolSetting kBoolSettings[] = {
    {FlatBetTag::kUseSingleSet, &RVFlatBet::use_single_set},
    {FlatBetTag::kWorkingOnComeOut, &RVFlatBet::working_on_come_out},
    {FlatBetTag::kBetAlways, &RVFlatBet::bet_always},
};

// Stores the value of one setting line; false with `error` set when it is
// not wholly a number or out of range.
bool ReadSetting(RVFlatBet& bet, DataFile& file, int tag, std::string& error) {
  for (const IntSetting& setting : kIntSettings) {
    if (TagNumber(setting.tag) != tag) continue;
    if (!file.ReadInt(bet.*setting.field, setting.minimum, setting.maximum)) {
      error = file.ErrorText();
      return false;
    }
    return true;
  }
  for (const BoolSetting& setting : kBoolSettings) {
    if (TagNumber(setting.tag) != tag) continue;
    // True only for 1.
    if (!file.ReadBool(bet.*setting.field)) {
      error = file.ErrorText();
      return false;
    }
    return true;
  }
  return true;
}

}  // namespace

bool RVFlatBet::Load(DataFile& file, std::string& error) {
  return module_support::ReadSettingLines(file, kFlatBetLines, error, [&](int tag, std::string& reason) {
    return ReadSetting(*this, file, tag, reason);
  });
}

}  // namespace pondrel
