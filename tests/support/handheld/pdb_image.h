// Handheld database files built byte by byte for the tests of the reader
// and of the roll import.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace glimreel::testing {

// Big-endian bytes, appended in order.
struct Bytes {
  std::vector<uint8_t> bytes;
  Bytes& U8(uint8_t value);
  Bytes& Be16(uint16_t value);
  Bytes& Be32(uint32_t value);
  // The text and its zero terminator.
  Bytes& Text(const std::string& text);
  // The text without a terminator.
  Bytes& Chars(const std::string& text);
  Bytes& Fill(std::size_t count, uint8_t value);
};

struct RecordSpec {
  std::vector<uint8_t> data;
  uint8_t attributes = 0x40;
  uint32_t uniqueId = 0;
};

// A database: header, record list, the blocks before the first record,
// records in order. Offsets are computed unless overridden.
struct PdbImage {
  std::string name = "TossbookData";
  std::vector<uint8_t> leadingBlocks;  // application info and such
  std::vector<RecordSpec> records;
  // Set: the record list's offsets as given instead.
  std::vector<uint32_t> offsetsOverride;

  std::vector<uint8_t> Build() const;
};

// A fresh temporary folder per test, removed with the object.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path Write(const std::string& name, const std::vector<uint8_t>& bytes) const;

 private:
  std::filesystem::path path_;
};

std::vector<uint8_t> ReadBytes(const std::filesystem::path& path);

}  // namespace glimreel::testing
