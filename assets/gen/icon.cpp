// The program icon: a bevelled yellow 7 on a foot, a globe at its lower right
// and a lightning flash coming down onto the globe.

#include "Canvas.h"
#include "Drawings.h"

#include <QPainterPath>

namespace artgen {

QImage drawIcon() {
    QImage image = keyCanvas(32, 32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);

    // The figure 7: top bar and slanted stem, with a foot.
    const QPolygon seven{{3, 3}, {20, 3}, {20, 8}, {13, 24}, {15, 24}, {15, 27}, {5, 27},
                         {5, 24}, {8, 24}, {14, 8}, {3, 8}};
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(128, 128, 0)); // olive shade, offset down and right
    p.drawPolygon(seven.translated(1, 1));
    p.setBrush(QColor(255, 255, 0));
    p.drawPolygon(seven);
    p.setPen(QColor(192, 192, 192)); // lit upper and left faces
    p.drawLine(3, 3, 20, 3);
    p.drawLine(3, 3, 3, 8);
    p.setPen(QColor(128, 0, 0)); // shaded lower faces
    p.drawLine(5, 27, 15, 27);

    // The globe.
    p.setPen(QColor(0, 0, 128));
    p.setBrush(QColor(128, 128, 128));
    p.drawEllipse(QRect(17, 17, 13, 13));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 128, 0));
    p.drawPolygon(QPolygon{{19, 21}, {23, 19}, {25, 22}, {22, 25}, {20, 24}});
    p.drawPolygon(QPolygon{{25, 25}, {28, 24}, {27, 28}});
    p.setBrush(QColor(0, 128, 128));
    p.drawPolygon(QPolygon{{28, 20}, {29, 24}, {26, 29}, {23, 29}});
    p.setPen(QColor(255, 255, 255));
    p.drawPoint(20, 20);
    p.drawPoint(21, 20);

    // The lightning flash from the upper right corner down onto the globe.
    const QPolygon flash{{31, 0}, {25, 8}, {28, 8}, {22, 17}, {24, 17}, {20, 22}, {31, 11},
                         {28, 11}, {31, 5}};
    p.setPen(nearBlack);
    p.setBrush(QColor(255, 255, 0));
    p.drawPolygon(flash);
    p.end();
    return image;
}

} // namespace artgen
