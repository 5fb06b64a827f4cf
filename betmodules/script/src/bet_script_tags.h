// Tag names of a script betting system's instance settings.
#ifndef VELMORA_BET_SCRIPT_TAGS_H
#define VELMORA_BET_SCRIPT_TAGS_H

#include <module_support/instance_lines.h>

enum BetScriptTag {
  TAG_SCRIPT_BET = 0,
  TAG_VERSION,
  TAG_SCRIPT_FILE,
  TAG_BET_FN,
  TAG_WALKUP_START_FN,
  TAG_WALKUP_END_FN,
  TAG_SIM_START_FN,
  TAG_SIM_END_FN,
  // The same end word as the flat module's.
  TAG_FLAT_BET_END
};

// Null-terminated; a tag's position is its number.
extern const char* const kBetScriptTags[];

// The instance block: "script_bet:" up to "flat_bet_end:".
extern const module_support::InstanceLinesFormat kBetScriptLines;

#endif
