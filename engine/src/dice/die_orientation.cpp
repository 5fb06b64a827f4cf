/*
 * Answers names, face rings and turns of a die from one constant table of 24 rows, where the row
 * index is the orientation. Front turns are read straight from a row, while side turns follow a
 * second table that the compiler derives from the faces in the rows. Both store row indices, so
 * the row order is part of what an orientation number means. The lookups do no range check and
 * rely on callers to pass 0 to 23.
 */
#include "dice/die_orientation.h"

namespace tumblecore {

namespace {

struct OrientationRow {
  const char* leftForm;
  const char* rightForm;
  const char* frontForm;
  std::array<int32_t, 4> ring;        // top, front, bottom, back
  // These are row numbers in kRows, so moving a row means renumbering them. A front turn keeps the
  // left face: from row 0 (T1L2, front 3) the entries 9, 20 and 15 are T3L2, T6L2 and T4L2.
  std::array<int32_t, 3> frontTurns;  // after 1, 2, 3 front turns
};

constexpr std::array<OrientationRow, kOrientationCount> kRows{{
    {"T1L2", "T1R5", "T1F3", {1, 3, 6, 4}, {9, 20, 15}},
    {"T1L3", "T1R4", "T1F5", {1, 5, 6, 2}, {17, 23, 7}},
    {"T1L5", "T1R2", "T1F4", {1, 4, 6, 3}, {13, 22, 11}},
    {"T1L4", "T1R3", "T1F2", {1, 2, 6, 5}, {5, 21, 19}},
    {"T2L1", "T2R6", "T2F4", {2, 4, 5, 3}, {12, 16, 8}},
    {"T2L4", "T2R3", "T2F6", {2, 6, 5, 1}, {21, 19, 3}},
    {"T2L6", "T2R1", "T2F3", {2, 3, 5, 4}, {10, 18, 14}},
    {"T2L3", "T2R4", "T2F1", {2, 1, 5, 6}, {1, 17, 23}},
    {"T3L1", "T3R6", "T3F2", {3, 2, 4, 5}, {4, 12, 16}},
    {"T3L2", "T3R5", "T3F6", {3, 6, 4, 1}, {20, 15, 0}},
    {"T3L6", "T3R1", "T3F5", {3, 5, 4, 2}, {18, 14, 6}},
    {"T3L5", "T3R2", "T3F1", {3, 1, 4, 6}, {2, 13, 22}},
    {"T4L1", "T4R6", "T4F5", {4, 5, 3, 2}, {16, 8, 4}},
    {"T4L5", "T4R2", "T4F6", {4, 6, 3, 1}, {22, 11, 2}},
    {"T4L6", "T4R1", "T4F2", {4, 2, 3, 5}, {6, 10, 18}},
    {"T4L2", "T4R5", "T4F1", {4, 1, 3, 6}, {0, 9, 20}},
    {"T5L1", "T5R6", "T5F3", {5, 3, 2, 4}, {8, 4, 12}},
    {"T5L3", "T5R4", "T5F6", {5, 6, 2, 1}, {23, 7, 1}},
    {"T5L6", "T5R1", "T5F4", {5, 4, 2, 3}, {14, 6, 10}},
    {"T5L4", "T5R3", "T5F1", {5, 1, 2, 6}, {3, 5, 21}},
    {"T6L2", "T6R5", "T6F4", {6, 4, 1, 3}, {15, 0, 9}},
    {"T6L4", "T6R3", "T6F5", {6, 5, 1, 2}, {19, 3, 5}},
    {"T6L5", "T6R2", "T6F3", {6, 3, 1, 4}, {11, 2, 13}},
    {"T6L3", "T6R4", "T6F2", {6, 2, 1, 5}, {7, 1, 17}},
}};

constexpr int32_t TopFace(int32_t orientation) { return kRows[orientation].ring[0]; }
constexpr int32_t FrontFace(int32_t orientation) { return kRows[orientation].ring[1]; }
// The fourth character of leftForm is data as well as text: "T1L2" gives 2.
constexpr int32_t LeftFace(int32_t orientation) { return kRows[orientation].leftForm[3] - '0'; }

// Top and front face fix an orientation (the left face then follows from the
// die's handedness).
constexpr int32_t FindOrientation(int32_t top, int32_t front) {
  for (int32_t orientation = 0; orientation < kOrientationCount; ++orientation) {
    if (TopFace(orientation) == top && FrontFace(orientation) == front) return orientation;
  }
  // Reached for equal or opposite faces, which no row pairs as top and front; the static_assert
  // below turns such a result into a build error.
  return -1;
}

// A side turn rolls the die about its front-back axis: the left face comes
// to the top, the old top goes to the right, the front stays. Derived from
// the faces rather than written out, so it is a true rotation by
// construction.
constexpr std::array<int32_t, kOrientationCount> MakeSideQuarterTurns() {
  std::array<int32_t, kOrientationCount> turned{};
  for (int32_t orientation = 0; orientation < kOrientationCount; ++orientation) {
    // Row 0 has left 2 and front 3, which finds row 6 (T2L6): the old bottom face 6 is now on the
    // left.
    turned[orientation] = FindOrientation(LeftFace(orientation), FrontFace(orientation));
  }
  return turned;
}

constexpr std::array<int32_t, kOrientationCount> kSideQuarterTurn = MakeSideQuarterTurns();

constexpr bool EveryTurnFound(const std::array<int32_t, kOrientationCount>& turned) {
  for (int32_t target : turned) {
    if (!IsValidOrientation(target)) return false;
  }
  return true;
}
static_assert(EveryTurnFound(kSideQuarterTurn), "every side turn must land on a listed orientation");

// The remainder takes the sign of the count, so 4 is added before the second one: -1 gives 3, the
// same position as three turns forwards.
constexpr int32_t QuarterTurnsModFour(int32_t quarterTurns) { return ((quarterTurns % 4) + 4) % 4; }

}  // namespace

const std::array<int32_t, 4>& OrientationRing(DieOrientation orientation) {
  return kRows[orientation].ring;
}

const char* OrientationName(DieOrientation orientation, int32_t form) {
  const OrientationRow& row = kRows[orientation];
  if (form == 0) return row.leftForm;
  if (form == 1) return row.rightForm;
  return row.frontForm;
}

DieOrientation TurnFront(DieOrientation orientation, int32_t quarterTurns) {
  const int32_t turns = QuarterTurnsModFour(quarterTurns);
  // Zero turns have no entry in frontTurns, hence the separate case and the shift by one.
  return turns == 0 ? orientation : kRows[orientation].frontTurns[turns - 1];
}

DieOrientation TurnSide(DieOrientation orientation, int32_t quarterTurns) {
  for (int32_t turn = QuarterTurnsModFour(quarterTurns); turn > 0; --turn) {
    orientation = kSideQuarterTurn[orientation];
  }
  return orientation;
}

}  // namespace tumblecore
