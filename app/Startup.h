#pragma once

class QApplication;

namespace app {

// Before the application object: the program's name (also its X11 class)
// and one device pixel per layout pixel whatever the desktop's scaling.
void prepareEnvironment();

// Whether the windowing system can be reached. Where it cannot, the caller
// prints one line and ends instead of letting the toolkit abort.
bool displayReachable();

// A fixed style and palette, not the desktop theme's.
void applyFixedLook(QApplication& app);

} // namespace app
