/*
 * Decides before a save whether a setup fits in a settings file. UnsavableSetupReason checks the
 * record counts first, then the names, and returns a sentence for the user about the first
 * problem, or an empty string when there is none. Save stops on a non-empty answer before it opens
 * a file.
 */
#include "settings/setup_limits.h"

#include "settings/settings_text.h"

namespace {

// The walkups of a spot that a settings file names: those with a shooter.
int32_t SavedWalkupCount(const TableSpot& spot) {
  // Must count as WriteSpot does: walkups without a shooter are not written, so they do not use up
  // the limit.
  int32_t count = 0;
  for (int32_t w = 0; w < spot.walkupCount; ++w)
    if (spot.walkups[w].walkup_shooter != nullptr) ++count;
  return count;
}

std::string TooManyRecords(int32_t count, const char* what) {
  return FormatText("The setup has %d %s; a settings file holds at most %d.", count, what, kMostSetupRecords);
}

std::string NameWithControlCharacter(const char* what, const char* name) {
  return FormatText("The %s name '%s' holds a line break or another control character; rename it first.", what, name);
}

}  // namespace

// Scans the UTF-8 bytes of a name. C2 85 (U+0085) is refused, while C2 A3, the pound sign, passes.
bool NameHoldsControlCharacters(std::string_view name) {
  for (std::size_t i = 0; i < name.size(); ++i) {
    // Where char is signed, bytes from 0x80 up would be negative and pass the test for below 0x20,
    // refusing every accented letter.
    const auto byte = static_cast<unsigned char>(name[i]);
    if (byte < 0x20 || byte == 0x7F) return true;
    // Past the end this gives 0, which matches none of the ranges below, so a sequence cut short
    // is not read beyond the name.
    const auto next = [&](std::size_t ahead) {
      return i + ahead < name.size() ? static_cast<unsigned char>(name[i + ahead]) : 0u;
    };
    // C1 controls U+0080 to U+009F are C2 80 to C2 9F in UTF-8.
    if (byte == 0xC2 && next(1) >= 0x80 && next(1) <= 0x9F) return true;
    // Line and paragraph separators U+2028 and U+2029.
    if (byte == 0xE2 && next(1) == 0x80 && (next(2) == 0xA8 || next(2) == 0xA9)) return true;
  }
  return false;
}

std::string UnsavableSetupReason(const SimSetup& setup) {
  if (setup.betSystemCount > kMostSetupRecords) return TooManyRecords(setup.betSystemCount, "betting systems");
  if (setup.shooterCount > kMostSetupRecords) return TooManyRecords(setup.shooterCount, "shooters");
  if (setup.spotCount > kMostSetupRecords) return TooManyRecords(setup.spotCount, "table spots");
  for (int32_t p = 0; p < setup.spotCount; ++p) {
    const int32_t walkups = SavedWalkupCount(setup.spots[p]);
    if (walkups > kMostSetupRecords) {
      // Spots are numbered from 1 for the user, so index 0 is reported as spot # 1.
      return FormatText("Table spot # %d has %d walkups; a settings file holds at most %d per spot.", p + 1, walkups,
                        kMostSetupRecords);
    }
  }
  for (int32_t i = 0; i < setup.betSystemCount; ++i)
    if (NameHoldsControlCharacters(setup.betSystems[i].name))
      return NameWithControlCharacter("betting system", setup.betSystems[i].name);
  for (int32_t i = 0; i < setup.shooterCount; ++i)
    if (NameHoldsControlCharacters(setup.shooters[i].shooter_name))
      return NameWithControlCharacter("shooter", setup.shooters[i].shooter_name);
  return {};
}
