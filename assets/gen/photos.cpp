// First drafts of the two photographs of the procedure page.

#include "Canvas.h"
#include "Drawings.h"

namespace artgen {

QImage drawDynamometerPhoto() {
    QImage image = solidCanvas(142, 550, QColor(253, 253, 253));
    QPainter p(&image);
    p.fillRect(11, 43, 120, 450, QColor(240, 232, 200));
    p.end();
    return image;
}

QImage drawGaugePhoto() {
    QImage image = solidCanvas(409, 300, QColor(253, 253, 253));
    QPainter p(&image);
    p.fillRect(220, 120, 110, 90, QColor(160, 160, 165));
    p.end();
    return image;
}

} // namespace artgen
