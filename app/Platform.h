#pragma once

namespace app {

// Whether the program runs on X11. Once the application object exists,
// the toolkit's answer; before it, the environment's: X11 unless
// QT_QPA_PLATFORM names another platform. Never on Windows.
bool onX11();

} // namespace app
