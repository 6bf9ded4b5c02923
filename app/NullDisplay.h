#pragma once

#include "app/DisplayMode.h"

namespace app {

// Where the program cannot change the display mode (Wayland, offscreen):
// sizes come from the windowing system and mode changes do nothing.
class NullDisplay : public DisplayBackend {
public:
    ScreenSize primaryScreenSize() override;
    void setMode(std::uint16_t width, std::uint16_t height) override;
    QSize desktopSize() override;
};

} // namespace app
