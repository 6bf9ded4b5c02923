// The program icon: a bevelled yellow 7 on a foot, a globe at its lower right
// and a lightning flash coming down onto the globe.

#include "Drawings.h"
#include "Encoders.h"
#include "IconDesign.h"

#include <QLineF>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <vector>

namespace artgen {
namespace {

const QColor yellow(255, 255, 0);
const QColor silver(192, 192, 192);
const QColor olive(128, 128, 0);
const QColor darkRed(128, 0, 0);
const QColor green(0, 128, 0);
const QColor grey(128, 128, 128);
const QColor white(255, 255, 255);
const QColor teal(0, 128, 128);
const QColor navy(0, 0, 128);
const QColor edgeBlack = QColor::fromRgb(nearBlack);

// Outlines run clockwise on the screen (y grows downward), so the inside of
// every edge lies on its right-hand side.
const QPolygonF sevenOutline{{1, 2},  {21, 2},   {21, 8}, {13.5, 24}, {16, 24}, {16, 29}, {4, 29},
                             {4, 24}, {6.5, 24}, {13, 9}, {7, 9},     {7, 11},  {1, 11}};
constexpr qreal bevel = 2.0;

const QPolygonF flashOutline{{25.5, 0}, {32, 0},      {28.5, 6}, {32, 7},
                             {23, 20},  {25.5, 11.5}, {22, 11.5}};

const QRectF globeBox(17, 17, 14, 14);
constexpr qreal rim = 1.0;

// The line through an edge, moved by `by` toward the inside.
QLineF insideLine(QPointF a, QPointF b, qreal by) {
    const QPointF d = b - a;
    const qreal length = std::hypot(d.x(), d.y());
    const QPointF inward(-d.y() / length * by, d.x() / length * by);
    return {a + inward, b + inward};
}

// The outline moved inward by `by` on every edge.
QPolygonF inset(const QPolygonF& outline, qreal by) {
    const qsizetype n = outline.size();
    QPolygonF inner;
    for (qsizetype i = 0; i < n; ++i) {
        const QLineF before = insideLine(outline[(i + n - 1) % n], outline[i], by);
        const QLineF after = insideLine(outline[i], outline[(i + 1) % n], by);
        QPointF corner;
        if (before.intersects(after, &corner) == QLineF::NoIntersection)
            corner = after.p1();
        inner << corner;
    }
    return inner;
}

// Light falls from the upper left: faces turned up or left are lit, faces
// turned down are olive, faces turned right dark red.
QColor faceColour(QPointF a, QPointF b) {
    const QPointF d = b - a;
    const qreal length = std::hypot(d.x(), d.y());
    const qreal outX = d.y() / length;
    const qreal outY = -d.x() / length;
    if (outY < -0.5 || outX < -0.5)
        return silver;
    if (outY > 0.5)
        return olive;
    return darkRed;
}

QPolygonF scaled(const QPolygonF& polygon, qreal unit) {
    QPolygonF out;
    for (const QPointF& p : polygon)
        out << p * unit;
    return out;
}

QRectF scaled(const QRectF& r, qreal unit) {
    return {r.topLeft() * unit, r.size() * unit};
}

void paintSeven(QPainter& p, qreal unit, bool smooth) {
    const QPolygonF outer = scaled(sevenOutline, unit);
    const QPolygonF inner = scaled(inset(sevenOutline, bevel), unit);
    QPainterPath clip;
    clip.addPolygon(outer);
    p.save();
    p.setClipPath(clip);
    const qsizetype n = outer.size();
    for (qsizetype i = 0; i < n; ++i) {
        const qsizetype j = (i + 1) % n;
        const QColor colour = faceColour(sevenOutline[i], sevenOutline[j]);
        // Smooth faces get a hairline of their own colour so no seam shows
        // between neighbours.
        p.setPen(smooth ? QPen(colour, 1.0) : QPen(Qt::NoPen));
        p.setBrush(colour);
        p.drawPolygon(QPolygonF{outer[i], outer[j], inner[j], inner[i]});
    }
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(yellow);
    p.drawPolygon(inner);
}

void paintGlobe(QPainter& p, qreal unit) {
    const QRectF box = scaled(globeBox, unit);
    const QRectF ground = box.adjusted(rim * unit, rim * unit, -rim * unit, -rim * unit);
    p.setPen(Qt::NoPen);
    p.setBrush(navy);
    p.drawEllipse(box);
    p.setBrush(grey);
    p.drawEllipse(ground);

    QPainterPath inside;
    inside.addEllipse(ground);
    p.save();
    p.setClipPath(inside);
    // The shaded side: what a circle moved toward the light leaves uncovered.
    QPainterPath lit;
    lit.addEllipse(
        ground.translated(-2.2 * unit, -2.2 * unit).adjusted(0, 0, 0.6 * unit, 0.6 * unit));
    p.setBrush(teal);
    p.drawPath(inside.subtracted(lit));

    p.setBrush(green);
    p.drawPolygon(scaled(QPolygonF{{18, 21},
                                   {21, 19.5},
                                   {24, 20},
                                   {25, 22.5},
                                   {23, 24},
                                   {23.5, 27},
                                   {21, 28.5},
                                   {19.5, 25.5},
                                   {18, 24}},
                         unit));
    p.drawPolygon(scaled(QPolygonF{{26, 19}, {29, 20}, {30, 23}, {27.5, 23.5}}, unit));
    p.drawPolygon(scaled(QPolygonF{{26.5, 25.5}, {29.5, 25}, {28, 29}, {25.5, 29}}, unit));
    p.restore();

    p.setBrush(white);
    p.drawEllipse(scaled(QRectF(19.5, 19.5, 2.5, 2), unit));
}

void paintFlash(QPainter& p, qreal unit, bool smooth) {
    const QPolygonF flash = scaled(flashOutline, unit);
    p.setBrush(yellow);
    QPen edge(edgeBlack, smooth ? 0.75 * unit : 1.0);
    edge.setJoinStyle(Qt::MiterJoin);
    p.setPen(edge);
    p.drawPolygon(flash);
}

} // namespace

void paintIconDesign(QPainter& painter, qreal unit, bool smooth) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, smooth);
    paintSeven(painter, unit, smooth);
    paintGlobe(painter, unit);
    paintFlash(painter, unit, smooth);
    painter.restore();
}

QImage drawIconSmooth(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    paintIconDesign(p, size / 32.0, true);
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage drawIcon() {
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(keyColour);
    QPainter p(&image);
    paintIconDesign(p, 1.0, false);
    p.end();
    return image;
}

} // namespace artgen
