// The user's own INI settings files (ours and a companion program's), read
// through Qt. Qt opens a settings file by name as it makes the settings
// object, and the open of a named pipe waits for a writer for ever: the file
// is opened here once, without waiting, and one that is no regular file (a
// pipe, a device, a folder) is refused. Qt reads the bytes of that one open,
// never the name again.
#pragma once

#include <QSettings>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace rolvane {

// The file Qt's user-scope INI settings of organisation and application
// live in (a settings path set for tests moves it).
std::filesystem::path UserIniSettingsFile(std::string_view organisation, std::string_view application);

// The settings of that one file (not the organisation's or the system's ones
// that Qt would fall back to); a missing file gives empty settings. None when
// the file is no regular file or cannot be read, and then `problem` (when
// given) says why, to follow the file's name: "is not a regular file",
// "could not be read (Permission denied)".
std::unique_ptr<QSettings> OpenIniSettings(const std::filesystem::path& file, std::string* problem = nullptr);

// Writes settings that OpenIniSettings gave as the file, beside it first and
// then renamed over it (its folder is made when missing). False with
// `problem`, to follow the file's name, when that fails.
bool SaveIniSettings(QSettings& settings, const std::filesystem::path& file, std::string& problem);

}  // namespace rolvane
