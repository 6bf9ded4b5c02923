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

    // Up to the first image: only its graphic control block matters.
    int key = -1;
    for (;;) {
        GifRecordType record = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif.get(), &record) != GIF_OK || record == TERMINATE_RECORD_TYPE)
            return result;
        if (record == IMAGE_DESC_RECORD_TYPE)
            break;
        if (record != EXTENSION_RECORD_TYPE || !readExtension(gif.get(), key))
            return result;
    }
    if (DGifGetImageDesc(gif.get()) != GIF_OK)
        return result;
    const GifImageDesc& desc = gif->Image;
    const int left = desc.Left;
    const int top = desc.Top;
    const int frameWidth = desc.Width;
    const int frameHeight = desc.Height;
    const ColorMapObject* palette = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
    if (!palette || !palette->Colors || frameWidth <= 0 || frameHeight <= 0)
        return result;

    std::vector<GifPixelType> indexes(static_cast<size_t>(frameWidth) *
                                      static_cast<size_t>(frameHeight));
    for (int r = 0; r < frameHeight; ++r) {
        if (DGifGetLine(gif.get(),
                        indexes.data() + static_cast<size_t>(r) * static_cast<size_t>(frameWidth),
                        frameWidth) != GIF_OK)
            return result;
    }
    // Every index straight to the pixel it paints.
    const auto colourOf = [palette](int index) {
        if (index < 0 || index >= palette->ColorCount)
            return qRgb(0, 0, 0);
        const GifColorType& c = palette->Colors[index];
        return qRgb(c.Red, c.Green, c.Blue);
    };
    const bool keyed = key >= 0;
    const bool blackKey = keyed && (colourOf(key) & 0xffffffu) == 0;
    std::array<QRgb, 256> pixel{};
    for (int i = 0; i < 256; ++i)
        pixel[static_cast<size_t>(i)] = colourOf(i);
    if (keyed)
        pixel[static_cast<size_t>(key)] = blackKey ? 0u : colourOf(key) & 0xffffffu;

    const QImage::Format format = !keyed     ? QImage::Format_RGB32
                                  : blackKey ? QImage::Format_ARGB32_Premultiplied
                                             : QImage::Format_ARGB32;
    QImage image(width, height, format);
    if (image.isNull())
        return result;
    const bool coversAll =
        left <= 0 && top <= 0 && left + frameWidth >= width && top + frameHeight >= height;
    if (!coversAll)
        image.fill(backgroundIndex < palette->ColorCount ? colourOf(backgroundIndex)
                                                         : qRgb(0, 0, 0));

    // The part of the frame that lies on the picture.
    const int x0 = std::max(0, -left);
    const int x1 = std::min(frameWidth, width - left);
    const std::vector<int> rows = rowOrder(frameHeight, desc.Interlace);
    for (size_t r = 0; r < rows.size(); ++r) {
        const int py = top + rows[r];
        if (py < 0 || py >= height)
            continue;
        const std::uint8_t* line = indexes.data() + r * static_cast<size_t>(frameWidth);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(py)) + left;
        for (int x = x0; x < x1; ++x)
            out[x] = pixel[line[x]];
    }

    result.image = image;
    result.hasTransparentColour = keyed;
    result.paletteSize = palette->ColorCount;
    result.transparentIndex = key;
    return result;
}

} // namespace assets
