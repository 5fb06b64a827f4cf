#include "flat_bet_tags.h"

#include "flat_bet.h"

const module_support::InstanceLinesFormat kFlatBetLines = {
    kFlatBetTags, TAG_FLAT_BET, TAG_VERSION, TAG_FLAT_BET_END, RVFlatBet::kSettingsVersion, "flat bet"};
