// First draft of the 1 N weight.

#include "Canvas.h"
#include "Drawings.h"

namespace artgen {

QImage drawWeight() {
    QImage image = keyCanvas(86, 61);
    QPainter p(&image);
    p.fillRect(37, 0, 13, 11, QColor(150, 150, 150));
    p.fillRect(7, 11, 73, 50, QColor(190, 190, 195));
    p.setPen(Qt::white);
    p.drawText(QRect(7, 11, 73, 50), Qt::AlignCenter, QString::fromUtf8("1Н"));
    p.end();
    return image;
}

} // namespace artgen
