// What the fuzz targets of file readers share: the input written to a file
// of its own name in a folder of this process, for readers that take a path.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace rolvane::fuzzing {

inline const std::filesystem::path& FuzzWorkFolder() {
  static const std::filesystem::path folder = [] {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("rolvane-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    return path;
  }();
  return folder;
}

// The input as the file `name` of the work folder (or of `folder`).
inline std::filesystem::path WriteFuzzInput(const uint8_t* data, std::size_t size, const std::string& name,
                                            const std::filesystem::path& folder = FuzzWorkFolder()) {
  const std::filesystem::path path = folder / name;
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                static_cast<std::streamsize>(size));
  return path;
}

}  // namespace rolvane::fuzzing
