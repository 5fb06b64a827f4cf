/*
 * Holds the tag words of the settings block and the format record that saving and loading share.
 */
#include "bet_script_tags.h"

#include "bet_script.h"

namespace velmora {

const char* const kBetScriptTags[] = {"script_bet",      "version",         "script_file",
                                      "bet_fn",          "walkup_start_fn", "walkup_end_fn",
                                      "sim_start_fn",    "sim_end_fn",      "flat_bet_end",
                                      nullptr};

// The highest tag is 8, so nine names and the null make 10 entries; a tag added without its name
// stops the build here.
static_assert(sizeof kBetScriptTags / sizeof kBetScriptTags[0] == TagNumber(BetScriptTag::kFlatBetEnd) + 2,
              "one name per tag and the null end");

const module_support::InstanceLinesFormat kBetScriptLines = {
    kBetScriptTags,
    TagNumber(BetScriptTag::kScriptBet), TagNumber(BetScriptTag::kVersion), TagNumber(BetScriptTag::kFlatBetEnd),
    BetScript::kSettingsVersion, "script bet"};

}  // namespace velmora
