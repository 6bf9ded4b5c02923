#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRgb>

namespace artgen {

// The key colour of transparent pictures: pure black. Anything meant to look
// black is drawn in nearBlack instead.
constexpr QRgb keyColour = 0xff000000u;
constexpr QRgb nearBlack = 0xff020202u;

struct GifOptions {
    int paletteSize = 256;      // a power of two, 2..256
    bool transparent = false;   // pure black pixels become the transparent index
    int transparentIndex = 255; // the palette slot of the key colour
    QList<QRgb> exactColours;   // kept in the palette as they are
};

// Quantises (only when the picture has more colours than the palette holds)
// and writes a one-frame GIF89a.
QByteArray encodeGif(const QImage& image, const GifOptions& options);

// Writes a baseline JPEG with full-resolution chroma.
QByteArray encodeJpeg(const QImage& image, int quality = 92);

} // namespace artgen
