/*
 * Decodes JPEG bytes held in memory into an opaque RGB32 image through libjpeg. decodeJpeg owns
 * the output and passes it to decodeInto, which runs the library's calls from header to last row.
 * A fatal library error jumps back into decodeInto, which frees the decompressor and reports
 * failure, so the caller gets an empty image.
 */
#include "assets/JpegDecoder.h"

#include <QSysInfo>

#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace assets {
namespace {

// base must stay the first member: onError casts the library's jpeg_error_mgr pointer back to the
// whole struct.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

// libjpeg requires that error_exit never returns; its default handler would end the process.
[[noreturn]] void onError(j_common_ptr info) {
    auto* err = reinterpret_cast<ErrorManager*>(info->err);
    std::longjmp(err->jump, 1);
}

void onMessage(j_common_ptr) {}

// libjpeg-turbo writes the image's rows straight in QRgb's byte order, with
// an opaque alpha byte; plain libjpeg gives RGB triplets, widened here.
#if defined(JCS_ALPHA_EXTENSIONS)
constexpr bool directRows = true;
constexpr J_COLOR_SPACE rowSpace =
    QSysInfo::ByteOrder == QSysInfo::LittleEndian ? JCS_EXT_BGRA : JCS_EXT_ARGB;
#else
constexpr bool directRows = false;
constexpr J_COLOR_SPACE rowSpace = JCS_RGB;
#endif

void widenRow(const unsigned char* rgb, QRgb* out, JDIMENSION width) {
    for (JDIMENSION x = 0; x < width; ++x)
        out[x] = qRgb(rgb[3 * x], rgb[3 * x + 1], rgb[3 * x + 2]);
}

struct Decoded {
    QImage image;
    std::vector<unsigned char> rgbRow; // without libjpeg-turbo's direct rows
};

// Everything libjpeg may jump out of happens here; the output lives in the
// caller's frame, so nothing this function holds is left half-built.
bool decodeInto(const QByteArray& data, Decoded* out) {
    jpeg_decompress_struct info{};
    ErrorManager err{};
    info.err = jpeg_std_error(&err.base);
    err.base.error_exit = onError;
    err.base.output_message = onMessage;
    // Set before jpeg_create_decompress, which can itself fail; the zeroed info makes destroying
    // it harmless even then.
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    // Must come after jpeg_read_header, which sets a default colour space, and before
    // jpeg_start_decompress, which fixes it.
    info.out_color_space = rowSpace;
    jpeg_start_decompress(&info);
    const JDIMENSION width = info.output_width;
    const JDIMENSION height = info.output_height;
    if (width > 0 && height > 0)
        out->image =
            QImage(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
    if (out->image.isNull()) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    if (!directRows)
        out->rgbRow.resize(static_cast<size_t>(width) * 3);
    // jpeg_read_scanlines advances output_scanline, so the target row is looked up before each
    // call.
    while (info.output_scanline < height) {
        auto* line =
            reinterpret_cast<QRgb*>(out->image.scanLine(static_cast<int>(info.output_scanline)));
        JSAMPROW row = directRows ? reinterpret_cast<JSAMPROW>(line) : out->rgbRow.data();
        jpeg_read_scanlines(&info, &row, 1);
        if (!directRows)
            widenRow(out->rgbRow.data(), line, width);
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
    if (!decodeInto(data, &decoded))
        return {};
    return decoded.image;
}

} // namespace assets
