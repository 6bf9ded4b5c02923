#include "app/WindowsDisplay.h"

#ifdef _WIN32
#include <cstring>

namespace app {

static_assert(sizeof(DEVMODEA) == 156, "the ANSI display-mode record is 156 bytes");

DEVMODEA makeDisplayModeRequest(std::uint16_t width, std::uint16_t height) {
    DEVMODEA mode;
    std::memset(&mode, 0, sizeof mode);
    mode.dmSize = sizeof mode;
    mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
    mode.dmPelsWidth = width;
    mode.dmPelsHeight = height;
    return mode;
}

ScreenSize WindowsDisplay::primaryScreenSize() {
    return {static_cast<std::uint16_t>(GetSystemMetrics(SM_CXSCREEN)),
            static_cast<std::uint16_t>(GetSystemMetrics(SM_CYSCREEN))};
}

void WindowsDisplay::setMode(std::uint16_t width, std::uint16_t height) {
    DEVMODEA mode = makeDisplayModeRequest(width, height);
    ChangeDisplaySettingsA(&mode, 0);
}

QSize WindowsDisplay::desktopSize() {
    return {GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

} // namespace app
#endif
