// The force-extension graph: axes with arrowheads, a blue grid of 29-px
// squares (1 cm across, 1 N up), the three measured points and the straight
// line through them, with the axes' numbers and names.

#include "Canvas.h"
#include "Drawings.h"
#include "Lettering.h"

#include <QPainterPath>

namespace artgen {
namespace {

constexpr int gridColumns[] = {58, 87, 116, 145, 174, 203, 232, 261, 289};
constexpr int gridRows[] = {149, 120, 91, 62, 33};
constexpr QPoint points[] = {{87, 149}, {145, 120}, {203, 91}};

QPointF centreOf(QPoint pixel) {
    return QPointF(pixel) + QPointF(0.5, 0.5);
}

} // namespace

QImage drawGraph() {
    QImage layer = layerCanvas(340, 210);
    QPainter p(&layer);

    const QColor blue(104, 148, 226);
    for (int x : gridColumns)
        p.fillRect(x, 33, 1, 178 - 33, blue);
    for (int y : gridRows)
        p.fillRect(31, y, 289 - 31 + 1, 1, blue);

    const QColor black(nearBlack);
    smooth(p);
    // Axes, 2 px, and their arrowheads.
    p.fillRect(29, 22, 2, 179 - 22 + 1, black);
    p.fillRect(29, 178, 292 - 29 + 1, 2, black);
    p.setPen(Qt::NoPen);
    p.setBrush(black);
    // Each arrowhead ends in a tip as broad as the axis: row 12 up, column 302 across.
    p.drawPolygon(QPolygonF{{29.0, 12.0}, {31.0, 12.0}, {35.2, 25.5}, {30.0, 22.5}, {24.8, 25.5}});
    p.drawPolygon(
        QPolygonF{{303.0, 178.0}, {303.0, 180.0}, {289.5, 184.2}, {292.5, 179.0}, {289.5, 173.8}});

    // The line through the measured points: from the origin, 1 N for every 2 cm.
    const QPointF a = centreOf(points[0]);
    const QPointF b = centreOf(points[2]);
    const double slope = (b.y() - a.y()) / (b.x() - a.x());
    const auto onLine = [&](double x) { return QPointF(x, a.y() + slope * (x - a.x())); };
    p.setPen(QPen(QColor(157, 2, 6), 2.0, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(onLine(30.5), onLine(240.0));
    p.setPen(Qt::NoPen);
    p.setBrush(black);
    for (QPoint pt : points)
        p.drawEllipse(centreOf(pt), 3.3, 3.3);

    // Numbers and names.
    const QFont serif = outlineFont(Family::Serif, false);
    const QFont italic = outlineFont(Family::Serif, false, true);
    for (int n = 1; n <= 3; ++n) {
        const int row = gridRows[n - 1];
        fillOutline(
            p, fitHeight(textOutline(serif, QString::number(n)), QRect(12, 0, 11, 1), row - 6, 14),
            black);
    }
    const int under[] = {30, 87, 145, 203, 261};
    for (int i = 0; i < 5; ++i) {
        const QRect column(under[i] - 5, 0, 11, 1);
        fillOutline(p, fitHeight(textOutline(serif, QString::number(2 * i)), column, 185, 14),
                    black);
    }
    fillOutline(
        p, fitWidth(textOutline(italic, QString::fromUtf8("Δl, см")), QRect(273, 0, 62, 1), 203),
        black);
    fillOutline(p,
                fitToBoxOnBaseline(textOutline(serif, QString::fromUtf8("F упр, Н")),
                                   QRect(42, 5, 90, 23), 22),
                black);
    p.end();
    return flattenOverWhite(layer);
}

} // namespace artgen
