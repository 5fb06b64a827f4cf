/*
 * Checks the die orientation functions against a table of 24 printed rows, where the row number is
 * the orientation number. Small helpers read the top, front and left faces out of that table, so
 * the turn tests can state plain geometry without asking the functions under test for it. The
 * table's own faces are checked for consistency as well, because the other tests lean on them. Its
 * side-turn column is not taken as the truth: the geometry decides, and a separate test pins down
 * where the column departs from it.
 */
#include "dice/die_orientation.h"

#include <tumblecore/tumblecore.h>

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <limits>
#include <string>

namespace tumblecore {

namespace {

// The position in kPrinted is the orientation number and is not stored in the row, so reordering
// rows changes what each turn entry refers to.
struct PrintedRow {
  const char* leftForm;
  const char* rightForm;
  const char* frontForm;
  // One front turn shifts this ring by one place: orientation 0 has 1, 3, 6, 4 and its 1-turn,
  // orientation 9, has 3, 6, 4, 1.
  std::array<int32_t, 4> ring;  // top, front, bottom, back
  // Entry i holds the orientation reached after i + 1 quarter turns, so a lookup subtracts one
  // from the turn count.
  std::array<int32_t, 3> frontTurns;
  std::array<int32_t, 3> printedSideTurns;  // 12 rows have 1 and 3 swapped
};

// The orientation table as printed in the die's documentation.
const std::array<PrintedRow, 24> kPrinted{{
    {"T1L2", "T1R5", "T1F3", {1, 3, 6, 4}, {9, 20, 15}, {6, 22, 16}},
    {"T1L3", "T1R4", "T1F5", {1, 5, 6, 2}, {17, 23, 7}, {10, 21, 12}},
    {"T1L5", "T1R2", "T1F4", {1, 4, 6, 3}, {13, 22, 11}, {4, 20, 18}},
    {"T1L4", "T1R3", "T1F2", {1, 2, 6, 5}, {5, 21, 19}, {8, 23, 14}},
    {"T2L1", "T2R6", "T2F4", {2, 4, 5, 3}, {12, 16, 8}, {2, 18, 20}},
    {"T2L4", "T2R3", "T2F6", {2, 6, 5, 1}, {21, 19, 3}, {9, 17, 13}},
    {"T2L6", "T2R1", "T2F3", {2, 3, 5, 4}, {10, 18, 14}, {0, 16, 22}},
    {"T2L3", "T2R4", "T2F1", {2, 1, 5, 6}, {1, 17, 23}, {11, 19, 15}},
    {"T3L1", "T3R6", "T3F2", {3, 2, 4, 5}, {4, 12, 16}, {3, 14, 23}},
    {"T3L2", "T3R5", "T3F6", {3, 6, 4, 1}, {20, 15, 0}, {5, 13, 17}},
    {"T3L6", "T3R1", "T3F5", {3, 5, 4, 2}, {18, 14, 6}, {1, 12, 21}},
    {"T3L5", "T3R2", "T3F1", {3, 1, 4, 6}, {2, 13, 22}, {7, 15, 19}},
    {"T4L1", "T4R6", "T4F5", {4, 5, 3, 2}, {16, 8, 4}, {1, 10, 21}},
    {"T4L5", "T4R2", "T4F6", {4, 6, 3, 1}, {22, 11, 2}, {5, 9, 17}},
    {"T4L6", "T4R1", "T4F2", {4, 2, 3, 5}, {6, 10, 18}, {3, 8, 23}},
    {"T4L2", "T4R5", "T4F1", {4, 1, 3, 6}, {0, 9, 20}, {7, 11, 19}},
    {"T5L1", "T5R6", "T5F3", {5, 3, 2, 4}, {8, 4, 12}, {0, 6, 22}},
    {"T5L3", "T5R4", "T5F6", {5, 6, 2, 1}, {23, 7, 1}, {9, 5, 13}},
    {"T5L6", "T5R1", "T5F4", {5, 4, 2, 3}, {14, 6, 10}, {2, 4, 20}},
    {"T5L4", "T5R3", "T5F1", {5, 1, 2, 6}, {3, 5, 21}, {11, 7, 15}},
    {"T6L2", "T6R5", "T6F4", {6, 4, 1, 3}, {15, 0, 9}, {4, 2, 18}},
    {"T6L4", "T6R3", "T6F5", {6, 5, 1, 2}, {19, 3, 5}, {10, 1, 12}},
    {"T6L5", "T6R2", "T6F3", {6, 3, 1, 4}, {11, 2, 13}, {6, 0, 16}},
    {"T6L3", "T6R4", "T6F2", {6, 2, 1, 5}, {7, 1, 17}, {8, 3, 14}},
}};

// Takes the digit at the end of a four-character name: "T1L2" gives 2. It works for the left,
// right and front forms alike, since the digit sits in the same place.
int32_t Face(const char* name) { return name[3] - '0'; }
int32_t Top(int32_t orientation) { return kPrinted[orientation].ring[0]; }
int32_t Front(int32_t orientation) { return kPrinted[orientation].ring[1]; }
// The ring runs round the left-right axis and so never holds the left face, which has to come from
// the name.
int32_t Left(int32_t orientation) { return Face(kPrinted[orientation].leftForm); }

// The second argument of RVGetDieSetStr picks the form: 0 left, 1 right, 2 front.
TEST(DieOrientation, NamesRingsAndFrontTurnsMatchThePrintedTable) {
  for (int32_t o = 0; o < 24; ++o) {
    SCOPED_TRACE(o);
    const PrintedRow& row = kPrinted[o];
    EXPECT_STREQ(RVGetDieSetStr(o, 0), row.leftForm);
    EXPECT_STREQ(RVGetDieSetStr(o, 1), row.rightForm);
    EXPECT_STREQ(RVGetDieSetStr(o, 2), row.frontForm);
    EXPECT_EQ(OrientationRing(o), row.ring);
    for (int32_t turns = 1; turns <= 3; ++turns) {
      EXPECT_EQ(RVRotateDieSetFront(o, turns), row.frontTurns[turns - 1]) << turns;
    }
  }
}

// Tests the table alone, without calling the library. Opposite faces must total 7, and the ring
// must agree with the front form.
TEST(DieOrientation, PrintedFacesDescribeARealDie) {
  for (int32_t o = 0; o < 24; ++o) {
    SCOPED_TRACE(o);
    const PrintedRow& row = kPrinted[o];
    EXPECT_EQ(Face(row.rightForm), 7 - Left(o));
    EXPECT_EQ(row.ring[2], 7 - row.ring[0]);
    EXPECT_EQ(row.ring[3], 7 - row.ring[1]);
    EXPECT_EQ(Face(row.frontForm), row.ring[1]);
    for (int32_t other = 0; other < o; ++other) {
      // Top and front together fix a die's position, so 24 rows without a repeated pair cover
      // every orientation once.
      EXPECT_FALSE(Top(other) == Top(o) && Front(other) == Front(o)) << "same as " << other;
    }
  }
}

// Runs the same rules over both turn functions. Turn counts work modulo 4, negative ones included:
// -6 must act as 2, although the C++ remainder of -6 by 4 is -2.
TEST(DieOrientation, QuarterTurnsFormRotations) {
  using Turn = DieOrientation (*)(DieOrientation, int32_t);
  const std::array<Turn, 2> turns{RVRotateDieSetFront, RVRotateDieSetSide};
  for (Turn turn : turns) {
    std::array<bool, 24> reached{};
    for (int32_t o = 0; o < 24; ++o) {
      SCOPED_TRACE(o);
      const int32_t once = turn(o, 1);
      reached[once] = true;
      EXPECT_EQ(turn(turn(turn(turn(o, 1), 1), 1), 1), o);  // four quarter turns
      EXPECT_EQ(turn(once, 1), turn(o, 2));                 // two 1-turns, one 2-turn
      EXPECT_EQ(turn(turn(o, 2), 1), turn(o, 3));
      EXPECT_EQ(turn(o, -1), turn(o, 3));
      EXPECT_EQ(turn(o, -4), o);
      EXPECT_EQ(turn(o, 0), o);
      EXPECT_EQ(turn(o, 4), o);
      EXPECT_EQ(turn(o, 7), turn(o, 3));
      EXPECT_EQ(turn(o, -6), turn(o, 2));
      EXPECT_NE(once, o);
    }
    // There are 24 starts and 24 slots, so a slot left unset would mean that two orientations
    // turned into the same one.
    for (bool hit : reached) EXPECT_TRUE(hit);  // a quarter turn is a permutation
  }
}

// The front-back axis stays fixed. Orientation 0 (top 1, left 2, front 3) becomes 6 (top 2, left
// 6, front 3): the old top moves to the right, leaving its opposite on the left.
TEST(DieOrientation, SideTurnBringsTheLeftFaceToTheTop) {
  for (int32_t o = 0; o < 24; ++o) {
    SCOPED_TRACE(o);
    const int32_t turned = RVRotateDieSetSide(o, 1);
    EXPECT_EQ(Top(turned), Left(o));
    EXPECT_EQ(Left(turned), 7 - Top(o));
    EXPECT_EQ(Front(turned), Front(o));
  }
}

// Here the left-right axis stays fixed. Orientation 0 becomes 9: top 3, front 6, left still 2.
TEST(DieOrientation, FrontTurnBringsTheFrontFaceToTheTop) {
  for (int32_t o = 0; o < 24; ++o) {
    SCOPED_TRACE(o);
    const int32_t turned = RVRotateDieSetFront(o, 1);
    EXPECT_EQ(Top(turned), Front(o));
    EXPECT_EQ(Front(turned), 7 - Top(o));
    EXPECT_EQ(Left(turned), Left(o));
  }
}

// The printed side column agrees with the geometry except that twelve rows
// list the 1-turn and 3-turn entries the wrong way round.
TEST(DieOrientation, PrintedSideColumnDiffersOnlyBySwappedEntries) {
  int32_t swappedRows = 0;
  for (int32_t o = 0; o < 24; ++o) {
    SCOPED_TRACE(o);
    const std::array<int32_t, 3>& printed = kPrinted[o].printedSideTurns;
    EXPECT_EQ(RVRotateDieSetSide(o, 2), printed[1]);
    // A row must match fully in one order or the other. Orientation 5 prints 9, 17, 13, but its
    // 1-turn brings left face 4 to the top, which is 13, so it counts as swapped.
    if (RVRotateDieSetSide(o, 1) == printed[0]) {
      EXPECT_EQ(RVRotateDieSetSide(o, 3), printed[2]);
    } else {
      ++swappedRows;
      EXPECT_EQ(RVRotateDieSetSide(o, 1), printed[2]);
      EXPECT_EQ(RVRotateDieSetSide(o, 3), printed[0]);
    }
  }
  // Pins the exact number, so a change that made the function follow the printed column would fail
  // here.
  EXPECT_EQ(swappedRows, 12);
}

TEST(DieOrientation, NameFormsFromTheExports) {
  EXPECT_STREQ(RVGetDieSetStr(0, 2), "T1F3");
  EXPECT_STREQ(RVGetDieSetStr(23, 0), "T6L3");
  // Form numbers other than 0, 1 and 2 give the front form, as 7 and -1 show, while a bad
  // orientation gives null.
  EXPECT_STREQ(RVGetDieSetStr(0, 7), "T1F3");
  EXPECT_STREQ(RVGetDieSetStr(0, -1), "T1F3");
  EXPECT_EQ(RVRotateDieSetFront(0, -1), 15);

  const char* left = nullptr;
  const char* right = nullptr;
  const char* front = nullptr;
  RVGetDieSetStrs(9, &left, &right, &front);
  EXPECT_STREQ(left, "T3L2");
  EXPECT_STREQ(right, "T3R5");
  EXPECT_STREQ(front, "T3F6");
}

TEST(DieOrientation, OrientationsOutsideTheTableAreRefused) {
  // Holds the nearest value on each side of 0 to 23 and both ends of the integer range.
  const std::array<int32_t, 5> outside{-1, 24, 25, std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max()};
  for (int32_t o : outside) {
    SCOPED_TRACE(o);
    EXPECT_FALSE(IsValidOrientation(o));
    EXPECT_EQ(RVGetDieSetStr(o, 0), nullptr);
    EXPECT_EQ(RVGetDieSetStr(o, 2), nullptr);
    EXPECT_EQ(RVRotateDieSetFront(o, 1), -1);
    // Zero turns would leave a valid orientation as it is, yet the range check still applies and
    // the answer is -1.
    EXPECT_EQ(RVRotateDieSetSide(o, 0), -1);
    // Starting from a non-null text shows that the call really writes null to each output and does
    // not merely leave it alone.
    const char* left = "unchanged";
    const char* right = "unchanged";
    const char* front = "unchanged";
    RVGetDieSetStrs(o, &left, &right, &front);
    EXPECT_EQ(left, nullptr);
    EXPECT_EQ(right, nullptr);
    EXPECT_EQ(front, nullptr);
  }
  RVGetDieSetStrs(0, nullptr, nullptr, nullptr);  // no outputs wanted: nothing written
}

}  // namespace

}  // namespace tumblecore
