/*
 * Assembles handheld database images in memory and moves bytes to and from disk for tests. The
 * append calls return the same buffer, so fields chain in file order, and the wider ones reduce to
 * single bytes, high byte first. Build lays out header, record list, leading blocks and record
 * data in one pass, working out each offset before the data it points to is appended.
 */
#include "pdb_image.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace glimreel::testing {

Bytes& Bytes::U8(uint8_t value) {
  bytes.push_back(value);
  return *this;
}
Bytes& Bytes::Be16(uint16_t value) { return U8(static_cast<uint8_t>(value >> 8)).U8(static_cast<uint8_t>(value)); }
Bytes& Bytes::Be32(uint32_t value) {
  return Be16(static_cast<uint16_t>(value >> 16)).Be16(static_cast<uint16_t>(value));
}
Bytes& Bytes::Text(const std::string& text) { return Chars(text).U8(0); }
Bytes& Bytes::Chars(const std::string& text) {
  bytes.insert(bytes.end(), text.begin(), text.end());
  return *this;
}
Bytes& Bytes::Fill(std::size_t count, uint8_t value) {
  bytes.insert(bytes.end(), count, value);
  return *this;
}

std::vector<uint8_t> PdbImage::Build() const {
  const std::size_t count = records.size();
  Bytes out;
  std::string paddedName = name;
  // Pads a short name with zeros and cuts a longer one, so the fields after it keep their
  // positions.
  paddedName.resize(32, '\0');
  out.Chars(paddedName);
  out.Be16(0x0008).Be16(1);                           // attributes, version
  out.Be32(0xC0000001).Be32(0xC0000002).Be32(0);      // creation, modification, backup
  out.Be32(7);                                        // modification number
  // The header takes 78 bytes and each list entry 8 (offset 4, attributes 1, id 3): two records
  // give 94.
  const uint32_t listEnd = static_cast<uint32_t>(78 + 8 * count);
  out.Be32(leadingBlocks.empty() ? 0 : listEnd);      // application info
  out.Be32(0);                                        // sort info
  out.Chars("DATA").Chars("TSBK").Be32(0).Be32(0);    // type, creator, seed, next list
  out.Be16(static_cast<uint16_t>(count));
  uint32_t offset = listEnd + static_cast<uint32_t>(leadingBlocks.size());
  for (std::size_t k = 0; k < count; ++k) {
    const RecordSpec& record = records[k];
    // Overrides apply by index; records past their end keep the computed offset, which advances by
    // real data sizes either way.
    out.Be32(k < offsetsOverride.size() ? offsetsOverride[k] : offset);
    out.U8(record.attributes);
    const uint32_t id = record.uniqueId;
    // Only the low 24 bits of the id are stored.
    out.U8(static_cast<uint8_t>(id >> 16)).U8(static_cast<uint8_t>(id >> 8)).U8(static_cast<uint8_t>(id));
    offset += static_cast<uint32_t>(record.data.size());
  }
  out.bytes.insert(out.bytes.end(), leadingBlocks.begin(), leadingBlocks.end());
  for (const RecordSpec& record : records) out.bytes.insert(out.bytes.end(), record.data.begin(), record.data.end());
  return out.bytes;
}

TempFolder::TempFolder() {
  static std::atomic<int> counter{0};
  path_ = fs::temp_directory_path() /
          ("glimreel_test_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
  // A process id can recur, so leftovers under the same name are cleared first.
  fs::remove_all(path_);
  fs::create_directories(path_);
}

TempFolder::~TempFolder() {
  std::error_code error;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  fs::remove_all(path_, error);
}

fs::path TempFolder::Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
  const fs::path path = path_ / name;
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return path;
}

std::vector<uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  // Stream buffer iterators keep whitespace bytes; a file that cannot be opened yields an empty
  // vector.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace glimreel::testing
