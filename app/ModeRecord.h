#pragma once

#include "app/DisplayMode.h"

namespace app {

// The display mode that was recorded at the start, in a form that another
// process can set back: the size, the output and its mode then (ids that
// the X server gives, valid on every connection to it), and the screen's
// pixels per millimetre, so that its DPI stays what it was.
struct ModeRecord {
    ScreenSize size;
    unsigned long output = 0;
    unsigned long mode = 0;
    double pixelsPerMmX = 0.0;
    double pixelsPerMmY = 0.0;
    friend bool operator==(const ModeRecord&, const ModeRecord&) = default;
};

} // namespace app
