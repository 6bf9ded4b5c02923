/*
 * Turns pictures into GIF or JPEG bytes in memory. For a GIF the colours are counted, a palette is
 * chosen from the counts and laid out around the key's slot, and then each row is translated to
 * slots and handed to giflib. The chosen colours and PaletteLayout::slotOf are parallel lists, so
 * the order of the colours must not change once they are laid out. A JPEG skips all this and
 * passes its RGB rows straight to libjpeg.
 */
#include "Encoders.h"

#include <gif_lib.h>
#include <jpeglib.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <unordered_map>
#include <vector>

namespace artgen {
namespace {

struct Entry {
    QRgb colour;
    long count;
};

// Squared distance with green weighted most and blue least. The largest value is 9 * 255 * 255 =
// 585225, so the searches can start from 1 << 30 and still accept any colour.
int distance(QRgb a, QRgb b) {
    const int dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

// Median cut over the picture's colour histogram; ties are broken by the
// colour value so the same picture always gives the same palette.
std::vector<QRgb> medianCut(std::vector<Entry> entries, int wanted) {
    struct Box {
        std::vector<Entry> items;
    };
    std::vector<Box> boxes{Box{std::move(entries)}};
    auto channel = [](QRgb c, int ch) {
        return ch == 0 ? qRed(c) : ch == 1 ? qGreen(c) : qBlue(c);
    };
    // Each round splits the box with the widest spread in a single channel. The range decides, not
    // the number of pixels, so a rare but distant colour can still get a box of its own.
    while (static_cast<int>(boxes.size()) < wanted) {
        int best = -1;
        int bestChannel = 0;
        int bestRange = 0;
        for (size_t i = 0; i < boxes.size(); ++i) {
            if (boxes[i].items.size() < 2)
                continue;
            for (int ch = 0; ch < 3; ++ch) {
                int lo = 255, hi = 0;
                for (const Entry& e : boxes[i].items) {
                    lo = std::min(lo, channel(e.colour, ch));
                    hi = std::max(hi, channel(e.colour, ch));
                }
                // The strict comparison keeps the earliest box and channel on a tie, which helps
                // to make the result repeatable.
                if (hi - lo > bestRange) {
                    bestRange = hi - lo;
                    best = static_cast<int>(i);
                    bestChannel = ch;
                }
            }
        }
        // The histogram's colours are distinct, so a box of two or more has a range above zero.
        // Nothing is found only when every box is down to one colour or empty.
        if (best < 0)
            break;
        auto& items = boxes[static_cast<size_t>(best)].items;
        std::sort(items.begin(), items.end(), [&](const Entry& a, const Entry& b) {
            const int ca = channel(a.colour, bestChannel), cb = channel(b.colour, bestChannel);
            return ca != cb ? ca < cb : a.colour < b.colour;
        });
        long total = 0;
        for (const Entry& e : items)
            total += e.count;
        long running = 0;
        size_t cut = 1;
        // The cut falls where half of the pixels are reached, not half of the colours: counts 5,
        // 1, 1, 1 total 8, and 5 * 2 >= 8 cuts after the first. Stopping before the last item
        // leaves at least one colour for the upper box.
        for (size_t i = 0; i + 1 < items.size(); ++i) {
            running += items[i].count;
            cut = i + 1;
            if (running * 2 >= total)
                break;
        }
        Box upper{std::vector<Entry>(items.begin() + static_cast<long>(cut), items.end())};
        // This must come before the push_back, which may reallocate boxes and leave the reference
        // `items` dangling.
        items.resize(cut);
        boxes.push_back(std::move(upper));
    }
    std::vector<QRgb> palette;
    for (const Box& box : boxes) {
        double r = 0, g = 0, b = 0, n = 0;
        for (const Entry& e : box.items) {
            r += qRed(e.colour) * double(e.count);
            g += qGreen(e.colour) * double(e.count);
            b += qBlue(e.colour) * double(e.count);
            n += double(e.count);
        }
        // A box without colours, as when the input was empty, adds no palette entry. The 0.5
        // rounds each mean to the nearest integer.
        if (n > 0)
            palette.push_back(qRgb(int(r / n + 0.5), int(g / n + 0.5), int(b / n + 0.5)));
    }
    return palette;
}

// A few rounds of k-means over the histogram, starting from the median cut:
// each colour goes to its nearest palette entry, each movable entry moves to
// the weighted mean of its colours. The first `fixed` entries stay as they are.
void refine(std::vector<QRgb>& palette, size_t fixed, const std::vector<Entry>& entries) {
    constexpr int rounds = 8;
    for (int round = 0; round < rounds; ++round) {
        std::vector<double> r(palette.size()), g(palette.size()), b(palette.size()),
            n(palette.size());
        // Fixed entries compete for colours as well, so the movable ones settle around what the
        // fixed ones do not claim.
        for (const Entry& e : entries) {
            size_t best = 0;
            int bestDistance = 1 << 30;
            for (size_t i = 0; i < palette.size(); ++i) {
                const int d = distance(e.colour, palette[i]);
                if (d < bestDistance) {
                    bestDistance = d;
                    best = i;
                }
            }
            r[best] += qRed(e.colour) * double(e.count);
            g[best] += qGreen(e.colour) * double(e.count);
            b[best] += qBlue(e.colour) * double(e.count);
            n[best] += double(e.count);
        }
        bool moved = false;
        for (size_t i = fixed; i < palette.size(); ++i) {
            // An entry that attracted no colour keeps its value; there is no mean to move it to.
            if (n[i] == 0)
                continue;
            const QRgb mean =
                qRgb(int(r[i] / n[i] + 0.5), int(g[i] / n[i] + 0.5), int(b[i] / n[i] + 0.5));
            moved = moved || mean != palette[i];
            palette[i] = mean;
        }
        // With no entry changed, the next round would assign the colours the same way, so the rest
        // can be skipped.
        if (!moved)
            break;
    }
}

// Called by giflib for its output. UserData is the array given to EGifOpen, and returning the full
// length reports that everything was written.
int writeToArray(GifFileType* gif, const GifByteType* data, int length) {
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

// How often each colour shows, the key colour of a transparent picture
// left out.
std::map<QRgb, long> histogramOf(const QImage& image, const GifOptions& options) {
    std::map<QRgb, long> histogram;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The top byte is forced to opaque so that the value compares equal to keyColour and
            // to colours made by qRgb.
            const QRgb c = line[x] | 0xff000000u;
            if (options.transparent && c == keyColour)
                continue;
            ++histogram[c];
        }
    }
    return histogram;
}

// The palette's colours: every colour of the picture where they fit,
// else the exact colours first, never moved, and the rest of the palette cut
// from the other colours and then refined.
std::vector<QRgb> chooseColours(const std::map<QRgb, long>& histogram, const GifOptions& options,
                                int available) {
    std::vector<QRgb> colours;
    // When all the colours fit, each has an entry at distance 0 and the picture keeps its colours
    // unchanged. The key colour is not in the histogram and `available` already leaves out its
    // slot.
    if (static_cast<int>(histogram.size()) <= available) {
        for (const auto& [c, n] : histogram)
            colours.push_back(c);
        return colours;
    }
    std::vector<Entry> all, others;
    for (const auto& [c, n] : histogram) {
        all.push_back({c, n});
        if (!options.exactColours.contains(c))
            others.push_back({c, n});
    }
    for (QRgb c : options.exactColours) {
        // Exact colours that the picture does not show are passed over, so they take no room from
        // those it does.
        if (histogram.count(c) && static_cast<int>(colours.size()) < available)
            colours.push_back(c);
    }
    const size_t fixed = colours.size();
    const std::vector<QRgb> cut = medianCut(std::move(others), available - static_cast<int>(fixed));
    colours.insert(colours.end(), cut.begin(), cut.end());
    // The full histogram goes in, exact colours included, so that pixels of an exact colour are
    // drawn to its fixed entry and do not pull a movable one.
    refine(colours, fixed, all);
    // Only the key may be pure black in a transparent picture.
    if (options.transparent) {
        // An average can round to black although no counted colour is black: (1, 0, 0), (0, 1, 0)
        // and (0, 0, 1) once each give a third a channel, which rounds to 0.
        for (QRgb& c : colours) {
            if (c == keyColour)
                c = nearBlack;
        }
    }
    return colours;
}

// The palette laid out with the key colour in its own slot, and each
// colour's slot.
struct PaletteLayout {
    std::vector<QRgb> palette;
    // Runs parallel to the chosen colours: slotOf[i] is the palette index of colours[i].
    std::vector<int> slotOf;
};

// Colours fill the slots in order and step over the key's: with keySlot 1, three colours land in
// 0, 2 and 3. A keySlot of -1 matches no slot, so an opaque picture is filled without a gap. Slots
// left over stay white.
PaletteLayout layOut(const std::vector<QRgb>& colours, const GifOptions& options, int keySlot) {
    PaletteLayout layout;
    layout.palette.assign(static_cast<size_t>(options.paletteSize), 0xffffffffu);
    int next = 0;
    for (QRgb c : colours) {
        if (next == keySlot)
            ++next;
        layout.palette[static_cast<size_t>(next)] = c;
        layout.slotOf.push_back(next);
        ++next;
    }
    if (keySlot >= 0)
        layout.palette[static_cast<size_t>(keySlot)] = keyColour;
    return layout;
}

// Each pixel's palette slot: the key's for the key colour, else the slot of
// the nearest colour, remembered per colour.
class SlotFinder {
public:
    SlotFinder(const std::vector<QRgb>& colours, const PaletteLayout& layout,
               const GifOptions& options, int keySlot)
        : colours_(colours), layout_(layout), options_(options), keySlot_(keySlot) {}

    int operator()(QRgb c) {
        // The key is tested first because it is not among the colours; a search would give it the
        // nearest dark entry and the pixel would turn opaque.
        if (options_.transparent && c == keyColour)
            return keySlot_;
        const auto hit = cache_.find(c);
        if (hit != cache_.end())
            return hit->second;
        int best = layout_.slotOf.empty() ? 0 : layout_.slotOf.front();
        int bestDistance = 1 << 30;
        for (size_t i = 0; i < colours_.size(); ++i) {
            const int d = distance(c, colours_[i]);
            if (d < bestDistance) {
                bestDistance = d;
                best = layout_.slotOf[i];
            }
        }
        cache_.emplace(c, best);
        return best;
    }

private:
    // These are references, so the colours, the layout and the options must outlive the finder, as
    // they do in encodeGif.
    const std::vector<QRgb>& colours_;
    const PaletteLayout& layout_;
    const GifOptions& options_;
    int keySlot_;
    std::unordered_map<QRgb, int> cache_;
};

// The GIF89a file: screen, palette, the graphic control block of a
// transparent picture, one image of every row's slots.
QByteArray writeGif(const QImage& image, const std::vector<QRgb>& palette, int keySlot,
                    SlotFinder& slotOf) {
    const int width = image.width();
    const int height = image.height();
    // The smallest depth that covers the palette: 16 entries give 4. GifMakeMapObject reads 1 <<
    // bits colours, so the palette's size has to be a power of two.
    int bits = 1;
    while ((1 << bits) < static_cast<int>(palette.size()))
        ++bits;

    QByteArray out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, writeToArray, &error);
    if (!gif)
        return {};
    // The version is written together with the screen descriptor, so it has to be set before it.
    EGifSetGifVersion(gif, true);
    std::vector<GifColorType> mapColours;
    for (QRgb c : palette)
        mapColours.push_back(
            GifColorType{GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))});
    ColorMapObject* map = GifMakeMapObject(1 << bits, mapColours.data());
    bool ok = EGifPutScreenDesc(gif, width, height, bits, 0, map) == GIF_OK;
    // The control block applies to the image that follows it, so it goes out before the image
    // descriptor.
    if (ok && keySlot >= 0) {
        GraphicsControlBlock gcb{};
        gcb.DisposalMode = DISPOSAL_UNSPECIFIED;
        gcb.UserInputFlag = false;
        gcb.DelayTime = 0;
        gcb.TransparentColor = keySlot;
        GifByteType extension[4];
        EGifGCBToExtension(&gcb, extension);
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension) == GIF_OK;
    }
    ok = ok && EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_OK;
    std::vector<GifPixelType> row(static_cast<size_t>(width));
    // A failed step clears `ok`, which skips the remaining output but still reaches the closing
    // and freeing below.
    for (int y = 0; ok && y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x)
            row[static_cast<size_t>(x)] = GifPixelType(slotOf(line[x] | 0xff000000u));
        ok = EGifPutLine(gif, row.data(), width) == GIF_OK;
    }
    // Closing writes the end of the file into `out`, so the bytes are complete only after this
    // call. The colour map remains the caller's and is freed separately.
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
    return ok ? out : QByteArray();
}

} // namespace

QByteArray encodeGif(const QImage& source, const GifOptions& options) {
    // In RGB32 a scan line can be read as an array of QRgb, which the histogram and the row writer
    // both rely on.
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int keySlot = options.transparent ? options.transparentIndex : -1;
    // The key takes one slot: a transparent picture with a palette of 16 has 15 left for its other
    // colours.
    const int available = options.paletteSize - (options.transparent ? 1 : 0);
    const std::vector<QRgb> colours =
        chooseColours(histogramOf(image, options), options, available);
    const PaletteLayout layout = layOut(colours, options, keySlot);
    SlotFinder slotOf(colours, layout, options, keySlot);
    return writeGif(image, layout.palette, keySlot, slotOf);
}

QByteArray encodeJpeg(const QImage& source, int quality) {
    const QImage image = source.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct info{};
    jpeg_error_mgr err{};
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    // Starting from null makes libjpeg allocate the buffer itself; it belongs to this function and
    // is released with free below.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(image.width());
    info.image_height = static_cast<JDIMENSION>(image.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on the colour space set above and overwrite quality and sampling, so
    // this call stands between the two.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    // Equal factors for all components turn off the chroma subsampling that the defaults set up.
    for (int i = 0; i < info.num_components; ++i) {
        info.comp_info[i].h_samp_factor = 1;
        info.comp_info[i].v_samp_factor = 1;
    }
    info.dct_method = JDCT_ISLOW;
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // libjpeg takes rows through a non-const pointer but only reads them when compressing.
        auto* row = const_cast<JSAMPROW>(image.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // The array copies the bytes, so the buffer can be freed afterwards. Buffer and size are final
    // only once jpeg_finish_compress has run.
    QByteArray out(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
    std::free(buffer);
    return out;
}

} // namespace artgen
