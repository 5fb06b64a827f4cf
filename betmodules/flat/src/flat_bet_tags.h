// Tag names of a flat betting system's instance settings. The main program's
// wizards write the same tags, so the numbers and names never change.
#ifndef PONDREL_FLAT_BET_TAGS_H
#define PONDREL_FLAT_BET_TAGS_H

#include <module_support/instance_lines.h>

enum FlatBetTag {
  TAG_FLAT_BET = 0,
  TAG_VERSION,
  TAG_BET_TYPE,
  TAG_BET_AMOUNT,
  TAG_BET_ODDS,
  TAG_POINT,
  TAG_USE_SINGLE_SET,
  TAG_WORKING_ON_COME_OUT,
  TAG_BET_ALWAYS,
  TAG_SRR_COME_OUT,
  TAG_SRR_POINT,
  TAG_SINGLE_LEFT,
  TAG_SINGLE_RIGHT,
  TAG_COME_OUT_LEFT,
  TAG_COME_OUT_RIGHT,
  TAG_POINT_410_LEFT,
  TAG_POINT_410_RIGHT,
  TAG_POINT_59_LEFT,
  TAG_POINT_59_RIGHT,
  TAG_POINT_68_LEFT,
  TAG_POINT_68_RIGHT,
  TAG_MAX_BETS,
  TAG_DIE_1,
  TAG_DIE_2,
  TAG_FLAT_BET_END
};

// Null-terminated; a tag's position is its number.
extern const char* const kFlatBetTags[];

// The instance block: "flat_bet:" up to "flat_bet_end:".
extern const module_support::InstanceLinesFormat kFlatBetLines;

#endif
