// Tag names of a script betting system's instance settings.
#ifndef VELMORA_BET_SCRIPT_TAGS_H
#define VELMORA_BET_SCRIPT_TAGS_H

#include <module_support/instance_lines.h>

namespace velmora {

enum class BetScriptTag {
  kScriptBet = 0,
  kVersion,
  kScriptFile,
  kBetFn,
  kWalkupStartFn,
  kWalkupEndFn,
  kSimStartFn,
  kSimEndFn,
  // The same end word as the flat module's.
  kFlatBetEnd
};

// The tag's number in kBetScriptTags, as the data file reads and writes it.
constexpr int TagNumber(BetScriptTag tag) { return static_cast<int>(tag); }

// Null-terminated; a tag's position is its number.
extern const char* const kBetScriptTags[];

// The instance block: "script_bet:" up to "flat_bet_end:".
extern const module_support::InstanceLinesFormat kBetScriptLines;

}  // namespace velmora

#endif
