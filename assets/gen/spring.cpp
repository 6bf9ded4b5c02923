// First draft of the coil spring.

#include "Canvas.h"
#include "Drawings.h"

namespace artgen {

QImage drawSpring() {
    QImage image = solidCanvas(37, 197, QColor(254, 254, 253));
    QPainter p(&image);
    p.setPen(QPen(QColor(42, 46, 50), 2));
    for (int i = 0; i < 18; ++i) {
        const int y = 5 + int(i * 10.7);
        p.drawLine(3, y, 33, y + 5);
    }
    p.end();
    return image;
}

} // namespace artgen
