// The product's addresses and version text. They are build settings (see
// the CMake cache variables ROLVANE_WEB_ADDRESS and friends), so a release
// sets its own without touching the code.
#pragma once

namespace rolvane {

inline constexpr const char* kProgramVersionText = ROLVANE_VERSION_TEXT;
inline constexpr const char* kProductWebAddress = ROLVANE_WEB_ADDRESS;
inline constexpr const char* kProductEmailAddress = ROLVANE_EMAIL_ADDRESS;
inline constexpr const char* kDocumentationAddress = ROLVANE_DOCUMENTATION_ADDRESS;

}  // namespace rolvane
