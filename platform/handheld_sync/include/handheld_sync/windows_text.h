// Text from files that Windows programs write (the Tossbook's data file, the
// handheld desktop's user list): their texts are in the Windows code page
// unless they are UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace rolvane::handheld {

// The text as UTF-8: valid UTF-8 stands as it is; anything else is read as
// Windows-1252, so "Jos\xe9" becomes "José".
std::string TextFromWindows(std::string_view bytes);

}  // namespace rolvane::handheld
