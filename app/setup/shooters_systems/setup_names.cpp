#include "setup_names.h"

#include <settings/rolvane_options.h>
#include <settings/setup_limits.h>

#include <cctype>

namespace rolvane {

namespace {

constexpr std::size_t kMaxStoredName = RV_NAME_SIZE - 1;

// Cuts text to at most size bytes at a character boundary.
std::string_view CutToFit(std::string_view text, std::size_t size) {
  if (text.size() <= size) return text;
  std::size_t end = size;
  // A UTF-8 continuation byte is 10xxxxxx: step back to the character's start.
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

char FoldAtoZ(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string StoredName(std::string_view name) {
  // Blanks at either end cannot be seen in a list: "A " beside "A" would
  // look like one name twice.
  const std::size_t first = name.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  name = name.substr(first, name.find_last_not_of(' ') - first + 1);
  return std::string(CutToFit(name, kMaxStoredName));
}

std::string NameRefusal(std::string_view name) {
  const std::string stored = StoredName(name);
  if (stored.find_first_not_of(" \t") == std::string::npos) return "Please enter a name.";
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
  for (int number = 1;; ++number) {
    const std::string ending = std::string(suffix) + (number == 1 ? std::string() : " " + std::to_string(number));
    const std::string candidate = std::string(CutToFit(stem, kMaxStoredName - ending.size())) + ending;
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
