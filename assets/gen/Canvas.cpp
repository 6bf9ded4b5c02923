/*
 * Turns anti-aliased premultiplied layers into opaque RGB32 pictures in which keyColour marks the
 * transparent pixels. The flatten functions share one pixel loop and differ only in the rule that
 * judges a pixel by its coverage. Drawn colours pass through lifted, so that none of them is
 * mistaken for the key.
 */
#include "Canvas.h"

#include <algorithm>

namespace artgen {
namespace {

// The colour of a premultiplied pixel at full strength.
QRgb unpremultiplied(QRgb p) {
    const int a = qAlpha(p);
    if (a == 0)
        return keyColour;
    // Adding a / 2 rounds to nearest: a channel of 64 at alpha 128 gives (16320 + 64) / 128 = 128.
    auto channel = [a](int c) { return std::clamp((c * 255 + a / 2) / a, 0, 255); };
    return qRgb(channel(qRed(p)), channel(qGreen(p)), channel(qBlue(p)));
}

// A premultiplied pixel laid over an opaque colour.
QRgb over(QRgb p, QRgb under) {
    const int a = qAlpha(p);
    // c already carries its alpha, so only the colour beneath is scaled: black at alpha 128 over
    // white gives 0 + (255 * 127 + 127) / 255 = 127.
    auto channel = [a](int c, int u) {
        return std::clamp(c + (u * (255 - a) + 127) / 255, 0, 255);
    };
    return qRgb(channel(qRed(p), qRed(under)), channel(qGreen(p), qGreen(under)),
                channel(qBlue(p), qBlue(under)));
}

// The alpha byte is forced to 255 for the comparison only, so a pixel's unused top byte cannot
// hide a match.
QRgb lifted(QRgb c) {
    return (c | 0xff000000u) == keyColour ? nearBlack : c;
}

// Turns a premultiplied layer into an opaque picture, one pixel at a time.
template <class PixelRule> QImage flattenWith(const QImage& layer, PixelRule rule) {
    const QImage src = layer.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage out(src.size(), QImage::Format_RGB32);
    for (int y = 0; y < src.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < src.width(); ++x)
            line[x] = rule(in[x], x, y);
    }
    return out;
}

} // namespace

QImage flattenOverWhite(const QImage& layer) {
    return flattenWith(layer, [](QRgb p, int, int) {
        return qAlpha(p) == 0 ? keyColour : lifted(over(p, 0xffffffffu));
    });
}

QImage flattenHard(const QImage& layer, int threshold) {
    return flattenWith(layer, [threshold](QRgb p, int, int) {
        return qAlpha(p) < threshold ? keyColour : lifted(unpremultiplied(p));
    });
}

QImage flattenOver(const QImage& layer, const QImage& backdrop, int threshold) {
    const QImage back = backdrop.convertToFormat(QImage::Format_RGB32);
    // Untouched pixels keep the backdrop, key included. With threshold 128, a pixel of alpha 100
    // is blended over an opaque backdrop but becomes the key where the backdrop is key, since
    // blending there would mix the key colour into the edge.
    return flattenWith(layer, [&back, threshold](QRgb p, int x, int y) {
        const QRgb b = reinterpret_cast<const QRgb*>(back.constScanLine(y))[x] | 0xff000000u;
        if (qAlpha(p) == 0)
            return b;
        if (b != keyColour)
            return lifted(over(p, b));
        return qAlpha(p) < threshold ? keyColour : lifted(unpremultiplied(p));
    });
}

void liftBlack(QImage& image) {
    image = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = lifted(line[x]);
    }
}

} // namespace artgen
