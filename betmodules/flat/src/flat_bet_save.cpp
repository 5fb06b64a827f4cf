// Writing a flat betting system's instance lines, in the order the wizards
// and older settings files expect.
#include "flat_bet.h"

#include "flat_bet_tags.h"

#include <datafile/data_file.h>

namespace pondrel {

// Writes the block from its opening tag and version to the end tag. Load takes the setting lines
// in any order, but the header must come first and the end tag last. A new setting needs a line
// here and an entry in the tables of flat_bet_load.cpp.
void RVFlatBet::Save(DataFile& file) const {
  file.WriteTag(TagNumber(FlatBetTag::kFlatBet));
  file.WriteInt(TagNumber(FlatBetTag::kVersion), kSettingsVersion);
  file.WriteInt(TagNumber(FlatBetTag::kBetType), bet_type);
  // Amount and odds go out as stored, marks included, such as -1 for the table minimum; Load sets
  // no range for either.
  file.WriteInt(TagNumber(FlatBetTag::kBetAmount), bet_amount);
  file.WriteInt(TagNumber(FlatBetTag::kBetOdds), bet_odds);
  file.WriteInt(TagNumber(FlatBetTag::kPoint), point);
  file.WriteBool(TagNumber(FlatBetTag::kWorkingOnComeOut), working_on_come_out);
  file.WriteBool(TagNumber(FlatBetTag::kBetAlways), bet_always);
  file.WriteInt(TagNumber(FlatBetTag::kSrrComeOut), srr_come_out);
  file.WriteInt(TagNumber(FlatBetTag::kSrrPoint), srr_point);
  // The single set and the sets by game state are both written, whichever is in use, so the idle
  // choice survives a save.
  file.WriteBool(TagNumber(FlatBetTag::kUseSingleSet), use_single_set);
  file.WriteInt(TagNumber(FlatBetTag::kSingleLeft), single_left);
  file.WriteInt(TagNumber(FlatBetTag::kSingleRight), single_right);
  file.WriteInt(TagNumber(FlatBetTag::kComeOutLeft), come_out_left);
  file.WriteInt(TagNumber(FlatBetTag::kComeOutRight), come_out_right);
  file.WriteInt(TagNumber(FlatBetTag::kPoint410Left), point_410_left);
  file.WriteInt(TagNumber(FlatBetTag::kPoint410Right), point_410_right);
  file.WriteInt(TagNumber(FlatBetTag::kPoint59Left), point_59_left);
  file.WriteInt(TagNumber(FlatBetTag::kPoint59Right), point_59_right);
  file.WriteInt(TagNumber(FlatBetTag::kPoint68Left), point_68_left);
  file.WriteInt(TagNumber(FlatBetTag::kPoint68Right), point_68_right);
  file.WriteInt(TagNumber(FlatBetTag::kMaxBets), max_bets);
  file.WriteInt(TagNumber(FlatBetTag::kDie1), die_1);
  file.WriteInt(TagNumber(FlatBetTag::kDie2), die_2);
  file.WriteTag(TagNumber(FlatBetTag::kFlatBetEnd));
}

}  // namespace pondrel
