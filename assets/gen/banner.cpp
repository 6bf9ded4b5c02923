// First draft of the title banner.

#include "Canvas.h"
#include "Drawings.h"

namespace artgen {

QImage drawBanner() {
    QImage image = keyCanvas(411, 99);
    QPainter p(&image);
    p.setPen(QColor(78, 124, 182));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(20);
    font.setBold(true);
    p.setFont(font);
    p.drawText(6, 22, QString::fromUtf8("Исследование зависимости"));
    p.drawText(6, 52, QString::fromUtf8("силы упругости"));
    p.drawText(6, 82, QString::fromUtf8("от удлинения пружины"));
    p.end();
    return image;
}

} // namespace artgen
