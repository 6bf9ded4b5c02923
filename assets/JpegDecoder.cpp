#include "assets/JpegDecoder.h"

#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace assets {
namespace {

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

[[noreturn]] void onError(j_common_ptr info) {
    auto* err = reinterpret_cast<ErrorManager*>(info->err);
    std::longjmp(err->jump, 1);
}

void onMessage(j_common_ptr) {}

struct Decoded {
    std::vector<unsigned char> pixels;
    JDIMENSION width = 0;
    JDIMENSION height = 0;
};

// Everything libjpeg may jump out of happens here; the output lives in the
// caller's frame, so nothing this function holds is left half-built.
bool decodeInto(const QByteArray& data, Decoded* out) {
    jpeg_decompress_struct info{};
    ErrorManager err{};
    info.err = jpeg_std_error(&err.base);
    err.base.error_exit = onError;
    err.base.output_message = onMessage;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    out->width = info.output_width;
    out->height = info.output_height;
    out->pixels.resize(static_cast<size_t>(out->width) * out->height * 3);
    while (info.output_scanline < out->height) {
        JSAMPROW row =
            out->pixels.data() + static_cast<size_t>(info.output_scanline) * out->width * 3;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

QImage decodeJpeg(const QByteArray& data) {
    if (data.isEmpty())
        return {};
    Decoded decoded;
    if (!decodeInto(data, &decoded) || decoded.width == 0 || decoded.height == 0)
        return {};
    const JDIMENSION width = decoded.width;
    const JDIMENSION height = decoded.height;
    QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
    for (JDIMENSION y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(y)));
        const unsigned char* src = decoded.pixels.data() + static_cast<size_t>(y) * width * 3;
        for (JDIMENSION x = 0; x < width; ++x)
            line[x] = qRgb(src[3 * x], src[3 * x + 1], src[3 * x + 2]);
    }
    return image;
}

} // namespace assets
