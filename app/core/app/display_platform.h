// Chooses Qt's offscreen platform when the machine has no display, so that
// an unattended run (autorun) works there too.
#pragma once

namespace rolvane {

// Call before the QApplication is created. Leaves an explicit
// QT_QPA_PLATFORM alone.
void UseOffscreenPlatformWithoutDisplay();

// Without a display (the offscreen or minimal platform) Qt's own notices
// about that platform mean nothing to the user: they are dropped, and
// standard error holds only the program's messages. Qt's critical and fatal
// messages still pass. Call before the QApplication is created.
void QuietQtNoticesWithoutDisplay();

}  // namespace rolvane
