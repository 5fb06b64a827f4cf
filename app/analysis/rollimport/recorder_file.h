// The Windows Tossbook's data file recorder.dat (tag-file text).
#pragma once

#include "rollimport/tossbook_data.h"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace rolvane {

inline constexpr const char* kRecorderFileName = "recorder.dat";

// What one data file may hold in all: each start tag's count is bounded on
// its own, and these bound their sum. A recording program used by hand for
// years stays far below them.
struct RecorderLimits {
  int64_t rollSets = 200000;
  int64_t rolls = 5000000;
};

// Reads the shooters of the data file at path into data, to the line
// tossbook_end; false with data.errorText set. Without a path the file is
// recorder.dat in the current folder, else in programFolder; a file missing
// there gives one shooter of the default name. A file that was named and is
// missing is an error. With a path the option lines are passed over. A file
// past the limits is refused at the line that crosses them.
bool ReadRecorderFile(TossbookData& data, const std::optional<std::filesystem::path>& path,
                      const std::filesystem::path& programFolder = {}, const RecorderLimits& limits = {});

}  // namespace rolvane
