#pragma once

#include <QSize>

#include <cstdint>
#include <memory>
#include <optional>

namespace app {

struct ScreenSize {
    std::uint16_t width = 0;
    std::uint16_t height = 0;
    friend bool operator==(const ScreenSize&, const ScreenSize&) = default;
};

struct ModeRecord;

// What the program needs of the display: the primary screen's size, a mode
// change on it, and the size of the desktop spanned by all monitors.
class DisplayBackend {
public:
    virtual ~DisplayBackend() = default;
    // The current mode size of the primary display.
    virtual ScreenSize primaryScreenSize() = 0;
    // Switches the primary display to a mode of this size if it offers one;
    // otherwise changes nothing. Nothing is reported either way.
    virtual void setMode(std::uint16_t width, std::uint16_t height) = 0;
    // The area spanned by all monitors, as it is now.
    virtual QSize desktopSize() = 0;
    // What primaryScreenSize() recorded, in a form that another process can
    // set back; empty where the platform offers none.
    virtual std::optional<ModeRecord> modeRecord() const;
};

// The backend the program talks to; a neutral one (no mode changes, sizes
// from the windowing system) until another is installed.
DisplayBackend& displayBackend();

// Installs a backend for the lifetime of this object.
class ScopedDisplayBackend {
public:
    explicit ScopedDisplayBackend(DisplayBackend& backend);
    ~ScopedDisplayBackend();
    ScopedDisplayBackend(const ScopedDisplayBackend&) = delete;
    ScopedDisplayBackend& operator=(const ScopedDisplayBackend&) = delete;

private:
    DisplayBackend* previous_;
};

// The backend of the platform the program runs on: XRandR under X11, the
// Windows display settings on Windows, the neutral one elsewhere (Wayland,
// offscreen). Call after the application object exists.
std::unique_ptr<DisplayBackend> makePlatformDisplayBackend();

} // namespace app
