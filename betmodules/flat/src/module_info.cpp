/*
 * Holds the fixed description that RVBetSystemInfo copies into the host's buffer to say what the
 * module offers.
 */
#include "module_info.h"

namespace pondrel {

const char kFlatModuleDescription[] =
    "This is basic betting module for testing individual craps bets with flat betting. It allows for specific "
    "dice sets, based on the state of the game (come out rolls, or points), or a single dice set for all "
    "throws. Odds bets can be set as well.";

}  // namespace pondrel
