// New betting script files: the name of the next free "vbscript_NN.vbs" in a
// folder and the file written from the template. A file that exists is never
// written over.
#ifndef VELMORA_NEW_SCRIPT_FILE_H
#define VELMORA_NEW_SCRIPT_FILE_H

#include <filesystem>
#include <optional>
#include <string>

namespace velmora {

// The betting subroutine a new script file is made with.
inline constexpr const char* kNewScriptBetFn = "ScriptBetFn";

// The template of a new script file, with `betFn` as its subroutine.
std::string NewScriptText(const std::string& betFn);

// "vbscript_%02d.vbs" in `folder` with the smallest number from 1 whose file
// does not exist yet; none when every number up to the last tried is taken.
std::optional<std::filesystem::path> FreeScriptFileName(const std::filesystem::path& folder);

// Creates `path` with the template; false when it exists already or cannot
// be written in full.
bool CreateScriptFile(const std::filesystem::path& path, const std::string& betFn);

// Why the script file named `name` (as typed; relative names from the
// current folder) cannot serve; empty when it is an existing file.
std::string MissingScriptFileText(const std::string& name);

}  // namespace velmora

#endif
