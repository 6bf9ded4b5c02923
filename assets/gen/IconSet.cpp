/*
 * Writes the program icon as a series of PNG files and one Windows icon file. The same crisp
 * drawing serves the icon file and the PNG of its own size, while the other sizes are painted
 * smoothly from the design. The icon file is assembled byte by byte in memory, and an empty result
 * from the encoder is counted as a failed file. One failure does not keep the remaining files from
 * being written.
 */
#include "IconSet.h"

#include "Drawings.h"
#include "Encoders.h"
#include "IconDesign.h"

#include <QFile>
#include <QList>

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace artgen {
namespace {

// Low byte first, as Windows icon files store their numbers.
void put16(QByteArray& out, int value) {
    const auto v = static_cast<std::uint16_t>(value);
    out.append(static_cast<char>(v & 0xff));
    out.append(static_cast<char>(v >> 8));
}

void put32(QByteArray& out, qint64 value) {
    const auto v = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        out.append(static_cast<char>((v >> shift) & 0xff));
}

// The key colour turned into transparency.
QImage withAlpha(const QImage& keyed) {
    QImage image = keyed.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((line[x] | 0xff000000u) == keyColour)
                line[x] = 0;
        }
    }
    return image;
}

// Empty bytes are refused before the file is opened, so a failed encoding does not truncate a file
// that is already there.
bool writeFile(const QDir& out, const QString& name, const QByteArray& bytes) {
    QFile file(out.filePath(name));
    return !bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

QByteArray encodeIco16(const QImage& keyed) {
    const QImage image = keyed.convertToFormat(QImage::Format_RGB32);
    const int width = image.width();
    const int height = image.height();
    if (width < 1 || height < 1 || width > 32 || height > 32)
        return {};

    // Slot 0 holds black: transparent pixels are black in the colour bitmap
    // and set in the mask, so the screen shows through them unchanged.
    QList<QRgb> palette{keyColour};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const QRgb c = image.pixel(x, y) | 0xff000000u;
            if (!palette.contains(c))
                palette.append(c);
        }
    }
    if (palette.size() > 16)
        return {};
    // The sort starts after slot 0 to keep black there. The order of the rest then depends on the
    // colours alone and not on where they first appear.
    std::sort(palette.begin() + 1, palette.end());
    // The padding repeats black, but indexOf returns the first match, so black pixels still get
    // slot 0.
    while (palette.size() < 16)
        palette.append(keyColour);

    // Bitmap rows are padded to whole groups of 32 bits. A width of 20 takes 80 bits of colour, so
    // (80 + 31) / 32 * 4 = 12 bytes, and 4 bytes of mask.
    const int colourStride = (width * 4 + 31) / 32 * 4;
    const int maskStride = (width + 31) / 32 * 4;
    // Header, palette and both bitmaps: a 32 × 32 picture has 40 + 64 + (16 + 4) * 32 = 744 bytes.
    const int imageBytes = 40 + 16 * 4 + (colourStride + maskStride) * height;

    QByteArray out;
    // The icon directory with its one entry.
    put16(out, 0);
    put16(out, 1); // icon
    put16(out, 1); // one image
    out.append(static_cast<char>(width));
    out.append(static_cast<char>(height));
    out.append(static_cast<char>(16)); // colours
    out.append('\0');
    put16(out, 1); // planes
    put16(out, 4); // bits a pixel
    put32(out, imageBytes);
    // The image starts right after the 6 bytes of the directory header and the 16 of its entry.
    put32(out, 6 + 16);

    // The image: a bitmap header of twice the height (colour bitmap and
    // mask), the palette, then both bitmaps bottom row first.
    put32(out, 40);
    put32(out, width);
    put32(out, 2 * height);
    put16(out, 1);
    put16(out, 4);
    put32(out, 0); // uncompressed
    put32(out, (colourStride + maskStride) * height);
    put32(out, 0);
    put32(out, 0);
    put32(out, 16);
    put32(out, 0);
    for (const QRgb c : palette) {
        out.append(static_cast<char>(qBlue(c)));
        out.append(static_cast<char>(qGreen(c)));
        out.append(static_cast<char>(qRed(c)));
        out.append('\0');
    }
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(colourStride, '\0');
        for (int x = 0; x < width; ++x) {
            const QRgb c = image.pixel(x, y) | 0xff000000u;
            const auto slot = static_cast<char>(palette.indexOf(c));
            // Two pixels share a byte, the left one in the high half: pixel 5 goes into the low
            // half of byte 2.
            row[x / 2] = static_cast<char>(row[x / 2] | (x % 2 == 0 ? slot << 4 : slot));
        }
        out.append(row);
    }
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(maskStride, '\0');
        for (int x = 0; x < width; ++x) {
            // The leftmost pixel is the highest bit: pixel 10 sets 0x80 >> 2 = 0x20 in byte 1.
            if ((image.pixel(x, y) | 0xff000000u) == keyColour)
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
        }
        out.append(row);
    }
    return out;
}

int writeIconSet(const QDir& out) {
    int failures = 0;
    const QImage crisp = drawIcon();
    for (const int size : iconThemeSizes) {
        // At its own size the crisp picture is used, with its key colour made transparent; the
        // smooth design already comes with a transparent ground.
        const QImage image = size == crisp.width() ? withAlpha(crisp) : drawIconSmooth(size);
        const QString name = QStringLiteral("lab7-%1.png").arg(size);
        if (!image.save(out.filePath(name), "PNG")) {
            std::fprintf(stderr, "lab7-artgen: cannot write %s\n", qPrintable(name));
            ++failures;
        }
    }
    if (!writeFile(out, QStringLiteral("lab7.ico"), encodeIco16(crisp))) {
        std::fprintf(stderr, "lab7-artgen: cannot write lab7.ico\n");
        ++failures;
    }
    return failures;
}

} // namespace artgen
