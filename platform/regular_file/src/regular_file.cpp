#include "regular_file/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace rolvane {

OpenedRegularFile OpenRegularFile(const char* path) {
  OpenedRegularFile opened;
  if (path == nullptr) {
    opened.error = ENOENT;
    return opened;
  }
  // Without O_NONBLOCK the open of a named pipe waits for a writer.
  const int descriptor = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (descriptor < 0) {
    opened.error = errno;
    return opened;
  }
  struct stat kind {};
  if (::fstat(descriptor, &kind) != 0) {
    // Nothing is known of the file's kind; the system's reason is.
    opened.error = errno;
    ::close(descriptor);
    return opened;
  }
  if (!S_ISREG(kind.st_mode)) {
    opened.result = S_ISDIR(kind.st_mode) ? RegularFileOpen::kFolder : RegularFileOpen::kNotRegularFile;
    ::close(descriptor);
    return opened;
  }
  // A regular file reads the same either way; blocking reads are the usual.
  const int flags = ::fcntl(descriptor, F_GETFL);
  if (flags >= 0) ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK);
  opened.file.reset(::fdopen(descriptor, "rb"));
  if (!opened.file) {
    opened.error = errno;
    ::close(descriptor);
    return opened;
  }
  opened.result = RegularFileOpen::kOpened;
  opened.size = static_cast<std::uintmax_t>(kind.st_size);
  return opened;
}

}  // namespace rolvane
