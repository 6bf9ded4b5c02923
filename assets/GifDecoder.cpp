#include "assets/GifDecoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>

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

} // namespace

DecodedGif decodeGif(const QByteArray& data) {
    DecodedGif result;
    MemoryReader reader{&data};
    int error = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&reader, readFromMemory, &error));
    if (!gif || DGifSlurp(gif.get()) != GIF_OK || gif->ImageCount < 1)
        return result;

    const SavedImage& frame = gif->SavedImages[0];
    const ColorMapObject* map =
        frame.ImageDesc.ColorMap ? frame.ImageDesc.ColorMap : gif->SColorMap;
    if (!map)
        return result;

    GraphicsControlBlock gcb{};
    gcb.TransparentColor = NO_TRANSPARENT_COLOR;
    DGifSavedExtensionToGCB(gif.get(), 0, &gcb);

    const int width = gif->SWidth;
    const int height = gif->SHeight;
    if (width <= 0 || height <= 0)
        return result;

    QImage image(width, height, QImage::Format_ARGB32);
    const GifColorType background = gif->SBackGroundColor < map->ColorCount
                                        ? map->Colors[gif->SBackGroundColor]
                                        : GifColorType{0, 0, 0};
    image.fill(qRgb(background.Red, background.Green, background.Blue));

    const GifImageDesc& desc = frame.ImageDesc;
    for (int y = 0; y < desc.Height; ++y) {
        const int py = desc.Top + y;
        if (py < 0 || py >= height)
            continue;
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(py));
        for (int x = 0; x < desc.Width; ++x) {
            const int px = desc.Left + x;
            if (px < 0 || px >= width)
                continue;
            const int index = frame.RasterBits[y * desc.Width + x];
            const GifColorType c =
                index < map->ColorCount ? map->Colors[index] : GifColorType{0, 0, 0};
            const int alpha = index == gcb.TransparentColor ? 0 : 255;
            line[px] = qRgba(c.Red, c.Green, c.Blue, alpha);
        }
    }

    result.image = image;
    result.hasTransparentColour = gcb.TransparentColor != NO_TRANSPARENT_COLOR;
    result.paletteSize = map->ColorCount;
    result.transparentIndex = gcb.TransparentColor;
    return result;
}

} // namespace assets
