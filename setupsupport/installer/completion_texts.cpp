/*
 * Builds the closing message for the switch the installer was started with. CompletionTextFor
 * picks the switch and joins the text blocks kept in the unnamed namespace, with "\r\n" line ends
 * throughout. ForDisplay is a separate step, which the code that shows a text has to call.
 */
#include "completion_texts.h"

#include <rolvane_version.h>

namespace rolvane::installer {

namespace {

// Ends with an empty line so that the documentation block can follow directly; "/winexit" uses
// this text alone.
QString TallyhandText() {
  return QStringLiteral(
      "Tallyhand and Handsage for Palm OS were successfully installed. Hotsync your device to complete the "
      "installation of the programs to your handheld device.\r\n\r\nYou must run Tallyhand on your handheld device "
      "once, prior to running Handsage. This saves the count system information so Handsage can find these "
      "settings.\r\n\r\n");
}

// The addresses are constants from the version header, read as Latin-1, so a change there reaches
// each text that names them.
QString DocumentationAndContactText() {
  return QStringLiteral(
             "Further documentation is available from the Help menu in the software on your handheld. Until the next "
             "Hotsync, the programs wait in the chosen user's Install folder in your handheld-sync folder (the "
             "value SyncFolder in ~/.config/Rolvane/HandheldSync.ini).\r\n\r\nPlease visit our web site or e-mail us if you want more "
             "information on our blackjack training products for Palm OS, Windows and Pocket PC:\r\n\r\n") +
         QStringLiteral("\tWeb: ") + QLatin1String(kProductWebAddress) + QStringLiteral("\r\n\tE-mail: ") +
         QLatin1String(kProductEmailAddress);
}

QString TossbookText() {
  return QStringLiteral(
             "The Rolvane Tossbook for Palm OS was successfully installed. Hotsync your device to complete the "
             "installation of the programs to your handheld device.\r\n\r\nFurther documentation is available from "
             "the Help menu in the software on your handheld.\r\nPlease visit our web site or e-mail us if you want "
             "more information on our gambling training products for Palm OS, Windows and Pocket PC:\r\n\r\n") +
         QStringLiteral("\tWeb: ") + QLatin1String(kProductWebAddress) + QStringLiteral(" or ") +
         QLatin1String(kTossbookWebAddress) + QStringLiteral("\r\n\tE-mail: ") +
         QLatin1String(kProductEmailAddress);
}

}  // namespace

// The whole argument has to match apart from case: "/PalmExit" is taken, "/palmexit2" is not.
std::optional<QString> CompletionTextFor(const QString& argument) {
  if (argument.compare(QLatin1String("/palmexit"), Qt::CaseInsensitive) == 0) {
    return TallyhandText() + DocumentationAndContactText();
  }
  if (argument.compare(QLatin1String("/winexit"), Qt::CaseInsensitive) == 0) return TallyhandText();
  if (argument.compare(QLatin1String("/tossbookexit"), Qt::CaseInsensitive) == 0) return TossbookText();
  // No value, unlike an empty text, tells the caller to show no dialog.
  return std::nullopt;
}

// Changes a copy and replaces only the pair, so "a\r\nb" becomes "a\nb" and a lone "\n" stays.
QString ForDisplay(const QString& text) {
  QString shown = text;
  shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  return shown;
}

}  // namespace rolvane::installer
