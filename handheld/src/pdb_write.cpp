// Writing a database back: into a temporary file beside it, renamed over the
// original only once every byte is on disk, so a failure never leaves a torn
// database. The file's own application-info and sort-info blocks are kept.
#include "pdb_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace glimreel {

namespace {

class TemporaryFile {
 public:
  explicit TemporaryFile(const std::string& target) : path_(target + ".XXXXXX") {
    descriptor_ = mkstemp(path_.data());
    struct stat original {};
    // The new file takes the old one's permissions.
    if (descriptor_ >= 0 && stat(target.c_str(), &original) == 0) fchmod(descriptor_, original.st_mode & 07777);
  }
  ~TemporaryFile() {
    if (descriptor_ >= 0) close(descriptor_);
    if (!renamed_) unlink(path_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  bool IsOpen() const { return descriptor_ >= 0; }

  bool Write(const void* bytes, std::size_t count) {
    const auto* next = static_cast<const uint8_t*>(bytes);
    while (count > 0) {
      const ssize_t written = write(descriptor_, next, count);
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) return false;
      next += written;
      count -= static_cast<std::size_t>(written);
    }
    return true;
  }

  bool Commit(const std::string& target) {
    if (fsync(descriptor_) != 0) return false;
    const int result = close(descriptor_);
    descriptor_ = -1;
    if (result != 0 || std::rename(path_.c_str(), target.c_str()) != 0) return false;
    renamed_ = true;
    return true;
  }

 private:
  std::string path_;
  int descriptor_ = -1;
  bool renamed_ = false;
};

}  // namespace

bool WriteBack(const PDBFile& file) {
  // A database opened through a link is written where the link leads: the
  // rename replaces the real file, not the link beside it.
  std::error_code error;
  const std::string target = std::filesystem::canonical(file.path, error).string();
  if (error) return false;
  TemporaryFile out(target);
  if (!out.IsOpen()) return false;

  const std::size_t count = file.records.size();
  const uint32_t oldListEnd = static_cast<uint32_t>(kHeaderSize + kRecordEntrySize * file.header.recordCount);
  const uint32_t newListEnd = static_cast<uint32_t>(kHeaderSize + kRecordEntrySize * count);
  const auto leadingSize = static_cast<uint32_t>(file.leadingBlocks.size());

  // A truncated file loaded fewer records than its list named: the blocks
  // after the list move with it.
  auto moved = [&](uint32_t offset) {
    if (offset >= oldListEnd && offset < oldListEnd + leadingSize) return offset - oldListEnd + newListEnd;
    return offset;
  };
  std::array<uint8_t, kHeaderSize> header = file.rawHeader;
  if (file.header.appInfoOffset != 0) PutBigEndian32(header.data() + 52, moved(file.header.appInfoOffset));
  if (file.header.sortInfoOffset != 0) PutBigEndian32(header.data() + 56, moved(file.header.sortInfoOffset));
  PutBigEndian16(header.data() + 76, static_cast<uint16_t>(count));
  if (!out.Write(header.data(), header.size())) return false;

  uint64_t offset = uint64_t{newListEnd} + leadingSize;
  for (const PdbRecord& record : file.records) {
    uint8_t entry[kRecordEntrySize];
    if (offset > UINT32_MAX) return false;
    PutBigEndian32(entry, static_cast<uint32_t>(offset));
    entry[4] = record.attributes;
    entry[5] = static_cast<uint8_t>(record.uniqueId >> 16);
    entry[6] = static_cast<uint8_t>(record.uniqueId >> 8);
    entry[7] = static_cast<uint8_t>(record.uniqueId);
    if (!out.Write(entry, sizeof entry)) return false;
    offset += record.data.size();
  }
  if (!out.Write(file.leadingBlocks.data(), file.leadingBlocks.size())) return false;
  for (const PdbRecord& record : file.records) {
    if (!out.Write(record.data.data(), record.data.size())) return false;
  }
  return out.Commit(target);
}

}  // namespace glimreel
