/*
 * Builds and sends display-mode requests and reads screen sizes as 16-bit pixel counts.
 */
#include "app/WindowsDisplayMode.h"

#ifdef _WIN32
#include <cstring>

namespace app {

static_assert(sizeof(DEVMODEA) == 156, "the ANSI display-mode record is 156 bytes");

DEVMODEA makeDisplayModeRequest(std::uint16_t width, std::uint16_t height) {
    DEVMODEA mode;
    std::memset(&mode, 0, sizeof mode);
    // Windows tells by dmSize which layout of the record it was given.
    mode.dmSize = sizeof mode;
    // Only flagged fields count, so the zeroed colour depth and refresh rate are not taken as
    // requests.
    mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
    mode.dmPelsWidth = width;
    mode.dmPelsHeight = height;
    return mode;
}

void requestDisplayMode(std::uint16_t width, std::uint16_t height) {
    DEVMODEA mode = makeDisplayModeRequest(width, height);
    ChangeDisplaySettingsA(&mode, 0);
}

namespace {

std::uint16_t metric(int index) {
    const int value = GetSystemMetrics(index);
    // A negative value becomes 0 instead of wrapping to a large size.
    return static_cast<std::uint16_t>(value > 0 ? value : 0);
}

} // namespace

ScreenPixels primaryScreenPixels() {
    return {metric(SM_CXSCREEN), metric(SM_CYSCREEN)};
}

ScreenPixels virtualScreenPixels() {
    return {metric(SM_CXVIRTUALSCREEN), metric(SM_CYVIRTUALSCREEN)};
}

} // namespace app
#endif
