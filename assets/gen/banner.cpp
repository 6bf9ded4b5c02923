// The title banner: three lines of heavy steel-blue lettering, lighter at the
// letters' upper edges and darker at their lower ones, each letter casting a
// soft grey shadow down to the right, all of it wrapped in a white halo.

#include "Canvas.h"
#include "Drawings.h"
#include "Lettering.h"

#include <QFontMetricsF>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace artgen {
namespace {

constexpr int width = 411;
constexpr int height = 99;
constexpr int textLeft = 6;
constexpr int xHeight = 15;    // the lower-case letters' rows
constexpr int capitalRise = 4; // the capital stands this much higher

struct Line {
    const char* text;
    int top;      // first row of the lower-case letters
    int lastBlue; // last column of the lettering
};

constexpr std::array<Line, 3> lines{{
    {"Исследование зависимости", 8, 403},
    {"силы упругости", 38, 225},
    {"от удлинения пружины", 68, 343},
}};

// A line's outline, the lower-case letters filling exactly rows top ..
// top + 14 and the ink filling exactly the columns textLeft .. lastBlue. An
// initial capital is set a little shorter than the face draws it.
QPainterPath lineOutline(const Line& line) {
    const QFont font = outlineFont(Family::Sans, true);
    const QString text = QString::fromUtf8(line.text);
    const double xh = textOutline(font, QStringLiteral("н")).boundingRect().height();
    const double sy = xHeight / xh;

    QPainterPath path;
    QString rest = text;
    if (text.at(0).isUpper()) {
        QPainterPath capital = textOutline(font, text.left(1));
        const QRectF ink = capital.boundingRect();
        const double wanted = (xHeight + capitalRise) / sy; // in outline units
        QTransform squeeze;
        squeeze.scale(1.0, wanted / -ink.top());
        path.addPath(squeeze.map(capital));
        QPainterPath tail;
        tail.addText(QPointF(QFontMetricsF(font).horizontalAdvance(text.left(1)), 0), font,
                     text.mid(1));
        path.addPath(tail);
        rest.clear();
    } else {
        path = textOutline(font, text);
    }
    const QRectF ink = path.boundingRect();
    const double sx = (line.lastBlue + 1 - textLeft) / ink.width();
    QTransform t;
    t.translate(textLeft, line.top + xHeight);
    t.scale(sx, sy);
    t.translate(-ink.left(), 0);
    return t.map(path);
}

// Coverage 0..1 of a filled outline, per pixel.
std::vector<double> coverage(const QPainterPath& path) {
    QImage mask(width, height, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    QPainter p(&mask);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillPath(path, Qt::white);
    p.end();
    std::vector<double> out(width * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            out[y * width + x] = qAlpha(mask.pixel(x, y)) / 255.0;
    return out;
}

// A box blur of the given radius, across and then down.
std::vector<double> blurred(const std::vector<double>& in, int radius) {
    std::vector<double> across(in.size()), out(in.size());
    const double n = 2 * radius + 1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            double s = 0;
            for (int d = -radius; d <= radius; ++d) {
                const int xx = std::clamp(x + d, 0, width - 1);
                s += in[y * width + xx];
            }
            across[y * width + x] = s / n;
        }
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            double s = 0;
            for (int d = -radius; d <= radius; ++d) {
                const int yy = std::clamp(y + d, 0, height - 1);
                s += across[yy * width + x];
            }
            out[y * width + x] = s / n;
        }
    return out;
}

int mix(int a, int b, double t) {
    return int(std::lround(a + (b - a) * std::clamp(t, 0.0, 1.0)));
}

QRgb mix(QRgb a, QRgb b, double t) {
    return qRgb(mix(qRed(a), qRed(b), t), mix(qGreen(a), qGreen(b), t), mix(qBlue(a), qBlue(b), t));
}

} // namespace

QImage drawBanner() {
    QPainterPath letters;
    for (const Line& line : lines)
        letters.addPath(lineOutline(line));
    const std::vector<double> ink = coverage(letters);
    const std::vector<double> shadow =
        blurred(blurred(coverage(letters.translated(2.4, 2.6)), 1), 1);

    // The halo: everything within 3 px of a letter or of its shadow.
    std::vector<bool> solid(ink.size());
    for (size_t i = 0; i < ink.size(); ++i)
        solid[i] = ink[i] > 0.2 || shadow[i] > 0.4;
    constexpr int haloRadius = 3;
    std::vector<bool> halo(ink.size(), false);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            bool near = false;
            for (int dy = -haloRadius; dy <= haloRadius && !near; ++dy)
                for (int dx = -haloRadius; dx <= haloRadius && !near; ++dx) {
                    const int xx = x + dx, yy = y + dy;
                    if (dx * dx + dy * dy > haloRadius * haloRadius + 1 || xx < 0 || yy < 0 ||
                        xx >= width || yy >= height)
                        continue;
                    near = solid[yy * width + xx];
                }
            halo[y * width + x] = near;
        }

    const QRgb light = qRgb(128, 170, 220);
    const QRgb steel = qRgb(78, 124, 182);
    const QRgb deep = qRgb(40, 76, 128);
    const QRgb grey = qRgb(128, 130, 134);
    QImage image = keyCanvas(width, height);
    for (int y = 0; y < height; ++y) {
        // Where this row lies on its line, 0 at the top of the lower-case letters, 1 at the
        // baseline.
        const Line& line = y < 33 ? lines[0] : y < 63 ? lines[1] : lines[2];
        const double t = double(y - line.top) / (xHeight - 1);
        const QRgb body = t < 0.5 ? mix(light, steel, t * 2.0) : mix(steel, deep, (t - 0.5) * 2.0);
        for (int x = 0; x < width; ++x) {
            const size_t i = size_t(y * width + x);
            if (!halo[i])
                continue;
            QRgb c = mix(qRgb(255, 255, 255), grey, shadow[i] * 0.85);
            if (ink[i] > 0.0) {
                // Bevel: lighter where the letter's upper edge is, darker at its lower edge.
                const double above = y > 0 ? ink[i - width] : 0.0;
                const double below = y + 1 < height ? ink[i + width] : 0.0;
                QRgb lit = body;
                lit = mix(lit, qRgb(196, 220, 246), std::max(0.0, ink[i] - above) * 0.8);
                lit = mix(lit, qRgb(24, 48, 88), std::max(0.0, ink[i] - below) * 0.6);
                c = mix(c, lit, ink[i]);
            }
            image.setPixel(x, y, c);
        }
    }
    return image;
}

} // namespace artgen
