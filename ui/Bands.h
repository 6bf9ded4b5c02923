#pragma once

#include <QRect>

#include <algorithm>

namespace ui {

// Qt's raster engine hands a drawing that spans more than about 96 rows to
// its worker threads in parts and waits for them. For the small areas of a
// repaint (a picture moved by one pixel) the hand-over and the wait cost
// more than the drawing itself, and on a busy machine much more. Drawing in
// bands of at most 64 rows keeps every part on the GUI thread; the pixels
// are the same.
template <class Draw> void drawInBands(const QRect& area, Draw&& draw) {
    constexpr int band = 64;
    for (int y = area.top(); y <= area.bottom(); y += band)
        draw(QRect(area.left(), y, area.width(), std::min(band, area.bottom() + 1 - y)));
}

} // namespace ui
