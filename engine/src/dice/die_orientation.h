// The 24 ways a die can sit, their names, the faces that come up while the
// die rolls about its left-right axis, and quarter turns.
#pragma once

#include <tumblecore/tumblecore.h>

#include <array>

namespace tumblecore {

inline constexpr int32_t kOrientationCount = 24;

// Orientations from callers are checked with this before any table lookup.
constexpr bool IsValidOrientation(int32_t orientation) {
  return orientation >= 0 && orientation < kOrientationCount;
}

// Faces that come up in turn while the die rolls about its left-right axis:
// top, front, bottom, back. The orientation must be valid.
const std::array<int32_t, 4>& OrientationRing(DieOrientation orientation);

// Name forms: 0 left ("T1L2"), 1 right ("T1R5"), any other value front ("T1F3").
// The orientation must be valid.
const char* OrientationName(DieOrientation orientation, int32_t form);

// Quarter turns of a valid orientation; negative counts turn backwards.
// A front turn brings the front face to the top, a side turn the left face.
DieOrientation TurnFront(DieOrientation orientation, int32_t quarterTurns);
DieOrientation TurnSide(DieOrientation orientation, int32_t quarterTurns);

}  // namespace tumblecore
