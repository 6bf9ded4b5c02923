#pragma once

// The desktop's size from the system's own answers, which can be wrong for a
// moment: right after a mode change wine answers an empty area spanned by
// the monitors while it rereads its list of displays (about two in a
// thousand readings on a busy machine). That area always holds the primary
// screen, so an answer that does not is no answer: it is asked again, a few
// times at most, and where it never comes right the primary screen's size
// stands in for what is missing.

#include "app/DisplayMode.h"

#include <functional>

namespace app {

inline constexpr int desktopReadings = 4;

ScreenSize readDesktop(const std::function<ScreenSize()>& spanned,
                       const std::function<ScreenSize()>& primary);

} // namespace app
