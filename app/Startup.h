#pragma once

#include <optional>
#include <string>

class QApplication;

namespace app {

// Before the application object: the program's name (also its X11 class)
// and one device pixel per layout pixel whatever the desktop's scaling;
// X11 as the platform unless QT_QPA_PLATFORM names one.
void prepareEnvironment();

// Whether the windowing system can be reached: empty where it can, else the
// one line to print before ending (instead of letting the toolkit abort),
// with the reason the X server gave for refusing, if it gave one.
std::optional<std::string> displayRefusal();

// A fixed style and palette, not the desktop theme's.
void applyFixedLook(QApplication& app);

// For the making of the application object: should the toolkit find no
// platform it can start on (a fatal message, then an abort), the program
// prints one line and ends with status 1 instead. The toolkit's other
// messages meanwhile are held back and printed when this object goes, so
// that a failure really comes out as one line.
class ToolkitStartGuard {
public:
    ToolkitStartGuard();
    ~ToolkitStartGuard();
    ToolkitStartGuard(const ToolkitStartGuard&) = delete;
    ToolkitStartGuard& operator=(const ToolkitStartGuard&) = delete;
};

} // namespace app
