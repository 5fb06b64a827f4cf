// Readable names for table-driven test cases, from their descriptions.
#pragma once

#include <cctype>
#include <string>

namespace rolvane::testing {

inline std::string TestNameFrom(const std::string& description) {
  std::string name;
  bool upper = true;
  for (const char c : description) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
      upper = false;
    } else {
      upper = true;
    }
  }
  return name;
}

// For INSTANTIATE_TEST_SUITE_P: names a case by its description field.
struct NameByDescription {
  template <typename Info>
  std::string operator()(const Info& info) const {
    return TestNameFrom(info.param.description);
  }
};

}  // namespace rolvane::testing
