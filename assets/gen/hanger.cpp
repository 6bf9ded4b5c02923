// The hanger: a steel rod with a sleeve and the red pointer, ending in a hook
// (empty) or carrying one, two or three weights, each hooked to the one above.

#include "Canvas.h"
#include "Drawings.h"
#include "Parts.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <algorithm>

namespace artgen {
namespace {

constexpr int width = 115;
constexpr int rodBottom = 134;
constexpr int weightPitch = 53;

// What lies under the pointer on the bench, column by column: the panel, the
// slot's golden frame and the white slot between.
QRgb underPointer(int x) {
    if ((x >= 26 && x <= 27) || (x >= 87 && x <= 88))
        return qRgb(242, 210, 114);
    if (x >= 28 && x <= 86)
        return qRgb(255, 255, 255);
    return qRgb(250, 230, 182);
}

void drawRod(QPainter& p, int bottom) {
    p.fillRect(56, 0, 1, bottom, QColor(217, 217, 217));
    p.fillRect(57, 0, 1, bottom, QColor(166, 166, 166));
    p.fillRect(58, 0, 1, bottom, QColor(142, 142, 142));
}

void drawPointer(QPainter& p) {
    // The wedge: bright red along its middle, darker towards the sloping edges.
    QPainterPath wedge;
    wedge.moveTo(0.0, 28.0);
    wedge.lineTo(0.0, 27.2);
    wedge.lineTo(57.5, 19.6);
    wedge.lineTo(115.0, 27.2);
    wedge.lineTo(115.0, 28.0);
    wedge.closeSubpath();
    QLinearGradient red(0, 20, 0, 28);
    red.setColorAt(0.0, QColor(168, 0, 0));
    red.setColorAt(0.45, QColor(232, 0, 0));
    red.setColorAt(0.75, QColor(255, 0, 0));
    red.setColorAt(1.0, QColor(255, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(red);
    p.drawPath(wedge);
    // A thin dark line along each sloping edge sharpens the wedge's outline.
    p.setPen(QPen(QColor(150, 0, 0), 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(0.0, 27.6), QPointF(57.5, 20.0));
    p.drawLine(QPointF(57.5, 20.0), QPointF(115.0, 27.6));
}

void drawSleeve(QPainter& p) {
    QLinearGradient g(53, 0, 62, 0);
    g.setColorAt(0.0, QColor(236, 236, 236));
    g.setColorAt(0.3, QColor(204, 204, 204));
    g.setColorAt(0.7, QColor(150, 150, 150));
    g.setColorAt(1.0, QColor(104, 104, 104));
    p.setPen(Qt::NoPen);
    p.fillRect(QRect(53, 14, 9, 14), QBrush(g));
    p.fillRect(QRect(53, 14, 9, 1), QColor(246, 246, 246, 160));
    p.fillRect(QRect(53, 27, 9, 1), QColor(80, 80, 80, 120));
}

// A steel wire along a path: a dark body, a lighter core and a highlight on
// its upper left, so that it looks round like the rod.
void drawWire(QPainter& p, const QPainterPath& path) {
    drawShadedStroke(p, path,
                     {{QColor(126, 126, 126), 3.2, {0, 0}},
                      {QColor(164, 164, 164), 2.0, {-0.3, -0.3}},
                      {QColor(220, 220, 220), 0.9, {-0.7, -0.6}}});
}

// The hook the empty hanger ends in: out to the right, down, and up again on the left.
void drawHook(QPainter& p) {
    QPainterPath hook;
    hook.moveTo(57.5, 132.0);
    hook.cubicTo(57.5, 137.0, 65.0, 136.5, 65.0, 142.0);
    hook.cubicTo(65.0, 146.8, 61.2, 149.2, 57.5, 149.2);
    hook.cubicTo(53.5, 149.2, 50.6, 146.5, 50.6, 142.5);
    hook.lineTo(50.6, 141.0);
    drawWire(p, hook);
}

// The rod's end in the loaded pictures: a small hook whose bend carries the
// first weight's ring.
void drawRingHook(QPainter& p) {
    QPainterPath hook;
    hook.moveTo(57.5, 132.0);
    hook.lineTo(57.5, 141.0);
    hook.cubicTo(57.5, 146.0, 62.2, 146.0, 62.2, 141.5);
    hook.lineTo(62.2, 140.0);
    drawWire(p, hook);
}

// A premultiplied pixel laid over an opaque colour.
QRgb over(QRgb top, QRgb under) {
    const int a = qAlpha(top);
    auto mix = [a](int c, int u) { return std::clamp(c + (u * (255 - a) + 127) / 255, 0, 255); };
    return qRgb(mix(qRed(top), qRed(under)), mix(qGreen(top), qGreen(under)),
                mix(qBlue(top), qBlue(under)));
}

} // namespace

QImage drawHanger(int weights) {
    const int height = weights == 0 ? 151 : 151 + weightPitch * weights;

    // Rod, hook and weights, hard-edged: they pass over the panel, the slot
    // and the page as the hanger moves.
    QImage body = layerCanvas(width, height);
    {
        QPainter p(&body);
        smooth(p);
        const QImage weight = weightLayer();
        for (int n = weights; n >= 1; --n) // the upper weight covers the ring below it
            p.drawImage(14, 143 + weightPitch * (n - 1), weight);
        if (weights == 0)
            drawHook(p);
        else
            drawRingHook(p);
    }
    {
        QPainter p(&body);
        drawRod(p, rodBottom);
    }
    QImage out = flattenHard(body);

    // The pointer always stays over the same columns of the bench, so its
    // sloping edges are blended against what lies beneath them there.
    QImage pointer = layerCanvas(width, 29);
    {
        QPainter p(&pointer);
        smooth(p);
        drawPointer(p);
    }
    for (int y = 0; y < pointer.height(); ++y) {
        for (int x = 0; x < width; ++x) {
            const QRgb r = pointer.pixel(x, y);
            if (qAlpha(r) == 0)
                continue;
            const QRgb below = out.pixel(x, y) | 0xff000000u;
            out.setPixel(x, y, over(r, below == keyColour ? underPointer(x) : below));
        }
    }

    // The sleeve over the pointer's apex, then the reading edge: one exact
    // colour from side to side, under the sleeve too.
    {
        QPainter p(&out);
        drawSleeve(p);
    }
    for (int x = 0; x < width; ++x)
        out.setPixel(x, 28, qRgb(194, 1, 1));
    return out;
}

} // namespace artgen
