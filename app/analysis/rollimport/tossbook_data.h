// The Tossbook's recordings in memory: shooters with their roll sets of
// recorded throws, as read from the Windows Tossbook's data file or the
// handheld Tossbook's database, and the Pro Test counts taken from them.
#pragma once

#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace rolvane {

// One recorded throw.
struct DiceRollDef {
  int32_t die1 = 0;
  int32_t die2 = 0;
  int16_t further[3] = {};  // carried by the recording, unused here
};

struct RecRollSet {
  RecRollSet();  // the current local date and time, included

  std::vector<DiceRollDef> rolls;
  std::string notes;
  int32_t year = 0;
  int32_t month = 0;
  int32_t day = 0;
  bool included = true;  // counts in the totals
  int32_t hour = 0;
  int32_t minute = 0;
  int32_t second = 0;
};

struct RecShooter {
  std::string name;
  std::string notes;
  std::vector<std::unique_ptr<RecRollSet>> rollSets;
};

using RecShooterList = std::vector<std::unique_ptr<RecShooter>>;

// What one read of the Windows data file produces. The options are held as
// read and used by nothing else.
struct TossbookData {
  RecShooterList shooters;
  std::string errorText;
  int32_t productVersion = 0;
  int32_t currentShooter = 0;
  bool showHtmlSeparate = false;
  int32_t rollsAdded = 0;
  std::string exportFile;
  bool exportHeader = false;
  char exportSeparator = ',';
  char exportQualifier = '"';
  std::string defaultShooterName = "New shooter";
};

// Bounds on what a recording may announce, checked before anything is sized
// by it: far above what anyone records by hand.
inline constexpr int32_t kMaxTossbookShooters = 10000;
inline constexpr int32_t kMaxTossbookRollSets = 100000;
inline constexpr int32_t kMaxTossbookRollsPerSet = 100000;

// Appends a shooter named "New shooter", or "New shooter " and the first
// number no shooter's name has (compared without regard to case).
RecShooter& AddUniqueShooter(RecShooterList& shooters);

// Appends `count` shooters named as AddUniqueShooter would name them one
// after the other, without searching the names again for each.
void AddUniqueShooters(RecShooterList& shooters, int32_t count);

// Pro 1: neither die is 1 or 6; Pro 2: Pro 1 with both dice equal; Pro 3:
// Pro 1 with the dice adding up to 7. False when index is past the rolls.
bool ClassifyRoll(const RecRollSet& set, int32_t index, bool& pro1, bool& pro2, bool& pro3);

// Over the included roll sets: the rolls, answered, and the Pro counts.
int32_t CountProResults(const RecShooter& shooter, int32_t& pro3, int32_t& pro1, int32_t& pro2);

// True when a die value is one a die can show.
inline bool IsDieValue(int64_t value) { return value >= 1 && value <= 6; }

}  // namespace rolvane
