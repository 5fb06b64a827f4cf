// The user's own INI settings files (ours and a companion program's), read
// through Qt. Qt opens a settings file by name as it makes the settings
// object, and the open of a named pipe waits for a writer for ever: the file
// is opened here first without waiting, and one that is no regular file (a
// pipe, a device, a folder) is never handed to Qt.
#pragma once

#include <QSettings>

#include <filesystem>
#include <memory>
#include <string_view>

namespace rolvane {

// The file Qt's user-scope INI settings of organisation and application
// live in (a settings path set for tests moves it).
std::filesystem::path UserIniSettingsFile(std::string_view organisation, std::string_view application);

// The settings of that one file (not the organisation's or the system's ones
// that Qt would fall back to); none when the file is no regular file.
std::unique_ptr<QSettings> OpenIniSettings(const std::filesystem::path& file);

}  // namespace rolvane
