/*
 * Fits the Windows screen calls to the DisplayBackend interface, converting between their size
 * types.
 */
#include "app/WindowsDisplay.h"

#ifdef _WIN32
#include "app/DesktopReading.h"
#include "app/WindowsDisplayMode.h"

namespace app {

ScreenSize WindowsDisplay::primaryScreenSize() {
    const ScreenPixels screen = primaryScreenPixels();
    return {screen.width, screen.height};
}

void WindowsDisplay::setMode(std::uint16_t width, std::uint16_t height) {
    requestDisplayMode(width, height);
}

QSize WindowsDisplay::desktopSize() {
    // Both readings, virtual screen and primary screen, are handed over as functions, so
    // readDesktop decides whether and when each is taken.
    const ScreenSize desktop = readDesktop(
        [] {
            const ScreenPixels area = virtualScreenPixels();
            return ScreenSize{area.width, area.height};
        },
        [this] { return primaryScreenSize(); });
    return {desktop.width, desktop.height};
}

} // namespace app
#endif
