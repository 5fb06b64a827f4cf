/*
 * Decides whether a shooter or betting system name can be used, and makes up free names for new
 * and copied shooters. Refusal and comparison both work on the result of StoredName, so two names
 * that become equal once stored clash even if they were typed differently. Suggestions come from
 * FirstFreeName, which tries numbered candidates against the caller's test.
 */
#include "setup_names.h"

#include <settings/rolvane_options.h>
#include <settings/setup_limits.h>

namespace rolvane {

namespace {

// Only ASCII letters are folded, so the result does not depend on the locale and the bytes of
// accented UTF-8 letters must match exactly.
char FoldAtoZ(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string NameRefusal(std::string_view name) {
  const std::string stored = StoredName(name);
  if (stored.empty()) return "Please enter a name.";
  if (NameHoldsControlCharacters(stored)) {
    return "A name must be a single line: it cannot hold line breaks, tabs or other control characters.";
  }
  if (stored == kNullReference) {
    return std::string("The name '") + kNullReference + "' is reserved for settings files. Please enter another name.";
  }
  return {};
}

bool SameStoredName(std::string_view a, std::string_view b) {
  const std::string left = StoredName(a);
  const std::string right = StoredName(b);
  if (left.size() != right.size()) return false;
  for (std::size_t i = 0; i < left.size(); ++i) {
    if (FoldAtoZ(left[i]) != FoldAtoZ(right[i])) return false;
  }
  return true;
}

// The exception is matched by address, not by name, so it has to point into this setup's own
// array; null leaves no shooter out.
const Shooter* ShooterNamed(const SimSetup& setup, std::string_view name, const Shooter* except) {
  for (int32_t i = 0; i < setup.shooterCount; ++i) {
    const Shooter& shooter = setup.shooters[i];
    if (&shooter != except && SameStoredName(shooter.shooter_name, name)) return &shooter;
  }
  return nullptr;
}

const BetSystem* BetSystemNamed(const SimSetup& setup, std::string_view name, const BetSystem* except) {
  for (int32_t i = 0; i < setup.betSystemCount; ++i) {
    const BetSystem& system = setup.betSystems[i];
    if (&system != except && SameStoredName(system.name, name)) return &system;
  }
  return nullptr;
}

std::string FirstFreeName(std::string_view stem, std::string_view suffix,
                          const std::function<bool(std::string_view)>& taken) {
  // There is no upper limit: the loop ends only when taken() answers false.
  for (int number = 1;; ++number) {
    const std::string ending = std::string(suffix) + (number == 1 ? std::string() : " " + std::to_string(number));
    // The ending is reserved first so that cutting a long stem never loses the number. For " copy"
    // and number 2 the ending " copy 2" takes 7 bytes, and the stem gets the limit less 7. The
    // ending must be shorter than the limit, or the unsigned subtraction wraps.
    const std::string candidate = StoredName(stem, kMaxStoredNameSize - ending.size()) + ending;
    if (!taken(candidate)) return candidate;
  }
}

namespace {

bool ShooterNameTaken(const SimSetup& setup, std::string_view name) {
  return ShooterNamed(setup, name, nullptr) != nullptr;
}

}  // namespace

std::string ShooterCopyName(const SimSetup& setup, std::string_view source) {
  return FirstFreeName(source, " copy", [&setup](std::string_view name) { return ShooterNameTaken(setup, name); });
}

std::string NewShooterName(const SimSetup& setup) {
  return FirstFreeName("New shooter", "", [&setup](std::string_view name) { return ShooterNameTaken(setup, name); });
}

}  // namespace rolvane
