// First draft of the dynamometer body: beige panel, golden border, slot, marks.

#include "Canvas.h"
#include "Drawings.h"

namespace artgen {

QImage drawDynamometer() {
    QImage image = solidCanvas(154, 476, QColor(242, 210, 114));
    QPainter p(&image);
    p.fillRect(2, 2, 150, 472, QColor(250, 230, 182));
    p.fillRect(47, 34, 63, 409, QColor(242, 210, 114));
    p.fillRect(49, 36, 59, 405, QColor(0, 0, 0));
    for (int row : {184, 264, 344, 424}) {
        p.fillRect(2, row, 45, 1, QColor(nearBlack));
        p.fillRect(110, row, 42, 1, QColor(nearBlack));
    }
    p.end();
    return image;
}

} // namespace artgen
