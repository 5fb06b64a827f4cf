// Reading a user's script file.
#pragma once

#include <string>

namespace orvalin {

// The whole file as text with every line end (CR, LF, CR LF or LF CR) made
// a CR LF, so line numbers do not depend on the editor that saved it. False
// when the file cannot be opened or read.
bool ReadScriptFile(const std::string& path, std::string& text);

}  // namespace orvalin
