// The Pro Test solver: for a test of a given number of rolls, the results
// needed to pass (no more than a 1% chance that a random shooter reaches
// them), solved from the minimum Pro 1 passes or from a Pro 1 result given.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace rolvane {

struct ProTestSolverInput {
  int32_t rolls = 0;
  bool solveForPro1 = true;     // else: use specifiedPro1Passes
  int32_t specifiedPro1Passes = 0;
};

// The results text (lines end with CR LF); empty for a negative number of
// rolls, which the solver refuses.
std::optional<std::string> SolveProTest(const ProTestSolverInput& input);

inline constexpr const char* kInvalidRollsTitle = "Invalid number of rolls";
inline constexpr const char* kInvalidRollsText = "The number of rolls in the test must >= 0";

}  // namespace rolvane
