// Where the program puts the files it makes for the user: the per-user data
// folder and the name of the next report file.
#pragma once

#include <cstdint>
#include <filesystem>

class RolvaneOptions;

namespace rolvane {

// The program's per-user data folder (created when missing); the current
// folder when the system offers none.
std::filesystem::path GetUserDataFolder();

// The report file of the next run: the options' report file name, or the
// current settings file's name, or "rolvane"; "html" or "txt" by the output
// type when it has no extension; in the per-user folder when it names no
// folder; numbered (name001, name002, ...) to stay unique unless the options
// ask to replace the file.
std::filesystem::path MakeOutputFileName(const RolvaneOptions& options, int32_t outputType);

}  // namespace rolvane
