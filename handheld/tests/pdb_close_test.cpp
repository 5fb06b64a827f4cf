/*
 * Checks what closing a handle does to the disk: nothing after plain reads, a full rewrite once a
 * raw read has given a record a new unique ID. The tests build an image, open it, read ID 0 to
 * make the handle dirty, close it, and compare the file with an expected image byte for byte.
 * Entry counts of the folders show whether a temporary file stayed behind. The later cases change
 * the surroundings: a link, a cut file, and a target that cannot be replaced.
 */
#include "glimreel/glimreel.h"
#include "layouts.h"
#include "pdb_image.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace glimreel::testing;

namespace {

// Has static lifetime because open handles point into it.
const std::vector<PDBRecordLayout> kTable = Table({Layout({Field(PDB_FIELD_INT32)}), Layout({Field(PDB_FIELD_INT32)})});

// The second record's ID of 0 is the trigger: a raw read of ID 0 finds it, assigns 0x11 (one above
// 0x10) and marks the handle dirty.
PdbImage TwoRecordsOneWithoutId() {
  PdbImage image;
  image.leadingBlocks = Bytes().Chars("application info of the Tossbook").Fill(10, 0x5A).bytes;
  image.records = {RecordSpec{Bytes().Be32(11).bytes, 0x40, 0x000010}, RecordSpec{Bytes().Be32(22).bytes, 0x41, 0}};
  return image;
}

// Does not descend, so a subfolder counts as one entry.
std::size_t FilesIn(const fs::path& folder) {
  return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(PdbClose, UntouchedDatabaseIsLeftByteForByte) {
  TempFolder folder;
  const std::vector<uint8_t> bytes = TwoRecordsOneWithoutId().Build();
  const auto path = folder.Write("db.pdb", bytes);
  PDBFile* file = PDBOpen(path.c_str(), kTable.data());
  ASSERT_NE(file, nullptr);
  int32_t value = 0;
  // Unpacking leaves the dirty flag alone, so the close returns before any write.
  ASSERT_EQ(PDBReadRecord(file, 1, &value, 4), 1);
  EXPECT_EQ(PDBClose(file), 1);
  EXPECT_EQ(ReadBytes(path), bytes);
  EXPECT_EQ(FilesIn(folder.Path()), 1u);
}

TEST(PdbClose, NewUniqueIdIsWrittenBackKeepingEverythingElse) {
  TempFolder folder;
  const PdbImage image = TwoRecordsOneWithoutId();
  const auto path = folder.Write("db.pdb", image.Build());
  PDBFile* file = PDBOpen(path.c_str(), kTable.data());
  ASSERT_NE(file, nullptr);
  uint8_t raw[4];
  int32_t size = 4;
  ASSERT_EQ(PDBReadRawRecordByID(file, 0, raw, &size), 1);
  EXPECT_EQ(PDBClose(file), 1);

  PdbImage expected = image;
  expected.records[1].uniqueId = 0x000011;  // the highest ID found, plus one
  EXPECT_EQ(ReadBytes(path), expected.Build());
  EXPECT_EQ(FilesIn(folder.Path()), 1u);  // no temporary file left behind

  file = PDBOpen(path.c_str(), kTable.data());
  ASSERT_NE(file, nullptr);
  size = 4;
  ASSERT_EQ(PDBReadRawRecordByID(file, 0x11, raw, &size), 1);
  // Raw reads keep the file's big-endian order, so the value 22 sits in the last of the four
  // bytes.
  EXPECT_EQ(raw[3], 22);
  EXPECT_EQ(PDBClose(file), 1);
}

TEST(PdbClose, DatabaseOpenedThroughALinkIsWrittenBackToTheLinksTarget) {
  TempFolder folder;
  const PdbImage image = TwoRecordsOneWithoutId();
  const auto real = folder.Write("real.pdb", image.Build());
  // The link gets a folder of its own, so a temporary file made beside the link instead of beside
  // its target would show in that folder's count.
  fs::create_directory(folder.Path() / "links");
  const fs::path link = folder.Path() / "links" / "db.pdb";
  fs::create_symlink(real, link);
  PDBFile* file = PDBOpen(link.c_str(), kTable.data());
  ASSERT_NE(file, nullptr);
  uint8_t raw[4];
  int32_t size = 4;
  ASSERT_EQ(PDBReadRawRecordByID(file, 0, raw, &size), 1);
  EXPECT_EQ(PDBClose(file), 1);

  PdbImage expected = image;
  expected.records[1].uniqueId = 0x000011;
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadBytes(real), expected.Build());
  // The two entries are real.pdb and the links folder.
  EXPECT_EQ(FilesIn(folder.Path()), 2u);
  EXPECT_EQ(FilesIn(folder.Path() / "links"), 1u);
}

TEST(PdbClose, TruncatedDatabaseIsWrittenWithTheRecordsItHeldAndItsBlocksMoved) {
  TempFolder folder;
  PdbImage image = TwoRecordsOneWithoutId();
  image.records.push_back(RecordSpec{Bytes().Be32(33).bytes, 0x40, 0x20});
  // The list names a third record past the end of the file.
  const uint32_t firstRecord = 78 + 3 * 8 + static_cast<uint32_t>(image.leadingBlocks.size());
  // The second record's length is taken from the gap to the third, 96 bytes, then cut to what the
  // file still holds. The third starts past the end and is not loaded.
  image.offsetsOverride = {firstRecord, firstRecord + 4, firstRecord + 100};
  std::vector<uint8_t> bytes = image.Build();
  bytes.resize(bytes.size() - 4);
  const auto path = folder.Write("db.pdb", bytes);
  PDBFile* file = PDBOpen(path.c_str(), kTable.data());
  ASSERT_NE(file, nullptr);
  // A null destination with no room still assigns the ID; only the copy is skipped.
  int32_t size = 0;
  ASSERT_EQ(PDBReadRawRecordByID(file, 0, nullptr, &size), 1);
  ASSERT_EQ(PDBClose(file), 1);

  // Rewritten: two records, the application info after the shorter list.
  PdbImage expected = TwoRecordsOneWithoutId();
  // The unloaded third record's ID 0x20 does not count towards the highest, so the new ID is 0x11
  // and not 0x21. The list shrinks from 24 bytes to 16, which moves the blocks up by 8.
  expected.records[1].uniqueId = 0x11;
  EXPECT_EQ(ReadBytes(path), expected.Build());
}

TEST(PdbClose, FailedWriteBackLeavesNoTornFileAndSaysSo) {
  TempFolder folder;
  const auto path = folder.Write("db.pdb", TwoRecordsOneWithoutId().Build());
  PDBFile* file = PDBOpen(path.c_str(), kTable.data());
  ASSERT_NE(file, nullptr);
  int32_t size = 0;
  ASSERT_EQ(PDBReadRawRecordByID(file, 0, nullptr, &size), 1);
  // The database's place is taken by a folder with something in it: the
  // rename over it fails after the temporary file was written.
  fs::remove(path);
  // Something must exist at the path, or resolving it would fail before a temporary file was even
  // made.
  fs::create_directory(path);
  folder.Write("db.pdb/keep", {1, 2, 3});
  EXPECT_EQ(PDBClose(file), 0);
  EXPECT_TRUE(fs::is_directory(path));
  EXPECT_EQ(ReadBytes(path / "keep"), (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_EQ(FilesIn(folder.Path()), 1u);
}

}  // namespace
