// The title page's illustration: on a sky-blue ground, a white panel with a
// load hanging from a spring beside a wooden ruler, the two forces on the
// load drawn as red arrows; and a white panel with the graph of the spring's
// extension against the load's weight.

#include "Canvas.h"
#include "Drawings.h"
#include "Lettering.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace artgen {
namespace {

const QColor outline(58, 62, 70);
const QColor ink(nearBlack);
const QColor darkRed(150, 12, 12);
const QColor arrowRed(232, 16, 16);

// Text set from outlines: `height` px from the top of the tallest letter to
// the baseline, starting at x, with its baseline on the lower edge of `baselineRow`.
void letter(QPainter& p, const QString& text, Family family, bool italic, double size, double x,
            double baseline, const QColor& colour) {
    QFont font = outlineFont(family, false, italic);
    QPainterPath path = textOutline(font, text);
    QTransform t;
    t.translate(x, baseline);
    t.scale(size / 200.0, size / 200.0);
    fillOutline(p, t.map(path), colour);
}

// A little vector arrow over a letter.
void vectorMark(QPainter& p, double x0, double x1, double y, const QColor& colour) {
    p.setPen(QPen(colour, 0.9));
    p.drawLine(QPointF(x0, y), QPointF(x1, y));
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF{{x1 + 1.2, y}, {x1 - 1.6, y - 1.5}, {x1 - 1.6, y + 1.5}});
}

// A subscript small enough to sit after its letter and still readable at
// 1:1: upright, of a sturdy weight, its x-height exactly five pixel rows
// standing on the lower edge of `baselineRow`.
void subscript(QPainter& p, const QString& text, double x, int baselineRow, const QColor& colour) {
    const QFont font = outlineFont(Family::Sans, true);
    const double xHeight = -textOutline(font, QStringLiteral("x")).boundingRect().top();
    const double scale = 5.0 / xHeight;
    QTransform t;
    t.translate(x, baselineRow + 1.0);
    t.scale(scale, scale);
    fillOutline(p, t.map(textOutline(font, text)), colour);
}

void arrow(QPainter& p, QPointF from, QPointF to) {
    const double len = std::hypot(to.x() - from.x(), to.y() - from.y());
    const QPointF dir = (to - from) / len;
    const QPointF side(-dir.y(), dir.x());
    const QPointF base = to - dir * 7.0;
    p.setPen(QPen(arrowRed, 3.0, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(from, base + dir * 0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(arrowRed);
    p.drawPolygon(QPolygonF{to, base + side * 3.5, base - side * 3.5});
}

void drawRuler(QPainter& p) {
    const QRectF body(2.0, 51.0, 22.0, 123.0);
    QLinearGradient wood(body.left(), 0, body.right(), 0);
    wood.setColorAt(0.0, QColor(238, 170, 92));
    wood.setColorAt(0.5, QColor(222, 146, 66));
    wood.setColorAt(1.0, QColor(196, 120, 48));
    p.setPen(QPen(QColor(150, 86, 30), 1.0));
    p.setBrush(wood);
    p.drawRect(body.adjusted(0.5, 0.5, -0.5, -0.5));
    // A faint grain along the wood.
    p.setPen(QPen(QColor(190, 118, 50, 90), 0.7));
    for (double x : {7.3, 12.6, 18.1})
        p.drawLine(QPointF(x, 53), QPointF(x + 0.8, 172));

    constexpr double zero = 66.5;
    constexpr double cm = 29.0 / 5.0;
    p.setPen(QPen(QColor(60, 32, 10), 0.8));
    for (int mm = 0; zero + mm * cm / 2.0 < 173.0; ++mm) {
        const double y = zero + mm * cm / 2.0;
        const double length = mm % 10 == 0 ? 8.0 : mm % 2 == 0 ? 5.0 : 3.0;
        p.drawLine(QPointF(23.5 - length, y), QPointF(23.5, y));
    }
    const QColor brown(60, 32, 10);
    letter(p, QString::fromUtf8("см"), Family::Sans, false, 9.0, 4.5, 61.0, brown);
    letter(p, QStringLiteral("0"), Family::Sans, false, 9.0, 5.0, zero + 3.3, brown);
    letter(p, QStringLiteral("5"), Family::Sans, false, 9.0, 5.0, zero + 29.0 + 3.3, brown);
    letter(p, QStringLiteral("10"), Family::Sans, false, 9.0, 3.5, zero + 58.0 + 3.3, brown);
    letter(p, QStringLiteral("15"), Family::Sans, false, 9.0, 3.5, zero + 87.0 + 3.3, brown);
}

// The spring hangs a little left of the panel's middle, so that the forces'
// arrows and their names stand beside its coils, on one line to the right.
constexpr double springX = 33.0; // the coil's axis
constexpr double forceX = 44.5;  // the forces' line
constexpr double loadTop = 76.0;

void drawSpringAndLoad(QPainter& p) {
    const QColor steel(70, 74, 80);
    // The support with its hatching, the hook under it and the spring's eye on the hook.
    p.setPen(QPen(steel, 1.6, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(21.0, 6.5), QPointF(45.0, 6.5));
    p.setPen(QPen(steel, 0.8));
    for (double x = 22.0; x < 45.0; x += 3.0)
        p.drawLine(QPointF(x, 5.5), QPointF(x + 3.0, 2.5));
    p.setPen(QPen(QColor(64, 66, 72), 1.8, Qt::SolidLine, Qt::RoundCap));
    QPainterPath hook;
    hook.moveTo(springX, 7.0);
    hook.lineTo(springX, 14.0);
    hook.cubicTo(springX, 19.5, springX + 5.5, 19.5, springX + 5.5, 15.0);
    p.drawPath(hook);
    p.setPen(QPen(steel, 1.4));
    p.drawEllipse(QPointF(springX + 2.5, 19.5), 2.6, 2.6);
    p.drawLine(QPointF(springX + 2.5, 22.1), QPointF(springX, 30.0));

    // The coil, y 30 to 70: nine turns, backs thinner and lighter.
    constexpr int turns = 9;
    constexpr double top = 31.0, bottom = 69.0, r = 5.5, cx = springX;
    const auto at = [&](double t) {
        const double a = 2.0 * std::numbers::pi * t;
        return QPointF(cx + r * std::sin(a), top + (bottom - top) * t / turns + 1.3 * std::cos(a));
    };
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < turns; ++i) {
            QPainterPath half;
            const double start = i + (pass == 0 ? 0.25 : -0.25);
            half.moveTo(at(start));
            for (int s = 1; s <= 16; ++s)
                half.lineTo(at(start + 0.5 * s / 16));
            p.setPen(pass == 0 ? QPen(QColor(120, 124, 130), 1.1) : QPen(steel, 1.6));
            p.drawPath(half);
        }
    }
    // The link from the last turn down to the load's eye.
    p.setPen(QPen(steel, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(at(turns - 0.25), QPointF(cx, loadTop + 0.5));

    // The load.
    const QRectF load(24.0, loadTop, 24.0, 16.0);
    QLinearGradient metal(load.left(), 0, load.right(), 0);
    metal.setColorAt(0.0, QColor(70, 72, 78));
    metal.setColorAt(0.35, QColor(118, 122, 128));
    metal.setColorAt(1.0, QColor(52, 54, 60));
    p.setPen(QPen(QColor(40, 42, 46), 1.0));
    p.setBrush(metal);
    p.drawRect(load.adjusted(0.5, 0.5, -0.5, -0.5));

    // The forces on it, from its middle up beside the spring and down.
    arrow(p, QPointF(forceX, 84.0), QPointF(forceX, 56.0));
    arrow(p, QPointF(forceX, 84.0), QPointF(forceX, 104.0));

    letter(p, QStringLiteral("k"), Family::Serif, true, 13.0, 42.5, 47.0, ink);
    letter(p, QStringLiteral("m"), Family::Serif, true, 13.0, 51.0, 88.0, ink);
    letter(p, QStringLiteral("F"), Family::Serif, true, 13.0, 48.5, 67.0, darkRed);
    vectorMark(p, 49.5, 56.5, 56.5, darkRed);
    subscript(p, QString::fromUtf8("упр"), 56.5, 69, darkRed);
    letter(p, QStringLiteral("m"), Family::Serif, true, 13.0, 50.0, 106.0, darkRed);
    letter(p, QStringLiteral("g"), Family::Serif, true, 13.0, 62.0, 106.0, darkRed);
    vectorMark(p, 62.5, 68.5, 96.0, darkRed);
}

void drawGraph(QPainter& p) {
    constexpr double ox = 100.5, oy = 161.5; // the origin, on pixel centres
    constexpr double ux = 13.8, uy = 10.1;   // one unit across and up
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(212, 214, 218), 1.0));
    for (int k = 1; k <= 10; ++k) {
        const double x = std::round(ox + k * ux - 0.5) + 0.5;
        const double y = std::round(oy - k * uy - 0.5) + 0.5;
        p.drawLine(QPointF(x, oy), QPointF(x, oy - 10 * uy));
        p.drawLine(QPointF(ox, y), QPointF(ox + 10 * ux, y));
    }
    // Axes with arrows.
    p.setPen(QPen(QColor(40, 42, 48), 1.0));
    p.drawLine(QPointF(ox, oy), QPointF(ox, 49.0));
    p.drawLine(QPointF(ox, oy), QPointF(258.0, oy));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 42, 48));
    p.drawPolygon(QPolygonF{{ox, 45.0}, {ox + 3.0, 53.0}, {ox - 3.0, 53.0}});
    p.drawPolygon(QPolygonF{{262.0, oy}, {254.0, oy - 3.0}, {254.0, oy + 3.0}});

    const QColor numbers(30, 32, 38);
    for (int k = 0; k <= 10; k += 2) {
        const QString n = QString::number(k);
        const double w = n.size() == 1 ? 5.0 : 10.0;
        letter(p, n, Family::Sans, false, 9.0, ox - 4.0 - w, oy - k * uy + 3.3, numbers);
        if (k > 0)
            letter(p, n, Family::Sans, false, 9.0, ox + k * ux - w / 2.0, oy + 10.5, numbers);
    }
    letter(p, QString::fromUtf8("x, см"), Family::Sans, false, 10.0, 106.0, 54.0, numbers);
    letter(p, QString::fromUtf8("mg, Н"), Family::Sans, false, 10.0, 240.0, 155.0, numbers);

    // The line from the origin to (10, 5) with a point at (5, 2.5).
    const QColor blue(22, 40, 132);
    p.setPen(QPen(blue, 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(ox, oy), QPointF(ox + 10 * ux, oy - 5 * uy));
    p.setPen(Qt::NoPen);
    p.setBrush(blue);
    p.drawEllipse(QPointF(ox + 5 * ux, oy - 2.5 * uy), 2.6, 2.6);
}

} // namespace

QImage drawTitleIllustration() {
    QImage image = solidCanvas(276, 176, QColor(171, 221, 244));
    QPainter p(&image);
    smooth(p);
    p.setPen(QPen(outline, 1.0));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 1.5, 74.0, 173.0));
    p.drawRect(QRectF(80.5, 42.5, 193.0, 132.0));
    drawRuler(p);
    drawSpringAndLoad(p);
    drawGraph(p);
    p.end();
    return image;
}

} // namespace artgen
