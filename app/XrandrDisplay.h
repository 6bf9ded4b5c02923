#pragma once

#include "app/DisplayMode.h"
#include "app/ModeRecord.h"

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

    // What primaryScreenSize() recorded; empty until it has.
    std::optional<ModeRecord> modeRecord() const override;
    // Takes over what another connection recorded, as if this one had.
    void adoptRecord(const ModeRecord& record);
    // Sets the recorded size back, its very mode on its output, at once:
    // for a process without windows of its own to wait for.
    void restoreRecordNow();

private:
    struct Connection;
    explicit XrandrDisplay(std::unique_ptr<Connection> connection);
    void waitForHiddenWindows();
    void changeMode(std::uint16_t width, std::uint16_t height);
    std::unique_ptr<Connection> c_;
};

} // namespace app
