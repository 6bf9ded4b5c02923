#include "assets/GifDecoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

// The GIF stream is read through giflib, row by row into palette indexes;
// each index then goes straight through a table to the pixel it paints, so
// the picture comes out in the form it is shown in without a conversion.

namespace assets {
namespace {

struct MemoryReader {
    const QByteArray* data;
    qsizetype pos = 0;
};

int readFromMemory(GifFileType* gif, GifByteType* out, int wanted) {
    auto* reader = static_cast<MemoryReader*>(gif->UserData);
    const qsizetype left = reader->data->size() - reader->pos;
    const qsizetype n = std::clamp<qsizetype>(wanted, 0, left);
    std::memcpy(out, reader->data->constData() + reader->pos, static_cast<size_t>(n));
    reader->pos += n;
    return static_cast<int>(n);
}

struct GifCloser {
    void operator()(GifFileType* gif) const {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};

// Skips an extension's sub-blocks; returns the graphic control block's
// transparent index through `key` when the extension is one.
bool readExtension(GifFileType* gif, int& key) {
    int code = 0;
    GifByteType* block = nullptr;
    if (DGifGetExtension(gif, &code, &block) != GIF_OK)
        return false;
    if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4) {
        GraphicsControlBlock gcb{};
        if (DGifExtensionToGCB(block[0], block + 1, &gcb) == GIF_OK)
            key = gcb.TransparentColor;
    }
    while (block) {
        if (DGifGetExtensionNext(gif, &block) != GIF_OK)
            return false;
    }
    return true;
}

std::vector<int> rowOrder(int height, bool interlaced) {
    std::vector<int> rows;
    rows.reserve(static_cast<size_t>(std::max(height, 0)));
    if (!interlaced) {
        for (int y = 0; y < height; ++y)
            rows.push_back(y);
        return rows;
    }
    constexpr int start[] = {0, 4, 2, 1};
    constexpr int step[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int y = start[pass]; y < height; y += step[pass])
            rows.push_back(y);
    return rows;
}

// Up to the first image: only its graphic control block matters. Reads the
// image's descriptor; false where the stream ends or breaks first.
bool readToFirstImage(GifFileType* gif, int& key) {
    for (;;) {
        GifRecordType record = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif, &record) != GIF_OK || record == TERMINATE_RECORD_TYPE)
            return false;
        if (record == IMAGE_DESC_RECORD_TYPE)
            break;
        if (record != EXTENSION_RECORD_TYPE || !readExtension(gif, key))
            return false;
    }
    return DGifGetImageDesc(gif) == GIF_OK;
}

// The frame's palette indexes, its rows in the order the stream holds them.
bool readIndexes(GifFileType* gif, int width, int height, std::vector<GifPixelType>& indexes) {
    indexes.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int r = 0; r < height; ++r) {
        if (DGifGetLine(gif, indexes.data() + static_cast<size_t>(r) * static_cast<size_t>(width),
                        width) != GIF_OK)
            return false;
    }
    return true;
}

QRgb colourOf(const ColorMapObject* palette, int index) {
    if (index < 0 || index >= palette->ColorCount)
        return qRgb(0, 0, 0);
    const GifColorType& c = palette->Colors[index];
    return qRgb(c.Red, c.Green, c.Blue);
}

// Every index straight to the pixel it paints, and the form the picture
// takes: opaque without a key; premultiplied with a black key, which is then
// fully transparent; plain ARGB32 with a key of another colour.
struct PixelTable {
    std::array<QRgb, 256> pixel{};
    QImage::Format format = QImage::Format_RGB32;
};

PixelTable pixelTable(const ColorMapObject* palette, int key) {
    PixelTable table;
    const bool keyed = key >= 0;
    const bool blackKey = keyed && (colourOf(palette, key) & 0xffffffu) == 0;
    for (int i = 0; i < 256; ++i)
        table.pixel[static_cast<size_t>(i)] = colourOf(palette, i);
    if (keyed)
        table.pixel[static_cast<size_t>(key)] = blackKey ? 0u : colourOf(palette, key) & 0xffffffu;
    table.format = !keyed     ? QImage::Format_RGB32
                   : blackKey ? QImage::Format_ARGB32_Premultiplied
                              : QImage::Format_ARGB32;
    return table;
}

// The part of the frame that lies on the picture, its rows put in place.
void paintFrame(QImage& image, const GifImageDesc& desc, const std::vector<GifPixelType>& indexes,
                const PixelTable& table) {
    const int x0 = std::max(0, -desc.Left);
    const int x1 = std::min(desc.Width, image.width() - desc.Left);
    const std::vector<int> rows = rowOrder(desc.Height, desc.Interlace);
    for (size_t r = 0; r < rows.size(); ++r) {
        const int py = desc.Top + rows[r];
        if (py < 0 || py >= image.height())
            continue;
        const std::uint8_t* line = indexes.data() + r * static_cast<size_t>(desc.Width);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(py)) + desc.Left;
        for (int x = x0; x < x1; ++x)
            out[x] = table.pixel[line[x]];
    }
}

} // namespace

DecodedGif decodeGif(const QByteArray& data) {
    DecodedGif result;
    MemoryReader reader{&data};
    int error = 0;
    const std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&reader, readFromMemory, &error));
    if (!gif)
        return result;
    const int width = gif->SWidth;
    const int height = gif->SHeight;
    const int backgroundIndex = gif->SBackGroundColor;
    if (width <= 0 || height <= 0)
        return result;

    int key = -1;
    if (!readToFirstImage(gif.get(), key))
        return result;
    const GifImageDesc& desc = gif->Image;
    const ColorMapObject* palette = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
    if (!palette || !palette->Colors || desc.Width <= 0 || desc.Height <= 0)
        return result;
    std::vector<GifPixelType> indexes;
    if (!readIndexes(gif.get(), desc.Width, desc.Height, indexes))
        return result;

    const PixelTable table = pixelTable(palette, key);
    QImage image(width, height, table.format);
    if (image.isNull())
        return result;
    const bool coversAll = desc.Left <= 0 && desc.Top <= 0 && desc.Left + desc.Width >= width &&
                           desc.Top + desc.Height >= height;
    if (!coversAll)
        image.fill(backgroundIndex < palette->ColorCount ? colourOf(palette, backgroundIndex)
                                                         : qRgb(0, 0, 0));
    paintFrame(image, desc, indexes, table);

    result.image = image;
    result.hasTransparentColour = key >= 0;
    result.paletteSize = palette->ColorCount;
    result.transparentIndex = key;
    return result;
}

} // namespace assets
