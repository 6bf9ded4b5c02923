#include "assets/GifDecoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <vector>

namespace assets {
namespace {

struct MemoryReader {
    const QByteArray* data;
    qsizetype pos = 0;
};

int readFromMemory(GifFileType* gif, GifByteType* out, int wanted) {
    auto* reader = static_cast<MemoryReader*>(gif->UserData);
    const qsizetype left = reader->data->size() - reader->pos;
    const qsizetype n = std::min<qsizetype>(left, wanted);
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

// The rows of an interlaced image in the order they are stored: every 8th
// from 0, every 8th from 4, every 4th from 2, every 2nd from 1.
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

// Skips an extension's data blocks; a graphic control block before the
// first image gives the transparent colour.
bool readExtension(GifFileType* gif, GraphicsControlBlock& gcb) {
    int code = 0;
    GifByteType* block = nullptr;
    if (DGifGetExtension(gif, &code, &block) != GIF_OK)
        return false;
    if (code == GRAPHICS_EXT_FUNC_CODE && block)
        DGifExtensionToGCB(block[0], block + 1, &gcb);
    while (block) {
        if (DGifGetExtensionNext(gif, &block) != GIF_OK)
            return false;
    }
    return true;
}

} // namespace

DecodedGif decodeGif(const QByteArray& data) {
    DecodedGif result;
    MemoryReader reader{&data};
    int error = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&reader, readFromMemory, &error));
    if (!gif)
        return result;
    const int width = gif->SWidth;
    const int height = gif->SHeight;
    if (width <= 0 || height <= 0)
        return result;

    GraphicsControlBlock gcb{};
    gcb.TransparentColor = NO_TRANSPARENT_COLOR;
    // Up to the first image: only its graphic control block matters.
    for (;;) {
        GifRecordType record = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif.get(), &record) != GIF_OK)
            return result;
        if (record == IMAGE_DESC_RECORD_TYPE)
            break;
        if (record == TERMINATE_RECORD_TYPE)
            return result;
        if (record == EXTENSION_RECORD_TYPE && !readExtension(gif.get(), gcb))
            return result;
    }
    if (DGifGetImageDesc(gif.get()) != GIF_OK)
        return result;

    const GifImageDesc& desc = gif->Image;
    const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
    if (!map || desc.Width <= 0 || desc.Height <= 0)
        return result;

    // Every index straight to the pixel it paints.
    const int key = gcb.TransparentColor;
    const bool keyed = key >= 0 && key < 256;
    const auto colourOf = [map](int index) {
        return index < map->ColorCount
                   ? qRgb(map->Colors[index].Red, map->Colors[index].Green, map->Colors[index].Blue)
                   : qRgb(0, 0, 0);
    };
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
    const bool coversAll = desc.Left <= 0 && desc.Top <= 0 && desc.Left + desc.Width >= width &&
                           desc.Top + desc.Height >= height;
    if (!coversAll) {
        const int bg = gif->SBackGroundColor < map->ColorCount ? gif->SBackGroundColor : -1;
        image.fill(bg >= 0 ? colourOf(bg) : qRgb(0, 0, 0));
    }

    // The part of the frame that lies on the picture.
    const int x0 = std::max(0, -desc.Left);
    const int x1 = std::min(desc.Width, width - desc.Left);
    std::vector<GifPixelType> line(static_cast<size_t>(desc.Width));
    for (const int y : rowOrder(desc.Height, desc.Interlace)) {
        if (DGifGetLine(gif.get(), line.data(), desc.Width) != GIF_OK)
            return result;
        const int py = desc.Top + y;
        if (py < 0 || py >= height)
            continue;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(py)) + desc.Left;
        for (int x = x0; x < x1; ++x)
            out[x] = pixel[line[static_cast<size_t>(x)]];
    }

    result.image = image;
    result.hasTransparentColour = keyed;
    result.paletteSize = map->ColorCount;
    result.transparentIndex = gcb.TransparentColor;
    return result;
}

} // namespace assets
