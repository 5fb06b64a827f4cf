// Reports are viewed through a copy, so that a viewer that keeps its file
// open never blocks the next run from writing the report.
#pragma once

#include <filesystem>

namespace rolvane {

// Copies file to "junk" plus its extension in the per-user folder (an older
// copy is replaced) and answers the copy's path; the file itself when it
// cannot be copied, so that it can still be viewed.
std::filesystem::path MakeViewingCopy(const std::filesystem::path& file);

}  // namespace rolvane
