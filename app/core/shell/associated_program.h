// Opens a file or an address with the program the desktop associates with it.
#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

namespace rolvane {

// Opens target (a file path, or an address such as https://...) with the
// desktop's program for it, without waiting. The desktop chooses by the
// target itself, so the extension only documents what the caller expects;
// no quoting is needed since nothing goes through a shell. True when a
// program was started.
bool OpenWithAssociatedProgram(const QString& extension, const QString& target, bool quote = false);

// Opens target as above when the desktop has a program for mimeType. When
// it has none, or the program does not start, a message box over owner
// names the target and what to install; false then.
bool OpenOrSayWhatIsMissing(QWidget* owner, const QString& target, const QString& mimeType);
// The same with the program started by open (which answers whether one
// started) instead of the desktop's opener.
bool OpenOrSayWhatIsMissing(QWidget* owner, const QString& target, const QString& mimeType,
                            const std::function<bool(const QString& target)>& open);

// MIME types of what the program opens: text and HTML reports, the
// recording sheets, and web addresses (the documentation download and the
// web site).
inline constexpr const char* kTextMimeType = "text/plain";
inline constexpr const char* kHtmlMimeType = "text/html";
inline constexpr const char* kSpreadsheetMimeType = "application/vnd.oasis.opendocument.spreadsheet-flat-xml";
inline constexpr const char* kWebAddressMimeType = "x-scheme-handler/https";

// Replaces the desktop for every later call (tests); empty restores it.
using AssociatedProgramOpener = std::function<bool(const QUrl&)>;
void SetAssociatedProgramOpener(AssociatedProgramOpener opener);

}  // namespace rolvane
