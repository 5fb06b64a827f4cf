// Writing a flat betting system's instance lines, in the order the wizards
// and older settings files expect.
#include "flat_bet.h"

#include "flat_bet_tags.h"

#include <datafile/data_file.h>

void RVFlatBet::Save(DataFile& file) const {
  file.WriteTag(TAG_FLAT_BET);
  file.WriteInt(TAG_VERSION, kSettingsVersion);
  file.WriteInt(TAG_BET_TYPE, bet_type);
  file.WriteInt(TAG_BET_AMOUNT, bet_amount);
  file.WriteInt(TAG_BET_ODDS, bet_odds);
  file.WriteInt(TAG_POINT, point);
  file.WriteBool(TAG_WORKING_ON_COME_OUT, working_on_come_out);
  file.WriteBool(TAG_BET_ALWAYS, bet_always);
  file.WriteInt(TAG_SRR_COME_OUT, srr_come_out);
  file.WriteInt(TAG_SRR_POINT, srr_point);
  file.WriteBool(TAG_USE_SINGLE_SET, use_single_set);
  file.WriteInt(TAG_SINGLE_LEFT, single_left);
  file.WriteInt(TAG_SINGLE_RIGHT, single_right);
  file.WriteInt(TAG_COME_OUT_LEFT, come_out_left);
  file.WriteInt(TAG_COME_OUT_RIGHT, come_out_right);
  file.WriteInt(TAG_POINT_410_LEFT, point_410_left);
  file.WriteInt(TAG_POINT_410_RIGHT, point_410_right);
  file.WriteInt(TAG_POINT_59_LEFT, point_59_left);
  file.WriteInt(TAG_POINT_59_RIGHT, point_59_right);
  file.WriteInt(TAG_POINT_68_LEFT, point_68_left);
  file.WriteInt(TAG_POINT_68_RIGHT, point_68_right);
  file.WriteInt(TAG_MAX_BETS, max_bets);
  file.WriteInt(TAG_DIE_1, die_1);
  file.WriteInt(TAG_DIE_2, die_2);
  file.WriteTag(TAG_FLAT_BET_END);
}
