#pragma once

#include "app/DisplayMode.h"

#ifdef _WIN32

namespace app {

// The Windows display through ChangeDisplaySettingsA (flags 0: the change is
// not stored in the user's profile) and GetSystemMetrics; the calls
// themselves live in WindowsDisplayMode.
class WindowsDisplay : public DisplayBackend {
public:
    ScreenSize primaryScreenSize() override;
    void setMode(std::uint16_t width, std::uint16_t height) override;
    QSize desktopSize() override;
};

} // namespace app
#endif
