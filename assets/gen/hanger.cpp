// First draft of the hanger: rod, pointer with its reading edge, hook or weights.

#include "Canvas.h"
#include "Drawings.h"

namespace artgen {

QImage drawHanger(int weights) {
    const int height = weights == 0 ? 151 : 151 + 53 * weights;
    QImage image = keyCanvas(115, height);
    QPainter p(&image);
    p.fillRect(56, 0, 3, 135, QColor(166, 166, 166));
    p.fillRect(0, 28, 115, 1, QColor(194, 1, 1));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 0, 0));
    p.drawPolygon(QPolygon{{57, 20}, {114, 27}, {0, 27}});
    if (weights == 0) {
        p.fillRect(49, 134, 18, 17, QColor(120, 120, 120));
    } else {
        for (int n = 1; n <= weights; ++n) {
            const int top = 154 + 53 * (n - 1);
            p.fillRect(52, top - 11, 11, 11, QColor(150, 150, 150));
            p.fillRect(21, top, 73, 50, QColor(190, 190, 195));
        }
    }
    p.end();
    return image;
}

} // namespace artgen
