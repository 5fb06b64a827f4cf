// The five exports: thin, null-safe doors to the handle's operations.
#include "pdb_file.h"

#include <regular_file/regular_file.h>

#include <cstdio>
#include <cstring>

namespace {

// Holds one size, taken at open, and bounds each read by it, so a load works against a fixed
// length.
class FileSource final : public glimreel::ByteSource {
 public:
  // A named pipe or a device is never opened: it could hold the open, or
  // never end.
  explicit FileSource(const char* path) {
    rolvane::OpenedRegularFile opened = rolvane::OpenRegularFile(path);
    file_ = std::move(opened.file);
    size_ = opened.size;
  }

  bool IsOpen() const { return file_ != nullptr; }
  uint64_t Size() const override { return size_; }
  bool Read(uint64_t offset, void* destination, std::size_t count) override {
    // Subtracting only after the first test avoids overflow, where offset + count could wrap round
    // and pass.
    if (offset > size_ || count > size_ - offset) return false;
    if (fseeko(file_.get(), static_cast<off_t>(offset), SEEK_SET) != 0) return false;
    return std::fread(destination, 1, count, file_.get()) == count;
  }

 private:
  rolvane::FileHandle file_;
  uint64_t size_ = 0;
};

}  // namespace

extern "C" {

GLIMREEL_API PDBFile* PDBOpen(const char* path, const PDBRecordLayout* layouts) {
  if (path == nullptr || layouts == nullptr) return nullptr;
  // Scans at most 260 bytes: a path of 259 passes, one of 260 is refused.
  if (strnlen(path, glimreel::kMaxPathLength + 1) > glimreel::kMaxPathLength) return nullptr;
  FileSource source(path);
  if (!source.IsOpen()) return nullptr;
  // Records are copied into memory, so source may close on return. Layouts are not: the handle
  // keeps pointers into the caller's table, which must outlive the reading of records.
  std::unique_ptr<PDBFile> file = glimreel::LoadDatabase(source, layouts);
  if (!file) return nullptr;
  file->path = path;
  return file.release();
}

GLIMREEL_API uint8_t PDBClose(PDBFile* file) {
  if (file == nullptr) return 0;
  // Takes ownership back, so the handle is freed even when the write-back fails; it must not be
  // used again after either result.
  const std::unique_ptr<PDBFile> owned(file);
  if (!owned->dirty) return 1;
  return glimreel::WriteBack(*owned) ? 1 : 0;
}

GLIMREEL_API uint8_t PDBReadRecord(PDBFile* file, int32_t index, void* destination, int32_t destinationSize) {
  if (file == nullptr) return 0;
  return glimreel::UnpackRecord(*file, index, destination, destinationSize) ? 1 : 0;
}

GLIMREEL_API uint8_t PDBReadRawRecordByID(PDBFile* file, int32_t uniqueId, void* destination, int32_t* size) {
  if (file == nullptr || size == nullptr) return 0;
  // For a record that is found, size goes in as the room and comes back as the record's size, even
  // when nothing was copied.
  return glimreel::ReadRawRecordById(*file, uniqueId, destination, *size) ? 1 : 0;
}

GLIMREEL_API int32_t PDBRecordSize(PDBFile* file, int32_t index) {
  if (file == nullptr || index < 0 || static_cast<std::size_t>(index) >= file->records.size()) return 0;
  return file->records[static_cast<std::size_t>(index)].Size();
}

}  // extern "C"
