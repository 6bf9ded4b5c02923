// The navigation marker: a bevelled grey arrowhead pointing left.

#include "Canvas.h"
#include "Drawings.h"

#include <cmath>

namespace artgen {

QImage drawMarker() {
    constexpr int width = 9;
    constexpr int height = 25;
    constexpr int middle = 12;
    QImage image = keyCanvas(width, height);
    const QRgb base = qRgb(118, 117, 117);
    const QRgb inside = qRgb(215, 218, 219);
    const QRgb rim = qRgb(246, 246, 246);
    for (int y = 0; y < height; ++y) {
        // The slanted edge runs from the tip (0, 12) to the base corners (8, 0) and (8, 24).
        const double edge = 8.0 * std::abs(y - middle) / double(middle);
        for (int x = 0; x < width; ++x) {
            const double d = x - edge;
            QRgb c = keyColour;
            if (x == width - 1)
                c = base;
            else if (d >= 1.0)
                c = inside;
            else if (d >= 0.0) {
                // Mid greys along the edge: darker on the lower edge, lighter on the upper one.
                const int level = y <= middle ? 181 - (middle - y) * 2 : 125 + (24 - y) * 2;
                c = qRgb(level, level, level);
            } else if (d >= -1.0)
                c = rim;
            image.setPixel(x, y, c);
        }
    }
    return image;
}

} // namespace artgen
