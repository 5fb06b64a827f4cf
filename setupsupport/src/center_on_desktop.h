// Centres a top-level window on its screen (the setup support's dialogs
// open in the middle of the desktop, not over some other window).
#pragma once

class QWidget;

namespace rolvane::haskfen {

void CenterOnDesktop(QWidget& window);

}  // namespace rolvane::haskfen
