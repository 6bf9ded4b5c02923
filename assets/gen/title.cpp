// First draft of the title page's illustration.

#include "Canvas.h"
#include "Drawings.h"

namespace artgen {

QImage drawTitleIllustration() {
    QImage image = solidCanvas(276, 176, QColor(171, 221, 244));
    QPainter p(&image);
    p.fillRect(1, 1, 75, 174, Qt::white);
    p.fillRect(80, 42, 194, 133, Qt::white);
    p.end();
    return image;
}

} // namespace artgen
