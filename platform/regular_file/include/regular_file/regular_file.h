// Opening a file that is read whole. A named pipe would block the open until
// a writer comes, and a device may never end, so only a regular file (or a
// link to one) is opened. The open itself does not wait and the kind is
// asked of the opened file, so nothing can be swapped in between a check and
// the read.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>

namespace rolvane {

enum class RegularFileOpen {
  kOpened,
  kNotOpened,       // missing, not allowed, ...: errno-like reason in `error`
  kFolder,          // a folder, which has no content to read
  kNotRegularFile,  // a named pipe, a device or a socket
};

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

struct OpenedRegularFile {
  RegularFileOpen result = RegularFileOpen::kNotOpened;
  FileHandle file;         // only when kOpened; positioned at the start
  std::uintmax_t size = 0;  // the size when it was opened
  int error = 0;           // the system's reason when kNotOpened
};

// Opens path for reading (binary; no text translation on this system).
OpenedRegularFile OpenRegularFile(const char* path);

}  // namespace rolvane
