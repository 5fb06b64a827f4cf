#include "handheld_sync/windows_text.h"

#include <QByteArrayView>
#include <QStringDecoder>

namespace rolvane::handheld {

std::string TextFromWindows(std::string_view bytes) {
  const QByteArrayView view(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString asUtf8 = utf8.decode(view);
  if (!utf8.hasError()) return std::string(bytes);
  // Qt reaches the Windows code page through ICU; without it, Latin-1 (the
  // same characters but for 0x80 to 0x9F) is the nearest.
  QStringDecoder windows("windows-1252");
  const QString text = windows.isValid() ? QString(windows.decode(view)) : QString::fromLatin1(view);
  return text.toStdString();
}

}  // namespace rolvane::handheld
