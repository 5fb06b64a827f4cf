// Chooses Qt's offscreen platform when the machine has no display, so that
// an unattended run (autorun) works there too.
#pragma once

namespace rolvane {

// Call before the QApplication is created. Leaves an explicit
// QT_QPA_PLATFORM alone.
void UseOffscreenPlatformWithoutDisplay();

}  // namespace rolvane
