// The flat module's instance block in its settings lines.
#ifndef PONDREL_FLAT_BET_TAGS_H
#define PONDREL_FLAT_BET_TAGS_H

#include <module_support/instance_lines.h>
#include <pondrel/flat_bet_tag_names.h>

namespace pondrel {

// The instance block: "flat_bet:" up to "flat_bet_end:".
extern const module_support::InstanceLinesFormat kFlatBetLines;

}  // namespace pondrel

#endif
