#pragma once

#include "app/DisplayMode.h"

#include <memory>

namespace app {

// The X11 display through the XRandR library, on a connection of its own.
// The primary output is RandR's primary output, else the first connected
// one with a CRTC; sizes are the mode sizes of that output, not the size of
// the whole X screen. The output whose size is recorded is the one every
// later mode change goes to, and setting the recorded size back restores
// the very mode it was recorded in.
class XrandrDisplay : public DisplayBackend {
public:
    // Null when no X display can be opened or RandR 1.2 is missing.
    static std::unique_ptr<XrandrDisplay> open(const char* displayName = nullptr);
    ~XrandrDisplay() override;

    ScreenSize primaryScreenSize() override;
    void setMode(std::uint16_t width, std::uint16_t height) override;
    QSize desktopSize() override;

private:
    struct Connection;
    explicit XrandrDisplay(std::unique_ptr<Connection> connection);
    void waitForHiddenWindows();
    std::unique_ptr<Connection> c_;
};

} // namespace app
