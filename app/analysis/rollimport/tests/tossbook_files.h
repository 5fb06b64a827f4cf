// Tossbook recordings for the tests: handheld databases built byte by byte
// and data file text.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace rolvane::testing {

struct HandheldShooter {
  std::string name;
  std::string notes;
};

struct HandheldRollSet {
  int32_t shooter = 0;
  int16_t included = 1;
  std::vector<std::pair<int16_t, int16_t>> rolls;
  std::string notes;
};

// TossbookData.PDB: record 0, the shooter count, the shooters, the roll set
// count, the roll sets.
std::vector<uint8_t> TossbookDatabase(const std::vector<HandheldShooter>& shooters,
                                      const std::vector<HandheldRollSet>& sets);

// A data file with Alice (an included set of (2,5) (3,3) (1,6) and a set
// not included of (4,4)) and Bob (one set of (4,3) (5,2)).
std::string TwoShooterRecorderFile();

}  // namespace rolvane::testing
