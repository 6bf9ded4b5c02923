/*
 * A mode request is logged even when refused: the current size changes only if the offered list
 * holds that exact size.
 */
#include "support/RecordingDisplay.h"

namespace app {

RecordingDisplay::RecordingDisplay(ScreenSize current, QList<ScreenSize> offered)
    : current_(current), offered_(std::move(offered)) {}

void RecordingDisplay::setMode(std::uint16_t width, std::uint16_t height) {
    const ScreenSize wanted{width, height};
    requests_.append(wanted);
    if (offered_.contains(wanted))
        current_ = wanted;
}

} // namespace app
