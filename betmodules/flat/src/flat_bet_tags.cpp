/*
 * Joins the tag table, the framing tags and the settings version into the one format that saving
 * and loading share.
 */
#include "flat_bet_tags.h"

#include "flat_bet.h"

namespace pondrel {

const module_support::InstanceLinesFormat kFlatBetLines = {
    kFlatBetTags,
    TagNumber(FlatBetTag::kFlatBet), TagNumber(FlatBetTag::kVersion), TagNumber(FlatBetTag::kFlatBetEnd),
    RVFlatBet::kSettingsVersion, "flat bet"};

}  // namespace pondrel
