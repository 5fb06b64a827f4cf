// Reading a user's script file.
#pragma once

#include <cstddef>
#include <string>

namespace orvalin {

// A script larger than this is no betting script: it is refused before it
// is read, so a wrong name (a device, a huge log) cannot fill the memory.
inline constexpr std::size_t kMaxScriptFileSize = 4 * 1024 * 1024;

enum class ScriptFileRead { kRead, kNotOpened, kNotRegularFile, kTooLarge };

// The whole file as text with every line end (CR, LF, CR LF or LF CR) made
// a CR LF, so line numbers do not depend on the editor that saved it. A
// folder, or a file that cannot be opened or read, is kNotOpened; a device,
// pipe or socket is kNotRegularFile (never read, so a pipe cannot hang).
ScriptFileRead ReadScriptFile(const std::string& path, std::string& text);

}  // namespace orvalin
