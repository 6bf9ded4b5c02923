/*
 * Photographic touches applied in place to a finished picture: a blurred cast shadow, brightness
 * grain and a slight softening. The shadow and the grain write through scan lines cast to QRgb, as
 * does the softening, so the image must hold 32-bit pixels. Each result is stored with qRgb, which
 * makes the pixel opaque.
 */
#include "Photo.h"

#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace artgen {
namespace {

// Every step is reversible in 32-bit wrapping arithmetic, so different inputs never give the same
// result; 0 stays 0.
std::uint32_t hash(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}

// A box blur of the alpha values, `radius` px each way, across then down.
void boxBlur(std::vector<double>& a, int w, int h, int radius) {
    // The first pass needs its own buffer: written back into `a`, blurred values would feed the
    // sums of the pixels after them.
    std::vector<double> tmp(a.size());
    const double n = 2 * radius + 1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double s = 0;
            for (int d = -radius; d <= radius; ++d)
                s += a[size_t(y * w + std::clamp(x + d, 0, w - 1))];
            tmp[size_t(y * w + x)] = s / n;
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double s = 0;
            for (int d = -radius; d <= radius; ++d)
                s += tmp[size_t(std::clamp(y + d, 0, h - 1) * w + x)];
            a[size_t(y * w + x)] = s / n;
        }
}

} // namespace

void castShadow(QImage& image, const QPainterPath& shape, QPointF offset, int softness,
                double strength) {
    const int w = image.width(), h = image.height();
    QImage mask(w, h, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        // The block ends the painter before the mask is read; only the mask's alpha counts.
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.fillPath(shape.translated(offset), Qt::black);
    }
    std::vector<double> a(size_t(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            a[size_t(y * w + x)] = qAlpha(mask.pixel(x, y)) / 255.0;
    // Two passes of radius r spread the edge 2r px: softness 6 gives r = 3 and a reach of 6.
    const int r = std::max(1, softness / 2);
    boxBlur(a, w, h, r);
    boxBlur(a, w, h, r);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // A strength within 0..1 keeps k there too: 0.4 under full cover turns a channel of
            // 200 into 120.
            const double k = 1.0 - strength * a[size_t(y * w + x)];
            const QRgb c = line[x];
            line[x] =
                qRgb(int(qRed(c) * k + 0.5), int(qGreen(c) * k + 0.5), int(qBlue(c) * k + 0.5));
        }
    }
}

void addGrain(QImage& image, int amount, unsigned seed) {
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const std::uint32_t n =
                hash(std::uint32_t(x) * 73856093u ^ std::uint32_t(y) * 19349663u ^ seed);
            // With amount 3 the remainder 0..6 becomes -3..3. One shift serves all three channels,
            // so the grain alters brightness; amount must not be negative.
            const int d = int(n % std::uint32_t(2 * amount + 1)) - amount;
            const QRgb c = line[x];
            line[x] = qRgb(std::clamp(qRed(c) + d, 0, 255), std::clamp(qGreen(c) + d, 0, 255),
                           std::clamp(qBlue(c) + d, 0, 255));
        }
    }
}

void soften(QImage& image) {
    // Neighbours are read from this copy, since rows above are already overwritten.
    const QImage src = image.copy();
    const int w = image.width(), h = image.height();
    static constexpr int k[3][3] = {{1, 2, 1}, {2, 12, 2}, {1, 2, 1}};
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            int r = 0, g = 0, b = 0, n = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const QRgb c =
                        src.pixel(std::clamp(x + dx, 0, w - 1), std::clamp(y + dy, 0, h - 1));
                    const int wgt = k[dy + 1][dx + 1];
                    r += qRed(c) * wgt;
                    g += qGreen(c) * wgt;
                    b += qBlue(c) * wgt;
                    n += wgt;
                }
            // The weights add up to 24, and n / 2 rounds to nearest: a lone white pixel on black
            // becomes (3060 + 12) / 24 = 128.
            line[x] = qRgb((r + n / 2) / n, (g + n / 2) / n, (b + n / 2) / n);
        }
    }
}

} // namespace artgen
