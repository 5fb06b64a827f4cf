// A shooter's name and Pro Test counts as the Tossbook recorded them: what
// the roll import hands the shooter editor and the Pro Test wizard.
#pragma once

#include <cstdint>
#include <string>

namespace rolvane {

struct ImportedProTest {
  std::string name;
  int32_t rolls = 0;
  int32_t pro1Passes = 0;
  int32_t pro2Passes = 0;
  int32_t pro3Failures = 0;
};

}  // namespace rolvane
