#pragma once

#include "app/DisplayMode.h"

#ifdef _WIN32
#include <windows.h>

namespace app {

// The display-mode request: a zero-filled 156-byte DEVMODEA asking only for
// the pixel width and height.
DEVMODEA makeDisplayModeRequest(std::uint16_t width, std::uint16_t height);

// The Windows display through ChangeDisplaySettingsA (flags 0: the change is
// not stored in the user's profile) and GetSystemMetrics.
class WindowsDisplay : public DisplayBackend {
public:
    ScreenSize primaryScreenSize() override;
    void setMode(std::uint16_t width, std::uint16_t height) override;
    QSize desktopSize() override;
};

} // namespace app
#endif
