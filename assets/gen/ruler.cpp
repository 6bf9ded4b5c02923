// The ruler: a light grey brushed-metal strip, 13 cm at 40 px a centimetre,
// ticks along both long edges, the numbers 1-12 and "cm" turned a quarter
// turn clockwise, and a rounded blunt lower end.

#include "Canvas.h"
#include "Drawings.h"
#include "Lettering.h"

#include <QPainterPath>
#include <QTransform>

#include <cstdint>

namespace artgen {
namespace {

constexpr int width = 91;
constexpr int height = 534;
constexpr int lastLine = 520; // 13 cm
constexpr QRgb metal = qRgb(182, 182, 182);
constexpr QRgb paper = qRgb(253, 253, 253);

// A repeatable grain value in -1..1 for each column, so the metal looks brushed
// along its length.
double grain(int x) {
    std::uint32_t h = std::uint32_t(x) * 2654435761u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return double(h % 1000u) / 500.0 - 1.0;
}

int clampByte(double v) {
    return v < 0 ? 0 : v > 255 ? 255 : int(v + 0.5);
}

// The text's outline turned a quarter turn clockwise, its letters' height
// across `columns` and its middle on the row `middleRow`.
QPainterPath turned(const QString& text, const QRect& columns, double middleRow) {
    const QPainterPath upright = textOutline(outlineFont(Family::Serif, true), text);
    const QRectF ink = upright.boundingRect();
    const double scale = columns.width() / ink.height();
    QTransform t;
    t.translate(columns.left() + columns.width(), middleRow - ink.width() * scale / 2.0);
    t.rotate(90);
    t.scale(scale, scale);
    t.translate(-ink.left(), -ink.top());
    return t.map(upright);
}

} // namespace

QImage drawRuler() {
    QImage image = solidCanvas(width, height, QColor(metal));
    // Brushed metal with bevelled long edges.
    for (int x = 0; x < width; ++x) {
        double level = 182.0 + 2.2 * grain(x);
        if (x == 0)
            level = 214;
        else if (x == 1)
            level = 198;
        else if (x == width - 2)
            level = 166;
        else if (x == width - 1)
            level = 146;
        const QRgb c = qRgb(clampByte(level), clampByte(level), clampByte(level + 1.0));
        for (int y = 0; y < height; ++y)
            image.setPixel(x, y, c);
    }

    QPainter p(&image);
    smooth(p);
    // The rounded lower end: below row 521 the sides curve in to the blunt
    // tip, row 533 spanning x 28..61.
    QPainterPath outside;
    outside.addRect(0, 521, width, height - 521);
    QPainterPath end;
    end.moveTo(0, 521);
    end.cubicTo(0, 529, 14, 534, 28, 534);
    end.lineTo(62, 534);
    end.cubicTo(77, 534, 91, 529, 91, 521);
    end.closeSubpath();
    p.fillPath(outside.subtracted(end), QColor(paper));
    p.setPen(QPen(QColor(150, 150, 150), 1.0));
    p.setBrush(Qt::NoBrush);
    QPainterPath rim;
    rim.moveTo(0.5, 521);
    rim.cubicTo(0.5, 529, 14, 533.5, 28, 533.5);
    rim.lineTo(62, 533.5);
    rim.cubicTo(77, 533.5, 90.5, 529, 90.5, 521);
    p.drawPath(rim);

    // Ticks: every millimetre 16 px, every half centimetre 26, every centimetre 35.
    const QColor black(nearBlack);
    for (int row = 0; row <= lastLine; row += 4) {
        const int length = row % 40 == 0 ? 35 : row % 20 == 0 ? 26 : 16;
        p.fillRect(0, row, length, 1, black);
        p.fillRect(width - length, row, length, 1, black);
    }

    for (int cm = 1; cm <= 12; ++cm)
        fillOutline(p, turned(QString::number(cm), QRect(39, 0, 14, 1), cm * 40 + 0.5), black);
    fillOutline(p, turned(QStringLiteral("cm"), QRect(41, 0, 10, 1), 513.5), black);
    p.end();
    return image;
}

} // namespace artgen
