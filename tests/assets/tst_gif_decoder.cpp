// The GIF decoder against pictures made here with giflib's encoder: every
// pixel where it belongs in the form it is painted in, for the streams the
// built-in pictures never use (interlaced rows, a frame smaller than the
// screen, a local palette, a key that is not black, codes that fill the
// LZW table), and nothing at all from a broken stream.

#include "assets/GifDecoder.h"

#include <QTest>

#include <gif_lib.h>

#include <cstring>
#include <random>
#include <vector>

namespace {

// Palette indexes, not colours. at() does no range check, so callers stay inside the frame: with a
// width of 5, (2, 3) is element 3 * 5 + 2 = 17.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<GifByteType> indexes; // row by row
    GifByteType at(int x, int y) const { return indexes[static_cast<size_t>(y * width + x)]; }
};

// Both the input of encode() and the source of what pixels() expects. The rows fill it by
// position, so reordering the fields would silently change their meaning.
struct Stream {
    int screenWidth = 0, screenHeight = 0, background = 0;
    int left = 0, top = 0;
    bool interlaced = false;
    bool localPalette = false;
    // Index of the transparent colour; -1 writes no transparency extension at all.
    int key = -1;
    std::vector<GifColorType> palette;
    Picture frame;
};

// giflib's output callback: UserData is the array handed to EGifOpen, and returning fewer than n
// bytes would count as a failed write.
int writeToArray(GifFileType* gif, const GifByteType* bytes, int n) {
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), n);
    return n;
}

// The palette's size has to be a power of two, or GifMakeMapObject returns null. The calls follow
// the order of the stream: screen, transparency extension, image descriptor, rows.
QByteArray encode(const Stream& s) {
    QByteArray out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, writeToArray, &error);
    // The transparency extension belongs to GIF89a, and the version is written together with the
    // screen descriptor, so it is chosen before that.
    EGifSetGifVersion(gif, true);
    ColorMapObject* map = GifMakeMapObject(static_cast<int>(s.palette.size()), s.palette.data());
    EGifPutScreenDesc(gif, s.screenWidth, s.screenHeight, 8, s.background,
                      s.localPalette ? nullptr : map);
    if (s.key >= 0) {
        // The flag byte 1 says that a transparent index follows; the two zeros are the delay.
        const GifByteType gcb[4] = {1, 0, 0, static_cast<GifByteType>(s.key)};
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, gcb);
    }
    EGifPutImageDesc(gif, s.left, s.top, s.frame.width, s.frame.height, s.interlaced,
                     s.localPalette ? map : nullptr);
    std::vector<int> rows;
    // giflib writes rows in the order it gets them, so the four passes are laid out here. For 21
    // rows: 0, 8, 16, then 4, 12, 20, then 2, 6, 10, 14, 18, then the odd ones.
    if (s.interlaced) {
        for (const auto& [start, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}})
            for (int y = start; y < s.frame.height; y += step)
                rows.push_back(y);
    } else {
        for (int y = 0; y < s.frame.height; ++y)
            rows.push_back(y);
    }
    for (const int y : rows) {
        // A copy, because EGifPutLine takes a writable buffer and may mask the values in place.
        std::vector<GifByteType> line(s.frame.indexes.begin() + y * s.frame.width,
                                      s.frame.indexes.begin() + (y + 1) * s.frame.width);
        EGifPutLine(gif, line.data(), s.frame.width);
    }
    // Closing writes the end of the stream, so the array is complete only after this.
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
    return out;
}

// Distinct colours rather than true greys: red rises while green falls, so greys(4) has {85, 170,
// 1} at index 1. Needs n of at least 2, as it divides by n - 1.
std::vector<GifColorType> greys(int n) {
    std::vector<GifColorType> p;
    for (int i = 0; i < n; ++i) {
        const auto v = static_cast<GifByteType>(i * 255 / (n - 1));
        p.push_back({v, static_cast<GifByteType>(255 - v), static_cast<GifByteType>(i % 7)});
    }
    // Makes index 0 the only black entry, so key 0 tests a black key and any other index a
    // coloured one.
    p[0] = {0, 0, 0};
    return p;
}

// Seed 0 gives a regular slant: with 4 colours, row 1 starts 3, 0, 1, 2. Other seeds give noise
// that is the same on every run.
Picture pattern(int w, int h, int colours, unsigned seed) {
    Picture p{w, h, {}};
    std::mt19937 random(seed);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p.indexes.push_back(static_cast<GifByteType>(
                seed == 0 ? (x + 3 * y) % colours : static_cast<int>(random() % colours)));
    return p;
}

} // namespace

Q_DECLARE_METATYPE(Stream)

class GifDecoderTest : public QObject {
    Q_OBJECT

private slots:
    void pixels_data() {
        QTest::addColumn<Stream>("stream");
        const auto row = [](const char* name, Stream s) { QTest::newRow(name) << s; };
        row("plain, no key", {4, 3, 0, 0, 0, false, false, -1, greys(4), pattern(4, 3, 4, 0)});
        row("black key", {9, 5, 0, 0, 0, false, false, 0, greys(16), pattern(9, 5, 16, 0)});
        row("grey key", {9, 5, 0, 0, 0, false, false, 5, greys(16), pattern(9, 5, 16, 0)});
        row("interlaced", {7, 21, 0, 0, 0, true, false, -1, greys(32), pattern(7, 21, 32, 0)});
        // The 5 x 4 frame at (2, 4) covers columns 2-6 and rows 4-7; the rest must show background
        // index 3.
        row("frame inside the screen",
            {12, 10, 3, 2, 4, false, false, -1, greys(8), pattern(5, 4, 8, 0)});
        row("local palette", {6, 6, 0, 0, 0, false, true, -1, greys(64), pattern(6, 6, 64, 0)});
        // 60,000 noisy pixels hardly ever repeat a sequence, so the 4,096 possible codes run out
        // long before the image ends.
        row("noise filling the code table",
            {300, 200, 0, 0, 0, false, false, 7, greys(256), pattern(300, 200, 256, 1)});
        row("two colours", {40, 30, 0, 0, 0, false, false, -1, greys(2), pattern(40, 30, 2, 2)});
    }

    void pixels() {
        QFETCH(Stream, stream);
        const assets::DecodedGif gif = assets::decodeGif(encode(stream));
        QVERIFY(!gif.image.isNull());
        QCOMPARE(gif.image.size(), QSize(stream.screenWidth, stream.screenHeight));
        QCOMPARE(gif.hasTransparentColour, stream.key >= 0);
        QCOMPARE(gif.transparentIndex, stream.key);
        QCOMPARE(gif.paletteSize, static_cast<int>(stream.palette.size()));
        const auto colour = [&](int index) {
            const GifColorType c = stream.palette[static_cast<size_t>(index)];
            return qRgb(c.Red, c.Green, c.Blue);
        };
        const bool blackKey = stream.key >= 0 && (colour(stream.key) & 0xffffffu) == 0;
        // A black key can be stored premultiplied, as its transparent pixel is plain 0. Another
        // key keeps its colour under alpha 0, which only the unpremultiplied form can hold: key 5
        // of greys(16) becomes 0x0055aa05.
        QCOMPARE(gif.image.format(), stream.key < 0 ? QImage::Format_RGB32
                                     : blackKey     ? QImage::Format_ARGB32_Premultiplied
                                                    : QImage::Format_ARGB32);
        for (int y = 0; y < stream.screenHeight; ++y)
            for (int x = 0; x < stream.screenWidth; ++x) {
                const int fx = x - stream.left, fy = y - stream.top;
                const bool inFrame =
                    fx >= 0 && fy >= 0 && fx < stream.frame.width && fy < stream.frame.height;
                const int index = inFrame ? stream.frame.at(fx, fy) : stream.background;
                QRgb want = colour(index);
                if (inFrame && index == stream.key)
                    want = blackKey ? 0u : want & 0xffffffu;
                // Reads the stored word, since QImage::pixel() would convert premultiplied values
                // and hide a wrong alpha byte in RGB32.
                const QRgb got = reinterpret_cast<const QRgb*>(gif.image.constScanLine(y))[x];
                if (got != want)
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2: %3, not %4")
                                         .arg(x)
                                         .arg(y)
                                         .arg(got, 8, 16)
                                         .arg(want, 8, 16)));
            }
    }

    // A stream cut anywhere before its image is whole gives no picture.
    void brokenStreams_data() {
        QTest::addColumn<int>("keep"); // bytes kept, counted from the end when negative
        QTest::newRow("empty") << 0;
        QTest::newRow("signature only") << 6;
        QTest::newRow("screen descriptor only") << 13;
        // The palette starts after 13 bytes, so 27 bytes of it remain: 9 of its 256 colours.
        QTest::newRow("into the palette") << 40;
        QTest::newRow("before the image's codes") << 800;
        QTest::newRow("halfway through the codes") << -20000;
        // A code block takes at most 256 bytes with its length byte, so 300 removes the last one
        // whole.
        QTest::newRow("last code block missing") << -300;
    }

    void brokenStreams() {
        QFETCH(int, keep);
        const QByteArray whole =
            encode({200, 150, 0, 0, 0, false, false, -1, greys(256), pattern(200, 150, 256, 3)});
        // The uncut stream has to decode first, or a null picture below would prove nothing about
        // the cut.
        QVERIFY(!assets::decodeGif(whole).image.isNull());
        const QByteArray cut = whole.left(keep >= 0 ? keep : whole.size() + keep);
        // Catches a keep count beyond the stream's length, where left() would return it uncut.
        QVERIFY(cut.size() < whole.size());
        QVERIFY(assets::decodeGif(cut).image.isNull());
    }

    void notAGif() {
        QByteArray png("\x89PNG\r\n\x1a\n", 8);
        // The filler makes the data longer than a GIF's header and screen descriptor, so shortness
        // alone does not explain the refusal.
        png.append(QByteArray(64, 'x'));
        QVERIFY(assets::decodeGif(png).image.isNull());
    }
};

QTEST_GUILESS_MAIN(GifDecoderTest)
#include "tst_gif_decoder.moc"
