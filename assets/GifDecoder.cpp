#include "assets/GifDecoder.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

// The GIF stream is read here directly: the pictures are small and built
// in, and decoding their LZW codes straight into palette indexes (each code's
// string written once, back to front, into its place) is several times
// quicker than going line by line through a general-purpose library.

namespace assets {
namespace {

// Bytes of the stream in order; reading past the end marks it broken.
class Bytes {
public:
    explicit Bytes(const QByteArray& data)
        : p_(reinterpret_cast<const std::uint8_t*>(data.constData())), end_(p_ + data.size()) {}

    bool ok() const { return ok_; }
    int byte() {
        if (p_ >= end_) {
            ok_ = false;
            return 0;
        }
        return *p_++;
    }
    int word() {
        const int low = byte();
        return low | (byte() << 8);
    }
    const std::uint8_t* take(int n) {
        if (end_ - p_ < n) {
            ok_ = false;
            p_ = end_;
            return nullptr;
        }
        const std::uint8_t* at = p_;
        p_ += n;
        return at;
    }
    // A run of data sub-blocks, up to its empty block; appended to `into`
    // when given.
    void subBlocks(std::vector<std::uint8_t>* into) {
        for (int n = byte(); ok_ && n > 0; n = byte()) {
            const std::uint8_t* block = take(n);
            if (block && into)
                into->insert(into->end(), block, block + n);
        }
    }

private:
    const std::uint8_t* p_;
    const std::uint8_t* end_;
    bool ok_ = true;
};

struct Palette {
    const std::uint8_t* rgb = nullptr; // 3 bytes a colour
    int size = 0;
};

Palette readPalette(Bytes& in, int packed) {
    if (!(packed & 0x80))
        return {};
    const int size = 2 << (packed & 7);
    return {in.take(3 * size), size};
}

// Decodes the LZW codes of one image into `count` palette indexes. False
// when the codes are broken or end before the image is whole.
bool decodeLzw(const std::vector<std::uint8_t>& codes, int minCodeSize, std::uint8_t* out,
               size_t count) {
    if (minCodeSize < 1 || minCodeSize > 11)
        return false;
    constexpr int maxCodes = 4096;
    std::array<std::uint16_t, maxCodes> prefix{};
    std::array<std::uint8_t, maxCodes> suffix{};
    std::array<std::uint8_t, maxCodes> first{};
    std::array<std::uint16_t, maxCodes> length{};
    const int clear = 1 << minCodeSize;
    const int end = clear + 1;
    for (int i = 0; i < clear; ++i) {
        suffix[static_cast<size_t>(i)] = static_cast<std::uint8_t>(i);
        first[static_cast<size_t>(i)] = static_cast<std::uint8_t>(i);
        length[static_cast<size_t>(i)] = 1;
    }
    int codeSize = minCodeSize + 1;
    int next = clear + 2;
    int previous = -1;
    size_t pos = 0;
    std::uint32_t bits = 0;
    int bitCount = 0;
    size_t in = 0;

    // Writes a code's string at pos, back to front along its prefixes; a
    // string running past the image's end is cut there.
    const auto write = [&](int code) {
        const size_t n = length[static_cast<size_t>(code)];
        const size_t keep = std::min(n, count - pos);
        size_t i = n;
        while (i > keep) {
            --i;
            code = prefix[static_cast<size_t>(code)];
        }
        while (i > 0) {
            out[pos + --i] = suffix[static_cast<size_t>(code)];
            code = prefix[static_cast<size_t>(code)];
        }
        pos += keep;
    };

    while (pos < count) {
        while (bitCount < codeSize) {
            if (in >= codes.size())
                return false; // the image ends early
            bits |= static_cast<std::uint32_t>(codes[in++]) << bitCount;
            bitCount += 8;
        }
        const int code = static_cast<int>(bits & ((1u << codeSize) - 1));
        bits >>= codeSize;
        bitCount -= codeSize;

        if (code == clear) {
            codeSize = minCodeSize + 1;
            next = clear + 2;
            previous = -1;
            continue;
        }
        if (code == end)
            return false;
        if (previous < 0) {
            if (code >= clear)
                return false;
            write(code);
            previous = code;
            continue;
        }
        if (code > next || (code == next && next >= maxCodes))
            return false;
        if (next < maxCodes) {
            // The new entry: the previous string and the first character of
            // this one (of the previous one, when this code is the new entry).
            const auto n = static_cast<size_t>(next);
            const auto p = static_cast<size_t>(previous);
            prefix[n] = static_cast<std::uint16_t>(previous);
            suffix[n] = code == next ? first[p] : first[static_cast<size_t>(code)];
            first[n] = first[p];
            length[n] = static_cast<std::uint16_t>(length[p] + 1);
            ++next;
            if (next == (1 << codeSize) && codeSize < 12)
                ++codeSize;
        }
        write(code);
        previous = code;
    }
    return true;
}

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

} // namespace

DecodedGif decodeGif(const QByteArray& data) {
    DecodedGif result;
    Bytes in(data);
    const std::uint8_t* signature = in.take(6);
    if (!signature || signature[0] != 'G' || signature[1] != 'I' || signature[2] != 'F')
        return result;
    const int width = in.word();
    const int height = in.word();
    const int screenPacked = in.byte();
    const int backgroundIndex = in.byte();
    in.byte(); // pixel aspect ratio
    const Palette global = readPalette(in, screenPacked);
    if (!in.ok() || width <= 0 || height <= 0)
        return result;

    // Up to the first image: only its graphic control block matters.
    int key = -1;
    for (;;) {
        const int introducer = in.byte();
        if (!in.ok() || introducer == 0x3b)
            return result; // no image
        if (introducer == 0x2c)
            break;
        if (introducer != 0x21)
            return result;
        const int label = in.byte();
        if (label == 0xf9) {
            const int size = in.byte();
            const std::uint8_t* gcb = in.take(size);
            if (gcb && size >= 4)
                key = (gcb[0] & 1) ? gcb[3] : -1;
            in.subBlocks(nullptr);
        } else {
            in.subBlocks(nullptr);
        }
    }
    const int left = in.word();
    const int top = in.word();
    const int frameWidth = in.word();
    const int frameHeight = in.word();
    const int framePacked = in.byte();
    const Palette local = readPalette(in, framePacked);
    const Palette map = local.size > 0 ? local : global;
    const int minCodeSize = in.byte();
    std::vector<std::uint8_t> codes;
    in.subBlocks(&codes);
    if (!in.ok() || map.size == 0 || !map.rgb || frameWidth <= 0 || frameHeight <= 0)
        return result;

    std::vector<std::uint8_t> indexes(static_cast<size_t>(frameWidth) * frameHeight);
    if (!decodeLzw(codes, minCodeSize, indexes.data(), indexes.size()))
        return result;

    // Every index straight to the pixel it paints.
    const auto colourOf = [&map](int index) {
        if (index >= map.size)
            return qRgb(0, 0, 0);
        const std::uint8_t* c = map.rgb + 3 * index;
        return qRgb(c[0], c[1], c[2]);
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
        image.fill(backgroundIndex < map.size ? colourOf(backgroundIndex) : qRgb(0, 0, 0));

    // The part of the frame that lies on the picture.
    const int x0 = std::max(0, -left);
    const int x1 = std::min(frameWidth, width - left);
    const std::vector<int> rows = rowOrder(frameHeight, (framePacked & 0x40) != 0);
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
    result.paletteSize = map.size;
    result.transparentIndex = key;
    return result;
}

} // namespace assets
