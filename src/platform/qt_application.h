// The Qt application object, made once per process.
#pragma once

namespace tide {

// Makes the QApplication when none exists yet. Without a display (no DISPLAY
// or WAYLAND_DISPLAY and no QT_QPA_PLATFORM) it uses the offscreen platform,
// so images and PDF files can be made on a machine without a screen.
void EnsureQtApplication();

}  // namespace tide
