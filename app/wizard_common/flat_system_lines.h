// Configuring a flat betting system the way a settings file would: the
// wizards write its instance lines into memory and hand them to the flat
// module's InstLoad.
#pragma once

#include <rolvane/bet_module.h>

#include <functional>

class DataFile;

namespace rolvane {

// Writes the flat_bet header and version, then the lines writeBody writes,
// then the end tag, unscrambled, and loads them into system through its
// module's InstLoad. False when a line cannot be written, writeBody fails,
// or InstLoad refuses the lines (the system then has no instance).
bool LoadFlatBetLines(BetSystem& system, const std::function<bool(DataFile&)>& writeBody);

}  // namespace rolvane
