/*
 * Expands the picture list into one table whose entries pair a file name and size with encoder
 * settings and a callable that draws the picture. The file extension picks the encoding, and the
 * GIF settings are filled in for GIFs alone. The table is built on the first call and shared by
 * later callers.
 */
#include "Catalogue.h"

#include "Drawings.h"

#include "assets/PictureList.h"

namespace artgen {
namespace {

// The colours that pictures of the list keep exactly in their palettes.
const QList<QRgb> noExactColours;
const QList<QRgb> hangerColours = {qRgb(194, 1, 1), qRgb(217, 217, 217), qRgb(166, 166, 166),
                                   qRgb(142, 142, 142), qRgb(255, 0, 0)};
const QList<QRgb> dynamometerColours = {qRgb(242, 210, 114), qRgb(250, 230, 182), nearBlack,
                                        qRgb(126, 126, 126)};
const QList<QRgb> graphColours = {nearBlack, qRgb(157, 2, 6), qRgb(104, 148, 226),
                                  qRgb(255, 255, 255)};
const QList<QRgb> springColours = {qRgb(254, 254, 253)};
const QList<QRgb> rulerColours = {nearBlack, qRgb(182, 182, 182), qRgb(253, 253, 253)};

PictureEntry entry(const char* file, int width, int height, int paletteSize, int transparentIndex,
                   const QList<QRgb>& exactColours, std::function<QImage()> draw) {
    const bool jpeg = QByteArray(file).endsWith(".jpg");
    GifOptions gif;
    if (!jpeg) {
        gif.paletteSize = paletteSize;
        // A negative index marks an opaque picture, whose GifOptions then keep the default index.
        gif.transparent = transparentIndex >= 0;
        if (gif.transparent)
            gif.transparentIndex = transparentIndex;
        gif.exactColours = exactColours;
    }
    return {file, QSize(width, height), jpeg ? Encoding::Jpeg : Encoding::Gif, gif,
            std::move(draw)};
}

} // namespace

const std::vector<PictureEntry>& catalogue() {
#define LAB7_CATALOGUE_ENTRY(file, width, height, palette, key, colours, draw)                     \
    entry(file, width, height, palette, key, colours, draw),
    // Each expansion ends in a comma, so the list's items can stand side by side between these
    // braces.
    static const std::vector<PictureEntry> entries = {LAB7_PICTURE_LIST(LAB7_CATALOGUE_ENTRY)};
#undef LAB7_CATALOGUE_ENTRY
    return entries;
}

} // namespace artgen
