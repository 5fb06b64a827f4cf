/*
 * Checks which files and layout tables an open accepts, and what the handle then holds. Images are
 * built in memory, damaged where a case needs it, written to a temporary folder and opened through
 * the exports; some tests also look straight into the handle's records and layouts. The line they
 * draw is between damage that refuses the whole file, such as offsets that step back, and shortage
 * that only makes single reads fail, such as a cut tail or a run longer than the file.
 */
#include "glimreel/glimreel.h"
#include "layouts.h"
#include "pdb_file.h"
#include "pdb_image.h"

#include <test_support/named_pipe.h>

#include <gtest/gtest.h>

#include <filesystem>

using namespace glimreel::testing;

namespace {

// May name more layouts than a file has records: the surplus is dropped at open. It is static
// because handles keep pointers into it.
const std::vector<PDBRecordLayout> kInt32Each = Table({Layout({Field(PDB_FIELD_INT32)}),
                                                       Layout({Field(PDB_FIELD_INT32)}),
                                                       Layout({Field(PDB_FIELD_INT32)})});

// With the default, several records share ID 1, which loading accepts: it does not look for
// duplicates.
RecordSpec Int32Record(uint32_t value, uint32_t id = 1) { return RecordSpec{Bytes().Be32(value).bytes, 0x40, id}; }

// Closes the handle when the scope ends, also when a failed ASSERT leaves the test early. Declare
// it after the folder and the layouts it uses, so that it is destroyed before them.
struct Opened {
  explicit Opened(PDBFile* handle) : file(handle) {}
  ~Opened() {
    if (file) PDBClose(file);
  }
  PDBFile* file;
};

TEST(PdbOpen, EmptyDatabaseOpensAndEveryRecordReadFails) {
  TempFolder folder;
  const auto path = folder.Write("empty.pdb", PdbImage{}.Build());
  Opened db(PDBOpen(path.c_str(), kInt32Each.data()));
  ASSERT_NE(db.file, nullptr);
  int32_t value = 0;
  // Index -1 checks that a negative is refused before it is turned into an unsigned position.
  for (int32_t index : {-1, 0, 1, 2}) EXPECT_EQ(PDBReadRecord(db.file, index, &value, 4), 0) << index;
  EXPECT_EQ(PDBRecordSize(db.file, 0), 0);
}

TEST(PdbOpen, LoadsRecordsWithTheirSizesAttributesAndIds) {
  PdbImage image;
  image.leadingBlocks = Bytes().Fill(42, 0xAA).bytes;
  // The ID 0x123456 has three different bytes, so a wrong byte order or a lost byte in the 24-bit
  // field would show. It is also the largest, and so becomes highestId.
  image.records = {Int32Record(300, 5), RecordSpec{Bytes().Be16(7).bytes, 0x20, 9}, Int32Record(1, 0x123456)};
  TempFolder folder;
  Opened db(PDBOpen(folder.Write("db.pdb", image.Build()).c_str(), kInt32Each.data()));
  ASSERT_NE(db.file, nullptr);
  EXPECT_EQ(PDBRecordSize(db.file, 0), 4);
  EXPECT_EQ(PDBRecordSize(db.file, 1), 2);
  EXPECT_EQ(PDBRecordSize(db.file, 2), 4);
  // One past the last record gives 0, the same answer as for an empty record.
  EXPECT_EQ(PDBRecordSize(db.file, 3), 0);
  EXPECT_EQ(db.file->records[1].attributes, 0x20);
  EXPECT_EQ(db.file->records[2].uniqueId, 0x123456);
  EXPECT_EQ(db.file->highestId, 0x123456);
  EXPECT_EQ(db.file->leadingBlocks.size(), 42u);
  int32_t value = 0;
  ASSERT_EQ(PDBReadRecord(db.file, 0, &value, 4), 1);
  EXPECT_EQ(value, 300);
  // The 2-byte record is too short for its int32 layout.
  EXPECT_EQ(PDBReadRecord(db.file, 1, &value, 4), 0);
}

TEST(PdbOpen, RefusesWhatIsNoDatabaseOrCannotBeReached) {
  TempFolder folder;
  PdbImage image;
  image.records = {Int32Record(1)};
  const auto good = folder.Write("good.pdb", image.Build());
  EXPECT_EQ(PDBOpen(nullptr, kInt32Each.data()), nullptr);
  EXPECT_EQ(PDBOpen(good.c_str(), nullptr), nullptr);
  EXPECT_EQ(PDBOpen((folder.Path() / "missing.pdb").c_str(), kInt32Each.data()), nullptr);
  EXPECT_EQ(PDBOpen(folder.Path().c_str(), kInt32Each.data()), nullptr);  // a folder
  // The file name alone is 260 characters, one more than the longest path accepted, so the length
  // of the folder's own path does not matter.
  const std::string longPath = folder.Path().string() + "/" + std::string(260, 'x');
  EXPECT_EQ(PDBOpen(longPath.c_str(), kInt32Each.data()), nullptr);
}

// A named pipe would hold the open until a writer came: it is refused at
// once, while a link to a database opens.
TEST(PdbOpen, RefusesANamedPipeAtOnceAndFollowsALink) {
  TempFolder folder;
  const NamedPipe pipe(folder.Path() / "pipe.pdb");
  PDBFile* opened = nullptr;
  // The open runs inside the callback so that a hang becomes a failed expectation.
  EXPECT_TRUE(pipe.ReadEndsInTime([&] { opened = PDBOpen(pipe.Path().c_str(), kInt32Each.data()); }));
  EXPECT_EQ(opened, nullptr);
  if (opened) PDBClose(opened);

  PdbImage image;
  image.records = {Int32Record(7)};
  const auto good = folder.Write("good.pdb", image.Build());
  std::filesystem::create_symlink(good, folder.Path() / "link.pdb");
  Opened db(PDBOpen((folder.Path() / "link.pdb").c_str(), kInt32Each.data()));
  ASSERT_NE(db.file, nullptr);
  int32_t value = 0;
  EXPECT_EQ(PDBReadRecord(db.file, 0, &value, 4), 1);
  EXPECT_EQ(value, 7);
}

// Damaged files: each is refused whole.
TEST(PdbOpen, RefusesFilesWhoseOffsetsSizesOrCountsLie) {
  auto withRecords = [](std::vector<RecordSpec> records) {
    PdbImage image;
    image.records = std::move(records);
    return image;
  };
  std::vector<std::pair<const char*, std::vector<uint8_t>>> cases;
  {
    std::vector<uint8_t> bytes = withRecords({Int32Record(1)}).Build();
    // One byte short of the 78-byte header.
    bytes.resize(77);
    cases.emplace_back("shorter than the header", bytes);
  }
  {
    std::vector<uint8_t> bytes = withRecords({Int32Record(1)}).Build();
    bytes[76] = 0x01;  // 500 records: the list alone would need 4000 bytes
    bytes[77] = 0xF4;
    cases.emplace_back("record list longer than the file", bytes);
  }
  {
    PdbImage image = withRecords({Int32Record(1), Int32Record(2)});
    // The list of two entries ends at 78 + 2 * 8 = 94. Offset 98 clears that bound, so it is the
    // step back to 94 that refuses the file.
    image.offsetsOverride = {98, 94};
    cases.emplace_back("descending offsets", image.Build());
  }
  {
    PdbImage image = withRecords({Int32Record(1), Int32Record(2)});
    // 80 lies below the list's end at 94, so the first record would overlap its own list entries.
    image.offsetsOverride = {80, 94};
    cases.emplace_back("record inside the record list", image.Build());
  }
  {
    // The second record is needed: a record's length is the gap to the next offset, here 70,000. A
    // last record has no next offset, and its length is capped at 65,535 instead of refused.
    PdbImage image = withRecords({RecordSpec{std::vector<uint8_t>(70000, 1)}, Int32Record(2)});
    cases.emplace_back("record above 65,535 bytes", image.Build());
  }
  {
    PdbImage image = withRecords({Int32Record(1)});
    // One byte over the limit of 131,072 for the gap between the list and the first record.
    image.leadingBlocks.assign(2 * 65536 + 1, 0);
    cases.emplace_back("blocks before the records larger than any handheld block", image.Build());
  }
  TempFolder folder;
  for (const auto& [what, bytes] : cases) {
    const auto path = folder.Write("bad.pdb", bytes);
    PDBFile* file = PDBOpen(path.c_str(), kInt32Each.data());
    EXPECT_EQ(file, nullptr) << what;
    if (file) PDBClose(file);
  }
}

TEST(PdbOpen, TruncatedFileKeepsTheRecordsItHolds) {
  PdbImage image;
  image.records = {Int32Record(1), Int32Record(2), Int32Record(3)};
  std::vector<uint8_t> bytes = image.Build();
  // The third record now starts 2 bytes past the end, which stops the loading. A cut of exactly 4
  // would put its start at the end and load it as an empty record.
  bytes.resize(bytes.size() - 6);  // the third record gone, the second cut to 2 bytes
  TempFolder folder;
  Opened db(PDBOpen(folder.Write("cut.pdb", bytes).c_str(), kInt32Each.data()));
  ASSERT_NE(db.file, nullptr);
  EXPECT_EQ(db.file->records.size(), 2u);
  EXPECT_EQ(PDBRecordSize(db.file, 1), 2);
  int32_t value = 0;
  EXPECT_EQ(PDBReadRecord(db.file, 0, &value, 4), 1);
  // The cut record is still loaded, but its 2 bytes cannot fill an int32, so only the unpacking
  // fails.
  EXPECT_EQ(PDBReadRecord(db.file, 1, &value, 4), 0);
  EXPECT_EQ(PDBReadRecord(db.file, 2, &value, 4), 0);
}

TEST(PdbOpen, CountedRunExpandsToOneLayoutPerRecord) {
  // The expanded layouts keep a pointer to item, so it has to outlive the handle.
  const PDBRecordLayout item = Layout({Field(PDB_FIELD_INT16)});
  // The first descriptor marks the run. The second alone becomes the layout of each counted
  // record, while the count record gets an int32 layout of its own.
  const auto table = Table({Layout({Field(PDB_FIELD_COUNTED_RUN), Field(PDB_FIELD_NESTED, 1, &item)})});
  PdbImage image;
  image.records.push_back(Int32Record(5));
  for (uint16_t i = 0; i < 5; ++i) image.records.push_back(RecordSpec{Bytes().Be16(100 + i).bytes});
  TempFolder folder;
  Opened db(PDBOpen(folder.Write("run.pdb", image.Build()).c_str(), table.data()));
  ASSERT_NE(db.file, nullptr);
  // One for the count record and five for the records it counts.
  EXPECT_EQ(db.file->layouts.size(), 6u);
  int32_t count = 0;
  ASSERT_EQ(PDBReadRecord(db.file, 0, &count, 4), 1);
  EXPECT_EQ(count, 5);
  int16_t value = 0;
  ASSERT_EQ(PDBReadRecord(db.file, 5, &value, 2), 1);
  // Record 0 is the count, so index 5 is the fifth item, 100 + 4.
  EXPECT_EQ(value, 104);
}

TEST(PdbOpen, CountedRunLongerThanTheFileOpensAndFailsTheReadsOfTheMissingRecords) {
  const PDBRecordLayout item = Layout({Field(PDB_FIELD_INT16)});
  const auto table = Table({Layout({Field(PDB_FIELD_COUNTED_RUN), Field(PDB_FIELD_NESTED, 1, &item)})});
  TempFolder folder;
  // 3 is a modest overrun, 0x7FFFFFFF the largest count an int32 can hold. In both cases the run
  // is cut to the one record left after the count: min(count, 2 - 0 - 1) = 1.
  for (const uint32_t count : {3u, 0x7FFFFFFFu}) {
    PdbImage image;
    image.records = {Int32Record(count), RecordSpec{Bytes().Be16(7).bytes}};
    Opened db(PDBOpen(folder.Write("run.pdb", image.Build()).c_str(), table.data()));
    ASSERT_NE(db.file, nullptr) << count;
    // The count sizes nothing: one layout per record present.
    EXPECT_EQ(db.file->layouts.size(), 2u) << count;
    int16_t value = 0;
    ASSERT_EQ(PDBReadRecord(db.file, 1, &value, 2), 1) << count;
    EXPECT_EQ(value, 7);
    // Index 2 is covered by the count but has neither a record nor a layout, so the read is
    // refused before any unpacking.
    EXPECT_EQ(PDBReadRecord(db.file, 2, &value, 2), 0) << count;
  }
}

TEST(PdbOpen, CountedRunWithoutItsCountRecordIsRefused) {
  const PDBRecordLayout item = Layout({Field(PDB_FIELD_INT16)});
  const auto run = Table({Layout({Field(PDB_FIELD_COUNTED_RUN), Field(PDB_FIELD_NESTED, 1, &item)})});
  const auto runWithoutItem = Table({Layout({Field(PDB_FIELD_COUNTED_RUN)})});
  // The plain layout uses up the only record, so the run looks for its count at index 1 of a
  // one-record file.
  const auto runAfterTheLastRecord = Table({Layout({Field(PDB_FIELD_INT32)}), run[0]});
  // The first run's count of 3 moves the position to index 4, although the file has three records.
  // The second run then has no count record, and its Int32Record(0) at index 2 is not taken for
  // one.
  const auto twoRuns = Table({run[0], run[0]});
  struct Case {
    const char* what;
    std::vector<RecordSpec> records;
    const std::vector<PDBRecordLayout>* table;
  };
  // Each row reaches a refusal while the layouts are expanded; the records themselves load.
  // 0xFFFFFFFF reads as -1, a 2-byte record is too short for a count, and a run without a second
  // descriptor is refused even when its count is 0.
  const Case cases[] = {
      {"second count record past a run that overran the file",
       {Int32Record(3), RecordSpec{Bytes().Be16(1).bytes}, Int32Record(0)},
       &twoRuns},
      {"negative count", {Int32Record(0xFFFFFFFF), RecordSpec{Bytes().Be16(1).bytes}}, &run},
      {"count record too short", {RecordSpec{Bytes().Be16(0).bytes}}, &run},
      {"no count record", {}, &run},
      {"count record past the last", {Int32Record(1)}, &runAfterTheLastRecord},
      {"no layout for the counted records", {Int32Record(0)}, &runWithoutItem},
  };
  TempFolder folder;
  for (const Case& c : cases) {
    PdbImage image;
    image.records = c.records;
    // The same file name is written again for each case, so a handle must not stay open into the
    // next one.
    PDBFile* file = PDBOpen(folder.Write("run.pdb", image.Build()).c_str(), c.table->data());
    EXPECT_EQ(file, nullptr) << c.what;
    if (file) PDBClose(file);
  }
}

TEST(PdbOpen, NullHandleIsRefusedByEveryExport) {
  // Buffer and size are valid, so the null handle is the only reason left for a refusal.
  int32_t size = 4;
  uint8_t buffer[4];
  EXPECT_EQ(PDBReadRecord(nullptr, 0, buffer, 4), 0);
  EXPECT_EQ(PDBReadRawRecordByID(nullptr, 1, buffer, &size), 0);
  EXPECT_EQ(PDBRecordSize(nullptr, 0), 0);
  EXPECT_EQ(PDBClose(nullptr), 0);
}

}  // namespace
