// The installer's texts: the completion text a switch chooses and the
// message boxes of the other results. Line breaks are written "\r\n" as the
// setup's texts are; ForDisplay turns them into the desktop's.
#pragma once

#include <QString>

#include <optional>

namespace rolvane::installer {

// The completion text of a switch ("/palmexit", "/winexit",
// "/tossbookexit", in any case); none for any other argument.
std::optional<QString> CompletionTextFor(const QString& argument);

inline constexpr const char* kNoHandheldTitle = "Handheld not selected";
inline constexpr const char* kNoHandheldText =
    "You did not select a Palm device to install to.\r\nRun this installer (handheld-installer in Rolvane's bin "
    "folder) again to install the software to your handheld device at a later time.";
inline constexpr const char* kFailedTitle = "Installation error";
inline constexpr const char* kFailedText =
    "The installation was not successful. Please correct the problems that\r\nwere noted and rerun the "
    "installation.";
inline constexpr const char* kHotsyncTitle = "Time to Hotsync";
inline constexpr const char* kHotsyncText =
    "Hotsync your Palm device to get Tallyhand and Handsage\r\ninstalled onto the selected handheld.";

QString ForDisplay(const QString& text);

}  // namespace rolvane::installer
