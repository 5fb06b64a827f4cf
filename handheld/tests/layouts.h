// Layouts written as lists in the tests.
#pragma once

#include "glimreel/glimreel.h"

#include <initializer_list>
#include <vector>

namespace glimreel::testing {

inline PDBFieldDesc Field(int32_t type, int16_t count = 1, const PDBRecordLayout* nested = nullptr, uint8_t skip = 0) {
  return PDBFieldDesc{type, count, skip, nested};
}

inline PDBRecordLayout Layout(std::initializer_list<PDBFieldDesc> fields) {
  PDBRecordLayout layout{};
  std::size_t i = 0;
  for (const PDBFieldDesc& field : fields) layout.fields[i++] = field;
  return layout;
}

// A table of layouts with its terminating layout.
inline std::vector<PDBRecordLayout> Table(std::initializer_list<PDBRecordLayout> layouts) {
  std::vector<PDBRecordLayout> table(layouts);
  table.push_back(PDBRecordLayout{});
  return table;
}

}  // namespace glimreel::testing
