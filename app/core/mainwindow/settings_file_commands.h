// The main window's settings file commands: Open, Save, Save as, and the
// question whether changed settings are to be saved first.
#pragma once

#include <filesystem>

namespace rolvane {

class WinStart;

inline constexpr const char* kSettingsExtension = "rvs";
inline constexpr int kHelpTopicSaveOpen = 119;

// Open command: offers to save changed settings, asks for a file and loads
// it into a new simulation. True unless the user cancelled or the load
// failed.
bool OpenSettings(WinStart& window);

// Loads path into a new simulation that replaces the current one; a file
// that fails to load is reported and the current settings stay.
bool OpenSettingsFile(WinStart& window, const std::filesystem::path& path);

// Save command: to the current settings file, or Save as without one.
bool SaveSettings(WinStart& window);

// Save as command: asks for a file name and saves there. True when saved.
bool SaveSettingsAs(WinStart& window);

// Writes the settings to path. On success the file becomes the current
// settings file and the changes count as saved; a failure is reported and
// the settings stay marked as changed.
bool SaveSettingsTo(WinStart& window, const std::filesystem::path& path);

// With changed settings: asks whether to save them first, and saves on Yes.
// False when the user cancelled or the save did not happen.
bool OfferToSaveChanges(WinStart& window);

// A chosen name that does not exist, does not end in a dot and has no
// extension gets ".rvs".
std::filesystem::path WithSettingsExtension(const std::filesystem::path& chosen);

}  // namespace rolvane
