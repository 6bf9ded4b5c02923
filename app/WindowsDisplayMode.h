#pragma once

// The Windows display-mode calls, free of Qt so that a small program of its
// own can exercise them on their own.

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cstdint>

namespace app {

struct ScreenPixels {
    std::uint16_t width = 0;
    std::uint16_t height = 0;
};

// The display-mode request: a zero-filled 156-byte DEVMODEA asking only for
// the pixel width and height.
DEVMODEA makeDisplayModeRequest(std::uint16_t width, std::uint16_t height);

// Asks the primary display for a mode of this size with ChangeDisplaySettingsA,
// flags 0: the change takes effect at once and is not stored in the user's
// profile. What the system answers is not looked at.
void requestDisplayMode(std::uint16_t width, std::uint16_t height);

// The primary screen's current size (SM_CXSCREEN, SM_CYSCREEN).
ScreenPixels primaryScreenPixels();

// The area spanned by all monitors (SM_CXVIRTUALSCREEN, SM_CYVIRTUALSCREEN).
ScreenPixels virtualScreenPixels();

} // namespace app
#endif
