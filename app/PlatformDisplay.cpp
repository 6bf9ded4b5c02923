/*
 * Chooses the backend at build time for Windows and at run time elsewhere, where an XRandR display
 * that cannot be opened also leads to the neutral one.
 */
#include "app/DisplayMode.h"
#include "app/NullDisplay.h"
#include "app/Platform.h"

#if defined(_WIN32)
#include "app/WindowsDisplay.h"
#elif defined(__unix__)
#include "app/XrandrDisplay.h"
#endif

namespace app {

std::unique_ptr<DisplayBackend> makePlatformDisplayBackend() {
#if defined(_WIN32)
    return std::make_unique<WindowsDisplay>();
#else
#if defined(__unix__)
    if (onX11()) {
        if (auto x = XrandrDisplay::open())
            return x;
    }
#endif
    return std::make_unique<NullDisplay>();
#endif
}

} // namespace app
