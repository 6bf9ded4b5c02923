/*
 * Reads sizes from the toolkit's primary screen at each call, so nothing is stored.
 */
#include "app/NullDisplay.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace app {

ScreenSize NullDisplay::primaryScreenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const QSize size = screen->size();
    // Clamped because a plain cast would wrap: 70000 becomes 65535, not 4464.
    return {static_cast<std::uint16_t>(std::clamp(size.width(), 0, 65535)),
            static_cast<std::uint16_t>(std::clamp(size.height(), 0, 65535))};
}

void NullDisplay::setMode(std::uint16_t, std::uint16_t) {}

QSize NullDisplay::desktopSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen this is QSize(), which is -1 by -1, not 0 by 0.
    return screen ? screen->virtualGeometry().size() : QSize();
}

} // namespace app
