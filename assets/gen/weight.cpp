// The 1 N weight: a short polished steel cylinder seen slightly from above,
// with a ring on top and "1Н" on its front.

#include "Canvas.h"
#include "Drawings.h"
#include "Lettering.h"
#include "Parts.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace artgen {
namespace {

constexpr double left = 7.0, right = 80.0;  // body columns 7..79
constexpr double top = 11.0, bottom = 61.0; // body rows 11..60
constexpr double lid = 6.5;                 // half height of the top and bottom ellipses

// Polished steel across the cylinder: dark at the sides, a bright band near
// the left edge, a soft second reflection on the right, and between them the
// darker metal of the front, on which the white lettering stands out.
QLinearGradient sideShade() {
    QLinearGradient g(left, 0, right, 0);
    g.setColorAt(0.00, QColor(90, 94, 100));
    g.setColorAt(0.05, QColor(146, 150, 156));
    g.setColorAt(0.08, QColor(226, 229, 233));
    g.setColorAt(0.12, QColor(244, 245, 247));
    g.setColorAt(0.18, QColor(176, 180, 186));
    g.setColorAt(0.26, QColor(124, 128, 135));
    g.setColorAt(0.70, QColor(116, 120, 127));
    g.setColorAt(0.81, QColor(166, 170, 176));
    g.setColorAt(0.91, QColor(136, 140, 146));
    g.setColorAt(1.00, QColor(84, 88, 94));
    return g;
}

} // namespace

QImage weightLayer() {
    QImage image = layerCanvas(86, 61);
    QPainter p(&image);
    smooth(p);
    p.setPen(Qt::NoPen);
    const double cx = (left + right) / 2.0;

    // The side wall with its rounded lower edge.
    QPainterPath side;
    side.moveTo(left, top + lid);
    side.lineTo(left, bottom - lid);
    side.arcTo(QRectF(left, bottom - 2 * lid, right - left, 2 * lid), 180, 180);
    side.lineTo(right, top + lid);
    side.closeSubpath();
    p.setBrush(sideShade());
    p.drawPath(side);

    // A darker band along the lower edge, where the wall turns under.
    QPainterPath foot;
    foot.moveTo(left, bottom - lid - 2.0);
    foot.arcTo(QRectF(left, bottom - 2 * lid - 2.0, right - left, 2 * lid), 180, 180);
    foot.lineTo(right, bottom - lid);
    foot.arcTo(QRectF(left, bottom - 2 * lid, right - left, 2 * lid), 0, -180);
    foot.closeSubpath();
    p.setBrush(QColor(70, 74, 80, 110));
    p.drawPath(foot);

    // The top face: lit from the back, with a bright rim at its front edge.
    const QRectF lidRect(left, top, right - left, 2 * lid);
    QLinearGradient face(0, top, 0, top + 2 * lid);
    face.setColorAt(0.0, QColor(236, 238, 241));
    face.setColorAt(1.0, QColor(184, 188, 194));
    p.setBrush(face);
    p.drawEllipse(lidRect);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(240, 242, 245), 1.0));
    p.drawArc(lidRect.adjusted(0.5, 0.5, -0.5, -0.5), 200 * 16, 140 * 16);
    p.setPen(QPen(QColor(120, 124, 130), 1.0));
    p.drawArc(lidRect.adjusted(0.5, 0.5, -0.5, -0.5), 20 * 16, 140 * 16);

    // The stud in the middle of the top face and the ring on it.
    p.setPen(Qt::NoPen);
    QLinearGradient stud(cx - 3, 0, cx + 3, 0);
    stud.setColorAt(0.0, QColor(200, 203, 208));
    stud.setColorAt(1.0, QColor(110, 114, 120));
    p.setBrush(stud);
    p.drawRect(QRectF(cx - 2.5, 8.0, 5.0, top + lid - 8.0));
    p.setBrush(QColor(150, 154, 160));
    p.drawEllipse(QRectF(cx - 4.0, top + lid - 2.0, 8.0, 3.0));
    QLinearGradient wire(37, 0, 50, 0);
    wire.setColorAt(0.0, QColor(222, 225, 229));
    wire.setColorAt(0.5, QColor(168, 172, 178));
    wire.setColorAt(1.0, QColor(104, 108, 114));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(wire), 2.4));
    p.drawEllipse(QRectF(37.0 + 1.2, 0.0 + 1.2, 13.0 - 2.4, 11.0 - 2.4));

    // "1Н" in white on the darker front: a dark lower-right edge under the letters.
    const QPainterPath text =
        fitHeight(textOutline(outlineFont(Family::Sans, true), QString::fromUtf8("1Н")),
                  QRect(int(left), 0, int(right - left), 1), 28, 16);
    p.setPen(Qt::NoPen);
    fillOutline(p, text.translated(0.8, 0.8), QColor(52, 55, 60));
    fillOutline(p, text, QColor(255, 255, 255));

    p.end();
    return image;
}

QImage drawWeight() {
    return flattenOverWhite(weightLayer());
}

} // namespace artgen
