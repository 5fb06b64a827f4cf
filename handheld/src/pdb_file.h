// The handle behind the exports, and the steps of reading, unpacking and
// writing back a database.
#pragma once

#include "glimreel/glimreel.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace glimreel {

inline constexpr std::size_t kHeaderSize = 78;
inline constexpr std::size_t kRecordEntrySize = 8;
inline constexpr std::size_t kMaxRecordSize = 65535;
inline constexpr std::size_t kMaxPathLength = 259;
// The application-info and sort-info blocks between the record list and the
// first record: each is one chunk of at most 64 KB on the handheld.
inline constexpr std::size_t kMaxLeadingBlocksSize = 2 * 65536;

// Header fields in file order (all big-endian in the file).
struct PdbHeader {
  std::array<char, 32> name{};
  uint16_t attributes = 0;
  uint16_t version = 0;
  uint32_t creationDate = 0;
  uint32_t modificationDate = 0;
  uint32_t lastBackupDate = 0;
  uint32_t modificationNumber = 0;
  uint32_t appInfoOffset = 0;
  uint32_t sortInfoOffset = 0;
  uint32_t type = 0;
  uint32_t creator = 0;
  uint32_t uniqueIdSeed = 0;
  uint32_t nextRecordListId = 0;
  uint16_t recordCount = 0;
};

struct PdbRecord {
  std::vector<uint8_t> data;
  uint8_t attributes = 0;
  int32_t uniqueId = 0;  // 24 significant bits
  int32_t Size() const { return static_cast<int32_t>(data.size()); }
};

// Where a database's bytes come from: a file, or memory (fuzzing, tests).
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual uint64_t Size() const = 0;
  // Exactly count bytes at offset; false when they cannot all be read.
  virtual bool Read(uint64_t offset, void* destination, std::size_t count) = 0;
};

class MemorySource final : public ByteSource {
 public:
  explicit MemorySource(std::span<const uint8_t> bytes) : bytes_(bytes) {}
  uint64_t Size() const override { return bytes_.size(); }
  bool Read(uint64_t offset, void* destination, std::size_t count) override;

 private:
  std::span<const uint8_t> bytes_;
};

}  // namespace glimreel

struct PDBFile {
  glimreel::PdbHeader header;
  std::array<uint8_t, glimreel::kHeaderSize> rawHeader{};  // written back as read, a few fields patched
  std::vector<glimreel::PdbRecord> records;
  // The bytes between the record list and the first record (application
  // info, sort info), kept so a write-back loses none of them.
  std::vector<uint8_t> leadingBlocks;
  bool dirty = false;
  std::string path;
  bool isOpen = false;
  int32_t highestId = 0;
  // One layout per record, each the caller's or one of the owned ones.
  std::vector<const PDBRecordLayout*> layouts;
  std::vector<std::unique_ptr<PDBRecordLayout>> ownedLayouts;
};

namespace glimreel {

// Reads a whole database from source and expands layouts; null on failure.
std::unique_ptr<PDBFile> LoadDatabase(ByteSource& source, const PDBRecordLayout* layouts);

// Unpacks record index into destination; false on any bound or layout fault.
bool UnpackRecord(const PDBFile& file, int32_t index, void* destination, int32_t destinationSize);

// The raw read by unique ID, giving an ID-less record a new one.
bool ReadRawRecordById(PDBFile& file, int32_t uniqueId, void* destination, int32_t& size);

// Writes file back to its path through a temporary file renamed over it.
bool WriteBack(const PDBFile& file);

// Big-endian numbers from unaligned bytes.
inline uint16_t BigEndian16(const uint8_t* bytes) { return static_cast<uint16_t>((bytes[0] << 8) | bytes[1]); }
inline uint32_t BigEndian32(const uint8_t* bytes) {
  return (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) | uint32_t{bytes[3]};
}
inline void PutBigEndian16(uint8_t* bytes, uint16_t value) {
  bytes[0] = static_cast<uint8_t>(value >> 8);
  bytes[1] = static_cast<uint8_t>(value);
}
inline void PutBigEndian32(uint8_t* bytes, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

}  // namespace glimreel
