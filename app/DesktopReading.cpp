/*
 * Asks for both sizes afresh on each reading and returns the first area that is not empty and
 * covers the screen.
 */
#include "app/DesktopReading.h"

#include <algorithm>

namespace app {
namespace {

bool holds(ScreenSize area, ScreenSize screen) {
    return area.width > 0 && area.height > 0 && area.width >= screen.width &&
           area.height >= screen.height;
}

} // namespace

ScreenSize readDesktop(const std::function<ScreenSize()>& spanned,
                       const std::function<ScreenSize()>& primary) {
    ScreenSize area;
    ScreenSize screen;
    for (int reading = 0; reading < desktopReadings; ++reading) {
        area = spanned();
        screen = primary();
        if (holds(area, screen))
            return area;
    }
    // Each side is mended alone: the last answers 2048x0 and 1024x768 give 2048x768.
    return {std::max(area.width, screen.width), std::max(area.height, screen.height)};
}

} // namespace app
