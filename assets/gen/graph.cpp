// First draft of the force-extension graph.

#include "Canvas.h"
#include "Drawings.h"

namespace artgen {

QImage drawGraph() {
    QImage image = keyCanvas(340, 210);
    QPainter p(&image);
    p.fillRect(29, 12, 2, 168, QColor(nearBlack));
    p.fillRect(29, 178, 274, 2, QColor(nearBlack));
    p.setPen(QPen(QColor(157, 2, 6), 2));
    p.drawLine(30, 178, 239, 73);
    p.end();
    return image;
}

} // namespace artgen
