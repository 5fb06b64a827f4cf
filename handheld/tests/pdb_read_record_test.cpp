/*
 * Checks how records of a database file are read into plain memory. Most tests build record bytes
 * with big-endian numbers, store them as the only record of a file in a temporary folder, open it
 * with a one-layout table and compare what lands in the destination. One table of cases feeds
 * records and layouts that do not fit each other and expects refusals; the last tests cover bad
 * arguments and the raw read by ID. Destinations prefilled with 0xEE show which bytes a read left
 * alone.
 */
#include "glimreel/glimreel.h"
#include "layouts.h"
#include "pdb_file.h"
#include "pdb_image.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace glimreel::testing;

namespace {

// One record read with one layout, through the exports.
class OneRecord {
 public:
  // The table passed to PDBOpen is this object's own member, and the destructor body closes the
  // file before table_ and folder_ are destroyed, so both outlive the open file.
  OneRecord(const std::vector<uint8_t>& record, const PDBRecordLayout& layout) : table_(Table({layout})) {
    PdbImage image;
    image.records = {RecordSpec{record}};
    file_ = PDBOpen(folder_.Write("one.pdb", image.Build()).c_str(), table_.data());
  }
  ~OneRecord() {
    if (file_) PDBClose(file_);
  }
  // False means either a failed open or a refused read, so a test expecting a refusal must first
  // rule out the failed open, through File() or an earlier successful read.
  bool Read(void* destination, int32_t size) { return file_ != nullptr && PDBReadRecord(file_, 0, destination, size) == 1; }
  PDBFile* File() const { return file_; }

 private:
  TempFolder folder_;
  std::vector<PDBRecordLayout> table_;
  PDBFile* file_ = nullptr;
};

// Copies the bytes instead of casting the pointer, because offset need not be aligned for T. The
// caller keeps offset + sizeof(T) within bytes.
template <typename T>
T At(const std::vector<uint8_t>& bytes, std::size_t offset) {
  T value;
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

TEST(PdbReadRecord, Int32BecomesNative) {
  OneRecord db(Bytes().U8(0).U8(0).U8(1).U8(0x2C).bytes, Layout({Field(PDB_FIELD_INT32)}));
  int32_t value = 0;
  ASSERT_TRUE(db.Read(&value, 4));
  EXPECT_EQ(value, 300);
}

TEST(PdbReadRecord, CharsAndTextLandAtTheirRecordOffsets) {
  Bytes record;
  // 100 chars, then "abc" with its zero (4 bytes), then an int16 make 106 bytes, so the number
  // sits at offset 104. 0xFFFE must come back sign-extended as -2.
  record.Fill(100, 'n').Text("abc").Be16(0xFFFE);
  OneRecord db(record.bytes, Layout({Field(PDB_FIELD_CHAR, 100), Field(PDB_FIELD_TEXT), Field(PDB_FIELD_INT16)}));
  std::vector<uint8_t> out(106, 0xEE);
  ASSERT_TRUE(db.Read(out.data(), 106));
  EXPECT_EQ(std::string(out.begin(), out.begin() + 100), std::string(100, 'n'));
  EXPECT_EQ(std::memcmp(out.data() + 100, "abc", 4), 0);  // with its terminator: 4 bytes
  EXPECT_EQ(At<int16_t>(out, 104), -2);
}

TEST(PdbReadRecord, CountedArrayStoresItsCountAndItems) {
  const PDBRecordLayout five = Layout({Field(PDB_FIELD_INT16), Field(PDB_FIELD_INT16), Field(PDB_FIELD_INT16),
                                       Field(PDB_FIELD_INT16), Field(PDB_FIELD_INT16)});
  Bytes record;
  // The count 3 takes 4 bytes and each item is five int16, 10 bytes: the items fill offsets 4 to
  // 33, the last value 15 is at 32, and the whole record is 36 bytes.
  record.Be32(3);
  for (uint16_t i = 1; i <= 15; ++i) record.Be16(i);
  record.Be16(77);
  OneRecord db(record.bytes, Layout({Field(PDB_FIELD_COUNTED_ARRAY, 1, &five), Field(PDB_FIELD_INT16)}));
  std::vector<uint8_t> out(36);
  ASSERT_TRUE(db.Read(out.data(), 36));
  EXPECT_EQ(At<int32_t>(out, 0), 3);
  EXPECT_EQ(At<int16_t>(out, 4), 1);
  EXPECT_EQ(At<int16_t>(out, 32), 15);
  EXPECT_EQ(At<int16_t>(out, 34), 77);  // the field after the array: 34 bytes on
}

TEST(PdbReadRecord, SkippedFieldsAreReadButNotStored) {
  // The last argument, 1, marks the field as skipped. Its 4 bytes keep their place in the
  // destination, so the int16 still lands at offset 4 and the 0xEE before it survives.
  OneRecord db(Bytes().Be32(9).Be16(4).bytes,
               Layout({Field(PDB_FIELD_INT32, 1, nullptr, 1), Field(PDB_FIELD_INT16)}));
  std::vector<uint8_t> out(6, 0xEE);
  ASSERT_TRUE(db.Read(out.data(), 6));
  EXPECT_EQ(At<uint32_t>(out, 0), 0xEEEEEEEEu);
  EXPECT_EQ(At<int16_t>(out, 4), 4);
}

TEST(PdbReadRecord, FillRepeatsAsManyItemsAsTheDestinationHolds) {
  // One pair is 4 bytes and the repeat of -1 means fill: 8 bytes take two pairs, and 4 bytes take
  // one even though the record holds more.
  const PDBRecordLayout pair = Layout({Field(PDB_FIELD_INT16), Field(PDB_FIELD_INT16)});
  OneRecord db(Bytes().Be16(1).Be16(2).Be16(3).Be16(4).bytes, Layout({Field(PDB_FIELD_NESTED, -1, &pair)}));
  int16_t out[4] = {};
  ASSERT_TRUE(db.Read(out, 8));
  EXPECT_EQ(out[3], 4);
  int16_t half[2] = {};
  ASSERT_TRUE(db.Read(half, 4));
  EXPECT_EQ(half[1], 2);
  EXPECT_FALSE(db.Read(out, 6));  // not a whole number of items
}

TEST(PdbReadRecord, DestinationNeedNotBeAligned) {
  OneRecord db(Bytes().Be32(0x01020304).bytes, Layout({Field(PDB_FIELD_INT32)}));
  // The alignment to 8 makes buffer + 1 certainly misaligned for an int32; without it the address
  // could happen to be aligned.
  alignas(8) uint8_t buffer[8] = {};
  ASSERT_TRUE(db.Read(buffer + 1, 4));
  int32_t value = 0;
  std::memcpy(&value, buffer + 1, 4);
  EXPECT_EQ(value, 0x01020304);
}

// Records and layouts that do not fit each other: refused, nothing read or
// written outside the record or the destination.
TEST(PdbReadRecord, RefusesWhatRunsPastTheRecordOrTheDestination) {
  static const PDBRecordLayout kInt16 = Layout({Field(PDB_FIELD_INT16)});
  // Refers to its own address, so following the nesting never reaches an end; the reader has to
  // give up by itself.
  static PDBRecordLayout selfNested = Layout({Field(PDB_FIELD_NESTED, 1, &selfNested)});
  static const PDBRecordLayout kEmpty = Layout({});
  static const PDBRecordLayout kRun = Layout({Field(PDB_FIELD_COUNTED_RUN), Field(PDB_FIELD_INT16)});
  PDBRecordLayout noTerminator{};
  // Fills every slot of the array, leaving no end marker, so the reader must not walk past the
  // last slot.
  for (PDBFieldDesc& field : noTerminator.fields) field = Field(PDB_FIELD_BYTE);
  struct Case {
    const char* what;
    std::vector<uint8_t> record;
    PDBRecordLayout layout;
    int32_t destinationSize;
  };
  // Sizes are picked so that one limit is hit at a time: a count of 1000 needs 4 + 2000 bytes,
  // which 4096 would hold but the 6-byte record does not. A count of 2 needs 4 item bytes where
  // only 3 follow, and 0xFFFFFFFF is -1 as a signed count.
  const Case cases[] = {
      {"int32 past the record", Bytes().Be16(1).bytes, Layout({Field(PDB_FIELD_INT32)}), 4},
      {"int32 past the destination", Bytes().Be32(1).bytes, Layout({Field(PDB_FIELD_INT32)}), 3},
      {"text without its zero", Bytes().Chars("abc").bytes, Layout({Field(PDB_FIELD_TEXT)}), 16},
      {"text longer than the destination", Bytes().Text("abcdef").bytes, Layout({Field(PDB_FIELD_TEXT)}), 4},
      {"array count larger than the data", Bytes().Be32(1000).Be16(1).bytes,
       Layout({Field(PDB_FIELD_COUNTED_ARRAY, 1, &kInt16)}), 4096},
      {"negative array count", Bytes().Be32(0xFFFFFFFF).bytes, Layout({Field(PDB_FIELD_COUNTED_ARRAY, 1, &kInt16)}),
       64},
      {"array items past the record", Bytes().Be32(2).Be16(1).U8(0).bytes,
       Layout({Field(PDB_FIELD_COUNTED_ARRAY, 1, &kInt16)}), 64},
      {"array without nested layout", Bytes().Be32(1).Be16(1).bytes, Layout({Field(PDB_FIELD_COUNTED_ARRAY)}), 64},
      {"nested without layout", Bytes().Be16(1).bytes, Layout({Field(PDB_FIELD_NESTED)}), 64},
      {"nested layout that holds nothing", Bytes().Be16(1).bytes, Layout({Field(PDB_FIELD_NESTED, 5, &kEmpty)}), 64},
      {"nested layout referring to itself", Bytes().Be16(1).bytes, Layout({Field(PDB_FIELD_NESTED, 1, &selfNested)}),
       64},
      {"counted run below the top", Bytes().Be32(0).bytes, Layout({Field(PDB_FIELD_NESTED, 1, &kRun)}), 64},
      {"unknown field type", Bytes().Be32(0).bytes, Layout({Field(42)}), 64},
      {"negative repeat", Bytes().Be32(0).bytes, Layout({Field(PDB_FIELD_BYTE, -3)}), 64},
      {"fill beside other fields", Bytes().Be32(0).bytes,
       Layout({Field(PDB_FIELD_NESTED, -1, &kInt16), Field(PDB_FIELD_INT16)}), 4},
      {"fill without nested layout", Bytes().Be32(0).bytes, Layout({Field(PDB_FIELD_INT16, -1)}), 4},
      {"layout without terminator", std::vector<uint8_t>(40, 1), noTerminator, 64},
  };
  for (const Case& c : cases) {
    OneRecord db(c.record, c.layout);
    // Even an unusable layout must open: the refusal belongs to the read, and a null file would
    // make the check below pass for the wrong reason.
    ASSERT_NE(db.File(), nullptr) << c.what;
    std::vector<uint8_t> out(static_cast<std::size_t>(c.destinationSize) + 16, 0xEE);
    EXPECT_FALSE(db.Read(out.data(), c.destinationSize)) << c.what;
    // Only the 16 guard bytes behind the stated size are checked; what a refused read leaves
    // inside the destination is not tested.
    for (std::size_t i = static_cast<std::size_t>(c.destinationSize); i < out.size(); ++i) {
      ASSERT_EQ(out[i], 0xEE) << c.what << ": written past the destination at " << i;
    }
  }
}

TEST(PdbReadRecord, RefusesIndexesWithoutARecordAndNoDestination) {
  OneRecord db(Bytes().Be32(1).bytes, Layout({Field(PDB_FIELD_INT32)}));
  int32_t value = 0;
  EXPECT_EQ(PDBReadRecord(db.File(), -1, &value, 4), 0);
  EXPECT_EQ(PDBReadRecord(db.File(), 1, &value, 4), 0);
  EXPECT_EQ(PDBReadRecord(db.File(), 0, nullptr, 4), 0);
  EXPECT_EQ(PDBReadRecord(db.File(), 0, &value, -4), 0);
  EXPECT_EQ(PDBRecordSize(db.File(), -1), 0);
}

TEST(PdbReadRawRecordByID, CopiesWhenTheBufferHoldsTheRecordAndAlwaysTellsItsSize) {
  OneRecord db(Bytes().Be32(0x0A0B0C0D).bytes, Layout({Field(PDB_FIELD_INT32)}));
  // The record has ID 0: the first raw read gives it ID 1.
  uint8_t buffer[8] = {};
  // In: the buffer's capacity; out: the record's size. A capacity of 2 still returns 1, so a
  // caller can ask for the size first and then read again.
  int32_t size = 2;
  ASSERT_EQ(PDBReadRawRecordByID(db.File(), 0, buffer, &size), 1);
  EXPECT_EQ(size, 4);
  EXPECT_EQ(buffer[0], 0);  // too small: nothing copied
  size = 8;
  ASSERT_EQ(PDBReadRawRecordByID(db.File(), 1, buffer, &size), 1);
  EXPECT_EQ(size, 4);
  // Raw bytes keep the record's big-endian order, unlike the fields PDBReadRecord converts.
  EXPECT_EQ(buffer[0], 0x0A);
  EXPECT_EQ(buffer[3], 0x0D);
  EXPECT_EQ(PDBReadRawRecordByID(db.File(), 2, buffer, &size), 0);
  EXPECT_EQ(PDBReadRawRecordByID(db.File(), 1, buffer, nullptr), 0);
}

}  // namespace
