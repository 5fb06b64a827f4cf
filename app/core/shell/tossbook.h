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
// not recorded or the folder it names does not exist. notFound, when given,
// then says for the user what was not found: the Tossbook's settings file,
// its InstallDir value or the install folder.
bool GetTossbookDir(std::filesystem::path& folder, QString* notFound = nullptr);

// The Tossbook is a program of its own, which Rolvane does not install: the
// sentence that says so where the Tossbook was not found.
QString TossbookIsSeparateText();

// Raises a Tossbook window when one is open, else starts the program in its
// install folder (the program's working folder; ours stays as it is). When
// it is not installed a message box over owner says so and names what was
// not found.
void StartTossbook(QWidget* owner);

}  // namespace rolvane
