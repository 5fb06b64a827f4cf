// Names of shooters and betting systems. Settings files link walkups to
// shooters and shooters to systems by name, so names must be unique (letter
// case aside) as they will be stored, must not be empty, must be one line
// of text, and must not be the settings files' marker for "no system".
#pragma once

#include <rolvane/bet_module.h>
#include <settings/stored_name.h>

#include <functional>
#include <string>
#include <string_view>

namespace rolvane {

// Why name cannot be used at all; empty when it can.
std::string NameRefusal(std::string_view name);

// Case-insensitive (A to Z) comparison of two names as they are stored.
bool SameStoredName(std::string_view a, std::string_view b);

// The shooter (other than except) already called name; null when none.
const Shooter* ShooterNamed(const SimSetup& setup, std::string_view name, const Shooter* except);
// The betting system (other than except) already called name; null when none.
const BetSystem* BetSystemNamed(const SimSetup& setup, std::string_view name, const BetSystem* except);

// The first of stem + suffix, stem + suffix + " 2", stem + suffix + " 3" ...
// that taken() refuses; the stem is cut so the whole fits the stored size.
std::string FirstFreeName(std::string_view stem, std::string_view suffix,
                          const std::function<bool(std::string_view)>& taken);

// "X copy", then "X copy 2", ... for copies of shooter X.
std::string ShooterCopyName(const SimSetup& setup, std::string_view source);
// "New shooter", then "New shooter 2", ...
std::string NewShooterName(const SimSetup& setup);

}  // namespace rolvane
