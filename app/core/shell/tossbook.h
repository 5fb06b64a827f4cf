// The companion Tossbook program, which records dice throws: bringing its
// window to the front, or starting it from its install folder.
#pragma once

#include <QString>

#include <filesystem>

class QWidget;

namespace rolvane {

// Where the Tossbook's install folder is kept: the user settings of
// "Kestrova Technologies/Tossbook", value "InstallDir".
inline constexpr const char* kTossbookOrganisation = "Kestrova Technologies";
inline constexpr const char* kTossbookApplication = "Tossbook";
inline constexpr const char* kTossbookInstallDirKey = "InstallDir";
inline constexpr const char* kTossbookProgramName = "recorder";
inline constexpr const char* kTossbookWindowTitle = "Rolvane Tossbook";

// The Tossbook's install folder, ending in a separator; false when it is
// not recorded.
bool GetTossbookDir(std::filesystem::path& folder);

// Raises a Tossbook window when one is open, else starts the program in its
// install folder (the program's working folder; ours stays as it is). When
// it is not installed a message box over owner says so.
void StartTossbook(QWidget* owner);

}  // namespace rolvane
