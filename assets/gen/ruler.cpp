// First draft of the ruler: ticks every 4 px, longer every 20 and 40 px.

#include "Canvas.h"
#include "Drawings.h"

namespace artgen {

QImage drawRuler() {
    QImage image = solidCanvas(91, 534, QColor(182, 182, 182));
    QPainter p(&image);
    for (int row = 0; row <= 520; row += 4) {
        const int length = row % 40 == 0 ? 35 : row % 20 == 0 ? 26 : 16;
        p.fillRect(0, row, length, 1, QColor(nearBlack));
        p.fillRect(91 - length, row, length, 1, QColor(nearBlack));
    }
    p.end();
    return image;
}

} // namespace artgen
